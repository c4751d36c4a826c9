/*
 * Gives chat dialog tests a known start and short ways to fill, open and feed the chat. Messages
 * come in by two roads: some helpers build records directly for a channel list, others send JSON
 * through the reply path, so the game's own handler files them. The shared chat state is reset
 * before and after each test, so lines of one test do not reach the next.
 */
#include "Social/ChatDialogFixture.h"

#include "View/City/Bar/MainBottomBar.h"
#include "View/Social/ChatDialogBase.h"
#include "View/Social/ChatUtil.h"
#include "View/Social/MainChatBar.h"
#include "View/Social/MainChatDialog.h"

namespace varnhelm::test {

namespace {
// No text may contain a closing bracket followed by a quote, which would end the raw string early.
// The place of an entry in report_title matters: "Scout of <b>" has index 7.
constexpr const char* kStrings = R"({
  "chat_tab_txt_chat": "Chat",
  "chat_tab_txt_global": "World",
  "chat_tab_txt_alliance": "Union",
  "chat_tab_txt_private": "Private",
  "chat_ui_nounion_msg_title": "No union",
  "chat_ui_nounion_msg_content": "Join one",
  "chat_ui_nounion_toast_msg": "Join a union first",
  "chat_private_user_title": "Talk with %s",
  "chat_private_share_report": "%s shared %s",
  "chat_private_share_hero": "%s shared hero %s",
  "chat_private_share_union": "%s shared union %s",
  "chat_private_share_city": "%s shared city %d,%d",
  "chat_ui_union_request_resource_main_bottom": "Asks for resources",
  "chat_ui_union_request_army": "Send troops",
  "chat_ui_forbidden_msg": "Muted",
  "chat_share_detail_report": "Report %s",
  "chat_share_detail_hero": "Hero %s",
  "chat_share_detail_union": "Union %s",
  "chat_share_detail_city": "City %d,%d",
  "report_title": ["t0", "t1", "t2", "t3", "t4", "t5", "t6", "Scout of <b>"]
})";
} // namespace

// The base runs first because its strings are replaced here; loading them earlier would let the
// base overwrite them.
void ChatDialogFixture::SetUp() {
    ChatRowsFixture::SetUp();
    loadStrings(kStrings);
    ChatUtil::reset();
    data()->getGlobalChatList().clear();
    data()->getUnionChatList().clear();
    data()->getPrivateChatMap().clear();
    data()->readGlobalMessage();
    data()->readUnionMessage();
}

void ChatDialogFixture::TearDown() {
    ChatUtil::reset();
    ChatRowsFixture::TearDown();
}

// Appends without clearing, and numbers each call from 0: a count of 3 with prefix "g" adds g0,
// g1, g2.
void ChatDialogFixture::fillList(DataManager::ChatList& list, int count, const std::string& prefix, int channel) {
    for (int i = 0; i < count; ++i) {
        auto* m = new MemChatMessageItem(message(kBobUid, "Bob", prefix + std::to_string(i)));
        m->channel = channel;
        list.emplace_back(m);
    }
}

// The caller owns the returned message. Any sender other than "Ann" gets Bob's uid, whatever the
// name says.
MemChatMessageItem* ChatDialogFixture::privateLine(const std::string& from, const std::string& to,
                                                   const std::string& text) {
    auto* m = new MemChatMessageItem(message(from == "Ann" ? kAnnUidRows : kBobUid, from, text));
    m->channel = ChatChannelPrivate;
    m->targetName = to;
    return m;
}

// The tab number is cast unchecked, so it has to be a value of ChatTabIndex. Null when the dialog
// did not open.
MainChatDialog* ChatDialogFixture::openChat(int tab) {
    MainChatDialog* dialog = open<MainChatDialog>();
    if (dialog) dialog->prepareShow(static_cast<ChatTabIndex>(tab));
    return dialog;
}

MainChatBar* ChatDialogFixture::addChatStrip() {
    MainBottomBar* bottom = addBottomBar();
    return bottom ? dynamic_cast<MainChatBar*>(bottom->getChatBar()) : nullptr;
}

// Needs a dialog that is not null; gives null when the current panel is of another kind.
ChatDialogBase* ChatDialogFixture::channelPanel(MainChatDialog* dialog) {
    return dynamic_cast<ChatDialogBase*>(dialog->getCurrentPanel());
}

// The texts are pasted into the JSON unescaped, so they must hold no quotes or backslashes. The id
// is built from the text, "in-hi" for "hi", so equal texts share an id.
void ChatDialogFixture::arrive(const std::string& action, const std::string& from, const std::string& text,
                               int unionId) {
    reply("Chat", action,
          R"({"userName":")" + from + R"(","uid":777,"chatMessage":")" + text + R"(","unionId":)" +
              std::to_string(unionId) + R"(,"targetName":"Ann","id":"in-)" + text + R"("})");
}

// Here the caller picks the id, so an echo can be given the same text under different ids.
void ChatDialogFixture::echo(const std::string& action, const std::string& text, const std::string& id,
                             const std::string& target) {
    reply("Chat", action,
          R"({"userName":"Ann","uid":501,"chatMessage":")" + text + R"(","unionId":12,"targetName":")" + target +
              R"(","id":")" + id + R"("})");
}

} // namespace varnhelm::test
