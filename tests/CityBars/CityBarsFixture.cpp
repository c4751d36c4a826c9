/*
 * Prepares a logged-in game scene for the city bar tests and gives them short ways to add a bar,
 * feed a server reply, change the stored city and look at dialogs or skeletal buttons. SetUp
 * builds the environment in a fixed order and TearDown takes it down again. Replies go through the
 * same feeding path as the login, so they reach the bars by the installed handlers.
 */
#include "CityBars/CityBarsFixture.h"

#include "Core/GameController.h"
#include "Model/DataManager.h"
#include "Model/MemBuilding.h"
#include "Model/MemCity.h"
#include "Net/AppMessage.h"
#include "View/City/Bar/CityTopBar.h"
#include "View/City/Bar/MainBottomBar.h"
#include "Core/Dialog/BaseDialog.h"
#include "Service/ScrollNewsManager.h"
#include "View/Widget/SpineButton.h"
#include "common/ReplyFeeder.h"
#include "spine/SkeletonAnimation.h"
#include "ui/UILayer.h"

namespace varnhelm::test {

namespace {
constexpr const char* kStrings = R"({
  "main_ui_event_time_event_will_start": "Soon",
  "main_ui_event_time_event_ended": "Ended",
  "main_ui_event_time_no_event": "None",
  "bottom_toast_no_publichouse": "No hotel",
  "system_news_empty_txt_content": "No news"
})";
} // namespace

void CityBarsFixture::SetUp() {
    OverlayFixture::SetUp();
    // Makes the buttons' renderers real skeleton nodes. skeletonOf depends on this, because its
    // cast finds nothing on any other renderer.
    SpineButton::skeletonFactory.install(
        [](const std::string& json, const std::string& atlas, float scale) -> engine::Node* {
            return engine::SkeletonAnimation::createWithFile(json, atlas, scale);
        });
    // The manager is a singleton; dropping it here and again in TearDown keeps one test's news out
    // of the next.
    ScrollNewsManager::destroyInstance();
    loadStrings(kStrings);
    startController();
    // Handlers have to be in place before the login reply is fed. The request recorder comes after
    // it, so tests count from zero.
    installHandlers();
    ASSERT_NE(feedLoginFixture(), nullptr);
    sent = std::make_unique<SentRequests>();
    layoutPaths.start();
}

void CityBarsFixture::TearDown() {
    layoutPaths.finish();
    sent.reset();
    ScrollNewsManager::destroyInstance();
    OverlayFixture::TearDown();
}

CityTopBar* CityBarsFixture::addTopBar() {
    CityTopBar* bar = CityTopBar::create();
    if (bar) subScene()->getUILayer()->addWidget(bar);
    return bar;
}

MainBottomBar* CityBarsFixture::addBottomBar() {
    MainBottomBar* bar = MainBottomBar::create();
    if (bar) subScene()->getUILayer()->addWidget(bar);
    return bar;
}

std::shared_ptr<AppMessage> CityBarsFixture::reply(const std::string& type, const std::string& action,
                                                   const std::string& members) {
    Json::Value data = parseJson(members.empty() ? "{}" : members);
    // Written after the members are parsed, so these three win over members of the same name.
    // Empty members count as an empty object.
    data["type"] = type;
    data["action"] = action;
    data["ret"] = 0;
    return feedReply(data);
}

double CityBarsFixture::now() { return GameController::getInstance()->getCurrentTimeSeconds(); }

MemCityResource* CityBarsFixture::resource() { return DataManager::getInstance()->getCityResource(); }

MemBuilding* CityBarsFixture::buildingOfKind(int kind, int level) {
    DataManager* data = DataManager::getInstance();
    MemBuilding* building = data->getFirstBuildingInCity(kind);
    if (!building) {
        MemBuilding made;
        // Derived from the kind to give each made building its own id: kind 6 becomes 9006.
        made.id = 9000 + kind;
        made.bid = kind;
        made.inner = 1;
        building = data->addBuilding(made);
    }
    // Applies to a building that was already there as well as to a new one.
    if (building) building->level = level;
    return building;
}

BaseDialog* CityBarsFixture::topDialog() { return view()->getTopDialog(); }

int CityBarsFixture::topDialogType() {
    BaseDialog* dialog = topDialog();
    return dialog ? dialog->getDialogType() : 0;
}

engine::SkeletonAnimation* CityBarsFixture::skeletonOf(SpineButton* button) {
    return button ? dynamic_cast<engine::SkeletonAnimation*>(button->getVirtualRenderer()) : nullptr;
}

// A null button, another kind of renderer or an idle track all end in the empty string.
std::string CityBarsFixture::animationOf(SpineButton* button, int track) {
    engine::SkeletonAnimation* skeleton = skeletonOf(button);
    engine::TrackEntry* entry = skeleton ? skeleton->getCurrent(track) : nullptr;
    return entry ? entry->animation : std::string();
}

} // namespace varnhelm::test
