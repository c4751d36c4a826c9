/*
 * Prepares the game for chat tests with a small set of known strings and the emotion codes, then
 * offers helpers to make a message, put a widget on the current sub-scene and raise a game event.
 * A widget goes on the stage before events are raised, because its registrations run there.
 */
#include "Social/ChatRowsFixture.h"

#include "Core/BaseSubScene.h"
#include "Core/GameController.h"
#include "Service/LogicMessageController.h"
#include "View/Social/ChatEmotionManager.h"
#include "ui/UILayer.h"

namespace varnhelm::test {

namespace {
// Short texts that tests compare word for word, so changing one changes expected results
// elsewhere. The last report title contains markup characters on purpose of the literal-text
// checks.
constexpr const char* kStrings = R"({
  "chat_share_detail_report": "Report %s",
  "chat_share_detail_hero": "Hero %s",
  "chat_share_detail_union": "Union %s",
  "chat_share_detail_union_prestige": "Prestige <0>",
  "chat_share_detail_city": "City %d,%d",
  "chat_item_option_btn_check": "Check",
  "chat_item_option_btn_jump": "Jump",
  "chat_item_option_btn_dispatch": "Dispatch",
  "chat_item_option_btn_transport": "Transport",
  "chat_ui_union_request_army": "Send troops",
  "chat_ui_union_request_resource": "Send resources",
  "chat_ui_forbidden_msg": "Muted",
  "chat_ui_nounion_toast_msg": "No union",
  "common_text_city": "City",
  "toast_message_reinforce_request_resource_empty": "Nothing asked",
  "toast_message_reinforce_request_fail_inprotect": "Protected",
  "report_title": ["t0", "t1", "t2", "t3", "t4", "t5", "t6", "Scout of <b>"]
})";
} // namespace

void ChatRowsFixture::SetUp() {
    MessageDialogsFixture::SetUp();
    loadStrings(kStrings);
    ChatEmotionManager::getInstance()->init();
}

MemChatMessageItem ChatRowsFixture::message(int uid, const std::string& name, const std::string& text, int shareType) {
    MemChatMessageItem m;
    m.uid = uid;
    m.userName = name;
    m.chatMessage = text;
    m.shareType = shareType;
    m.channel = ChatChannelWorld;
    // Built from sender and text, for example "id-Bob-hi". Two messages with the same sender and
    // text therefore share an id.
    m.id = "id-" + name + "-" + text;
    m.storeLocally = true;
    return m;
}

void ChatRowsFixture::addToStage(engine::ui::Widget* widget) {
    subScene()->getUILayer()->addWidget(widget);
}

void ChatRowsFixture::raise(LogicTriggerEvent event, const TriggerArgs& args) {
    GameController::getInstance()->getLogicMessageController()->trigger(event, args);
}

} // namespace varnhelm::test
