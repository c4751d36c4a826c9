/*
 * Prepares the game state that guide tests start from: buildings, queue entries, tasks and heroes
 * go straight into the data store, and the guide gets a ground and a layer on the running scene.
 * The recording ground turns each move and light-up into a line of text, so a test can compare a
 * whole sequence of calls at once. Guide and store are singletons, so what one case leaves behind
 * is seen by the next unless freshGame runs in between.
 */
#include "Guide/GuideFixture.h"

#include <json/json.h>

#include "Base/LocalStoreManager.h"
#include "Model/DataManager.h"
#include "Model/MemBuilding.h"
#include "ui/UILayer.h"

namespace varnhelm::test {

RecordingGround* RecordingGround::create(int region) {
    auto* ground = new RecordingGround();
    // The region is set before init, so getRegion already answers correctly if init asks. If init
    // fails, the object is not yet in the pool and is deleted directly.
    ground->m_region = region;
    if (!ground->init()) {
        delete ground;
        return nullptr;
    }
    ground->autorelease();
    return ground;
}

void RecordingGround::guideMoveSlot(int yx, const engine::Point& location, float scale) {
    // Coordinates are cut to whole numbers and the scale to four characters, so 1.2 is first
    // written as 1.200000 and then recorded as 1.20.
    calls.push_back("move " + std::to_string(yx) + " (" + std::to_string(static_cast<int>(location.x)) + "," +
                    std::to_string(static_cast<int>(location.y)) + ") x" + std::to_string(scale).substr(0, 4));
}

void RecordingGround::lightUpYx(int key) {
    calls.push_back("light " + std::to_string(key));
}

void GuideFixture::SetUp() {
    GameFixture::SetUp();
    layoutPaths.start();
    guide()->init();
}

void GuideFixture::TearDown() {
    layoutPaths.finish();
    GameFixture::TearDown();
}

void GuideFixture::freshGame() {
    resetGameSingletons();
    // The reset also takes away what SetUp gave the guide, so it has to be initialised again.
    guide()->init();
}

void GuideFixture::addBuilding(int id, int kind, int inner, int yx, int level) {
    MemBuilding building;
    building.id = id;
    building.bid = kind;
    building.inner = inner;
    // The slot number is split into tens and units, so 24 becomes y 2 and x 4. An x above 9 cannot
    // be written this way.
    building.y = yx / 10;
    building.x = yx % 10;
    building.level = level;
    DataManager::getInstance()->addBuilding(building);
}

void GuideFixture::addQueueEntry(int id, int kind, int level) {
    MemBuilding entry;
    entry.id = id;
    entry.bid = kind;
    entry.level = level;
    entry.state = 1;
    DataManager::getInstance()->refreshBuildingQueue(&entry, true);
}

void GuideFixture::completeTask(int tid) {
    // Built from the inside out: append stores a copy, so the task must be complete before it
    // joins the group, and the group before it joins the list.
    Json::Value task;
    task["tid"] = tid;
    task["state"] = 1;
    Json::Value group;
    group["id"] = 1;
    group["taskDetailList"].append(task);
    Json::Value infos;
    infos["taskInfos"].append(group);
    DataManager::getInstance()->setTaskInfos(infos);
}

void GuideFixture::setHeroes(int count) {
    DataManager::getInstance()->setTotalHeroCount(count);
}

RecordingGround* GuideFixture::targetGround(int region) {
    RecordingGround* ground = RecordingGround::create(region);
    // The ground comes from the autorelease pool; being a child of the scene keeps it alive while
    // the guide points to it.
    scene()->addChild(ground);
    guide()->setTargetGround(ground);
    return ground;
}

engine::ui::UILayer* GuideFixture::uiLayer() {
    // Created at the first request and reused, so all layers attached in a test share one UI
    // layer.
    if (!m_uiLayer) {
        m_uiLayer = engine::ui::UILayer::create();
        scene()->addChild(m_uiLayer);
    }
    return m_uiLayer;
}

GuideLayer* GuideFixture::attachLayer() {
    GuideLayer* layer = GuideLayer::create();
    uiLayer()->addWidget(layer);
    guide()->setTargetLayer(layer);
    return layer;
}

int GuideFixture::savedStep() const {
    // A store without a saved step reads as 0, like that of a new player.
    return LocalStoreManager::getInstance()->getInt(StoreKey::SAVE_GUIDE_STEP, 0);
}

} // namespace varnhelm::test
