// The city wall's segment layouts, scaffolding and its sheet.

#include "CityBuilding/CityBuildingFixture.h"
#include "sprites/SpriteFrameCache.h"
#include "textures/TextureCache.h"
#include "View/City/Building/ConstructionSmoke.h"
#include "View/City/Building/Wall.h"

namespace varnhelm::test {
namespace {

// makeWall gives null when the fixture builds something other than a Wall, so the tests assert the
// pointer before using it. scaffoldSheetLoaded asks for one known frame and takes its presence as
// the sign that the whole scaffold sheet is in the cache.
class CityWall : public CityBuildingFixture {
protected:
    Wall* makeWall(MemBuilding* record) { return dynamic_cast<Wall*>(makeBuilding(record)); }
    static bool scaffoldSheetLoaded() {
        return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("inbuilding_wall_construct_1.png") !=
               nullptr;
    }
};

// The record is moved to state 0 and level 5 before onConstructComplete is called, because the
// wall has to read the new level to pick its layout. Level 4 gives 22 segments, level 5 gives 24.
TEST_F(CityWall, UpgradeFromFourToFiveEndsWithTheSecondLayoutAndNoScaffold) {
    MemBuilding* record = addRecord(1, 20, 4, 1, kNow + 60, 9, 9);
    Wall* wall = makeWall(record);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->getWallSegments().size(), 22u);
    EXPECT_EQ(wall->getScaffoldSegments().size(), 24u);
    EXPECT_TRUE(scaffoldSheetLoaded());

    record->state = 0;
    record->level = 5;
    wall->onConstructComplete(record);
    EXPECT_EQ(wall->getWallLayout(), 2);
    EXPECT_EQ(wall->getWallSegments().size(), 24u);
    EXPECT_TRUE(wall->getScaffoldSegments().empty());
    // One child besides the 24 segments: the 22 old segments and the 24 scaffold pieces must have
    // left the node, not just the lists.
    EXPECT_EQ(wall->getChildrenCount(), 1u + 24u);
    EXPECT_FALSE(scaffoldSheetLoaded());
    EXPECT_EQ(engine::TextureCache::getInstance()->textureForKey(Wall::kConstructTexture), nullptr);
}

TEST_F(CityWall, ConstructingTwiceAtOneLevelKeepsTheSegments) {
    MemBuilding* record = addRecord(1, 20, 6, 1, kNow + 60, 9, 9);
    Wall* wall = makeWall(record);
    ASSERT_NE(wall, nullptr);
    // These are copies of the pointer lists, so the later comparison proves that the same sprites
    // are still in place, not merely that the counts match.
    const auto segments = wall->getWallSegments();
    const auto scaffold = wall->getScaffoldSegments();
    wall->onConstructStart(record);
    EXPECT_EQ(wall->getWallSegments(), segments);
    EXPECT_EQ(wall->getScaffoldSegments(), scaffold);
    EXPECT_EQ(wall->getChildrenCount(), 1u + 24u + 24u);
}

TEST_F(CityWall, SegmentsAreLaidOutFromTheirDesignPoints) {
    Wall* wall = makeWall(addRecord(1, 20, 1, 0, 0, 9, 9));
    ASSERT_NE(wall, nullptr);
    ASSERT_EQ(wall->getWallSegments().size(), 22u);
    IsometrySprite* hole = wall->getWallSegments()[10];
    // Design points are scaled first and then shifted: 751 * 0.634765625 is about 476.71, which
    // puts x near -173.29, and 130 scales to about 82.52, which puts y near -159.48. The anchor at
    // (0, 0) makes this the lower left corner of the segment.
    EXPECT_FLOAT_EQ(hole->getPositionX(), -650.f + 751.f * 0.634765625f);
    EXPECT_FLOAT_EQ(hole->getPositionY(), -242.f + 130.f * 0.634765625f);
    EXPECT_FLOAT_EQ(hole->getScaleX(), 0.634765625f);
    EXPECT_EQ(hole->getAnchorPoint(), engine::Point(0, 0));
    EXPECT_EQ(wall->getBuildingImage()->getOpacity(), 0);
}

TEST_F(CityWall, TintReachesTheScaffolding) {
    Wall* wall = makeWall(addRecord(1, 20, 2, 2, kNow + 60, 9, 9));
    ASSERT_NE(wall, nullptr);
    const engine::Color3B dark(90, 90, 90);
    wall->setColor(dark);
    // An empty list would let the loop below pass without checking a single sprite.
    ASSERT_FALSE(wall->getScaffoldSegments().empty());
    for (IsometrySprite* segment : wall->getScaffoldSegments()) EXPECT_EQ(segment->getColor(), dark);
    for (IsometrySprite* segment : wall->getWallSegments()) EXPECT_EQ(segment->getColor(), dark);
}

TEST_F(CityWall, OverlaysSitLeftOfTheWall) {
    Wall* wall = makeWall(addRecord(1, 20, 2, 1, kNow + 60, 9, 9));
    ASSERT_NE(wall, nullptr);
    wall->setPosition(engine::Point(700, 500));
    EXPECT_EQ(wall->getStateIcon()->getPosition(), engine::Point(406, 500));
    ASSERT_NE(wall->getSmoke(), nullptr);
    // The smoke is shifted by the same (-650, -242) as the segments: 700 - 650 is 50 and 500 - 242
    // is 258. The state icon moves only in x, by -294.
    EXPECT_EQ(wall->getSmoke()->getPosition(), engine::Point(50, 258));
    EXPECT_EQ(wall->getSmoke()->getLocalZOrder(), 4);
    EXPECT_EQ(wall->getSmoke()->getSpawnVertices().size(), 13u);
    EXPECT_FLOAT_EQ(wall->getSmoke()->getSmokeSizeScale(), 1.f);
    const engine::Size picture = wall->getBuildingImage()->getContentSize();
    EXPECT_EQ(wall->getHammer()->getPosition(),
              engine::Point(700 + 100 - picture.width * 0.5f, 500 + picture.height / 12.f));
}

} // namespace
} // namespace varnhelm::test
