// A tap on the ground through the game scene: the pan-and-zoom node reports it late, the
// ground routes it to the slot, and the slot opens the construction dialog of its place.

#include "CityGround/CityGroundFixture.h"
#include "Core/GameController.h"
#include "Model/MemBuilding.h"
#include "View/City/Building/BaseBuilding.h"
#include "Scene/SceneFixture.h"
#include "View/City/Dialog/ConstructDetailDialog.h"
#include "View/City/Dialog/ConstructDialog.h"
#include "View/City/Ground/MoveScaleNode.h"

namespace varnhelm::test {
namespace {

using engine::Point;

class CityGroundTapTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        addMarkerFrames();
        ground = TestGround::create(1);
        ASSERT_NE(ground, nullptr);
        MoveScaleNode* node = MoveScaleNode::create();
        node->setScaleRect(0.8f, 2.f);
        node->setPositionRect(Point(360, 645), 1300, 1144, 720, 860, Point(0.5f, 0.57255244f));
        node->setProtocol(ground);
        ground->addChild(node);
        // At the view centre, unscaled, so ground units are screen units shifted by (360, 645).
        ground->setPosition(Point(360, 645));
        subScene()->addChild(ground);
        ground->reload();
        step();
    }

    // Taps at the screen point and lets the delayed callbacks and the slot's tint run.
    void tapAndWait(const Point& p) {
        tap(p);
        stepFor(0.6);
    }

    TestGround* ground = nullptr;
};

TEST_F(CityGroundTapTest, TapOnEmptySlotOpensTheConstructionListOfItsGround) {
    BuildSlot* slot = placeSlot(ground, 2, 3, Point(-60, -45)); // marker centre at screen (301, 601)
    down(Point(301, 601));
    stepFor(0.3);
    EXPECT_TRUE(slot->isFocused()) << "highlighted while the finger rests";
    up(Point(301, 601));
    stepFor(0.6);
    auto* dialog = view()->getDialogOf<ConstructDialog>(ConstructDialog::kDialogType);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getInner(), 1);
    EXPECT_EQ(controller()->getSelectedBuildGroundKind(), 1);
    EXPECT_EQ(controller()->getSelectedBuildX(), 2);
    EXPECT_EQ(controller()->getSelectedBuildY(), 3);
    EXPECT_FALSE(slot->isFocused());
}

TEST_F(CityGroundTapTest, TapOnTheWallOpensTheWallDetail) {
    // Shifted so that the outline's point (623, 100) lands on screen (623, 745).
    placeWall(ground)->setPosition(Point(290, 244));
    tapAndWait(Point(623, 745));
    EXPECT_EQ(view()->getDialogOf<ConstructDialog>(ConstructDialog::kDialogType), nullptr);
    auto* detail = view()->getDialogOf<ConstructDetailDialog>(ConstructDetailDialog::kDialogType);
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->isWall());
    EXPECT_EQ(controller()->getSelectedBuildX(), 9);
    EXPECT_EQ(controller()->getSelectedBuildY(), 9);
}

TEST_F(CityGroundTapTest, TapOnABuildingOpensItsOwnDialogNotTheConstructionList) {
    BuildSlot* slot = placeSlot(ground, 2, 3, Point(-60, -45));
    MemBuilding b;
    b.id = 5;
    b.bid = 1;
    b.inner = 1;
    b.x = 2;
    b.y = 3;
    b.level = 2;
    bus()->trigger(BuildingWorkFinished, {1, &b});
    ASSERT_NE(slot->getBaseBuilding(), nullptr);
    controller()->setSelectedBuildPosition(0, 7, 7);
    tapAndWait(Point(301, 601));
    EXPECT_EQ(view()->getDialogOf<ConstructDialog>(ConstructDialog::kDialogType), nullptr);
    EXPECT_GE(view()->getDialogCount(), 1);
    EXPECT_EQ(controller()->getSelectedBuildX(), 7) << "the build position is left alone";
}

TEST_F(CityGroundTapTest, ClosedPlaceOpensNothing) {
    BuildSlot* slot = placeSlot(ground, 1, 0, Point(-60, -45), true);
    slot->setConstructible(false);
    tapAndWait(Point(301, 601));
    EXPECT_EQ(view()->getDialogCount(), 0);
}

} // namespace
} // namespace varnhelm::test
