// Buildings in the ground's isometric batch: highlight and upgrade pulses on the picture.

#include "CityBuilding/CityBuildingFixture.h"
#include "View/City/Building/BaseBuilding.h"
#include "View/City/Building/BuildingLevelLabel.h"
#include "View/City/Building/ConstructionSmoke.h"
#include "label/Label.h"
#include "View/City/Ground/IsometryNode.h"

namespace varnhelm::test {
namespace {

class BuildingDraw : public CityBuildingFixture {
protected:
    // Looks for the very sprite by its address, so another sprite with the same picture doesn't
    // count.
    static bool hasEntry(IsometryNode* node, const engine::Node* sprite) {
        for (const IsometryNode::Entry& entry : node->getEntries())
            if (entry.sprite == sprite) return true;
        return false;
    }
};

TEST_F(BuildingDraw, PictureAndFiguresAreEntriesOfTheGroundsBatch) {
    BaseBuilding* building = makeBuilding(addRecord(1, 16, 2));
    // The entries are looked up after a frame has run with the new building in place.
    step();
    EXPECT_TRUE(hasEntry(iso, building->getBuildingImage()));
    ASSERT_EQ(building->getFigures().size(), 2u);
    for (IsometrySprite* figure : building->getFigures()) EXPECT_TRUE(hasEntry(iso, figure));
}

// The brightening is delayed: still 1 after 0.2 seconds, 1.3 after 0.5. Switching off works at
// once, and the last wait shows that no delayed step brightens the picture again.
TEST_F(BuildingDraw, LightUpBrightensAfterAQuarterSecondAndLightOffRestores) {
    BaseBuilding* building = makeBuilding(addRecord(1, 18, 2));
    IsometrySprite* image = building->getBuildingImage();
    building->lightUp();
    stepSeconds(0.2);
    EXPECT_FLOAT_EQ(image->getBrightness(), 1.f);
    stepSeconds(0.3);
    EXPECT_FLOAT_EQ(image->getBrightness(), 1.3f);
    building->lightOff();
    EXPECT_FLOAT_EQ(image->getBrightness(), 1.f);
    stepSeconds(0.5);
    EXPECT_FLOAT_EQ(image->getBrightness(), 1.f);
}

TEST_F(BuildingDraw, UpgradePulseGoesToTwoAndBackToOne) {
    MemBuilding* record = addRecord(1, 18, 2, 1, kNow + 5);
    BaseBuilding* building = makeBuilding(record);
    IsometrySprite* image = building->getBuildingImage();
    // The building reads its record inside onConstructComplete, so state and level must be set
    // before the call.
    record->state = 0;
    record->level = 3;
    building->onConstructComplete(record);
    float peak = 1.f;
    // The frame of the highest value isn't known beforehand, so the largest one seen is kept. The
    // comparison with 2 requires that some frame reaches the full value.
    for (int i = 0; i < 90; ++i) {
        step();
        peak = std::max(peak, image->getBrightness());
    }
    EXPECT_FLOAT_EQ(peak, 2.f);
    EXPECT_FLOAT_EQ(image->getBrightness(), 1.f);
    EXPECT_EQ(building->getLevelLabel()->getDigits().size(), 1u);
}

// The overlays aren't placed relative to the building by the scene graph, so each has its own
// offset from its point: at (100, 100) the count-down sits at -3, +2 and the level at -55, +5. The
// hammer goes up by a twelfth of the picture's height, so a picture 120 high puts it at y 110.
TEST_F(BuildingDraw, OverlaysFollowTheBuilding) {
    BaseBuilding* building = makeBuilding(addRecord(1, 5, 1, 1, kNow + 5), engine::Point(100, 100));
    EXPECT_EQ(building->getCountDownLabel()->getPosition(), engine::Point(97, 102));
    EXPECT_EQ(building->getLevelLabel()->getPosition(), engine::Point(45, 105));
    EXPECT_EQ(building->getTimePlate()->getPosition(), engine::Point(107, 102));
    EXPECT_EQ(building->getStateIcon()->getPosition(), engine::Point(53, 102));
    ASSERT_NE(building->getSmoke(), nullptr);
    EXPECT_EQ(building->getSmoke()->getPosition(), engine::Point(100, 100));
    EXPECT_EQ(building->getSmoke()->getLocalZOrder(), 1201);
    const float imageHeight = building->getBuildingImage()->getContentSize().height;
    EXPECT_EQ(building->getHammer()->getPosition(), engine::Point(100, 100 + imageHeight / 12.f));
}

} // namespace
} // namespace varnhelm::test
