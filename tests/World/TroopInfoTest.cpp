// The troop information dialog and its three tabs, the shared row helpers, and the troop detail:
// filters, settings sent, gather-all wids, one refill per frame of queue events, union reloads,
// place texts (escaped), soldier, resource and trick rows, the gathering threshold and the button
// matrix.

#include <climits>
#include <string>
#include <vector>

#include "Core/GameController.h"
#include "Core/Overlay/ToastManager.h"
#include "Core/ViewController.h"
#include "View/Widget/DialogTypes.h"
#include "Model/DataManager.h"
#include "Model/MemUser.h"
#include "Service/LogicMessageController.h"
#include "Util/ResourceName.h"
#include "Util/TimeUtil.h"
#include "Util/WorldIds.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "View/World/FieldTroopCarryItem.h"
#include "View/World/TroopDetailDialog.h"
#include "View/World/TroopDetailPanel.h"
#include "View/World/TroopInfoDialog.h"
#include "View/World/TroopInfoPanels.h"
#include "View/World/TroopInfoUtil.h"
#include "View/World/TroopTrickItem.h"
#include "World/WorldFixture.h"
#include "common/GameFixture.h"
#include "common/ReplyFeeder.h"
#include "spine/SkeletonAnimation.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ListView.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Fills the troop model or feeds a server reply, opens a dialog through the helpers, raises a
// queue event or calls a button handler, and then checks widgets and recorded requests. The tabs
// answer queue events on the next frame, so those tests step once between the event and the check,
// while the detail panel takes a changed troop over at once. The recorder `sent` is shared by all
// steps of a test, so it is emptied before an action whose requests are counted. A panel pointer
// holds only until its dialog is removed, which openDetail does to whatever was open before.
class TroopInfo : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        loadStrings(R"({"main_troop_detail_txt_origin": "From <0>", "main_troop_detail_txt_destination": "To <0>"})");
        // Drops the requests made during setup, so that a test counts only its own.
        sent->take();
    }
    ViewController* view() { return ViewController::getInstance(); }
    static DataManager* data() { return DataManager::getInstance(); }
    // Builds a troop of the player himself (uid kUid) that set out from kCityId. The states used
    // in these tests are 0 for marching out, 1 for returning, 3 for fighting and 4 for stationed.
    // The default target 206031 is the tile that the detail panel shows as (31, 206).
    static MemReportTroop troop(int id, int state, int target = 206031, int isGather = 0) {
        MemReportTroop t;
        t.troop.id = id;
        t.troop.uid = kUid;
        t.troop.state = state;
        t.troop.cid = kCityId;
        t.troop.targetcid = target;
        t.isGather = isGather;
        t.fromcity = "Home";
        t.targetcity = "Far";
        return t;
    }
    // Opens the dialog through the view controller with the tab number as an argument, as a caller
    // in the game would. The 0.6 seconds let it finish opening before a test reads rows. The
    // result is null if the controller returns something other than a TroopInfoDialog.
    TroopInfoDialog* openInfo(int tab = 0) {
        BundleData args;
        args.addInt("tab", tab);
        auto* dialog = dynamic_cast<TroopInfoDialog*>(view()->openDialog(TroopInfoDialog::kDialogType, args));
        stepFor(0.6);
        return dialog;
    }
    // Shows the detail of one troop in a new dialog. Dialogs already open are removed first and a
    // frame is run, so a panel from an earlier call must not be used afterwards. The dialog is put
    // on screen before prepareShow fills it, and the troop reaches it directly, without going
    // through the model.
    TroopDetailPanel* openDetail(const MemReportTroop& t) {
        view()->removeAllDialogs();
        step();
        TroopDetailDialog* dialog = TroopDetailDialog::create();
        if (!dialog) return nullptr;
        view()->showDialog(dialog);
        dialog->prepareShow(t);
        stepFor(0.6);
        return dialog->getPanel();
    }
    // Folds two widget flags into one word for the button matrix: "off" is disabled, "dim" is
    // enabled but not bright, "on" is both. A disabled button reads "off" whatever its brightness.
    static std::string shown(engine::ui::Widget* w) { return w->isEnabled() ? (w->isBright() ? "on" : "dim") : "off"; }
};

// Checks the fallbacks as well as the known values: type -1 gets the same icon as type 7, and
// states 5 and -2 both get the waiting icon. The gather flag matters for state 4, where it swaps
// guard for gather, but not for state 0.
TEST_F(TroopInfo, UtilIconsAndTheLocationText) {
    using namespace ResourceName::Image;
    EXPECT_STREQ(TroopInfoUtil::getTroopTypeImage(0), TROOPINFO_UI_TYPE_TRANSPORT);
    EXPECT_STREQ(TroopInfoUtil::getTroopTypeImage(6), TROOPINFO_UI_TYPE_REBELLION);
    EXPECT_STREQ(TroopInfoUtil::getTroopTypeImage(7), TROOPINFO_UI_TYPE_OCCUPY);
    EXPECT_STREQ(TroopInfoUtil::getTroopTypeImage(-1), TROOPINFO_UI_TYPE_OCCUPY);
    EXPECT_STREQ(TroopInfoUtil::getTroopStateImage(4, false), TROOPINFO_UI_STATE_GUARD);
    EXPECT_STREQ(TroopInfoUtil::getTroopStateImage(4, true), TROOPINFO_UI_STATE_GATHER);
    EXPECT_STREQ(TroopInfoUtil::getTroopStateImage(0, true), TROOPINFO_UI_STATE_FORWARD);
    EXPECT_STREQ(TroopInfoUtil::getTroopStateImage(5, false), TROOPINFO_UI_STATE_WAIT);
    EXPECT_STREQ(TroopInfoUtil::getTroopStateImage(-2, false), TROOPINFO_UI_STATE_WAIT);
    EXPECT_EQ(TroopInfoUtil::getTroopLocationJumpStr("Keep", WorldIds::tileId(3, 250)),
              "Keep\n<font color='#4762a7'>(3,250)</font>");
}

TEST_F(TroopInfo, AServerCityNameStaysLiteralTextInTheJumpLabel) {
    const std::string hostile = "<font color='#ff0000'>X";
    const std::string jump = TroopInfoUtil::getTroopLocationJumpStr(hostile, WorldIds::tileId(3, 250));
    // The label is rich text because the coordinates are wrapped in a font tag, so a tag inside
    // the name has to be escaped or it would be read as markup.
    EXPECT_EQ(jump.find("<font color='#ff0000'>"), std::string::npos);
    data()->refreshTroopQueues({[&] { MemReportTroop t = troop(1, 0); t.fromcity = hostile; return t; }()});
    TroopInfoDialog* dialog = openInfo();
    ASSERT_NE(dialog, nullptr);
    auto* row = dynamic_cast<TroopInfoRow*>(dialog->getPanel()->getList()->getCreatedWidgetAt(0));
    ASSERT_NE(row, nullptr);
    // HTML must be enabled for the next check to mean anything: in a plain label the name would
    // appear as written even without escaping.
    EXPECT_TRUE(row->getOrigin()->isHtmlEnabled());
    EXPECT_EQ(row->getOrigin()->getPlainText().substr(0, hostile.size()), hostile) << "shown as written";
}

// A stationed troop (state 4) belongs to the guards tab and the others to the attacks tab. The
// first list holds two stationed troops, so the attacks tab starts empty with its empty text on.
// The second list has states 4, 0 and 3, which gives two rows under attacks and one, troop 1,
// under guards.
TEST_F(TroopInfo, TheAttacksTabIsBuiltOnceAndFiltersStationedTroops) {
    data()->refreshTroopQueues({troop(1, 4), troop(2, 4)});
    TroopInfoDialog* dialog = openInfo();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getBuildCount(), 1);
    EXPECT_EQ(dialog->getShownTab(), 0);
    // The last two arguments are the tab being left and the tab being entered. Equal values must
    // not build a panel again.
    dialog->onTabSwitch(dialog->getTabs(), 0, 0);
    EXPECT_EQ(dialog->getBuildCount(), 1) << "the same tab is not rebuilt";
    auto* attacks = dynamic_cast<TroopInfoAttacksPanel*>(dialog->getPanel());
    ASSERT_NE(attacks, nullptr);
    EXPECT_TRUE(attacks->getTroops().empty());
    EXPECT_TRUE(attacks->getList()->isEmptyPanelEnabled());
    EXPECT_EQ(takeRequests("City.getGlobalSetting").size(), 1u);
    // takeRequests empties the whole recorder, not only the requests of the given name, so a
    // second call finds nothing whatever was sent. To check two kinds of request, the action has
    // to be repeated or the requests taken together.
    EXPECT_EQ(takeRequests("User.getUnionTroopCountWithMe").size(), 0u) << "taken with the other requests";

    data()->refreshTroopQueues({troop(1, 4), troop(2, 0), troop(3, 3)});
    GameController::getInstance()->getLogicMessageController()->trigger(AllTroopQueuesRefreshed);
    step();
    ASSERT_EQ(attacks->getTroops().size(), 2u);
    dialog->onTabSwitch(dialog->getTabs(), 0, 1);
    // The panel is fetched again after the switch, because each tab has its own panel class.
    auto* guards = dynamic_cast<TroopInfoGuardsPanel*>(dialog->getPanel());
    ASSERT_NE(guards, nullptr);
    ASSERT_EQ(guards->getTroops().size(), 1u);
    EXPECT_EQ(guards->getTroops()[0].troop.id, 1);
    dialog->onTabSwitch(dialog->getTabs(), 1, 7);
    EXPECT_EQ(dialog->getShownTab(), 1) << "an unknown tab is ignored";
}

// Each tab has one check box for one setting, autoGather under attacks and autoDiscardField under
// guards, but the request carries both. The panel must therefore pass on the other value as the
// last reply gave it, or ticking one box would reset the other setting.
TEST_F(TroopInfo, TheCheckBoxesSendBothSettings) {
    TroopInfoDialog* dialog = openInfo();
    auto* attacks = dynamic_cast<TroopInfoAttacksPanel*>(dialog->getPanel());
    ASSERT_NE(attacks, nullptr);
    // The two values differ so that the test shows which one the box follows: it stays unticked,
    // so it reads autoGather and not autoDiscardField.
    reply("City", "getGlobalSetting", R"({"autoDiscardField": 1, "autoGather": 0})");
    EXPECT_FALSE(attacks->getCheckBox()->getSelectedState());
    sent->take();
    attacks->onCheckBox(attacks->getCheckBox(), engine::ui::CheckBoxEventType::SELECTED);
    std::vector<Json::Value> set = takeRequests("City.setGlobalSetting");
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(set[0]["autoDiscardField"].asInt(), 1);
    EXPECT_EQ(set[0]["autoGather"].asInt(), 1);

    dialog->onTabSwitch(dialog->getTabs(), 0, 1);
    auto* guards = dynamic_cast<TroopInfoGuardsPanel*>(dialog->getPanel());
    ASSERT_NE(guards, nullptr);
    reply("City", "getGlobalSetting", R"({"autoDiscardField": 1, "autoGather": 1})");
    EXPECT_TRUE(guards->getCheckBox()->getSelectedState());
    sent->take();
    // The handler is called directly with the new state. Only autoDiscardField goes to 0, while
    // autoGather keeps the 1 from the reply.
    guards->onCheckBox(guards->getCheckBox(), engine::ui::CheckBoxEventType::UNSELECTED);
    set = takeRequests("City.setGlobalSetting");
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(set[0]["autoDiscardField"].asInt(), 0);
    EXPECT_EQ(set[0]["autoGather"].asInt(), 1);
}

// Troops 2 and 3 stand on the same tile, so that field may appear only once in the list. Troop 4
// is already gathering, which keeps it out of the start request and makes it the only one in the
// end request.
TEST_F(TroopInfo, GatherAllSendsEachFieldOnceAndAnEmptySetToo) {
    data()->refreshTroopQueues({troop(1, 4, WorldIds::tileId(7, 8)), troop(2, 4, WorldIds::tileId(45, 123)),
                                troop(3, 4, WorldIds::tileId(45, 123)), troop(4, 4, WorldIds::tileId(9, 9), 1)});
    TroopInfoDialog* dialog = openInfo(1);
    auto* guards = dynamic_cast<TroopInfoGuardsPanel*>(dialog->getPanel());
    ASSERT_NE(guards, nullptr);
    sent->take();
    guards->onButtonClick(guards->getGatherAllButton(), engine::ui::TouchEventType::ENDED);
    std::vector<Json::Value> start = takeRequests("City.gatherAllFieldsStart");
    ASSERT_EQ(start.size(), 1u);
    // The ids sent are grid ids, not tile ids, with the digits of y and x interleaved. For
    // (45,123) they are 12 and 04 for the tens, then 3 and 5 for the units, giving 120435. For
    // (7,8) the tens are zero and 87 remains.
    EXPECT_EQ(start[0]["wids"].asString(), "87,120435");
    guards->onButtonClick(guards->getCollectAllButton(), engine::ui::TouchEventType::ENDED);
    std::vector<Json::Value> end = takeRequests("City.gatherAllFieldsEnd");
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(end[0]["wids"].asString(), std::to_string(WorldIds::gridId(9, 9)));

    // Now just the gathering troop is left, so there is no field to start on. The event is raised
    // by hand and a frame is run, so that the panel works from the new list when the button is
    // pressed.
    data()->refreshTroopQueues({troop(4, 4, WorldIds::tileId(9, 9), 1)});
    GameController::getInstance()->getLogicMessageController()->trigger(AllTroopQueuesRefreshed);
    step();
    sent->take();
    guards->onButtonClick(guards->getGatherAllButton(), engine::ui::TouchEventType::ENDED);
    start = takeRequests("City.gatherAllFieldsStart");
    ASSERT_EQ(start.size(), 1u) << "sent even when empty";
    EXPECT_EQ(start[0]["wids"].asString(), "");
}

// A fighting troop shows the light instead of a duration. A marching troop whose end time has
// passed, here by 50 seconds, must show zero and not a negative time.
TEST_F(TroopInfo, AttackRowsLightInBattleAndShowZeroPastTheirEnd) {
    MemReportTroop fighting = troop(1, 3);
    MemReportTroop late = troop(2, 0);
    late.troop.endtime = static_cast<long long>(now()) - 50;
    data()->refreshTroopQueues({fighting, late});
    TroopInfoDialog* dialog = openInfo();
    auto* panel = dialog->getPanel();
    auto* first = dynamic_cast<TroopInfoAttacksItem*>(panel->getList()->getCreatedWidgetAt(0));
    auto* second = dynamic_cast<TroopInfoAttacksItem*>(panel->getList()->getCreatedWidgetAt(1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first->getLight()->isVisible());
    EXPECT_FALSE(first->getDuration()->isVisible());
    EXPECT_FALSE(second->getLight()->isVisible());
    EXPECT_EQ(second->getDuration()->getStringValue(), TimeUtil::getDurationFullStringSeconds(0));

    fighting.troop.state = 0;
    // The model is updated before the event is raised, because the tab refills from the model. The
    // event carries a pointer to the model's own record.
    data()->refreshTroopQueue(&fighting, false);
    GameController::getInstance()->getLogicMessageController()->trigger(TroopQueueChanged, {static_cast<MemReportTroop*>(data()->getTroopQueue(1))});
    step();
    // The row is looked up again, since a refill may put another widget at this place.
    first = dynamic_cast<TroopInfoAttacksItem*>(panel->getList()->getCreatedWidgetAt(0));
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->getLight()->isVisible()) << "the light stops when the battle is over";
}

// The reply brings four troops, and each raises its own queue event. The tab must gather these
// into one refill on the next frame, or a long reply would rebuild the list once per troop. Three
// rows result, because troop 3 is stationed and filtered out.
TEST_F(TroopInfo, AReplyOfManyTroopsRefillsTheTabOnceOnTheNextFrame) {
    TroopInfoDialog* dialog = openInfo();
    auto* attacks = dynamic_cast<TroopInfoAttacksPanel*>(dialog->getPanel());
    ASSERT_NE(attacks, nullptr);
    sent->take();
    feedReply(parseJson(R"({"type": "Notify", "action": "Notify", "notifyType": 2046, "troopList": [
        {"id": 1, "state": 0}, {"id": 2, "state": 1}, {"id": 3, "state": 4}, {"id": 4, "state": 0}]})"));
    step();
    ASSERT_EQ(attacks->getTroops().size(), 3u);
    EXPECT_EQ(attacks->getList()->getItemCount(), 3);
    // A refill asks for the global settings, so the number of these requests is the number of
    // refills. The second step checks that none is left over for a later frame.
    EXPECT_EQ(takeRequests("City.getGlobalSetting").size(), 1u) << "one refill for the four events";
    step();
    EXPECT_TRUE(takeRequests("City.getGlobalSetting").empty());
}

// Puts the extreme 64-bit values in as the time since which a troop has been stationed.
// Subtracting LLONG_MIN from the present time does not fit into a long long, so the duration has
// to be limited instead of wrapping round. A start in the far future gives no text at all.
TEST_F(TroopInfo, StationedTroopsAtTheEndsOfTimeShowTheLongestOrNoDuration) {
    // This is LLONG_MAX read as milliseconds: 9223372036854775 whole seconds are 106751991167 days
    // and 25975 seconds, which is 7h 12m 55s. The string must outlive the case table, which keeps
    // pointers into it.
    const std::string longest = "106751991167d7h12m55s";
    struct Case {
        long long since;
        const char* shown;
    };
    const Case cases[] = {{LLONG_MIN, longest.c_str()}, {LLONG_MAX, ""}, {LLONG_MIN + 1, longest.c_str()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.since);
        TroopInfoDialog* dialog = openInfo(2);
        auto* panel = dynamic_cast<TroopInfoUnionPanel*>(dialog->getPanel());
        ASSERT_NE(panel, nullptr);
        reply("Report", "getUnionTroops",
              R"({"troops": [{"id": 5, "uid": 900, "state": 4, "starttime": )" + std::to_string(c.since) + "}]}");
        stepFor(0.5);
        auto* row = dynamic_cast<TroopInfoUnionItem*>(panel->getList()->getCreatedWidgetAt(0));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getDuration()->getStringValue(), c.shown) << "the union tab";

        MemReportTroop guard = troop(7, 4);
        // For a stationed troop of the player the guards row counts from endtime, the moment of
        // arrival, whereas the union row above counts from starttime.
        guard.troop.endtime = c.since;
        data()->refreshTroopQueues({guard});
        dialog = openInfo(1);
        auto* guards = dynamic_cast<TroopInfoGuardsPanel*>(dialog->getPanel());
        ASSERT_NE(guards, nullptr);
        auto* guardRow = dynamic_cast<TroopInfoGuardsItem*>(guards->getList()->getCreatedWidgetAt(0));
        ASSERT_NE(guardRow, nullptr);
        EXPECT_EQ(guardRow->getDuration()->getStringValue(), c.shown) << "the guards tab";
    }
}

// The union tab lists troops from its own request instead of the player's queues. The stationed
// row counts up from starttime, so 30 seconds ago shows 30 seconds. The marching row counts down
// to endtime and shows zero once that is 5 seconds past.
TEST_F(TroopInfo, TheUnionTabAsksEachTimeAndReloadsOnAKickBack) {
    TroopInfoDialog* dialog = openInfo(2);
    auto* panel = dynamic_cast<TroopInfoUnionPanel*>(dialog->getPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->getList()->isEmptyPanelEnabled()) << "no empty text while waiting";
    EXPECT_EQ(takeRequests("Report.getUnionTroops").size(), 1u);
    const long long t = static_cast<long long>(now());
    reply("Report", "getUnionTroops",
          R"({"troops": [{"id": 5, "uid": 900, "state": 4, "starttime": )" + std::to_string(t - 30) +
              R"(, "username": "Ally"}, {"id": 6, "uid": 901, "state": 0, "endtime": )" + std::to_string(t - 5) + "}]}");
    // The reply switches the empty text on even though it brought two troops; until then an empty
    // list only meant that the answer was still on its way.
    EXPECT_TRUE(panel->getList()->isEmptyPanelEnabled());
    ASSERT_EQ(panel->getTroops().size(), 2u);
    stepFor(0.5);
    auto* stationed = dynamic_cast<TroopInfoUnionItem*>(panel->getList()->getCreatedWidgetAt(0));
    auto* marching = dynamic_cast<TroopInfoUnionItem*>(panel->getList()->getCreatedWidgetAt(1));
    ASSERT_NE(stationed, nullptr);
    ASSERT_NE(marching, nullptr);
    EXPECT_EQ(stationed->getUserName()->getStringValue(), "Ally");
    EXPECT_EQ(stationed->getDuration()->getStringValue(), TimeUtil::getDurationFullStringSeconds(30));
    EXPECT_EQ(marching->getDuration()->getStringValue(), TimeUtil::getDurationFullStringSeconds(0));
    // A troop sent home changes the union list on the server, so the tab asks again instead of
    // removing the row itself. The event argument is a pointer to a local troop, which has to live
    // until the trigger is done.
    MemReportTroop kicked = troop(5, 4);
    GameController::getInstance()->getLogicMessageController()->trigger(FieldTroopKickedBack, {&kicked});
    step();
    EXPECT_EQ(takeRequests("Report.getUnionTroops").size(), 1u);
}

// Soldiers are laid out three kinds to a row. Seven kinds give rows of 3, 3 and 1, and then come
// the separator with no entries and five resources as 3 and 2. The empty first row stays in front
// in both cases.
TEST_F(TroopInfo, DetailRowsOfSoldiersAndResources) {
    MemReportTroop bare = troop(1, 0);
    TroopDetailPanel* panel = openDetail(bare);
    ASSERT_NE(panel, nullptr);
    const auto& rows = panel->getCarryList()->getItems();
    ASSERT_EQ(rows.size(), 4u) << "the empty first row, the separator and two resource rows";
    auto count = [&](std::size_t i) { return dynamic_cast<FieldTroopCarryItem*>(rows[i])->getCurrCount(); };
    EXPECT_EQ(count(0), 0);
    EXPECT_EQ(count(1), 0);
    EXPECT_EQ(count(2), 3);
    EXPECT_EQ(count(3), 2);

    MemReportTroop seven = troop(2, 0);
    for (int kind = 1; kind <= 7; ++kind) seven.troop.soldiers[kind] = 10 * kind;
    // A kind with a count of zero must not take an entry, otherwise the third soldier row would
    // hold 2 instead of 1.
    seven.troop.soldiers[9] = 0;
    panel = openDetail(seven);
    ASSERT_NE(panel, nullptr);
    const auto& more = panel->getCarryList()->getItems();
    ASSERT_EQ(more.size(), 7u);
    std::vector<int> counts;
    for (engine::ui::Widget* row : more) counts.push_back(dynamic_cast<FieldTroopCarryItem*>(row)->getCurrCount());
    EXPECT_EQ(counts, (std::vector<int>{0, 3, 3, 1, 0, 3, 2}));
}

// The list is padded with empty slots up to four rows, so one trick gives three empty ones. With
// five tricks there is nothing to pad and the list simply grows.
TEST_F(TroopInfo, DetailTrickRowsArePaddedAndExpiredOnesDrop) {
    auto withTricks = [](int count, int state) {
        MemReportTroop t = troop(1, state);
        for (int i = 0; i < count; ++i) {
            MemTroopTrick trick;
            // The first trick gets id 11, the one that ends when the troop turns back. The others
            // start at 21 and are not affected by the state.
            trick.trickId = i == 0 ? 11 : 20 + i;
            trick.endTime = 4000000000LL;
            t.trickList.push_back(trick);
        }
        return t;
    };
    auto kinds = [](TroopDetailPanel* panel) {
        int tricks = 0, empty = 0;
        for (engine::ui::Widget* row : panel->getTrickList()->getItems()) {
            if (dynamic_cast<TroopTrickItem*>(row)) ++tricks;
            if (dynamic_cast<EmptyTroopTrickItem*>(row)) ++empty;
        }
        return std::make_pair(tricks, empty);
    };
    TroopDetailPanel* panel = openDetail(withTricks(5, 0));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(kinds(panel), std::make_pair(5, 0));
    panel = openDetail(withTricks(1, 0));
    EXPECT_EQ(kinds(panel), std::make_pair(1, 3));
    // The end time of trick 11 still lies far ahead, so it is the returning state that drops it.
    // The trick leaves the panel's copy of the troop as well as the list, and the padding is then
    // made up again to four.
    panel = openDetail(withTricks(2, 1));
    EXPECT_EQ(kinds(panel), std::make_pair(1, 3)) << "trick 11 of a returning troop dropped at the next frame";
    EXPECT_EQ(panel->getTroop().trickList.size(), 1u);
}

// Shown again (each queue change refreshes it), the panel fills the rows it has instead of
// making them anew, and ends with what a fresh panel would show.
TEST_F(TroopInfo, DetailShownAgainRefillsItsRows) {
    MemReportTroop big = troop(1, 0);
    for (int kind = 1; kind <= 7; ++kind) big.troop.soldiers[kind] = 10 * kind;
    for (int i = 0; i < 6; ++i) {
        MemTroopTrick trick;
        trick.trickId = 20 + i;
        big.trickList.push_back(trick);
    }
    MemReportTroop small = troop(1, 0);
    small.trickList.push_back(big.trickList.back());
    TroopDetailPanel* panel = openDetail(big);
    ASSERT_NE(panel, nullptr);
    // Also compares the enabled entries with the count of the row. A row that is reused for fewer
    // entries has to disable the rest, or old soldiers would stay visible.
    auto counts = [&] {
        std::vector<int> out;
        for (engine::ui::Widget* row : panel->getCarryList()->getItems()) {
            auto* carry = dynamic_cast<FieldTroopCarryItem*>(row);
            int enabled = 0;
            for (int i = 0; i < FieldTroopCarryItem::kEntries; ++i) enabled += carry->getEntry(i)->isEnabled();
            EXPECT_EQ(enabled, carry->getCurrCount());
            out.push_back(carry->getCurrCount());
        }
        return out;
    };
    auto tricks = [&] {
        std::vector<int> out;
        for (engine::ui::Widget* row : panel->getTrickList()->getItems()) {
            auto* trick = dynamic_cast<TroopTrickItem*>(row);
            // Writes a trick as its id, an empty slot as 0 and a widget of neither class as -1, so
            // one vector shows both order and padding.
            out.push_back(trick ? trick->getTrick().trickId : dynamic_cast<EmptyTroopTrickItem*>(row) ? 0 : -1);
        }
        return out;
    };
    EXPECT_EQ(counts(), (std::vector<int>{0, 3, 3, 1, 0, 3, 2}));
    EXPECT_EQ(tricks(), (std::vector<int>{20, 21, 22, 23, 24, 25}));
    engine::ui::Widget* firstCarry = panel->getCarryList()->getItem(0);
    engine::ui::Widget* firstTrick = panel->getTrickList()->getItem(0);

    // The small troop has no soldiers and only the last trick, so the lists shrink from seven rows
    // to four and from six to four. The same first widgets must remain, which proves that the rows
    // were filled again. Showing the big troop afterwards checks that the lists can grow back.
    panel->prepareShow(&small, true);
    EXPECT_EQ(counts(), (std::vector<int>{0, 0, 3, 2}));
    EXPECT_EQ(tricks(), (std::vector<int>{25, 0, 0, 0}));
    EXPECT_EQ(panel->getCarryList()->getItem(0), firstCarry);
    EXPECT_EQ(panel->getTrickList()->getItem(0), firstTrick);

    panel->prepareShow(&big, true);
    EXPECT_EQ(counts(), (std::vector<int>{0, 3, 3, 1, 0, 3, 2}));
    EXPECT_EQ(tricks(), (std::vector<int>{20, 21, 22, 23, 24, 25}));
    EXPECT_EQ(panel->getTrickList()->getItem(0), firstTrick);
    step();
    EXPECT_EQ(tricks(), (std::vector<int>{20, 21, 22, 23, 24, 25})) << "none of them expires";
}

// One hour is the limit for having something to collect. At 3599 seconds the button without goods
// and the red message are shown, at 3600 the button with goods and the green one.
TEST_F(TroopInfo, DetailGatheringThreshold) {
    for (int seconds : {3599, 3600}) {
        SCOPED_TRACE(seconds);
        MemReportTroop t = troop(1, 4, 206031, 1);
        t.gatherStartTime = static_cast<int>(static_cast<long long>(now()) - seconds);
        TroopDetailPanel* panel = openDetail(t);
        ASSERT_NE(panel, nullptr);
        const bool enough = seconds >= 3600;
        EXPECT_TRUE(panel->getGatherPanel()->isEnabled());
        EXPECT_EQ(panel->getButton("panel_gather/btn_gather_goods")->isEnabled(), !enough);
        EXPECT_EQ(panel->getButton("panel_gather/btn_gather_have_goods")->isEnabled(), enough);
        const engine::Color3B colour = panel->getLabel("panel_gather/text_gather_message")->getColor();
        EXPECT_EQ(colour.r, enough ? 0 : 255);
        EXPECT_EQ(colour.g, enough ? 129 : 0);
        // The bar measures against a full day: 3600 of 86400 seconds is 4.17 percent and 3599 is
        // just below that, so both cases cut down to 4.
        EXPECT_EQ(panel->getGatherBar()->getPercent(), 4);
    }
}

// The player can call back his own troop anywhere, and can kick back another player's troop on his
// own field. Either button is dimmed, not hidden, while the troop returns or gathers. The gather
// button needs an own troop, an own field, state 4 and no gathering under way.
TEST_F(TroopInfo, DetailButtonMatrix) {
    struct Case {
        bool own;
        bool ownField;
        int isGather;
        int state;
        int cityType;
        const char* callback;
        const char* kickback;
        const char* gather;
    };
    const Case cases[] = {
        {true, true, 0, 0, 0, "on", "off", "off"},    {true, true, 0, 4, 0, "on", "off", "on"},
        {true, true, 0, 1, 0, "dim", "off", "off"},   {false, true, 0, 4, 0, "off", "on", "off"},
        {false, true, 0, 1, 0, "off", "dim", "off"},  {true, false, 0, 4, 0, "on", "off", "off"},
        {false, false, 0, 4, 0, "off", "off", "off"}, {true, true, 1, 4, 0, "dim", "off", "off"},
        {false, true, 1, 4, 0, "off", "dim", "off"},  {false, false, 1, 4, 0, "off", "off", "off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.own ? "own" : "other") + (c.ownField ? " on own field" : "") + " gather " +
                     std::to_string(c.isGather) + " state " + std::to_string(c.state));
        MemReportTroop t = troop(1, c.state, 206031, c.isGather);
        t.troop.uid = c.own ? kUid : 900;
        t.gatherStartTime = static_cast<int>(now());
        TroopDetailPanel* panel = openDetail(t);
        ASSERT_NE(panel, nullptr);
        // openDetail does not say whose field it is, so the panel is filled a second time with the
        // flag of the case.
        panel->prepareShow(&t, c.ownField);
        step();
        EXPECT_EQ(shown(panel->getButton("panel_bottom/btn_callback")), c.callback);
        EXPECT_EQ(shown(panel->getButton("panel_bottom/btn_kickback")), c.kickback);
        EXPECT_EQ(shown(panel->getButton("panel_bottom/btn_gather")), c.gather);
    }
    MemReportTroop land = troop(1, 4);
    land.cityType = 1;
    TroopDetailPanel* panel = openDetail(land);
    ASSERT_NE(panel, nullptr);
    // On land (cityType 1) the same button offers to create a city. The missing key in the title
    // shows which text was chosen, and a press sends the request without asking first.
    EXPECT_EQ(panel->getButton("panel_bottom/btn_gather")->getTitleText(), "world_field_btn_create???Key Not Found");
    sent->take();
    panel->onButtonClick(panel->getButton("panel_bottom/btn_gather"), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(takeRequests("World.createCityFromLand").size(), 1u);
}

TEST_F(TroopInfo, DetailPlaceTextsAndTheDialogFollowsItsTroop) {
    MemReportTroop t = troop(61, 0);
    t.targetcity = "<b>Far";
    t.targetLevel = 3;
    t.fromcity = "";
    data()->refreshTroopQueues({t});
    TroopDetailPanel* panel = openDetail(t);
    ASSERT_NE(panel, nullptr);
    // The target name contains a tag that must come out as plain characters. The level follows the
    // name, and the coordinates come from the tile id, 206031 being (31, 206).
    EXPECT_EQ(panel->getLabel("panel_top/text_destination")->getPlainText(), "To <b>Far(Lv.3)(31, 206)");
    EXPECT_EQ(panel->getLabel("panel_top/text_origin")->getPlainText(), "From common_text_city???Key Not Found(30, 205)");

    MemReportTroop moved = t;
    moved.troop.state = 1;
    // The panel updates during the trigger, with no frame in between. The removal event carries
    // only the troop id, and the dialog closes because that id is its own.
    GameController::getInstance()->getLogicMessageController()->trigger(TroopQueueChanged, {&moved});
    EXPECT_EQ(panel->getTroop().troop.state, 1);
    GameController::getInstance()->getLogicMessageController()->trigger(TroopQueueRemoved, {61});
    stepFor(0.6);
    EXPECT_EQ(view()->getDialog(TroopDetailDialog::kDialogType), nullptr);

    sent->take();
    panel = openDetail(t);
    panel->onButtonClick(panel->getButton("panel_bottom/btn_callback"), engine::ui::TouchEventType::ENDED);
    // The button has only opened a confirmation so far. Removing all dialogs takes the panel away
    // as well, so its pointer must not be used after this line.
    view()->removeAllDialogs();
    step();
    EXPECT_TRUE(takeRequests("City.callBackFieldTroop").empty()) << "a confirmation after the panel left sends nothing";
}

TEST_F(TroopInfo, ARowJumpsToTheWorldAfterHidingTheDialog) {
    data()->refreshTroopQueues({troop(1, 0)});
    TroopInfoDialog* dialog = openInfo();
    ASSERT_NE(dialog, nullptr);
    auto* row = dynamic_cast<TroopInfoRow*>(dialog->getPanel()->getList()->getCreatedWidgetAt(0));
    ASSERT_NE(row, nullptr);
    // The recorder starts after the dialog is open, so that it holds just the event of the press.
    // The event must name the target tile. No frame is run before the last check, so the dialog is
    // already on its way out when the press returns.
    EventRecorder events(GameController::getInstance()->getLogicMessageController());
    events.listen({WorldMoveToTile});
    row->onButtonClick(row->getTarget(), engine::ui::TouchEventType::ENDED);
    const std::vector<std::string> raised = events.take();
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_NE(raised[0].find("206031"), std::string::npos);
    EXPECT_NE(dialog->getDialogShowState(), DialogShowShown) << "the troop information is closing";
}

TEST_F(TroopInfo, DetailTrickAndCallBackButtons) {
    ToastManager::installAsToastSink();
    MemReportTroop t = troop(7, 0);
    // Tricks are played through the hero of the troop. With hid 0 the button only raises a toast,
    // which the manager can list because it was installed as the sink above; with hid 12 the trick
    // dialog opens.
    t.troop.hid = 0;
    TroopDetailPanel* panel = openDetail(t);
    ASSERT_NE(panel, nullptr);
    panel->onButtonClick(panel->getButton("panel_tricks/btn_strategy"), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(view()->getDialog(DialogTypes::kTrick), nullptr) << "without a hero only a toast";
    EXPECT_FALSE(ToastManager::getInstance()->getToasts().empty());
    t.troop.hid = 12;
    panel = openDetail(t);
    panel->onButtonClick(panel->getButton("panel_tricks/btn_strategy"), engine::ui::TouchEventType::ENDED);
    stepFor(0.5);
    EXPECT_NE(view()->getDialog(DialogTypes::kTrick), nullptr);

    panel = openDetail(t);
    sent->take();
    // The warning handlers are called directly with the answer of the dialog. Closing sends
    // nothing, and confirming sends the troop id.
    panel->onCallbackWarningEvent(nullptr, WarningDialogEventClose);
    EXPECT_TRUE(takeRequests("City.callBackFieldTroop").empty());
    panel->onCallbackWarningEvent(nullptr, WarningDialogEventConfirm);
    std::vector<Json::Value> back = takeRequests("City.callBackFieldTroop");
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0]["troopId"].asInt(), 7);
    panel->onKickWarningEvent(nullptr, WarningDialogEventConfirm);
    EXPECT_EQ(takeRequests("City.kickBackFieldTroop").size(), 1u);
}

} // namespace
} // namespace varnhelm::test
