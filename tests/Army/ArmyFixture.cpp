/*
 * Puts the game data in the state the barrack and wall dialogs read, and opens those dialogs as a
 * player would find them. SetUp loads the strings, the login and the queues; the open functions
 * then create, prepare and show a dialog, and answer() feeds the reply to its first request. A
 * test that needs a reply of its own opens the dialog unanswered and feeds it itself.
 */
#include "Army/ArmyFixture.h"

#include "Model/DataManager.h"
#include "View/Army/BarrackDialog.h"
#include "View/Army/WallDialog.h"
#include "common/ReplyFeeder.h"

namespace varnhelm::test {

namespace {

constexpr const char* kStrings = R"json({
  "barrack_dlg_queue_wait_title": "Waiting %d (Lv.%d)",
  "wall_dlg_queue_wait_title": "Waiting %d (Lv.%d)",
  "barrack_buf_title": "-<0>%",
  "wall_buf_title": "-<0>%",
  "wall_repair_rate": "Repairs <0>%",
  "worning_dissolve_army_content": "Dismiss <0> <1>?",
  "worning_dissolve_defence_content": "Pull down <0> <1>?",
  "barrack_draft_txt_idlepop": "Idle",
  "barrack_draft_txt_wall_left_space": "Used",
  "recruithall_hero_no_chief": "No chief",
  "army_tab_need": "Need",
  "army_toast_info_no_left": "None left"
})json";

} // namespace

void ArmyFixture::SetUp() {
    CityDialogFixture::SetUp();
    loadStrings(kStrings);
    ASSERT_NE(feedFixture(kArmyStore, "login"), nullptr);
    DataManager::getInstance()->refreshQueues(loadReply(kArmyStore, "queues"));
    // Drops what was sent during the setup, so the tests count only their own messages.
    sent->take();
}

void ArmyFixture::answer(const char* name, const std::string& changes) {
    Json::Value reply = loadReply(kArmyStore, name);
    const Json::Value extra = parseJson(changes);
    for (const std::string& key : extra.getMemberNames()) {
        // A null removes the key and another value replaces it whole, without merging nested
        // objects.
        if (extra[key].isNull()) reply.removeMember(key);
        else reply[key] = extra[key];
    }
    feedReply(reply);
    step();
}

BarrackDialog* ArmyFixture::openBarrack(int id, bool withAnswer) {
    BarrackDialog* dialog = BarrackDialog::create();
    if (!dialog) return nullptr;
    dialog->prepareShow(id, true);
    showAndOpen(dialog);
    if (withAnswer) answer("barrackInfo");
    return dialog;
}

WallDialog* ArmyFixture::openWall(bool withAnswer) {
    WallDialog* dialog = WallDialog::create();
    if (!dialog) return nullptr;
    dialog->prepareShow(30, true);
    showAndOpen(dialog);
    if (withAnswer) answer("wallInfo");
    return dialog;
}

} // namespace varnhelm::test
