/*
 * Reads the city as the player sees it and turns it into values and text for the road's steps.
 * Scene, ground and building views are found anew from the current sub-scene at each call, and
 * views are matched to their data records by building id. Outside a city the lookups give null or
 * an empty list, so steps can poll them at any time, including while a scene is loading.
 */
#include "road/RoadCity.h"

#include <algorithm>

#include "Core/SubSceneType.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Model/MemBuilding.h"
#include "Model/MemCity.h"
#include "Util/StringUtil.h"
#include "View/City/Bar/MainBottomBar.h"
#include "View/City/Building/BaseBuilding.h"
#include "View/City/Ground/BuildSlot.h"
#include "View/City/Ground/CityGround.h"
#include "View/City/Scene/OutCityGround.h"
#include "View/City/Scene/SceneBaseCity.h"
#include "View/Guide/GuideManager.h"
#include "label/Label.h"
#include "road/RoadReporter.h"
#include "road/RoadScreen.h"

namespace road {

namespace {

const MemBuilding* recordOf(const BaseBuilding* building) {
    return DataManager::getInstance()->getBuilding(building->getBuildingId());
}

std::string describeBuildings() {
    std::vector<std::string> parts;
    for (BaseBuilding* building : buildingsOnGround()) {
        const MemBuilding* record = recordOf(building);
        // A view whose id has no record is left out of the report, as there is no kind, level or
        // place to tell.
        if (!record) continue;
        parts.push_back(StringUtil::getBuildingNameString(record->bid) + " " + std::to_string(record->level) + " at " +
                        std::to_string(record->x) + "," + std::to_string(record->y));
    }
    // Sorting by text makes the report independent of the order of the build slots, so two reports
    // of the same city read alike.
    std::sort(parts.begin(), parts.end());
    std::string out;
    for (const std::string& part : parts) out += (out.empty() ? "" : "; ") + part;
    return out;
}

std::string guideReport() {
    GuideManager* guide = GuideManager::getInstance();
    if (guide->isGuideState()) return "guide on screen";
    // With no guide on screen, the saved step tells a finished guide from one that is merely not
    // showing.
    return guide->getSavedStep() >= guide->maxStep() ? "newcomer guide done" : "no guide on screen";
}

} // namespace

SceneBaseCity* cityScene() { return dynamic_cast<SceneBaseCity*>(ViewController::getInstance()->getCurrentSubScene()); }

CityGround* cityGround() {
    SceneBaseCity* city = cityScene();
    return city ? dynamic_cast<CityGround*>(city->getCurrentGround()) : nullptr;
}

// False also when no city is shown, so a false result alone does not prove that the inner city is
// on screen.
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
    // A slot can be empty or hold no building; both are skipped, so callers may use each pointer
    // without a null test.
    if (CityGround* ground = cityGround())
        for (const auto& entry : ground->getBuildSlots())
            if (entry.second && entry.second->getBaseBuilding()) buildings.push_back(entry.second->getBaseBuilding());
    return buildings;
}

bool cityShowsItsBuildings() {
    if (subSceneType() != SubSceneTypeCity || !cityGround()) return false;
    std::vector<MemBuilding*> records;
    DataManager::getInstance()->getBuildings(records);
    // Records of both grounds come in one list, and their inner flag is 0 for the outer city and 1
    // for the inner one.
    const int side = isOuterGround() ? 0 : 1;
    const size_t onThisSide = static_cast<size_t>(
        std::count_if(records.begin(), records.end(), [side](const MemBuilding* b) { return b->inner == side; }));
    // Zero records would otherwise be matched by zero views, and a city without its data yet would
    // pass. With 12 records of which 5 are on this side, 4 views are too few and 5 are enough.
    return onThisSide > 0 && buildingsOnGround().size() >= onThisSide;
}

std::string cityReport(const std::string& server) {
    MemCity* city = DataManager::getInstance()->getCity();
    return "sub-scene city of server " + server + (isOuterGround() ? ", outer city" : ", inner city") + " (" +
           (city ? city->name : std::string("?")) + "), buildings: " + describeBuildings() + "; " + guideReport() +
           ", " +
           (ViewController::getInstance()->getTopDialog() ? "dialog " + RoadReporter::topDialogName()
                                                          : std::string("no dialog"));
}

// Searches the ground on screen only, and gives the first match. Kind and level come from the
// record, so a building stops matching its old level as soon as the data changes.
BaseBuilding* buildingOfKind(int kind, int level) {
    for (BaseBuilding* building : buildingsOnGround()) {
        const MemBuilding* record = recordOf(building);
        if (record && record->bid == kind && record->level == level) return building;
    }
    return nullptr;
}

BaseBuilding* buildingById(int id) {
    for (BaseBuilding* building : buildingsOnGround())
        if (building->getBuildingId() == id) return building;
    return nullptr;
}

std::string countDownText(const BaseBuilding* building) {
    // A hidden label may still hold its last text, so it counts as no count-down and gives an
    // empty string, as does a null building.
    engine::Label* label = building ? building->getCountDownLabel() : nullptr;
    return label && label->isVisible() ? label->getString() : std::string();
}

} // namespace road
