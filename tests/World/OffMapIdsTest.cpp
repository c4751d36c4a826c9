// Grid and tile ids far off the map, as a broken server may send them: the id conversions keep
// their sign instead of overflowing, and the screens that show, send or move to such an id show
// "--" and do nothing.

#include <climits>
#include <string>

#include "Core/ViewController.h"
#include "Model/MemWorld.h"
#include "Util/WorldIds.h"
#include "View/Admin/WildInfoItem.h"
#include "View/World/FavoriteEditDialog.h"
#include "View/World/FieldOverallInfoPanel.h"
#include "View/World/FieldTileInfoDialog.h"
#include "View/World/StartTroopDialog.h"
#include "View/World/StartTroopManager.h"
#include "View/World/TroopDetailDialog.h"
#include "View/World/TroopDetailPanel.h"
#include "View/World/TroopInfoUtil.h"
#include "View/World/WildTileInfoDialog.h"
#include "View/Widget/DialogTypes.h"
#include "World/WorldFixture.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Each just past the point where reordering an id's digits passes int, or at int's ends.
const int kHostileIds[] = {INT_MIN, INT_MIN + 1, -2147480000, -1, 2147480000, 2147483000, INT_MAX};

// Runs the hostile ids through the plain conversions first; the fixture tests below then put the
// same ids into grids and troops and press whatever would use them. Conversions may return a
// meaningless number but must keep the sign, so that the validity checks can still reject it,
// while the checked conversion answers 0, which callers can treat as no place. Both ends of int
// are included because INT_MIN has no positive counterpart.
TEST(WorldIdsOffMap, ConversionsKeepTheSignOfEveryHostileId) {
    for (int id : kHostileIds) {
        const bool negative = id < 0;
        EXPECT_EQ(WorldIds::gridIdFromTileId(id) < 0, negative) << id;
        EXPECT_EQ(WorldIds::tileIdFromGridId(id) < 0, negative) << id;
        EXPECT_EQ(WorldIds::tileId(7, id) < 0, negative) << id;
        EXPECT_EQ(WorldIds::gridId(7, id) < 0, negative) << id;
        EXPECT_EQ(WorldIds::blockId(7, id) < 0, negative) << id;
        EXPECT_FALSE(WorldIds::isValidTileId(id)) << id;
        EXPECT_FALSE(WorldIds::isValidGridId(id)) << id;
        EXPECT_EQ(WorldIds::checkedTileIdFromGridId(id, "test"), 0) << id;
    }
    // The counterpart with a real place: (31, 206) must come back as 206031, so a conversion that
    // answered 0 to everything would fail here.
    EXPECT_EQ(WorldIds::checkedTileIdFromGridId(WorldIds::gridId(31, 206), "test"), 206031);
}

class OffMapIds : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        loadStrings(R"({"main_troop_detail_txt_destination": "To <0>"})");
        sent->take();
    }
    ViewController* view() { return ViewController::getInstance(); }
    // Type 1 makes the tile factory build the wild tile dialog; the field part of the test passes
    // 3 instead. Only the wid is out of range, so nothing else in the grid can explain a refusal.
    static MemWorldGridInfo gridAt(int wid, int type = 1) {
        MemWorldGridInfo grid;
        grid.wid = wid;
        grid.type = type;
        grid.level = 1;
        return grid;
    }
    // The assertion leaves only this helper, not the calling test. A missing button is recorded as
    // a failure and the caller carries on with the next one.
    template <class T> static void press(T* target, engine::ui::Widget* widget) {
        ASSERT_NE(widget, nullptr);
        target->onButtonClick(widget, engine::ui::TouchEventType::ENDED);
    }
};

TEST_F(OffMapIds, TileDialogsShowNoPlaceAndNeitherMarchShareNorKeep) {
    for (int wid : kHostileIds) {
        SCOPED_TRACE(wid);
        // Sets a known good target first. If a press below did start a march, the target would no
        // longer be 206031. The dialogs are cleared right after this, so one opened by this call
        // can't be mistaken for one opened by a press.
        StartTroopManager::getInstance()->startTroop(kCityId, StartTroopOrderScout, 206031);
        view()->removeAllDialogs();
        step();
        const MemWorldGridInfo grid = gridAt(wid);
        auto* wild = dynamic_cast<WildTileInfoDialog*>(TileInfoDialog::create(&grid, nullptr));
        ASSERT_NE(wild, nullptr);
        view()->showDialog(wild);
        wild->prepareShow(&grid, nullptr);
        stepFor(0.5);
        EXPECT_EQ(wild->getLabel("text_tile_location")->getStringValue(), "--");
        // The presses go straight to the handler, so each action has to refuse the place itself,
        // whatever state its button is in.
        for (const char* button : {"btn_scout", "btn_share", "btn_favorite", "btn_change_city_pos"})
            press(wild, wild->getButton(button));
        stepFor(0.6);
        EXPECT_EQ(StartTroopManager::getInstance()->getTargetCityId(), 206031) << "no march to the grid";
        EXPECT_EQ(view()->getDialog(StartTroopDialog::kDialogType), nullptr);
        EXPECT_EQ(view()->getDialog(DialogTypes::kMainChatShare), nullptr);
        EXPECT_EQ(view()->getDialog(DialogTypes::kMoveCityAdvanced), nullptr);
        // Calls the manager directly, past the dialog, so the refusal is checked at this level
        // too.
        StartTroopManager::getInstance()->startTroop(kCityId, StartTroopOrderScout, wid);
        EXPECT_EQ(StartTroopManager::getInstance()->getTargetCityId(), 206031) << "the march opener refuses it too";

        auto* edit = FavoriteEditDialog::create();
        ASSERT_NE(edit, nullptr);
        view()->showDialog(edit);
        edit->prepareShow(&grid, nullptr);
        EXPECT_EQ(edit->getLocationLabel()->getStringValue(), "--");
        press(edit, edit->getSaveButton());
        EXPECT_TRUE(takeRequests("World.addFavourites").empty());

        FieldTileInfoDialog* field = FieldTileInfoDialog::create();
        ASSERT_NE(field, nullptr);
        // The same bad id on a field tile. The dialog still opens, but it must not ask the server
        // for the detail of a grid that does not exist.
        const MemWorldGridInfo plain = gridAt(wid, 3);
        view()->showDialog(field);
        field->prepareShow(&plain, nullptr);
        stepFor(0.5);
        EXPECT_TRUE(takeRequests("City.getFieldDetail").empty());
        EXPECT_EQ(field->getOverallPanel()->getLabel("text_tile_location")->getStringValue(), "--");

        EXPECT_EQ(WildInfoItem::positionText(wid), "--");
    }
}

// The troop is the player's own and starts from a real city, so the target is the only bad value.
// The text keeps the city name and replaces just the coordinates, giving "Far" with dashes beneath
// it.
TEST_F(OffMapIds, ATroopBoundOffTheMapShowsNoPlaceAndMovesNothing) {
    for (int target : kHostileIds) {
        SCOPED_TRACE(target);
        view()->removeAllDialogs();
        step();
        MemReportTroop troop;
        troop.troop.id = 3;
        troop.troop.uid = kUid;
        troop.troop.cid = kCityId;
        troop.troop.targetcid = target;
        troop.targetcity = "Far";
        TroopDetailDialog* dialog = TroopDetailDialog::create();
        ASSERT_NE(dialog, nullptr);
        view()->showDialog(dialog);
        dialog->prepareShow(troop);
        stepFor(0.6);
        EXPECT_EQ(TroopInfoUtil::getTroopLocationJumpStr("Far", target), "Far\n--");
        TroopInfoUtil::jumpToWorld(target, true);
        stepFor(0.6);
        // A jump that went through would not leave this dialog on top of the map, so finding the
        // same one still open stands for the world not having moved.
        EXPECT_EQ(view()->getDialog(TroopDetailDialog::kDialogType), dialog) << "the world does not move";
    }
}

} // namespace
} // namespace varnhelm::test
