// The inner and outer city grounds as the city scene makes them: their slots, the buildings
// they place, the outer city's openings by government level and the way back inside.

#include <set>

#include "CityScene/CitySceneFixture.h"
#include "Model/DataManager.h"
#include "View/City/Building/BaseBuilding.h"
#include "View/City/Ground/BuildSlot.h"
#include "View/City/Ground/IsometrySprite.h"
#include "View/City/Scene/CityCrowd.h"
#include "View/City/Scene/CivilianWalkPath.h"
#include "View/City/Scene/InCityGround.h"
#include "View/City/Scene/OutCityGround.h"
#include "View/City/Scene/SceneBaseCity.h"
#include "base/Random.h"

namespace varnhelm::test {
namespace {

// Checks the two city grounds as the scene builds them: slot tables, buildings placed from the
// store or from work events, random walkers, scenery and the government picture that leads back
// inside. This helper makes the records the tests feed in, splitting xy by decimal digits into
// region, x and y, so 124 gives region 1, x 2, y 4 and slot key 2 + 10 * 4 = 42. Store and level
// changes come before enterCity, because the ground takes them up as it is made; later changes
// reach it through bus() events.
MemBuilding record(int id, int bid, int level, int xy) {
    MemBuilding building;
    building.id = id;
    building.bid = bid;
    building.level = level;
    building.inner = xy / 100;
    building.x = (xy / 10) % 10;
    building.y = xy % 10;
    return building;
}

class CityGrounds : public CitySceneFixture {
protected:
    // Null when the city is gone or shows the other mode's ground, so a test that asserts the
    // result also checks the mode.
    InCityGround* inner() { return city() ? dynamic_cast<InCityGround*>(city()->getCurrentGround()) : nullptr; }
    OutCityGround* outer() { return city() ? dynamic_cast<OutCityGround*>(city()->getCurrentGround()) : nullptr; }

    void setGovernmentLevel(int level) {
        // Building type 6 is the government; its level is changed in the stored record itself.
        MemBuilding* government = DataManager::getInstance()->getFirstBuildingInCity(6);
        ASSERT_NE(government, nullptr);
        government->level = level;
    }
    // Keys of the slots that may be built on.
    static std::set<int> openKeys(const CityGround* ground) {
        std::set<int> keys;
        for (const auto& entry : ground->getBuildSlots()) {
            if (entry.second->isConstructible()) keys.insert(entry.first);
        }
        return keys;
    }
    static int buildingCount(const CityGround* ground) {
        int count = 0;
        for (const auto& entry : ground->getBuildSlots()) count += entry.second->getBaseBuilding() ? 1 : 0;
        return count;
    }
};

TEST_F(CityGrounds, InnerCityHas33SlotsAndTheWallSlot) {
    enterCity(CitySceneTypeInner);
    InCityGround* ground = inner();
    ASSERT_NE(ground, nullptr);
    const CityGround::SlotMap& slots = ground->getBuildSlots();
    // The 33 building places and the wall slot, whose key 99 stands for x 9, y 9.
    EXPECT_EQ(slots.size(), 34u);
    ASSERT_EQ(slots.count(InCityGround::kWallSlotKey), 1u);
    EXPECT_EQ(slots.at(99)->getLocalZOrder(), 1708);
    EXPECT_EQ(slots.at(99)->getPosition(), engine::Point(0, -408));
    // These keys are gaps in the grid: x 2 and 3 of row 1 and x 3 of row 0.
    for (int key : {12, 3, 13}) EXPECT_EQ(slots.count(key), 0u) << "key " << key;
    // (x 4, y 2) stands at its table point less (650, 650).
    EXPECT_EQ(slots.at(24)->getPosition(), engine::Point(714 - 650, 491 - 650));
    EXPECT_EQ(slots.at(24)->getBuildingPos(), MemBuildingPos(1, 4, 2));
    // The tag counts along rows of six, 4 + 6 * 2 = 16, and so differs from the slot key 24.
    EXPECT_EQ(slots.at(24)->getTag(), 4 + 6 * 2);
}

TEST_F(CityGrounds, InnerCityPlacesTheStoresInnerBuildingsOnly) {
    DataManager::getInstance()->addBuilding(record(50, 2, 3, 34)); // outer city
    DataManager::getInstance()->addBuilding(record(51, 20, 2, 199));
    enterCity(CitySceneTypeInner);
    InCityGround* ground = inner();
    ASSERT_NE(ground, nullptr);
    // The fixture's government (x 5, y 5) and two barracks (x 2, y 3 and 4), and the wall.
    EXPECT_EQ(buildingCount(ground), 4);
    ASSERT_NE(ground->getBuildSlotByKey(55)->getBaseBuilding(), nullptr);
    EXPECT_EQ(ground->getBuildSlotByKey(55)->getBaseBuilding()->getType(), 6);
    ASSERT_NE(ground->getBuildSlotByKey(99)->getBaseBuilding(), nullptr);
    EXPECT_EQ(ground->getBuildSlotByKey(99)->getBaseBuilding()->getBuildingId(), 51);
    // Record 50 has x 3 and y 4, so it would stand on key 43 if its region 0 were ignored.
    EXPECT_EQ(ground->getBuildSlotByKey(43)->getBaseBuilding(), nullptr);
}

TEST_F(CityGrounds, InnerCityTakesRegionsOneAndTwoAndIgnoresMissingSlots) {
    enterCity(CitySceneTypeInner);
    InCityGround* ground = inner();
    ASSERT_NE(ground, nullptr);
    EXPECT_TRUE(ground->isInRegion(1));
    EXPECT_TRUE(ground->isInRegion(2));
    EXPECT_FALSE(ground->isInRegion(0));
    const int before = countNodes<BaseBuilding>(ground);
    // The first three are in region 1 but name the gaps 12, 3 and 13; the last has region 0, which
    // the inner city doesn't take.
    for (int xy : {121, 130, 131, 21}) {
        MemBuilding building = record(60, 5, 1, xy);
        bus()->trigger(BuildingWorkStarted, {1, &building});
    }
    EXPECT_EQ(countNodes<BaseBuilding>(ground), before);
    // A region 1 record on an existing slot is placed by the same event, which proves the event
    // reaches the ground.
    MemBuilding house = record(61, 5, 1, 144);
    bus()->trigger(BuildingWorkStarted, {1, &house});
    EXPECT_NE(ground->getBuildSlotByKey(44)->getBaseBuilding(), nullptr);
}

TEST_F(CityGrounds, InnerCityScenery) {
    enterCity(CitySceneTypeInner);
    InCityGround* ground = inner();
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->getTrees().size(), 30u);
    // Tree 1 at (1099, 99): z-order and tag 1950 - 99.
    EXPECT_EQ(ground->getTrees()[0]->getLocalZOrder(), 1851);
    EXPECT_EQ(ground->getTrees()[0]->getTag(), 1851);
    ASSERT_EQ(ground->getGuards().size(), 4u);
    const int guardZ[] = {1710, 1758, 1136, 1159};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ground->getGuards()[i]->getLocalZOrder(), guardZ[i]);
        EXPECT_EQ(ground->getGuards()[i]->getParent(), ground);
    }
    EXPECT_EQ(ground->getPhalanx().getPaths().size(), 7u);
    ASSERT_NE(ground->getCrowd(), nullptr);
    EXPECT_EQ(ground->getCrowd()->getPosition(), engine::Point(-10, -2));
    EXPECT_EQ(ground->getCrowd()->getLocalZOrder(), 1302);
    EXPECT_EQ(ground->getWalkPaths().size(), 6u);
    EXPECT_FLOAT_EQ(ground->getScale(), 1.13f);
    EXPECT_EQ(ground->getPosition(), engine::Point(207.8f, 637.6f));
}

TEST_F(CityGrounds, WalkerCountsStayWithinEachPathsLimit) {
    // Many seeds: every path carries 1 to 2 walkers up to 5 points, else 1 to count / 2.
    std::set<int> seenOnLongest;
    // Each seed enters the city anew, since the walkers are drawn while the ground is made.
    for (long seed = 1; seed <= 12; ++seed) {
        engine::srand48(seed);
        enterCity(CitySceneTypeInner);
        InCityGround* ground = inner();
        ASSERT_NE(ground, nullptr);
        for (const auto& path : ground->getWalkPaths()) {
            const int walkers = static_cast<int>(path->getRecords().size());
            // A path of 16 points may carry 16 / 2 = 8 walkers, while one of 5 points or fewer may
            // carry 2.
            const int limit = path->getPointCount() <= 5 ? 2 : path->getPointCount() / 2;
            EXPECT_GE(walkers, 1);
            EXPECT_LE(walkers, limit) << path->getPointCount() << " points";
        }
        EXPECT_EQ(ground->getWalkPaths()[0]->getPointCount(), 16);
        seenOnLongest.insert(static_cast<int>(ground->getWalkPaths()[0]->getRecords().size()));
        step();
    }
    // The 16-point path must show at least three different counts over the twelve seeds; a fixed
    // count could pass the range checks but would fail here.
    EXPECT_GT(seenOnLongest.size(), 2u);
}

TEST_F(CityGrounds, EnteringTheInnerCityAsksTheBuildingStates) {
    sent->take();
    enterCity(CitySceneTypeInner);
    EXPECT_EQ(sent->count("Building.getBuildingState"), 1);
}

TEST_F(CityGrounds, OuterCityOpensPlacesByGovernmentLevel) {
    struct Case {
        int level;
        std::size_t open;
    };
    // Levels outside 1 to 10 act like the nearest end: 11 opens the same 39 places as 10, and 0
    // and -2 open none.
    for (const Case& c : {Case{1, 12}, Case{3, 18}, Case{10, 39}, Case{0, 0}, Case{11, 39}, Case{-2, 0}}) {
        setGovernmentLevel(c.level);
        enterCity(CitySceneTypeOuter);
        OutCityGround* ground = outer();
        ASSERT_NE(ground, nullptr);
        // All 39 slots exist at each level tested; the level decides which of them may be built
        // on.
        EXPECT_EQ(ground->getBuildSlots().size(), 39u);
        EXPECT_EQ(openKeys(ground).size(), c.open) << "level " << c.level;
        step();
    }
}

TEST_F(CityGrounds, LevelOneOpensTheTwelvePlacesOfTheFirstMask) {
    setGovernmentLevel(1);
    enterCity(CitySceneTypeOuter);
    ASSERT_NE(outer(), nullptr);
    // x 1 and 6 of row 0, x 1 to 6 of row 1, x 2 to 5 of row 2.
    EXPECT_EQ(openKeys(outer()), (std::set<int>{1, 6, 11, 12, 13, 14, 15, 16, 22, 23, 24, 25}));
}

TEST_F(CityGrounds, WithoutAGovernmentNothingOpens) {
    MemBuilding* government = DataManager::getInstance()->getFirstBuildingInCity(6);
    ASSERT_NE(government, nullptr);
    // With the record gone there is no level to read, and the result matches level 0: the slots
    // stay closed.
    DataManager::getInstance()->removeBuilding(government->id);
    enterCity(CitySceneTypeOuter);
    ASSERT_NE(outer(), nullptr);
    EXPECT_TRUE(openKeys(outer()).empty());
}

TEST_F(CityGrounds, OnlyTheGovernmentsCompletionReopensPlaces) {
    setGovernmentLevel(1);
    enterCity(CitySceneTypeOuter);
    OutCityGround* ground = outer();
    ASSERT_NE(ground, nullptr);
    MemBuilding barrack = record(3, 9, 10, 124);
    // A barrack at level 10 must leave the twelve places alone, though that level would open 39
    // for the government.
    bus()->trigger(BuildingWorkFinished, {1, &barrack});
    EXPECT_EQ(openKeys(ground).size(), 12u);
    MemBuilding government = record(1, 6, 10, 155);
    // With 2 as the first value even the government's record changes nothing; the same record sent
    // with 1 opens the places.
    bus()->trigger(BuildingWorkFinished, {2, &government});
    EXPECT_EQ(openKeys(ground).size(), 12u);
    bus()->trigger(BuildingWorkFinished, {1, &government});
    EXPECT_EQ(openKeys(ground).size(), 39u);
    EXPECT_EQ(ground->getGovernmentLevel(), 10);
}

TEST_F(CityGrounds, OuterCityIgnoresInnerBuildings) {
    enterCity(CitySceneTypeOuter);
    OutCityGround* ground = outer();
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(buildingCount(ground), 0);
    // Both records point at x 1, y 1, so the slot can't be the reason for the refusal: 111 has
    // region 1 and 11 has region 0.
    MemBuilding inside = record(70, 5, 1, 111);
    bus()->trigger(BuildingWorkStarted, {1, &inside});
    EXPECT_EQ(buildingCount(ground), 0);
    MemBuilding farm = record(71, 1, 1, 11);
    bus()->trigger(BuildingWorkStarted, {1, &farm});
    EXPECT_EQ(buildingCount(ground), 1);
}

TEST_F(CityGrounds, GovernmentOutlineFollowsTheCrossingRule) {
    const std::vector<engine::Point>& outline = OutCityGround::governmentOutline();
    struct Case {
        engine::Point point;
        bool inside;
    };
    // The points (10, 160) and (5, 160) lie on either side of the outline's left edge on that row.
    for (const Case& c : {Case{{270, 160}, true}, Case{{10, 160}, true}, Case{{5, 160}, false},
                          Case{{520, 300}, false}, Case{{289, 3}, false}, Case{{400, 320}, true}}) {
        EXPECT_EQ(OutCityGround::isPointInPolygon(c.point, outline), c.inside) << c.point.x << ", " << c.point.y;
    }
    // A polygon of two points encloses nothing, so even a point on the line between them is
    // outside.
    EXPECT_FALSE(OutCityGround::isPointInPolygon({1, 1}, {{0, 0}, {2, 2}}));
}

TEST_F(CityGrounds, TapInsideTheOutlineGoesIntoTheInnerCity) {
    enterCity(CitySceneTypeOuter);
    OutCityGround* ground = outer();
    ASSERT_NE(ground, nullptr);
    IsometrySprite* overlay = ground->getGovernmentOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getLocalZOrder(), 1118);
    EXPECT_EQ(overlay->getOpacity(), 0);
    EventRecorder events(bus());
    events.listen({GoneToInnerCity});

    // Outline point (270, 160) in overlay units times its scale of 10/3.
    const engine::Point inside = overlay->convertToWorldSpace(engine::Point(270.f * 0.3f, 160.f * 0.3f));
    // This corner lies in the overlay's picture but outside the outline, since (1, 1) becomes
    // about (3.3, 3.3) in outline units.
    const engine::Point boxCorner = overlay->convertToWorldSpace(engine::Point(1.f, 1.f));
    ASSERT_TRUE(ground->isInGovernmentOutline(inside));
    ASSERT_FALSE(ground->isInGovernmentOutline(boxCorner));

    ground->handleTouch(boxCorner);
    EXPECT_TRUE(events.take().empty());
    ground->handleTouchBegin(inside);
    // The touch fades the overlay in from 0 to 128, and a quarter of a second is enough for it.
    stepFor(0.25);
    EXPECT_EQ(overlay->getOpacity(), 128);
    ground->handleTouch(inside);
    EXPECT_EQ(events.take(), std::vector<std::string>{"GoneToInnerCity()"});
    // The bottom bar answers event 97 by loading the inner city.
    step();
    EXPECT_EQ(city()->getCitySceneType(), CitySceneTypeInner);
}

TEST_F(CityGrounds, ReleasingFadesTheOverlayBack) {
    enterCity(CitySceneTypeOuter);
    OutCityGround* ground = outer();
    ASSERT_NE(ground, nullptr);
    IsometrySprite* overlay = ground->getGovernmentOverlay();
    // The same spot as outline point (270, 160): 270 * 0.3 = 81 and 160 * 0.3 = 48.
    const engine::Point inside = overlay->convertToWorldSpace(engine::Point(81.f, 48.f));
    ground->handleTouchBegin(inside);
    stepFor(0.25);
    // The touch ends here without handleTouch, and the end alone must bring the opacity back to 0.
    ground->handleTouchEnd();
    stepFor(0.25);
    EXPECT_EQ(overlay->getOpacity(), 0);
}

TEST_F(CityGrounds, OuterCityScenery) {
    enterCity(CitySceneTypeOuter);
    OutCityGround* ground = outer();
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->getTrees().size(), 9u);
    EXPECT_EQ(ground->getWalkPaths().size(), 5u);
    EXPECT_EQ(ground->getWaterFlowCount(), 40);
    EXPECT_EQ(ground->getPosition(), engine::Point(227.3f, 411.5f));
    // Key 1 is x 1, y 0, and its table point less (650, 650) gives (-94, 266).
    EXPECT_EQ(ground->getBuildSlotByKey(1)->getPosition(), engine::Point(556 - 650, 916 - 650));
    EXPECT_TRUE(ground->getBuildSlotByKey(1)->isOutType());
}

} // namespace
} // namespace varnhelm::test
