// Level effects and figures of the kinds.

#include "CityBuilding/CityBuildingFixture.h"
#include "View/City/Building/BaseBuilding.h"

namespace varnhelm::test {
namespace {

class BuildingEffects : public CityBuildingFixture {
protected:
    // Effect sprites the building actually holds as children.
    static int effectChildren(BaseBuilding* building) {
        int n = 0;
        // The comparison adds 1 or 0, so a sprite that is still listed but no longer a child of
        // this building isn't counted.
        for (IsometrySprite* sprite : building->getEffectSprites()) n += sprite->getParent() == building;
        return n;
    }
};

// Crossing level five swaps the whole effect set of a kind, while the step from five to six must
// neither add a second set nor lose the first.
TEST_F(BuildingEffects, UpgradeToFiveReplacesTheSetAndToSixKeepsOne) {
    struct Case {
        int type;
        int belowFive;
        int fromFive;
    };
    // The counts belong to the kind: type 17 has no effect below five and one from there on, type
    // 11 goes from three down to two.
    const Case cases[] = {{8, 2, 2}, {17, 0, 1}, {12, 0, 2}, {14, 1, 1}, {11, 3, 2}};
    int id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        MemBuilding* record = addRecord(++id, c.type, 4, 0);
        BaseBuilding* building = makeBuilding(record);
        ASSERT_NE(building, nullptr);
        // Already includes the effects of level four, which is why the later checks subtract
        // belowFive. For type 11 the expected count is base - 3 + 2, one child fewer than before;
        // a leftover sprite would make it larger.
        const std::size_t base = building->getChildrenCount();
        EXPECT_EQ(effectChildren(building), c.belowFive);

        record->state = 1;
        building->onConstructStart(record);
        record->state = 0;
        record->level = 5;
        building->onConstructComplete(record);
        EXPECT_EQ(effectChildren(building), c.fromFive);
        EXPECT_EQ(building->getChildrenCount(), base - c.belowFive + c.fromFive);

        // Completed without a new start, so the effects of level five are still in place when this
        // call arrives.
        record->level = 6;
        building->onConstructComplete(record);
        EXPECT_EQ(effectChildren(building), c.fromFive);
        EXPECT_EQ(building->getEffectSprites().size(), static_cast<std::size_t>(c.fromFive));
        EXPECT_EQ(building->getChildrenCount(), base - c.belowFive + c.fromFive);
    }
}

// While the building is under construction its figures are hidden, not removed, and a cancel shows
// them again. The effects of this kind stay visible all the time, unlike the shines of type 11
// below.
TEST_F(BuildingEffects, FiguresHideWhileBusyAndEffectsStay) {
    MemBuilding* record = addRecord(1, 8, 3, 0);
    BaseBuilding* building = makeBuilding(record);
    ASSERT_EQ(building->getFigures().size(), 4u);
    record->state = 1;
    building->onConstructStart(record);
    for (IsometrySprite* figure : building->getFigures()) EXPECT_FALSE(figure->isVisible());
    for (IsometrySprite* effect : building->getEffectSprites()) EXPECT_TRUE(effect->isVisible());
    record->state = 0;
    building->onConstructCancel(record);
    for (IsometrySprite* figure : building->getFigures()) EXPECT_TRUE(figure->isVisible());
}

TEST_F(BuildingEffects, OfficeShinesShowOnlyInTheNormalState) {
    MemBuilding* record = addRecord(1, 11, 2, 1, kNow + 10);
    BaseBuilding* building = makeBuilding(record);
    // A building that is made in the middle of its construction has no shines yet; completing it
    // creates the three of a level below five.
    ASSERT_EQ(building->getEffectSprites().size(), 0u);
    record->state = 0;
    building->onConstructComplete(record);
    ASSERT_EQ(building->getEffectSprites().size(), 3u);
    EXPECT_EQ(building->getEffectSprites()[0]->getBlendFunc(), engine::BlendFunc::ADDITIVE);
    record->state = 2;
    building->onDestroyStart(record);
    // Starting the destruction must leave no shine visible.
    for (IsometrySprite* shine : building->getEffectSprites()) EXPECT_FALSE(shine->isVisible());
}

TEST_F(BuildingEffects, EffectAnimationsAreMadeOncePerBuilding) {
    MemBuilding* record = addRecord(1, 8, 4, 0);
    BaseBuilding* building = makeBuilding(record);
    // A copy of the list, so that the comparison at the end is with the state before the upgrades.
    const auto animations = building->getEffectAnimations();
    ASSERT_EQ(animations.size(), 2u);
    // Level five replaces the sprites, six and seven keep them; through all of it the animations
    // must be the same two as at the start.
    for (int level : {5, 6, 7}) {
        record->level = level;
        building->onConstructComplete(record);
    }
    EXPECT_EQ(building->getEffectAnimations(), animations);
}

} // namespace
} // namespace varnhelm::test
