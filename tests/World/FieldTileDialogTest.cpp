// The field popup: rows from the field detail, gathering progress over a day, giving up with the
// owner's city id, troop events dropping rows and returning to the overall page, war notices and a
// union member's field.

#include <string>

#include "Core/Dialog/CommonWarningDialog.h"
#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Model/MemCity.h"
#include "Model/MemUser.h"
#include "Service/LogicMessageController.h"
#include "Util/WorldIds.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/World/FieldOverallInfoPanel.h"
#include "View/World/FieldTileInfoDialog.h"
#include "View/World/FieldTroopDetailPanel.h"
#include "View/World/FieldTroopItem.h"
#include "View/World/StartTroopManager.h"
#include "View/World/TroopDetailPanel.h"
#include "World/WorldFixture.h"
#include "common/ReplyFeeder.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Runs the field popup against one tile, 206031, with the player or another user as its owner.
// open() shows a fresh dialog, a canned getFieldDetail reply fills the rows, and raise() then
// sends game events through the global message controller, which the dialog answers by changing
// its rows, gathering bar or page, or by closing. Data changes are checked straight after a reply
// or event, while rows, slides and closing dialogs need stepped time first. The player's union is
// shared state: SetUp sets it, and a test that wants another one must change it before open().
constexpr int kFieldTile = 206031;
// Must stay equal to the uid of troop 42 in the reply below, so that in tests opened with this
// owner the troop belongs to the field's owner.
constexpr int kMember = 777;
// Given to the player in SetUp and to owner() by default, so both sides share a union unless a
// test passes another number.
constexpr int kUnion = 12;

// Two troops on the field: the player's own (id 41) and a union member's (id 42).
const char* const kFieldDetail = R"({"troopInfos": [
    {"id": 41, "uid": 501, "cid": 205030, "heroname": "Ada", "state": 3, "username": "Ann"},
    {"id": 42, "uid": 777, "cid": 310040, "heroname": "", "state": 3, "username": "Bob"}]})";

class FieldTileDialog : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        DataManager::getInstance()->getUser()->unionId = kUnion;
        sent->take();
    }
    ViewController* view() { return ViewController::getInstance(); }
    // The grid's ownercid is kCityId whichever owner open() is asked for; the uid and union that
    // differ between tests come from owner() instead.
    static MemWorldGridInfo fieldGrid(int type = 3) {
        MemWorldGridInfo grid;
        grid.wid = WorldIds::gridIdFromTileId(kFieldTile);
        grid.type = type;
        grid.level = 2;
        grid.ownercid = kCityId;
        return grid;
    }
    // The city id follows the uid: the player gets kCityId and anyone else gets kSecondCityId, so
    // a test never has to keep the two in step by hand.
    static MemWorldCityInfo owner(int uid, int unionId = kUnion) {
        MemWorldCityInfo city;
        city.cid = uid == kUid ? kCityId : kSecondCityId;
        city.uid = uid;
        city.unionId = unionId;
        city.userName = "Owner";
        return city;
    }
    // Clears earlier dialogs and steps once so that their removal is done before the new one
    // appears, which lets a test or loop call this repeatedly. The grid and city are locals, so
    // the dialog may not hold on to their addresses after this returns. Gives null if the dialog
    // can't be created.
    FieldTileInfoDialog* open(int uid = kUid, int type = 3, int unionId = kUnion) {
        view()->removeAllDialogs();
        step();
        FieldTileInfoDialog* dialog = FieldTileInfoDialog::create();
        if (!dialog) return nullptr;
        const MemWorldGridInfo grid = fieldGrid(type);
        const MemWorldCityInfo city = owner(uid, unionId);
        view()->showDialog(dialog);
        dialog->prepareShow(&grid, &city);
        stepFor(0.5);
        return dialog;
    }
    // Calls the handler directly with an ended touch. No hit test runs and a disabled widget would
    // still reach the handler, so whether a button is offered has to be checked separately through
    // isEnabled().
    template <class T> static void press(T* target, engine::ui::Widget* widget) {
        target->onButtonClick(widget, engine::ui::TouchEventType::ENDED);
    }
    // Handlers run inside trigger(): tests read the result on the next line, and they pass
    // addresses of local structs that need to live only for the call.
    void raise(LogicTriggerEvent event, std::initializer_list<TriggerArg> args) {
        GameController::getInstance()->getLogicMessageController()->trigger(event, args);
    }
    // Gives null when the list has not created the row yet, which is why callers step time after
    // the reply first.
    FieldTroopItem* row(FieldTileInfoDialog* dialog, int index) {
        return dynamic_cast<FieldTroopItem*>(dialog->getOverallPanel()->getList()->getCreatedWidgetAt(index));
    }
};

TEST_F(FieldTileDialog, RowsComeFromTheFieldDetail) {
    FieldTileInfoDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    const auto requests = takeRequests("City.getFieldDetail");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["wid"].asInt(), WorldIds::gridIdFromTileId(kFieldTile));
    reply("City", "getFieldDetail", kFieldDetail);
    stepFor(0.5);
    FieldOverallInfoPanel* overall = dialog->getOverallPanel();
    ASSERT_EQ(overall->getTroops().size(), 2u);
    ASSERT_EQ(overall->getList()->getItemCount(), 2);
    FieldTroopItem* own = row(dialog, 0);
    FieldTroopItem* member = row(dialog, 1);
    ASSERT_NE(own, nullptr);
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(own->getLabel("text_hero_name")->getStringValue(), "Ada");
    // Comes from the troop's cid 205030: row 205, column 30, written here without the space that
    // the tile location has.
    EXPECT_EQ(own->getLabel("text_source_location")->getStringValue(), "(30,205)");
    // Troop 42 has an empty heroname in the reply, and the row shows dashes instead of a blank.
    EXPECT_EQ(member->getLabel("text_hero_name")->getStringValue(), "--");
    EXPECT_TRUE(own->getButton("btn_callback")->isEnabled());
    EXPECT_FALSE(own->getButton("btn_kickback")->isEnabled());
    EXPECT_TRUE(member->getButton("btn_kickback")->isEnabled()) << "another player's troop on the own field";
    EXPECT_TRUE(member->getWidget("imageview_alliance")->isEnabled());
    EXPECT_EQ(overall->getLabel("text_tile_location")->getStringValue(), "(31, 206)");
    EXPECT_EQ(overall->getLabel("text_tile_level")->getStringValue(), "Lv.2");
    EXPECT_TRUE(overall->getButtonGiveUp()->isEnabled());
    EXPECT_TRUE(overall->getButtonFunc()->isEnabled()) << "gather, offered to the owner";

    press(own, own->getButton("btn_callback"));
    // at(0) throws when no request was sent, which fails the test instead of reading past an empty
    // vector.
    EXPECT_EQ(takeRequests("City.callBackFieldTroop").at(0)["troopId"].asInt(), 41);
    press(member, member->getButton("btn_kickback"));
    EXPECT_EQ(takeRequests("City.kickBackFieldTroop").at(0)["troopId"].asInt(), 42);
}

TEST_F(FieldTileDialog, GatheringEventsForOtherTilesAreIgnoredAndProgressRunsOverOneDay) {
    FieldTileInfoDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    reply("City", "getFieldDetail", kFieldDetail);
    FieldOverallInfoPanel* overall = dialog->getOverallPanel();
    MemGatherInfo other;
    // The next tile, 206032. Only the tile differs from what the dialog shows, so ignoring the
    // event must rest on the wid.
    other.wid = WorldIds::gridIdFromTileId(kFieldTile + 1);
    other.troopid = 41;
    other.starttime = static_cast<long long>(now()) - 100;
    raise(GatherStarted, {&other});
    EXPECT_EQ(overall->getGatherInfo(), nullptr) << "another tile's gathering";

    struct Case {
        long long startOffset;
        int percent;
    };
    // Progress is the elapsed time over 86400 seconds: 43200 / 86400 is 50 percent, a full day is
    // 100, and a start one hour ahead gives 0 instead of a negative number. The 1.1 seconds
    // stepped below add about 0.001 percent, too little to change a whole number.
    for (const Case c : {Case{-86400, 100}, Case{-43200, 50}, Case{3600, 0}}) {
        SCOPED_TRACE(c.startOffset);
        MemGatherInfo info = other;
        info.wid = WorldIds::gridIdFromTileId(kFieldTile);
        info.starttime = static_cast<long long>(now()) + c.startOffset;
        raise(GatherStarted, {&info});
        ASSERT_NE(overall->getGatherInfo(), nullptr);
        stepFor(1.1);
        EXPECT_TRUE(overall->getProgressBar()->isEnabled());
        EXPECT_EQ(overall->getProgressBar()->getPercent(), c.percent);
    }
    // Row 0 is troop 41, the one named in the gathering. While it gathers, its recall button is
    // off, although it was offered in the test above.
    FieldTroopItem* gathering = row(dialog, 0);
    EXPECT_TRUE(gathering->getWidget("pnl_gather")->isEnabled());
    EXPECT_FALSE(gathering->getButton("btn_callback")->isEnabled());

    // The end event carries just the grid id, not a gather record like the start event.
    raise(GatherEnded, {WorldIds::gridIdFromTileId(kFieldTile)});
    EXPECT_EQ(overall->getGatherInfo(), nullptr);
    EXPECT_FALSE(overall->getGatheringPanel()->isEnabled());
}

// With the start time left out, a plain subtraction from 0 would count decades and fill the bar,
// so the bar must be switched off and stay at 0. The record itself is still kept: the one in the
// detail reply is accepted even though its wid is 1, unlike a start event for another tile.
TEST_F(FieldTileDialog, AGatheringWithoutAStartTimeShowsNoProgress) {
    FieldTileInfoDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    reply("City", "getFieldDetail",
          R"({"troopInfos": [], "gatherInfo": {"wid": 1, "troopid": 41, "fooduse": 3, "level": 2}})");
    stepFor(1.1);
    FieldOverallInfoPanel* overall = dialog->getOverallPanel();
    ASSERT_NE(overall->getGatherInfo(), nullptr);
    EXPECT_FALSE(overall->getProgressBar()->isEnabled());
    EXPECT_EQ(overall->getProgressBar()->getPercent(), 0);
}

TEST_F(FieldTileDialog, GivingUpSendsTheOwnersCityAndARefusalKeepsTheDialog) {
    FieldTileInfoDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    press(dialog, dialog->getOverallPanel()->getButtonGiveUp());
    step();
    auto* warning = dynamic_cast<CommonWarningDialog*>(topDialog());
    ASSERT_NE(warning, nullptr);
    // The confirmation is handed to the dialog directly, so the warning's own button is not part
    // of what is tested.
    dialog->onWaringDialogEvent(warning, WarningDialogEventConfirm);
    const auto requests = takeRequests("City.discardField");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["cityId"].asInt(), kCityId);
    EXPECT_EQ(requests[0]["wid"].asInt(), WorldIds::gridIdFromTileId(kFieldTile));
    // Built by hand because this reply needs a ret of 1, the refusal. The dialog must still be
    // there afterwards, and a second confirmation with a successful reply then closes it.
    feedReply(parseJson(R"({"type": "City", "action": "discardField", "ret": 1})"));
    stepFor(0.5);
    EXPECT_EQ(view()->getDialogOf<FieldTileInfoDialog>(-28), dialog) << "a refusal keeps the dialog";
    dialog->onWaringDialogEvent(warning, WarningDialogEventConfirm);
    reply("City", "discardField", R"({"memWorld": {}})");
    stepFor(0.5);
    EXPECT_EQ(view()->getDialogOf<FieldTileInfoDialog>(-28), nullptr);
}

TEST_F(FieldTileDialog, ATroopLeavingWhileItsDetailIsShownReturnsToTheOverallPage) {
    // The reply has both troops in state 3; a change to either 0 or 1 must count as having left
    // the field.
    for (int state : {0, 1}) {
        SCOPED_TRACE(state);
        FieldTileInfoDialog* dialog = open();
        ASSERT_NE(dialog, nullptr);
        reply("City", "getFieldDetail", kFieldDetail);
        stepFor(0.5);
        press(row(dialog, 1), row(dialog, 1)->getButton("btn_view"));
        // Lets the slide finish. The detail page then rests at x 0 and the overall page one full
        // width to the left.
        stepFor(1.0);
        EXPECT_TRUE(dialog->isShowingDetail());
        EXPECT_EQ(dialog->getDetailPanel()->getReportTroop().troop.id, 42);
        EXPECT_FLOAT_EQ(dialog->getDetailPanel()->getPositionX(), 0.f);
        EXPECT_FLOAT_EQ(dialog->getOverallPanel()->getPositionX(), -dialog->getOverallPanel()->getSize().width);

        // A copy, so that changing the state leaves the panel's own record as it was until the
        // event arrives.
        MemReportTroop leaving = dialog->getOverallPanel()->getTroops()[1];
        leaving.troop.state = state;
        raise(TroopQueueChanged, {&leaving});
        // No time is stepped after the event, so the return has to happen inside the handler and
        // without a slide; otherwise the page would go on showing a troop that is no longer
        // listed.
        EXPECT_FALSE(dialog->isShowingDetail());
        EXPECT_FLOAT_EQ(dialog->getOverallPanel()->getPositionX(), 0.f) << "at once";
        ASSERT_EQ(dialog->getOverallPanel()->getTroops().size(), 1u);
        EXPECT_EQ(dialog->getOverallPanel()->getTroops()[0].troop.id, 41);
    }
}

TEST_F(FieldTileDialog, EndedAndKickedTroopsLoseTheirRows) {
    FieldTileInfoDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    reply("City", "getFieldDetail", kFieldDetail);
    raise(TroopQueueRemoved, {41});
    ASSERT_EQ(dialog->getOverallPanel()->getTroops().size(), 1u);
    // Copied out of the vector on purpose: the handler removes this entry, and a pointer into the
    // vector would then point at something else. The other event, TroopQueueRemoved, needs only
    // the troop id.
    MemReportTroop kicked = dialog->getOverallPanel()->getTroops()[0];
    raise(FieldTroopKickedBack, {&kicked});
    EXPECT_TRUE(dialog->getOverallPanel()->getTroops().empty());
    EXPECT_EQ(dialog->getOverallPanel()->getList()->getItemCount(), 0);
}

// The same event is raised twice, with the player and 900 as the parties, and only the owner of
// the open field differs. The member, 777, is not named in it, yet the member's field closes.
TEST_F(FieldTileDialog, AWarNoticeClosesAMembersFieldButNotTheOwn) {
    FieldTileInfoDialog* own = open();
    ASSERT_NE(own, nullptr);
    raise(WarDeclared, {kUid, 900, 0});
    step();
    EXPECT_EQ(view()->getDialogOf<FieldTileInfoDialog>(-28), own);

    FieldTileInfoDialog* members = open(kMember);
    ASSERT_NE(members, nullptr);
    raise(WarDeclared, {kUid, 900, 0});
    stepFor(0.5);
    EXPECT_EQ(view()->getDialogOf<FieldTileInfoDialog>(-28), nullptr);
}

TEST_F(FieldTileDialog, AMembersFieldOffersNeitherGiveUpNorRecall) {
    FieldTileInfoDialog* dialog = open(kMember);
    ASSERT_NE(dialog, nullptr);
    reply("City", "getFieldDetail", kFieldDetail);
    stepFor(0.5);
    FieldOverallInfoPanel* overall = dialog->getOverallPanel();
    EXPECT_FALSE(overall->getButtonGiveUp()->isEnabled());
    EXPECT_TRUE(overall->getButtonDispatch()->isEnabled());
    EXPECT_FALSE(overall->getButtonFunc()->isEnabled());
    // Row 0 is the player's own troop, so the loop also shows that recall is not offered here even
    // for that one.
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(row(dialog, i)->getButton("btn_callback")->isEnabled());
        EXPECT_FALSE(row(dialog, i)->getButton("btn_kickback")->isEnabled());
        EXPECT_FALSE(row(dialog, i)->getWidget("imageview_alliance")->isEnabled());
    }
    press(dialog, overall->getButtonDispatch());
    EXPECT_EQ(StartTroopManager::getInstance()->getOrder(), StartTroopOrderDispatch);
    // The march target is a tile id, although the dialog was opened with a grid id.
    EXPECT_EQ(StartTroopManager::getInstance()->getTargetCityId(), kFieldTile);
}

// Union ids 0 and 0 are equal, and reinforcing is offered. The second dialog keeps the player at 0
// and gives the owner union 5, which turns it off, so the comparison and not the 0 alone decides.
TEST_F(FieldTileDialog, TwoPlayersWithoutAUnionAreOfferedReinforcing) {
    DataManager::getInstance()->getUser()->unionId = 0;
    FieldTileInfoDialog* dialog = open(kMember, 3, 0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->getOverallPanel()->getButtonDispatch()->isEnabled());
    dialog = open(kMember, 3, 5);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->getOverallPanel()->getButtonDispatch()->isEnabled());
}

} // namespace
} // namespace varnhelm::test
