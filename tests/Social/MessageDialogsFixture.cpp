/*
 * Sets up the message dialog tests and plays the server, the clock and the friend picker for them.
 * SetUp loads the texts the tests compare with and routes toasts into ToastManager, where
 * lastToast and clearToasts find them. Fake answers go through GameController: refuse feeds an
 * error reply, while timeOut and pickFriend trigger events on the logic message controller. Sent
 * requests come from the inherited recorder, which sentOf empties.
 */
#include "Social/MessageDialogsFixture.h"

#include "Core/GameController.h"
#include "Core/Overlay/ToastManager.h"
#include "Dispatch/NetMessageController.h"
#include "Model/SocialRecords.h"
#include "common/ReplyFeeder.h"
#include "ui/Text.h"

namespace varnhelm::test {

namespace {
constexpr const char* kStrings = R"({
  "mail_write_txt_title": "Write",
  "mail_select_target_title": "Targets",
  "game_txt_listview_empty": "Nobody",
  "union_ui_union_mail_target": "Whole union",
  "toast_message_mail_toname_empty": "No target",
  "toast_message_mail_title_empty": "No subject",
  "toast_message_mail_content_empty": "No content",
  "toast_message_mail_send_person_success": "Mail sent",
  "toast_message_mail_send_union_success": "Union mail sent",
  "toast_message_chat_insert_name": "No name",
  "toast_message_chat_insert_content": "No message",
  "report_ui_edit_default": "Why?",
  "report_ui_toast_no_reason": "No reason",
  "report_ui_toast_success": "Reported",
  "chat_share_edit_default": "Say something",
  "chat_ui_nounion_toast_msg": "No union",
  "chat_share_private_title": "Share",
  "chat_share_detail_report": "Report %s",
  "chat_share_detail_hero": "Hero %s",
  "chat_share_detail_union": "Union %s",
  "chat_share_detail_city": "City %d,%d"
})";
} // namespace

void MessageDialogsFixture::SetUp() {
    CityBarsFixture::SetUp();
    loadStrings(kStrings);
    ToastManager::installAsToastSink();
}

void MessageDialogsFixture::refuse(const std::string& type, const std::string& action) {
    feedReply(parseJson(R"({"type":")" + type + R"(","action":")" + action + R"(","ret":5,"msg":"no"})"));
}

void MessageDialogsFixture::timeOut(const std::string& type, const std::string& action) {
    GameController* game = GameController::getInstance();
    // The listeners are cleared before the event is raised, so the time-out handlers run with the
    // controller already emptied.
    game->getNetMessageController()->clearResponseEventListener();
    game->getLogicMessageController()->trigger(ResponseTimeOut, {type, action});
}

void MessageDialogsFixture::pickFriend(const std::string& name) {
    MemFriendInfo info;
    info.tname = name;
    // The event carries a pointer to a local, so a subscriber must copy what it needs before this
    // function returns.
    GameController::getInstance()->getLogicMessageController()->trigger(MailTargetChosen, {&info});
}

// Reads the front toast; an empty result means either no toast or a front toast without a label.
std::string MessageDialogsFixture::lastToast() {
    const auto& toasts = ToastManager::getInstance()->getToasts();
    if (toasts.empty() || !toasts.front()->getTextLabel()) return std::string();
    return toasts.front()->getTextLabel()->getStringValue();
}

void MessageDialogsFixture::clearToasts() {
    ToastManager* toasts = ToastManager::getInstance();
    while (!toasts->getToasts().empty()) toasts->removeToast(toasts->getToasts().front());
}

// Matches by prefix, so "Chat." picks up each Chat action. Taking empties the recorder, so lines
// that don't match are lost to later calls.
std::vector<std::string> MessageDialogsFixture::sentOf(const std::string& typeAndAction) {
    std::vector<std::string> picked;
    for (const std::string& line : sent->take())
        if (line.compare(0, typeAndAction.size(), typeAndAction) == 0) picked.push_back(line);
    return picked;
}

std::size_t MessageDialogsFixture::listenerCount() {
    return GameController::getInstance()->getNetMessageController()->getListenerCount();
}

} // namespace varnhelm::test
