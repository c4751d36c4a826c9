/*
 * Prepares the world the queue tests run in and the helpers they drive it with. SetUp extends the
 * base fixture's setup with a running clock, texts, pictures and queues from a stored reply, which
 * it puts into the shared DataManager. A test then gets its panel from addPanel, which goes
 * through addToScene, and can build a building reply or read the clock and the listener count.
 */
#include "Admin/AdminFixture.h"

#include <cmath>

#include "Core/GameController.h"
#include "Model/DataManager.h"
#include "Util/ResourceName.h"
#include "View/Admin/MainProgressItem.h"
#include "View/Admin/MainProgressPanel.h"
#include "common/ReplyFeeder.h"
#include "ui/UILayer.h"
#include "ui/Widget.h"

namespace varnhelm::test {

namespace {

// Every text differs from the others here, so an assertion on a label also tells which key filled
// it.
constexpr const char* kStrings = R"({
  "progress_troop_empty_message": "No troops out",
  "progress_train_empty_message": "Nothing in training",
  "progress_research_empty_message": "No research",
  "progress_build_empty_message": "Nothing being built",
  "progress_barrack_in_train": "Training",
  "progress_defence_in_train": "Building defences",
  "progress_in_reseach": "Researching",
  "progress_building_in_construct": "Building",
  "progress_building_in_upgrade": "Upgrading",
  "progress_building_in_destroy": "Pulling down",
  "progress_troop_in_gather": "Gathering",
  "progress_btn_help": "Help",
  "progress_btn_speedup": "Speed up",
  "progress_btn_command": "Command",
  "progress_btn_view": "View",
  "progress_txt_building_queue_use_info": "Free <0>/<1>",
  "progress_txt_building_queue_buff_info": "Extra queue <0>",
  "main_boost_dialog_txt_remain": "Left ",
  "goods_special_txt_use": "Use ",
  "common_text_city": "City",
  "troop_state_march": "Marching",
  "troop_state_back": "Returning",
  "troop_state_waitbattle": "Waiting",
  "troop_state_inbattle": "In battle",
  "troop_state_guard": "Guarding",
  "troop_task_rob": "Rob",
  "troop_task_occupy": "Occupy"
})";

} // namespace

void AdminFixture::SetUp() {
    CityDialogFixture::SetUp();
    // The game clock moves with the frames.
    controller()->start();
    loadStrings(kStrings);
    for (const char* image : {ResourceName::Image::MAIN_UI_BTN_BOTTOM, ResourceName::Image::MAIN_UI_BTN_BOTTOM_PRESSED,
                              ResourceName::Image::MAIN_UI_BOTTOM_PROGRESS_BAR,
                              ResourceName::Image::MAIN_UI_BOTTOM_PROGRESS_BAR2, MainProgressItem::kHelpImage,
                              MainProgressItem::kSpeedUpImage})
        addPicture(image, 100, 60);
    DataManager::getInstance()->refreshQueues(loadReply("store/queues.json", "queues"));
}

MainProgressPanel* AdminFixture::addPanel() {
    MainProgressPanel* panel = MainProgressPanel::create();
    // The caller gets null when creation fails and has to check it before using the panel.
    if (!panel) return nullptr;
    panel->setSize(engine::Size(550, 0));
    addToScene(panel);
    // The panel is prepared after it has its width and its place on the UI layer.
    panel->prepareShow();
    return panel;
}

void AdminFixture::addToScene(engine::ui::Widget* widget) {
    subScene()->getUILayer()->addWidget(widget);
}

Json::Value AdminFixture::buildingInfoReply(int id, int kind, int level) {
    Json::Value data;
    data["type"] = "Building";
    data["action"] = "getBuildingInfo";
    data["ret"] = 0;
    data["building"]["id"] = id;
    data["building"]["bid"] = kind;
    data["building"]["level"] = level;
    data["currBuilding"]["bid"] = kind;
    data["currBuilding"]["level"] = level;
    data["nextBuilding"]["bid"] = kind;
    // The next record is one level higher with no upper limit: level 4 gives a current record of 4
    // and a next one of 5.
    data["nextBuilding"]["level"] = level + 1;
    return data;
}

long long AdminFixture::nowSeconds() {
    // The fraction is dropped, so 12.9 reads as 12.
    return static_cast<long long>(std::floor(now()));
}

std::size_t AdminFixture::delegateCount() {
    // The count belongs to the shared message controller, so a test should compare two readings
    // rather than expect a fixed number.
    return GameController::getInstance()->getLogicMessageController()->getDelegateCount();
}

} // namespace varnhelm::test
