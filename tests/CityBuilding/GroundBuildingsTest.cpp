// Every kind on a ground: made by the building events, drawn in the ground's batch, tapped
// through its slot.

#include "CityBuilding/CityBuildingFixture.h"
#include "CityGround/CityGroundFixture.h"
#include "Service/LogicMessageController.h"
#include "Model/DataManager.h"
#include "Util/ResourceName.h"
#include "View/City/Building/BaseBuilding.h"
#include "View/City/Building/ConstructionSmoke.h"
#include "View/Dialog/BuildingFunctionDialog.h"
#include "View/City/Ground/BuildSlot.h"
#include "View/City/Ground/IsometryNode.h"
#include "View/City/Ground/WallBuildSlot.h"

namespace varnhelm::test {
namespace {

// A ground with one slot and one level-0 record for each of the 20 kinds. Both arrays are indexed
// by kind, so entry 0 stays null.
class GroundBuildings : public CityBuildingFixture {
protected:
    void SetUp() override {
        CityBuildingFixture::SetUp();
        addFrame(ResourceName::Frame::BLOCK_GROUND, 128, 64);
        addFrame(ResourceName::Frame::BLOCK_GROUND_OUT, 128, 64);
        addFrame(ResourceName::Frame::WALL_GROUND, 325, 122);
        ground = TestGround::create(1);
        ASSERT_NE(ground, nullptr);
        scene()->addChild(ground);
        ground->reload();
        for (int type = 1; type <= 19; ++type) {
            // Five columns, so each kind gets its own cell: kind 7 has x = 2, y = 1 and stands at
            // (340, 350). The record takes the same x and y as the slot, which ties the two
            // together.
            const int x = type % 5;
            const int y = type / 5;
            slots[type] = placeSlot(ground, x, y, engine::Point(100.f + 120.f * x, 200.f + 150.f * y));
            records[type] = addRecord(100 + type, type, 0, 0, 0, x, y);
        }
        // Kind 20 is the wall and has its own kind of slot. Its record sits at (9, 9), outside the
        // cells used above, which end at x = 4, y = 3.
        slots[20] = placeWall(ground);
        records[20] = addRecord(120, 20, 0, 0, 0, 9, 9);
    }
    // The event carries the record's pointer, so a test must write the new state and level before
    // it raises the event.
    void raise(LogicTriggerEvent event, int kind, MemBuilding* record) { bus()->trigger(event, {kind, record}); }

    TestGround* ground = nullptr;
    BuildSlot* slots[21] = {};
    MemBuilding* records[21] = {};
};

TEST_F(GroundBuildings, EveryKindIsBuiltDrawnAndTapped) {
    // Indexed by kind, with entry 0 as padding. A kind with a dialog of its own has -(kind + 1),
    // for example -10 for kind 9 and -21 for the wall; the others share -1.
    const int dialogTypes[21] = {0,   -1, -1, -1, -1, -1, -7, -8, -9, -10, -11,
                                 -12, -13, -14, -1, -1, -1, -18, -1, -1, -21};
    // All 20 are under construction together before the first step, so a kind that disturbs
    // another one's slot or overlays shows up below.
    for (int type = 1; type <= 20; ++type) {
        records[type]->state = 1;
        records[type]->stateEndtime = static_cast<int>(kNow + 30);
        raise(BuildingWorkStarted, 1, records[type]);
    }
    step();
    for (int type = 1; type <= 20; ++type) {
        SCOPED_TRACE(type);
        BaseBuilding* building = slots[type]->getBaseBuilding();
        ASSERT_NE(building, nullptr);
        EXPECT_EQ(building->getType(), type);
        EXPECT_NE(building->getHammer(), nullptr);
        EXPECT_NE(building->getSmoke(), nullptr);
    }
    EXPECT_EQ(countLabelChildren<ConstructionSmoke>(), 0) << "the fixture's own label layer stays empty";
    EXPECT_GT(ground->getDepthLayer()->getDrawCount(), 0);

    for (int type = 1; type <= 20; ++type) {
        // State 0 with level 1 is a finished first construction; hammer and smoke must be gone
        // while the building stays in its slot.
        records[type]->state = 0;
        records[type]->level = 1;
        raise(BuildingWorkFinished, 1, records[type]);
    }
    step();
    for (int type = 1; type <= 20; ++type) {
        SCOPED_TRACE(type);
        BaseBuilding* building = slots[type]->getBaseBuilding();
        ASSERT_NE(building, nullptr);
        EXPECT_EQ(building->getHammer(), nullptr);
        EXPECT_EQ(building->getSmoke(), nullptr);

        slots[type]->trueOnClick();
        ASSERT_GE(view()->getDialogCount(), 1);
        // The loop closes no dialog, so the count is not fixed and the one just opened is taken
        // from the end.
        auto* dialog = dynamic_cast<BuildingFunctionDialog*>(view()->getDialogAtIndex(view()->getDialogCount() - 1));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getDialogType(), dialogTypes[type]);
        EXPECT_EQ(dialog->getBuildingId(), 100 + type);
    }
}

TEST_F(GroundBuildings, CancelledFirstConstructionLeavesTheSlotWithItsOverlays) {
    MemBuilding* record = records[13];
    record->state = 1;
    record->stateEndtime = static_cast<int>(kNow + 30);
    raise(BuildingWorkStarted, 1, record);
    ASSERT_NE(slots[13]->getBaseBuilding(), nullptr);
    const std::size_t overlays = ground->getLabelLayer()->getChildrenCount();
    // More than the two batches must be there now, or the count at the end would prove nothing
    // about removal.
    ASSERT_GT(overlays, 2u);
    // State 0 with level 0 means nothing was ever built, so the slot must give its building up at
    // once; the overlays are counted one frame later.
    record->state = 0;
    record->level = 0;
    raise(BuildingWorkStopped, 1, record);
    EXPECT_EQ(slots[13]->getBaseBuilding(), nullptr);
    step();
    EXPECT_EQ(ground->getLabelLayer()->getChildrenCount(), 2u) << "only the two batches stay";
}

} // namespace
} // namespace varnhelm::test
