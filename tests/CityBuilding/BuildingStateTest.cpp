// A building follows its record: construct and destroy overlays, the count-down, cancels.

#include "CityBuilding/CityBuildingFixture.h"
#include "Model/DataManager.h"
#include "Util/TimeUtil.h"
#include "View/City/Building/BaseBuilding.h"
#include "View/City/Building/BuildingLevelLabel.h"
#include "View/City/Building/ConstructionSmoke.h"
#include "label/Label.h"
#include "sprites/SpriteFrame.h"
#include "sprites/SpriteFrameCache.h"

namespace varnhelm::test {
namespace {

class BuildingStates : public CityBuildingFixture {
protected:
    // Counts by z-order in the label layer rather than through getHammer(), so a hammer that was
    // left behind by an earlier state is found as well.
    int hammersInLayer() const {
        int n = 0;
        for (engine::Node* child : labels->getChildren()) n += child->getLocalZOrder() == BaseBuilding::kHammerZOrder;
        return n;
    }
    // Gives the cached frame, so that pictures can be compared by address.
    static engine::SpriteFrame* frame(const std::string& name) {
        return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    }
};

// The record is already in state 1 when the building is made, which sets up the overlays; the
// explicit start is therefore the second one and must not stack another hammer or smoke on the
// first.
TEST_F(BuildingStates, ConstructingTwiceKeepsOneHammerAndOneSmoke) {
    MemBuilding* record = addRecord(1, 5, 1, 1, kNow + 60);
    BaseBuilding* building = makeBuilding(record);
    building->onConstructStart(record);
    step(3);
    EXPECT_EQ(hammersInLayer(), 1);
    EXPECT_EQ(countLabelChildren<ConstructionSmoke>(), 1);
    EXPECT_TRUE(building->getCountDownLabel()->isVisible());
    EXPECT_TRUE(building->getTimePlate()->isVisible());
    // The level label gives way to the count-down during construction; the two are not shown
    // together.
    EXPECT_FALSE(building->getLevelLabel()->isVisible());
    EXPECT_EQ(building->getBuildingImage()->getSpriteFrame(), frame("building_inupgrade.png"));
    EXPECT_EQ(building->getCountDownLabel()->getColor(), engine::Color3B(54, 255, 0));
}

TEST_F(BuildingStates, CompletingReturnsToNormalWithoutHammerOrSmoke) {
    MemBuilding* record = addRecord(1, 5, 1, 1, kNow + 60);
    BaseBuilding* building = makeBuilding(record);
    // The record has to hold the new state and level before the call, since the building takes
    // both from it. Level 2 is below five, hence the first picture of the house at the end.
    record->state = 0;
    record->level = 2;
    building->onConstructComplete(record);
    step();
    EXPECT_EQ(building->getHammer(), nullptr);
    EXPECT_EQ(building->getSmoke(), nullptr);
    EXPECT_EQ(hammersInLayer(), 0);
    EXPECT_EQ(countLabelChildren<ConstructionSmoke>(), 0);
    EXPECT_FALSE(building->getCountDownLabel()->isVisible());
    EXPECT_TRUE(building->getLevelLabel()->isVisible());
    EXPECT_EQ(building->getBuildingImage()->getSpriteFrame(), frame("inbuilding_house.png"));
}

// State 2 is the destruction. It shares the count-down with construction but colours it red, and
// type 6 has a building site picture of its own.
TEST_F(BuildingStates, DestroyStateIsRedWithTheDestroyIcon) {
    MemBuilding* record = addRecord(1, 6, 3, 2, kNow + 60);
    BaseBuilding* building = makeBuilding(record);
    EXPECT_EQ(building->getCountDownLabel()->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_EQ(building->getStateIcon()->getSpriteFrame(), frame("city_building_destroy_icon.png"));
    EXPECT_EQ(building->getBuildingImage()->getSpriteFrame(), frame("building_inupgrade_goverment.png"));
    // The government's own smoke: seven vertices over its larger picture, at z-order 0.
    ASSERT_NE(building->getSmoke(), nullptr);
    EXPECT_EQ(building->getSmoke()->getSpawnVertices().size(), 7u);
    EXPECT_EQ(building->getSmoke()->getLocalZOrder(), 0);
}

// The record keeps level 5 during the upgrade, so a cancel has to bring back what belongs to that
// level: the second picture, the two effects of type 8 and a label of one digit.
TEST_F(BuildingStates, CancelledUpgradeReturnsToTheOldLevelWithItsPictureAndEffect) {
    MemBuilding* record = addRecord(1, 8, 5, 1, kNow + 60);
    BaseBuilding* building = makeBuilding(record);
    record->state = 0;
    building->onConstructCancel(record);
    EXPECT_EQ(building->getBuildingImage()->getSpriteFrame(), frame("inbuilding_forceyard2.png"));
    ASSERT_EQ(building->getEffectSprites().size(), 2u);
    EXPECT_EQ(building->getEffectSprites()[0]->getPosition(), engine::Point(16, 65));
    EXPECT_EQ(building->getHammer(), nullptr);
    EXPECT_EQ(building->getLevelLabel()->getDigits().size(), 1u);
}

// State 7 is none of 0, 1 or 2. The building still takes over the id, but it goes into no state:
// there is no hammer, no count-down and no digit of the level.
TEST_F(BuildingStates, UnknownRecordStateChangesNothing) {
    MemBuilding* record = addRecord(1, 5, 2, 7);
    BaseBuilding* building = makeBuilding(record);
    EXPECT_EQ(building->getBuildingId(), 1);
    EXPECT_EQ(building->getHammer(), nullptr);
    EXPECT_FALSE(building->getCountDownLabel()->isVisible());
    EXPECT_TRUE(building->getLevelLabel()->getDigits().empty());
}

TEST_F(BuildingStates, CountDownShowsAtOnceRefreshesAndFreezesPastTheEnd) {
    MemBuilding* record = addRecord(1, 5, 1, 1, kNow + 100);
    BaseBuilding* building = makeBuilding(record);
    engine::Label* label = building->getCountDownLabel();
    // The first text is there without any step, so the label doesn't wait for its first refresh.
    // The expected text comes from the same helper, which leaves the format out of this test.
    EXPECT_EQ(label->getString(), TimeUtil::getDurationStringSeconds(100));

    // Moving the clock alone doesn't change the label; it is refreshed as frames go by, and 0.35
    // seconds are enough for that. With the end at 100 and the clock at 40, 60 seconds remain.
    setNow(kNow + 40);
    stepSeconds(0.35);
    EXPECT_EQ(label->getString(), TimeUtil::getDurationStringSeconds(60));

    setNow(kNow + 99);
    stepSeconds(0.35);
    const std::string last = label->getString();
    EXPECT_EQ(last, TimeUtil::getDurationStringSeconds(1));
    // Now 30 seconds past the end: the label keeps its last text of one second instead of counting
    // below zero.
    setNow(kNow + 130);
    stepSeconds(1.0);
    EXPECT_EQ(label->getString(), last);
}

// The overlays live in the label layer and not below the building, so removing the building
// doesn't take them along by itself; it has to clean them up.
TEST_F(BuildingStates, RemovingTheBuildingTakesEveryOverlayAlong) {
    MemBuilding* record = addRecord(1, 13, 3, 1, kNow + 60);
    BaseBuilding* building = makeBuilding(record);
    step();
    // Makes sure that there are overlays besides the two batches, as the check at the end would
    // otherwise prove nothing.
    ASSERT_GT(labels->getChildrenCount(), 2u);
    building->removeFromParent();
    step();
    // Only the two batches stay, and they are empty.
    EXPECT_EQ(labels->getChildrenCount(), 2u);
    EXPECT_EQ(labels->getLevelBackBatch()->getChildrenCount(), 0u);
    EXPECT_EQ(labels->getLevelLabelBatch()->getChildrenCount(), 0u);
}

} // namespace
} // namespace varnhelm::test
