// From the login reply through the real handlers to the city on screen: every building on its
// slot, an upgrade order's construction state with its count-down, and the queue's end.

#include "CityScene/CitySceneFixture.h"
#include "Core/GameController.h"
#include "Model/DataManager.h"
#include "View/City/Building/BaseBuilding.h"
#include "View/City/Ground/BuildSlot.h"
#include "View/City/Scene/InCityGround.h"
#include "View/City/Scene/SceneBaseCity.h"
#include "label/Label.h"

namespace varnhelm::test {
namespace {

// Plays server replies into a logged-in game and reads the result off the inner city's building
// sprites. A reply goes through the handlers into DataManager, and the building standing on the
// matching slot follows the stored record. buildingAt finds that sprite by slot key, and barrack
// writes the building JSON that the replies carry. The upgrade test needs its order kept: start
// the game, enter the city, send the order, let its time run out, then answer the queue check.
class CitySceneEndToEnd : public CitySceneFixture {
protected:
    InCityGround* ground() { return dynamic_cast<InCityGround*>(city()->getCurrentGround()); }
    BaseBuilding* buildingAt(int key) {
        BuildSlot* slot = ground()->getBuildSlotByKey(key);
        return slot ? slot->getBaseBuilding() : nullptr;
    }
    static std::string barrack(int level, int state, long long start, long long end) {
        // The xy value 124 packs region 1, x 2 and y 4, which puts barrack 3 on slot key 2 + 10 *
        // 4 = 42.
        return R"({"id": 3, "bid": 9, "level": )" + std::to_string(level) + R"(, "state": )" + std::to_string(state) +
               R"(, "xy": 124, "stateStarttime": )" + std::to_string(start) + R"(, "stateEndtime": )" +
               std::to_string(end) + R"(, "originalEndtime": )" + std::to_string(end) + "}";
    }
};

TEST_F(CitySceneEndToEnd, TheLoggedInCityShowsEveryBuildingOnItsSlot) {
    ASSERT_NE(enterCity(CitySceneTypeInner), nullptr);
    ASSERT_NE(ground(), nullptr);
    std::vector<MemBuilding*> buildings;
    DataManager::getInstance()->getBuildings(buildings);
    ASSERT_EQ(buildings.size(), 3u);
    for (MemBuilding* record : buildings) {
        BaseBuilding* building = buildingAt(record->x + 10 * record->y);
        ASSERT_NE(building, nullptr) << "building " << record->id;
        EXPECT_EQ(building->getBuildingId(), record->id);
        EXPECT_EQ(building->getType(), record->bid);
    }
    // The fixture's second barrack is being upgraded: its count-down shows.
    ASSERT_NE(buildingAt(32)->getCountDownLabel(), nullptr);
    EXPECT_TRUE(buildingAt(32)->getCountDownLabel()->isVisible());
    EXPECT_FALSE(buildingAt(42)->getCountDownLabel()->isVisible());
}

TEST_F(CitySceneEndToEnd, AnUpgradeRunsItsCountDownAndTheQueuesEndBringsTheNewLevel) {
    GameController* game = GameController::getInstance();
    game->start();
    ASSERT_NE(enterCity(CitySceneTypeInner), nullptr);
    BaseBuilding* building = buildingAt(42);
    ASSERT_NE(building, nullptr);
    const long long now = static_cast<long long>(game->getCurrentTimeSeconds());

    // The order ends three seconds after the game's own clock reading, so the count-down starts
    // near 3 whatever the real time is.
    reply("Building", "upgrade",
          R"({"building": )" + barrack(5, 1, now, now + 3) + R"(, "cityResource": {"cid": 205030, "wood": 10}})");
    // The same pointer must come back: the reply updates the standing building instead of
    // replacing it, which keeps the later checks through building valid.
    EXPECT_EQ(buildingAt(42), building);
    ASSERT_NE(building->getCountDownLabel(), nullptr);
    EXPECT_TRUE(building->getCountDownLabel()->isVisible());
    EXPECT_NE(building->getHammer(), nullptr);
    const std::string early = building->getCountDownLabel()->getString();
    stepFor(1.0);
    EXPECT_FALSE(building->getCountDownLabel()->getString().empty());
    EXPECT_NE(building->getCountDownLabel()->getString(), early);

    // Emptying the record first means the count below holds just what the queue's end sends.
    sent->take();
    // Together with the second already stepped this makes 4, past the end time of now + 3.
    stepFor(3.0);
    EXPECT_EQ(sent->count("User.checkAQueue"), 1);
    reply("User", "checkAQueue",
          R"({"queueType": 3, "queueId": 3, "needTry": false, "building": )" + barrack(6, 0, 0, 0) + "}");
    step();
    EXPECT_FALSE(building->getCountDownLabel()->isVisible());
    EXPECT_EQ(DataManager::getInstance()->getBuilding(3)->level, 6);
    EXPECT_EQ(DataManager::getInstance()->getBuilding(3)->state, 0);
    EXPECT_EQ(DataManager::getInstance()->getBuildingQueue(3), nullptr);
}

} // namespace
} // namespace varnhelm::test
