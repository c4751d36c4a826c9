/*
 * Prepares the city the building dialog tests run in and gives them their helpers. SetUp loads
 * strings, installs the handlers, logs in from the stored replies and then starts recording
 * requests. Tests change the store through building() and setRunning(), and feed server answers
 * through reply(), which passes through the same handling as the login.
 */
#include "CityDialog/CityDialogFixture.h"

#include "Core/GameController.h"
#include "Service/LogicTriggerEvent.h"
#include "Model/DataManager.h"
#include "Net/AppMessage.h"
#include "Core/Dialog/BaseDialog.h"
#include "common/LeaveCounters.h"
#include "common/ReplyFeeder.h"

namespace varnhelm::test {

namespace {

// The format strings keep the placeholder order the dialogs fill, name before level. Tests compare
// the finished text, for example "Government Lv.4", so a change here has to be matched there.
constexpr const char* kStrings = R"({
  "common_building_level": "%s Lv.%d",
  "common_building_level_up_title": "%s Lv.%d",
  "common_building_maxlevel": "Max Lv.%d",
  "common_txt_upgrade": "%s %d to %d",
  "common_txt_construct": "Building %s %d to %d",
  "common_txt_destroy": "Pulling %s %d to %d",
  "progress_btn_help": "Help",
  "college_txt_speedup": "Speed up",
  "wild_txt_level": "Lv",
  "army_tab_need": "Need",
  "armyinfo_hero_txt_level": "Lv.",
  "common_destroy_lbl_level": "Lv.%d to Lv.%d",
  "common_destroy_lbl_number": "Own %d",
  "building_detail_txt_level": "Level %d",
  "city_construct_txt_valid_list": "Build",
  "enemyinfo_defence_tower_detail": "Tower",
  "resource_name_food": "Food",
  "resource_name_wood": "Wood",
  "resource_name_stone": "Stone",
  "resource_name_iron": "Iron",
  "resource_name_gold": "Gold",
  "resource_name_people": "People"
})";

} // namespace

// The handlers must be in place before the login is fed, and the login must have filled the store
// before the queues are refreshed. The recorder is made last, after the login traffic.
void CityDialogFixture::SetUp() {
    OverlayFixture::SetUp();
    layoutPaths.start();
    loadStrings(kStrings);
    installHandlers();
    ASSERT_NE(feedFixture(kStoreFile, "login"), nullptr);
    DataManager::getInstance()->refreshQueues(loadReply(kStoreFile, "queues"));
    sent = std::make_unique<SentRequests>();
}

void CityDialogFixture::TearDown() {
    layoutPaths.finish();
    sent.reset();
    OverlayFixture::TearDown();
}

// A failed assertion here leaves only this helper, so the calling test runs on.
void CityDialogFixture::showAndOpen(BaseDialog* dialog) {
    ASSERT_NE(dialog, nullptr);
    view()->showDialog(dialog);
    ASSERT_TRUE(stepUntil([dialog] { return dialog->getDialogShowState() == DialogShowShown; }, 120));
}

std::shared_ptr<AppMessage> CityDialogFixture::reply(const std::string& type, const std::string& action,
                                                     const std::string& members) {
    // Empty members stand for an empty object. Type, action and ret are set afterwards and replace
    // any such members in the text; ret 0 makes it a successful reply.
    Json::Value data = parseJson(members.empty() ? "{}" : members);
    data["type"] = type;
    data["action"] = action;
    data["ret"] = 0;
    return feedReply(data);
}

MemBuilding* CityDialogFixture::building(int id) {
    return DataManager::getInstance()->getBuilding(id);
}

double CityDialogFixture::now() {
    return GameController::getInstance()->getCurrentTimeSeconds();
}

// Start and end are worked out backwards from the time left: 3000 seconds left of a 3600 second
// span put the end at now + 3000 and the start at now - 600. A span shorter than the time left
// puts the start in the future, which the progress bar tests rely on.
void CityDialogFixture::setRunning(int id, int state, double secondsLeft, double originalSpan, int helpId) {
    DataManager* data = DataManager::getInstance();
    MemBuilding* record = data->getBuilding(id);
    ASSERT_NE(record, nullptr);
    const int end = static_cast<int>(now() + secondsLeft);
    record->state = state;
    record->stateEndtime = end;
    record->originalEndtime = end;
    record->stateStarttime = static_cast<int>(end - originalSpan);
    // The queue holds its own copy of the building, so changing the store's record is not enough.
    // A missing entry is created first and then overwritten with the record.
    MemBuilding* queued = data->getBuildingQueue(id);
    if (!queued) {
        data->refreshBuildingQueue(record, true);
        queued = data->getBuildingQueue(id);
    }
    ASSERT_NE(queued, nullptr);
    *queued = *record;
    // Set after the copy, which would otherwise overwrite it. The store's own record does not get
    // the help id.
    queued->helpId = helpId;
}

void CityDialogFixture::setCityType(int type) {
    DataManager::getInstance()->getCity()->type = type;
}

std::size_t CityDialogFixture::listenerCount() { return LeaveCounters::take().listeners; }

std::size_t CityDialogFixture::subscriptionCount() { return LeaveCounters::take().subscriptions(); }

} // namespace varnhelm::test
