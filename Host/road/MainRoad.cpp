#include "road/MainRoad.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "Core/BaseSubScene.h"
#include "Core/SubSceneType.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Model/MemBuilding.h"
#include "Util/StringUtil.h"
#include "View/City/Bar/MainBottomBar.h"
#include "View/City/Building/BaseBuilding.h"
#include "View/City/Dialog/BuildingFunctionDialog.h"
#include "View/City/Ground/BuildSlot.h"
#include "View/City/Ground/CityGround.h"
#include "View/City/Scene/OutCityGround.h"
#include "View/City/Scene/SceneBaseCity.h"
#include "View/Login/GuideManager.h"
#include "View/Login/MainSettingDialog.h"
#include "View/Login/SceneCreateRole.h"
#include "View/Login/SceneLoading.h"
#include "View/Login/SelectServerDialog.h"
#include "View/Login/ServerSelectItem.h"
#include "View/Widget/BaseDialog.h"
#include "label/Label.h"
#include "road/RoadDriver.h"
#include "road/RoadPeers.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/TextField.h"

namespace road {

namespace {

constexpr int kFarmland = 1;

int subSceneType() {
    BaseSubScene* scene = ViewController::getInstance()->getCurrentSubScene();
    return scene ? scene->getType() : -1;
}

template <class T> T* topDialogOf() { return dynamic_cast<T*>(ViewController::getInstance()->getTopDialog()); }

template <class T> void collect(engine::Node* node, std::vector<T*>& out) {
    if (!node) return;
    if (auto* match = dynamic_cast<T*>(node)) out.push_back(match);
    for (engine::Node* child : node->getChildren()) collect(child, out);
}

// How many requests of the server and name reached the peers so far.
int received(const RoadPeers& peers, const std::string& server, const std::string& name) {
    const auto& journal = peers.journal();
    return static_cast<int>(std::count_if(journal.begin(), journal.end(), [&](const PeerRequest& request) {
        return request.server == server && request.name == name;
    }));
}

const PeerRequest* lastReceived(const RoadPeers& peers, const std::string& server, const std::string& name) {
    const auto& journal = peers.journal();
    for (auto it = journal.rbegin(); it != journal.rend(); ++it)
        if (it->server == server && it->name == name) return &*it;
    return nullptr;
}

SceneBaseCity* cityScene() { return dynamic_cast<SceneBaseCity*>(ViewController::getInstance()->getCurrentSubScene()); }

CityGround* cityGround() {
    SceneBaseCity* city = cityScene();
    return city ? dynamic_cast<CityGround*>(city->getCurrentGround()) : nullptr;
}

bool isOuterGround() {
    SceneBaseCity* city = cityScene();
    return city && dynamic_cast<OutCityGround*>(city->getCurrentGround()) != nullptr;
}

MainBottomBar* bottomBar() {
    std::vector<MainBottomBar*> bars;
    collect(ViewController::getInstance()->getCurrentSubScene(), bars);
    return bars.empty() ? nullptr : bars.front();
}

std::vector<BaseBuilding*> buildingsOnGround() {
    std::vector<BaseBuilding*> buildings;
    if (CityGround* ground = cityGround())
        for (const auto& entry : ground->getBuildSlots())
            if (entry.second && entry.second->getBaseBuilding()) buildings.push_back(entry.second->getBaseBuilding());
    return buildings;
}

// The city is up when every building of the store stands on its slot.
bool cityShowsItsBuildings() {
    if (subSceneType() != SubSceneTypeCity || !cityGround()) return false;
    std::vector<MemBuilding*> records;
    DataManager::getInstance()->getBuildings(records);
    const int side = isOuterGround() ? 0 : 1;
    const size_t onThisSide = static_cast<size_t>(std::count_if(
        records.begin(), records.end(), [side](const MemBuilding* b) { return b->inner == side; }));
    return onThisSide > 0 && buildingsOnGround().size() >= onThisSide;
}

std::string describeBuildings() {
    std::vector<std::string> parts;
    for (BaseBuilding* building : buildingsOnGround()) {
        const MemBuilding* record = DataManager::getInstance()->getBuilding(building->getBuildingId());
        if (!record) continue;
        parts.push_back(StringUtil::getBuildingNameString(record->bid) + " " + std::to_string(record->level) + " at " +
                        std::to_string(record->x) + "," + std::to_string(record->y));
    }
    std::sort(parts.begin(), parts.end());
    std::string out;
    for (const std::string& part : parts) out += (out.empty() ? "" : "; ") + part;
    return out;
}

std::string cityReport(const std::string& server) {
    MemCity* city = DataManager::getInstance()->getCity();
    return std::string("sub-scene city of server ") + server + (isOuterGround() ? ", outer city" : ", inner city") + " (" + (city ? city->name : std::string("?")) + "), buildings: " +
           describeBuildings() + "; guide " + (GuideManager::getInstance()->isGuideState() ? "on" : "done") + ", " +
           (ViewController::getInstance()->getTopDialog() ? "dialog " + RoadReporter::topDialogName()
                                                          : std::string("no dialog"));
}

BaseBuilding* farmland(int level) {
    for (BaseBuilding* building : buildingsOnGround()) {
        const MemBuilding* record = DataManager::getInstance()->getBuilding(building->getBuildingId());
        if (record && record->bid == kFarmland && record->level == level) return building;
    }
    return nullptr;
}

BaseBuilding* buildingById(int id) {
    for (BaseBuilding* building : buildingsOnGround())
        if (building->getBuildingId() == id) return building;
    return nullptr;
}

BuildSlot* slotOf(BaseBuilding* building) {
    CityGround* ground = cityGround();
    if (!ground || !building) return nullptr;
    for (const auto& entry : ground->getBuildSlots())
        if (entry.second && entry.second->getBaseBuilding() == building) return entry.second;
    return nullptr;
}

// The player's thumb on a widget: a tap at its centre.
void tapOn(RoadDriver& driver, const engine::Node* node) {
    if (!node) return;
    driver.finger().tap(worldCenter(node));
    driver.runFor(0.15);
}

// A node off the screen's edge (a button of a scroll row, a building of the panned ground)
// brought into view by swiping its parent from the grip point, a bounded stretch each time.
void bringIntoView(RoadDriver& driver, const engine::Node* node, bool rowOnly) {
    constexpr float kWidth = 720.f, kHeight = 1280.f, kMargin = 80.f;
    static constexpr float kStretch = 300.f;
    auto clamp = [](float v) { return std::max(-kStretch, std::min(kStretch, v)); };
    for (int swipes = 0; node && swipes < 6; ++swipes) {
        const engine::Point center = worldCenter(node);
        const bool inX = center.x > kMargin && center.x < kWidth - kMargin;
        const bool inY = rowOnly || (center.y > 3 * kMargin && center.y < kHeight - 3 * kMargin);
        if (inX && inY) return;
        const engine::Point grip = rowOnly ? engine::Point(kWidth / 2, center.y) : engine::Point(kWidth / 2, kHeight / 2);
        const engine::Point shift(inX ? 0.f : clamp(kWidth / 2 - center.x),
                                  inY ? 0.f : clamp(kHeight / 2 - center.y));
        driver.swipe(grip, grip + shift);
    }
}

// Text typed as the native input does it: the field taken by a tap, then the characters.
void type(RoadDriver& driver, engine::ui::TextField* field, const std::string& text) {
    if (!field) return;
    tapOn(driver, field);
    field->insertText(text);
    driver.runFor(0.1);
}

std::string loadingReport() {
    auto* loading = dynamic_cast<SceneLoading*>(ViewController::getInstance()->getCurrentSubScene());
    engine::ui::LoadingBar* bar = loading ? loading->getBar() : nullptr;
    return "sub-scene loading, bar " + std::to_string(bar ? static_cast<int>(std::lround(bar->getPercent())) : -1) + "%";
}

// The percent the bar is sent to at each of the scene's half-second ticks.
std::function<void()> loadingWatch(RoadReporter& reporter) {
    auto last = std::make_shared<int>(-1);
    return [&reporter, last] {
        auto* loading = dynamic_cast<SceneLoading*>(ViewController::getInstance()->getCurrentSubScene());
        if (!loading) {
            *last = -1;
            return;
        }
        const int percent = static_cast<int>(std::floor(100.f * loading->getCurrentLoadPercent()));
        if (percent == *last) return;
        *last = percent;
        reporter.detail("loading", "bar to " + std::to_string(percent) + "%");
    };
}

std::vector<ServerSelectItem*> serverRows(SelectServerDialog* dialog) {
    std::vector<ServerSelectItem*> rows;
    if (dialog) collect<ServerSelectItem>(dialog, rows);
    return rows;
}

std::string serverListReport(SelectServerDialog* dialog) {
    std::string listed;
    for (const ServerItem& server : dialog->getListedServers())
        listed += (listed.empty() ? "" : ", ") + server.name + " (" + server.serverId + ")";
    std::vector<ServerSelectItem*> current;
    collect<ServerSelectItem>(dialog->getCurrentServerPanel(), current);
    const std::string currentName = current.empty() ? "none" : current.front()->getServerItem().name;
    return "dialog SelectServerDialog " + quoted(visibleTexts(dialog, 2)) + ", servers listed: " +
           listed + "; current server: " + currentName;
}

// A button a player can press: on screen (a sliding dialog has come to rest), lit and taking touches.
bool isReady(const engine::ui::Button* button) {
    if (!button || !button->isVisible() || !button->isTouchEnabled() || !button->isBright()) return false;
    const engine::Point center = worldCenter(button);
    return center.x > 0.f && center.x < 720.f && center.y > 0.f && center.y < 1280.f;
}

engine::ui::Button* upgradeButton() {
    return dynamic_cast<engine::ui::Button*>(findNamed(topDialogOf<BuildingFunctionDialog>(), "btn_upgrade"));
}

std::string countDownText(BaseBuilding* building) {
    engine::Label* label = building ? building->getCountDownLabel() : nullptr;
    return label && label->isVisible() ? label->getString() : std::string();
}

} // namespace

const std::vector<std::string>& mainRoadRequestOrder() {
    static const std::vector<std::string> order = {
        "account /server!one.action", "A getServerVersion", "A doLogin",  "A createRole",
        "account /server!list.action", "B getServerVersion", "B doLogin", "B upgrade",
        "B checkAQueue",               "B checkAQueue"};
    return order;
}

void addMainRoadSteps(RoadDriver& driver, RoadPeers& peers, MainRoadState& state) {
    RoadReporter& reporter = driver.reporter();
    auto upgraded = std::make_shared<int>(0); // the farmland's building id
    auto lastCountDown = std::make_shared<std::string>();

    // --- First start on server A ---
    driver.add({"default-server", 10,
                [&peers] { return received(peers, "account", "/server!one.action") > 0; },
                [] { return "asked the account server for the default server; " + RoadReporter::screen(); }, {}, {}});
    driver.add({"version-check-a", 10, [&peers] { return received(peers, "A", "getServerVersion") > 0; },
                [] { return "getServerVersion sent to server A; " + RoadReporter::screen(); }, {}, {}});
    driver.add({"login-a", 10,
                [&peers] { return received(peers, "A", "doLogin") > 0; },
                [&peers, &state] {
                    state.passport = lastReceived(peers, "A", "doLogin")->fields["passport"].asString();
                    return std::string("doLogin on server A with a new passport") +
                           (state.passport.empty() ? " (EMPTY)" : "") + "; " + RoadReporter::screen();
                },
                {}, {}});
    driver.add({"loading-a", 10, [] { return subSceneType() == SubSceneTypeLoading; }, loadingReport, {}, {}});
    driver.add({"create-role", 30, [] { return subSceneType() == SubSceneTypeCreateRole; },
                [] { return "sub-scene create-role " + quoted(visibleTexts(ViewController::getInstance()->getCurrentSubScene(), 6)); },
                [&driver] {
                    auto* scene = dynamic_cast<SceneCreateRole*>(ViewController::getInstance()->getCurrentSubScene());
                    if (!scene) return;
                    type(driver, scene->getFlagField(), "V");
                    type(driver, scene->getPlayerNameField(), "Vera");
                    type(driver, scene->getCityNameField(), "Holt");
                    driver.reporter().detail("create-role", "typed " + quoted(visibleTexts(scene, 6)));
                    tapOn(driver, scene->getConfirmButton());
                },
                loadingWatch(reporter)});
    driver.add({"create-role-reply", 10,
                [&peers] { return received(peers, "A", "createRole") > 0 && subSceneType() == SubSceneTypeLoading; },
                [] { return "createRole answered; " + loadingReport(); }, {}, {}});
    driver.add({"city-a", 30, cityShowsItsBuildings, [] { return cityReport("A"); },
                [&driver] {
                    MainBottomBar* bar = bottomBar();
                    engine::Node* button = bar ? findNamed(bar, "btn_btm_setting") : nullptr;
                    bringIntoView(driver, button, true);
                    tapOn(driver, button);
                },
                loadingWatch(reporter)});

    // --- Server choice ---
    driver.add({"settings", 10, [] { return topDialogOf<MainSettingDialog>() != nullptr; },
                [] { return RoadReporter::screen(); },
                [&driver] { tapOn(driver, findNamed(topDialogOf<MainSettingDialog>(), "btn_change_server")); }, {}});
    driver.add({"server-list", 10,
                [] {
                    auto* dialog = topDialogOf<SelectServerDialog>();
                    return dialog && !dialog->getListedServers().empty() && !serverRows(dialog).empty();
                },
                [] { return serverListReport(topDialogOf<SelectServerDialog>()); },
                [&driver, &peers] {
                    for (ServerSelectItem* row : serverRows(topDialogOf<SelectServerDialog>()))
                        if (row->getServerItem().port == peers.gamePort("B") && !row->isCurrentServer()) {
                            tapOn(driver, row);
                            return;
                        }
                },
                {}});
    driver.add({"change-server", 10, [&peers] { return received(peers, "B", "getServerVersion") > 0; },
                [] { return "the socket moved to server B, getServerVersion sent; " + RoadReporter::screen(); }, {},
                {}});
    driver.add({"login-b", 10, [&peers] { return received(peers, "B", "doLogin") > 0; },
                [&peers, &state] {
                    const bool cached = lastReceived(peers, "B", "doLogin")->fields["passport"].asString() == state.passport;
                    return std::string("doLogin on server B with ") + (cached ? "the cached passport" : "ANOTHER passport") +
                           "; " + RoadReporter::screen();
                },
                {}, {}});
    driver.add({"loading-b", 10, [] { return subSceneType() == SubSceneTypeLoading; }, loadingReport, {}, {}});
    driver.add({"city-b", 30, cityShowsItsBuildings, [] { return cityReport("B"); },
                [&driver] {
                    MainBottomBar* bar = bottomBar();
                    tapOn(driver, bar ? bar->getSwitchButton() : nullptr);
                },
                loadingWatch(reporter)});
    driver.add({"outer-city-b", 10, [] { return isOuterGround() && farmland(1) != nullptr; },
                [] { return "switched to the outer city: " + cityReport("B"); },
                [&driver, upgraded] {
                    BaseBuilding* building = farmland(1);
                    *upgraded = building ? building->getBuildingId() : 0;
                    BuildSlot* slot = slotOf(building);
                    if (slot) bringIntoView(driver, slot->getMarker(), false);
                    tapOn(driver, slot ? static_cast<engine::Node*>(slot->getMarker()) : nullptr);
                },
                {}});

    // --- A farmland's upgrade through its queue ---
    driver.add({"building-dialog", 10,
                [] { return isReady(upgradeButton()); },
                [] { return RoadReporter::screen(); },
                [&driver] { tapOn(driver, upgradeButton()); }, {}});
    driver.add({"upgrade", 10,
                [&peers, upgraded] {
                    const MemBuilding* record = *upgraded ? DataManager::getInstance()->getBuilding(*upgraded) : nullptr;
                    return received(peers, "B", "upgrade") > 0 && record &&
                           DataManager::getInstance()->getBuildingQueue(*upgraded) != nullptr &&
                           !countDownText(buildingById(*upgraded)).empty();
                },
                [upgraded] {
                    return "(\"Building\",\"upgrade\") answered: farmland in construction, count-down " +
                           countDownText(buildingById(*upgraded)) + "; " + RoadReporter::screen();
                },
                {}, {}});
    driver.add({"queue-check", 20, [&peers] { return received(peers, "B", "checkAQueue") >= 1; },
                [] { return "the count-down ran out: checkAQueue sent, the server asks to try again"; }, {},
                [&reporter, upgraded, lastCountDown] {
                    const std::string text = countDownText(buildingById(*upgraded));
                    if (text.empty() || text == *lastCountDown) return;
                    *lastCountDown = text;
                    reporter.detail("count-down", text);
                }});
    driver.add({"queue-retry", 10,
                [&peers, upgraded] {
                    const MemBuilding* record = *upgraded ? DataManager::getInstance()->getBuilding(*upgraded) : nullptr;
                    return received(peers, "B", "checkAQueue") >= 2 && record &&
                           DataManager::getInstance()->getBuildingQueue(*upgraded) == nullptr &&
                           record->level == 2 && countDownText(buildingById(*upgraded)).empty();
                },
                [upgraded] {
                    const MemBuilding* record = DataManager::getInstance()->getBuilding(*upgraded);
                    return "the retry completed the queue: farmland back to normal at level " +
                           std::to_string(record ? record->level : -1) + "; " + cityReport("B");
                },
                {}, {}});
}

} // namespace road
