// The enemy information: the alert button's glows and the tab it opens, the tab mapping, the wars
// tab (order, flag, union text, countdowns) and the incoming troops (what each view level
// reveals, the arrival event, technics, the anti-scout button, unrevealed starts).

#include <string>
#include <vector>

#include "Core/GameController.h"
#include "Core/Overlay/ToastManager.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Model/MemTroop.h"
#include "Model/MemUser.h"
#include "Service/LogicMessageController.h"
#include "Util/TimeUtil.h"
#include "View/City/Bar/EnemyInfoEntryPanel.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/SpineButton.h"
#include "View/Widget/TabGroup.h"
#include "View/World/EnemyInfoTroopsPanel.h"
#include "View/World/EnemyInfoWarsPanel.h"
#include "View/World/MainEnemyInfoDialog.h"
#include "World/WorldFixture.h"
#include "common/GameFixture.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Fixture for the alert button, the dialog and its two panels. Its helpers build server replies
// and troops with end times relative to the game clock, so cases can speak of "100 seconds left"
// or "5 seconds ago".
class EnemyInfo : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Short stand-alone texts let the cases compare whole messages. The numbered placeholders
        // show which value lands where: in the march text <5> is the time left and <6> the
        // target's name.
        loadStrings(R"({"enemyinfo_troop_scout_message": "scout <0>,<1> in <2> at <3>",
            "enemyinfo_troop_info_message": "<0> from <1>,<2> to <3>,<4> in <5> at <6>",
            "enemyinfo_troop_info_arrived_message": "<0> from <1>,<2> reached <3>,<4> at <5>",
            "enemyinfo_troop_target_city": "city", "enemyinfo_txt_strategy_level": "Lv.%d",
            "enemyinfo_war_state_inwar": "in war", "enemyinfo_war_state_declaringwar": "declaring",
            "toast_scout_wild": "wild", "toast_scout_not_thiscity": "not this city"})");
        ToastManager::installAsToastSink();
        // Discards whatever setup has already sent, so a case starts with an empty record.
        sent->take();
    }
    static DataManager* data() { return DataManager::getInstance(); }
    ViewController* view() { return ViewController::getInstance(); }
    EnemyInfoEntryPanel* addEntry() {
        EnemyInfoEntryPanel* panel = EnemyInfoEntryPanel::create();
        subScene()->getUILayer()->addWidget(panel);
        panel->prepareShow();
        return panel;
    }
    // The tab argument is the panel index, 0 for wars and 1 for troops, which is the reverse of
    // the button positions. The result is null if another dialog type was opened, so callers
    // assert on it before use.
    MainEnemyInfoDialog* openDialog(int tab) {
        BundleData args;
        args.addInt("tab", tab);
        auto* dialog = dynamic_cast<MainEnemyInfoDialog*>(view()->openDialog(MainEnemyInfoDialog::kDialogType, args));
        stepFor(0.6);
        return dialog;
    }
    // Null when the dialog currently holds the other panel; the cases use this to tell which tab
    // is open.
    EnemyInfoWarsPanel* warsOf(MainEnemyInfoDialog* dialog) { return dynamic_cast<EnemyInfoWarsPanel*>(dialog->getPanel()); }
    EnemyInfoTroopsPanel* troopsOf(MainEnemyInfoDialog* dialog) {
        return dynamic_cast<EnemyInfoTroopsPanel*>(dialog->getPanel());
    }
    // Builds one entry of the server's war list. State 1 is a war under way and 0 a declared one;
    // the tag stays "T" even when the union name is empty, which the "--" case relies on.
    static std::string war(int state, const std::string& name, const std::string& unionName = "U",
                           long long endIn = 100) {
        const long long end = static_cast<long long>(GameController::getInstance()->getCurrentTimeSeconds()) + endIn;
        return R"({"uid": 501, "anotherName": ")" + name + R"(", "anotherUnion": ")" + unionName +
               R"(", "anotherUnionTag": "T", "myName": "Ann", "state": )" + std::to_string(state) +
               R"(, "endtime": )" + std::to_string(end) + "}";
    }
    // Builds a troop whose every field is filled, so anything missing from a row's text was hidden
    // by the view level and not by absent data. A city id holds y * 1000 + x: 345012 is shown as
    // "12,345" and 205030 as "30,205". Task 3 gives the march text and task 2 the scout text.
    static MemEnemyReportTroop troop(int view, int task, long long endIn, int targetType = 0) {
        MemEnemyReportTroop t;
        t.fromCid = 345012;
        t.fromCityName = "Keep";
        t.targetCid = 205030;
        t.targetCityName = "Home";
        t.enemyUser = "Bob";
        t.targetViewLevel = view;
        t.targetType = targetType;
        t.enemyTroop.id = 77;
        t.enemyTroop.task = task;
        // End times are absolute seconds, so a negative endIn describes a troop that has already
        // arrived.
        t.enemyTroop.endtime = static_cast<long long>(GameController::getInstance()->getCurrentTimeSeconds()) + endIn;
        return t;
    }
    EnemyInfoTroopItem* row(const MemEnemyReportTroop& t) {
        EnemyInfoTroopItem* item = EnemyInfoTroopItem::create();
        subScene()->getUILayer()->addWidget(item);
        item->prepareShow(&t);
        return item;
    }
    // Gives an empty string both when there is no toast and when the front one has no text label.
    static std::string lastToast() {
        const auto& toasts = ToastManager::getInstance()->getToasts();
        if (toasts.empty() || !toasts.front()->getTextLabel()) return std::string();
        return toasts.front()->getTextLabel()->getStringValue();
    }
};

// Wars have panel index 0 but sit on button 1, and troops the other way round, so mixing up the
// two numberings opens the wrong tab. The loop proves that looking up a button undoes the table's
// mapping for each entry.
TEST_F(EnemyInfo, TheTabMappingIsOneTableBothWays) {
    EXPECT_EQ(enemyInfoTabButtonOf(EnemyInfoTabWars), 1);
    EXPECT_EQ(enemyInfoTabButtonOf(EnemyInfoTabEnemyTroops), 0);
    for (const EnemyInfoTab& tab : kEnemyInfoTabs) EXPECT_EQ(enemyInfoIndexOfTabButton(tab.tabButton), tab.index);
}

TEST_F(EnemyInfo, TroopsOutglowAWarAndOpenTheTroopsTab) {
    struct Case {
        int enemies;
        bool war;
        const char* glow;
        bool troopsTab;
    };
    // The first row has troops and a war at once, and the troops win both the glow and the tab.
    // With neither, there is no glow and the button opens the wars tab.
    for (const Case& c : {Case{2, true, "fight", true}, Case{0, true, "red", false}, Case{0, false, "", false}}) {
        view()->removeAllDialogs();
        stepFor(0.6);
        data()->setEnemyAlarm(c.enemies);
        data()->setIsWar(c.war);
        // Tapping the button in the previous round opened the dialog, which marks the alert as
        // seen. Without this reset the next round's glow would stay off.
        data()->setEnemyAlertCancelled(false);
        EnemyInfoEntryPanel* entry = addEntry();
        EXPECT_EQ(entry->getGlow(), c.glow) << c.enemies << c.war;
        tapWidget(entry->getButton());
        auto* dialog = dynamic_cast<MainEnemyInfoDialog*>(topDialog());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(troopsOf(dialog) != nullptr, c.troopsTab);
        // This is the button position, hence 0 for troops and 1 for wars.
        EXPECT_EQ(dialog->getTabs()->getSelectedIndex(), c.troopsTab ? 0 : 1);
        entry->removeFromParent();
    }
}

// Follows one alert through its states: a war glows red, opening the dialog silences it, a further
// war declaration leaves it silent, and a troop notification clears the seen mark.
TEST_F(EnemyInfo, OnceSeenOnlyAnEnemyTroopNotificationBringsTheGlowBack) {
    data()->setEnemyAlarm(0);
    data()->setIsWar(true);
    data()->setEnemyAlertCancelled(false);
    EnemyInfoEntryPanel* entry = addEntry();
    EXPECT_EQ(entry->getGlow(), "red");
    MainEnemyInfoDialog* dialog = openDialog(0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(data()->getEnemyAlertCancelled());
    EXPECT_EQ(entry->getGlow(), "");
    bus()->trigger(WarDeclared, {600, 501, 0});
    EXPECT_EQ(entry->getGlow(), "") << "a war alone keeps it off while seen";
    reply("Notify", "Notify", R"({"notifyType": 2006, "enemyTroopCount": 1})");
    step();
    EXPECT_FALSE(data()->getEnemyAlertCancelled());
    // The war flag is still set, but the notification's count of one troop outranks it, so the
    // glow returns as "fight" and not as "red".
    EXPECT_EQ(entry->getGlow(), "fight");
}

// takeRequests also removes what it returns, so each count of one stands for the latest panel
// only. Opening the dialog and switching twice makes three builds, since going back to wars
// doesn't bring back the first panel.
TEST_F(EnemyInfo, SwitchingTabsBuildsAFreshPanelThatAsksAgain) {
    MainEnemyInfoDialog* dialog = openDialog(0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(takeRequests("Report.getUserInWar").size(), 1u);
    dialog->onSwitchTab(dialog->getTabs(), 1, 0);
    EXPECT_NE(troopsOf(dialog), nullptr);
    EXPECT_EQ(takeRequests("Report.getEnemyTroops").size(), 1u);
    dialog->onSwitchTab(dialog->getTabs(), 0, 1);
    EXPECT_NE(warsOf(dialog), nullptr);
    EXPECT_EQ(takeRequests("Report.getUserInWar").size(), 1u);
    EXPECT_EQ(dialog->getBuildCount(), 3);
}

TEST_F(EnemyInfo, WarsUnderWayComeFirstAndOtherStatesOnlyCountForTheFlag) {
    MainEnemyInfoDialog* dialog = openDialog(0);
    ASSERT_NE(dialog, nullptr);
    EnemyInfoWarsPanel* wars = warsOf(dialog);
    ASSERT_NE(wars, nullptr);
    EXPECT_FALSE(wars->getList()->isEmptyPanelEnabled()) << "nothing reads empty while loading";
    // The reply mixes the states as A(1), B(0), C(1), D(2). Wars under way move to the front with
    // A and C in their received order, B follows, and D gets no row.
    reply("Report", "getUserInWar",
          R"({"warList": [)" + war(1, "A") + "," + war(0, "B", "") + "," + war(1, "C") + "," + war(2, "D") + "]}");
    stepFor(0.5);
    std::vector<std::string> names;
    for (const MemDeclareWar& w : wars->getWars()) names.push_back(w.anotherName);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "C", "B"}));
    EXPECT_TRUE(data()->getIsWar());
    ASSERT_EQ(wars->getList()->getItemCount(), 3);
    auto* declaring = dynamic_cast<EnemyInfoWarItem*>(wars->getList()->getCreatedWidgetAt(2));
    ASSERT_NE(declaring, nullptr);
    // The tag alone isn't shown: an empty name gives "--" where a named union gives "[T]U".
    EXPECT_EQ(declaring->getUnionLabel()->getStringValue(), "--") << "an empty union name, whatever the tag";
    EXPECT_EQ(declaring->getStateLabel()->getStringValue(), "declaring");
    EXPECT_FALSE(declaring->getRedBack()->isEnabled());
    auto* inWar = dynamic_cast<EnemyInfoWarItem*>(wars->getList()->getCreatedWidgetAt(0));
    ASSERT_NE(inWar, nullptr);
    EXPECT_EQ(inWar->getUnionLabel()->getStringValue(), "[T]U");
    EXPECT_TRUE(inWar->getRedBack()->isEnabled());

    wars->prepareShow();
    // With D as the only war the list is empty, yet the war flag must stay set. The flag therefore
    // can't be derived from the number of rows.
    reply("Report", "getUserInWar", R"({"warList": [)" + war(2, "D") + "]}");
    stepFor(0.5);
    EXPECT_TRUE(wars->getWars().empty());
    EXPECT_EQ(wars->getList()->getItemCount(), 0);
    EXPECT_TRUE(data()->getIsWar()) << "a state-2 war still counts";
    wars->prepareShow();
    // Only a reply without any war clears the flag.
    reply("Report", "getUserInWar", R"({"warList": []})");
    stepFor(0.5);
    EXPECT_FALSE(data()->getIsWar());
    EXPECT_TRUE(wars->getList()->isEmptyPanelEnabled());
}

// A row whose countdown runs out reports it once and stops, and the panel answers by asking for
// the list again. The new data then goes into the same widget, so the ended state of the old
// countdown must not stick to it.
TEST_F(EnemyInfo, AnEndedCountdownAsksAgainAndAReusedRowCountsDownAgain) {
    MainEnemyInfoDialog* dialog = openDialog(0);
    ASSERT_NE(dialog, nullptr);
    EnemyInfoWarsPanel* wars = warsOf(dialog);
    ASSERT_NE(wars, nullptr);
    // Drops the request made on opening, so the later count covers only the one caused by the
    // countdown.
    takeRequests("Report.getUserInWar");
    reply("Report", "getUserInWar", R"({"warList": [)" + war(0, "A", "U", 1) + "]}");
    stepFor(0.5);
    auto* item = dynamic_cast<EnemyInfoWarItem*>(wars->getList()->getCreatedWidgetAt(0));
    ASSERT_NE(item, nullptr);
    EventRecorder events(bus());
    events.listen({EnemyWarCountdownEnded});
    // The war had one second left and half a second has passed, so this runs well beyond the end
    // and would reveal a repeated event.
    stepFor(2.5);
    EXPECT_EQ(events.take().size(), 1u);
    EXPECT_FALSE(item->isCountingDown());
    EXPECT_EQ(takeRequests("Report.getUserInWar").size(), 1u) << "the panel asks for the list again";
    reply("Report", "getUserInWar", R"({"warList": [)" + war(0, "B", "U", 500) + "]}");
    stepFor(0.5);
    ASSERT_EQ(wars->getList()->getCreatedWidgetAt(0), item) << "the row is reused";
    EXPECT_TRUE(item->isCountingDown());
    EXPECT_EQ(item->getUserLabel()->getStringValue(), "B");
}

TEST_F(EnemyInfo, TheViewLevelRevealsTheMessageStepByStep) {
    struct Case {
        int view;
        int task;
        long long endIn;
        const char* message;
    };
    // Level 0 hides everything, 1 shows the target's point and name, 3 adds the time, 4 the
    // enemy's name and 5 the starting point. Once the time is up a march switches to the "reached"
    // text, which has no time in it, while a scout keeps its text.
    const Case cases[] = {
        {0, 3, 100, "???? from ????,???? to ????,???? in ???? at ????"},
        {1, 3, 100, "???? from ????,???? to 30,205 in ???? at city Home"},
        {3, 3, 100, "???? from ????,???? to 30,205 in 00:01:40 at city Home"},
        {4, 3, 100, "Bob from ????,???? to 30,205 in 00:01:40 at city Home"},
        {5, 3, 100, "Bob from 12,345 to 30,205 in 00:01:40 at city Home"},
        {5, 3, -5, "Bob from 12,345 reached 30,205 at city Home"},
        {2, 3, -5, "???? from ????,???? reached 30,205 at city Home"},
        {0, 2, 100, "scout ????,???? in ???? at ????"},
        {3, 2, 100, "scout 30,205 in 00:01:40 at city Home"},
        {3, 2, -5, "scout 30,205 in 00:00:00 at city Home"},
    };
    for (const Case& c : cases) {
        EnemyInfoTroopItem* item = row(troop(c.view, c.task, c.endIn));
        // The clock-style times in the table are only markers. Each is replaced by what TimeUtil's
        // full form gives for the remaining seconds: 100 becomes "1m40s" and 0 an empty string, so
        // the ended scout reads "in  at" with nothing between.
        const std::string time = TimeUtil::getDurationFullStringSeconds(c.endIn > 0 ? c.endIn : 0);
        std::string expected = c.message;
        for (const char* shown : {"00:01:40", "00:00:00"}) {
            // Both markers are 8 characters long, which is the length replaced.
            const auto at = expected.find(shown);
            if (at != std::string::npos) expected.replace(at, 8, time);
        }
        EXPECT_EQ(item->getContentLabel()->getStringValue(), expected) << c.view << " " << c.task << " " << c.endIn;
        item->removeFromParent();
    }
    // Target type 1 drops the "city" prefix. Searching for "at Home" proves it, as "at city Home"
    // doesn't contain that text.
    EnemyInfoTroopItem* field = row(troop(1, 3, 100, 1));
    EXPECT_NE(field->getContentLabel()->getStringValue().find("at Home"), std::string::npos) << "a field keeps its name";
}

// The trick moves the end from one second ahead to one second ago, so the remaining time is never
// seen as exactly 0. Arrival must be detected as "zero or less", and remembered, because the
// message is refreshed again afterwards.
TEST_F(EnemyInfo, ArrivalIsToldOnceEvenWhenTheClockSkipsZero) {
    EnemyInfoTroopItem* item = row(troop(5, 3, 1));
    EventRecorder events(bus());
    events.listen({EnemyTroopArrived});
    MemReportTroop jumped;
    // Matches the id set by troop(); a row takes a new end time only from an event about its own
    // troop.
    jumped.troop.id = 77;
    jumped.troop.endtime = static_cast<long long>(now()) - 1;
    bus()->trigger(TrickUsedOnTroop, {&jumped});
    item->refreshMessage();
    item->refreshMessage();
    EXPECT_EQ(events.take().size(), 1u);
    MemReportTroop other;
    other.troop.id = 78;
    other.troop.endtime = static_cast<long long>(now()) + 100;
    bus()->trigger(TrickUsedOnTroop, {&other});
    // The event for troop 78 carried an end 100 seconds ahead, so a row that ignored ids would now
    // be counting down again.
    EXPECT_EQ(item->getTroop().enemyTroop.endtime, jumped.troop.endtime) << "another troop's trick changes nothing";
}

TEST_F(EnemyInfo, TheDetailSortsTechnicsAndHidesAnUnrevealedStart) {
    MemEnemyReportTroop t = troop(5, 3, 100);
    // Pairs of technic id and level, given out of order. Sorted by id the list is 1, 3, so the
    // first row must show level 5, which proves that levels move along with their ids.
    t.technis = {{3, 2}, {1, 5}};
    // A start of 0 counts as unrevealed even though the view level of 5 would otherwise show it.
    t.fromCid = 0;
    auto* detail = EnemyInfoTroopsPanelDetailPage::create();
    view()->showDialog(detail);
    detail->prepareShow(&t);
    stepFor(0.6);
    EXPECT_EQ(detail->getTechnicIds(), (std::vector<int>{1, 3}));
    ASSERT_EQ(detail->getTechnicList()->getItemCount(), 2);
    auto* first = dynamic_cast<EnemyInfoTroopsPanelDetailPageInfoItem*>(detail->getTechnicList()->getCreatedWidgetAt(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getCountLabel()->getStringValue(), "Lv.5");
    EXPECT_EQ(detail->getLabel("lbl_start_name")->getStringValue(), "????");
    EXPECT_FALSE(detail->getLabel("lbl_start_point")->isEnabled());
    EXPECT_FALSE(detail->getLabel("lbl_start_name")->isTouchEnabled());
    EventRecorder events(bus());
    events.listen({WorldMoveToTile});
    // Calls the handler directly, past the label's disabled touch, so the handler itself has to
    // refuse an unrevealed start. The destination click below shows that the same route does work
    // for a known point.
    detail->onButtonClick(detail->getLabel("lbl_start_name"), engine::ui::TouchEventType::ENDED);
    EXPECT_TRUE(events.take().empty()) << "an unrevealed start goes nowhere";
    detail->onButtonClick(detail->getLabel("lbl_destination_point"), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(events.take(), std::vector<std::string>{"WorldMoveToTile(205030)"});
}

// The target decides the result: a field gives one toast, city 310040 another, and city 205030
// opens a dialog. In the table a dialog of 0 means the detail page must still be on top.
TEST_F(EnemyInfo, AntiScoutOnAFieldOnlyToasts) {
    struct Case {
        int targetType;
        int targetCid;
        const char* toast;
        int dialog;
    };
    for (const Case& c : {Case{1, 205030, "wild", 0}, Case{0, 310040, "not this city", 0}, Case{0, 205030, "", -149}}) {
        view()->removeAllDialogs();
        stepFor(0.6);
        MemEnemyReportTroop t = troop(5, 2, 100, c.targetType);
        t.targetCid = c.targetCid;
        auto* detail = EnemyInfoTroopsPanelDetailPage::create();
        view()->showDialog(detail);
        detail->prepareShow(&t);
        stepFor(0.6);
        detail->onButtonClick(detail->getStrategyButton(), engine::ui::TouchEventType::ENDED);
        step();
        // The row with an empty text is judged by the dialog alone, and the toast list isn't
        // looked at.
        if (c.toast[0]) {
            EXPECT_EQ(lastToast(), c.toast) << c.targetType << " " << c.targetCid;
        }
        EXPECT_EQ(topDialogType(), c.dialog == 0 ? EnemyInfoTroopsPanelDetailPage::kDialogType : c.dialog);
    }
}

// The list shrinks from two rows to one, and the remaining row must be the same widget with the
// new troop in it. Comparing pointers is what separates a refresh in place from a rebuild.
TEST_F(EnemyInfo, AReloadRefreshesRowsInPlace) {
    MainEnemyInfoDialog* dialog = openDialog(1);
    ASSERT_NE(dialog, nullptr);
    EnemyInfoTroopsPanel* troops = troopsOf(dialog);
    ASSERT_NE(troops, nullptr);
    const std::string two = R"({"troops": [{"targetViewLevel": 1, "targetCid": 205030, "targetCityName": "Home",
        "enemyTroop": {"id": 1, "task": 3}}, {"targetViewLevel": 1, "enemyTroop": {"id": 2, "task": 3}}]})";
    reply("Report", "getEnemyTroops", two);
    stepFor(0.5);
    DynamicAnimateVListView* list = troops->getListPage()->getList();
    ASSERT_EQ(list->getItemCount(), 2);
    engine::ui::Widget* first = list->getCreatedWidgetAt(0);
    troops->prepareShow();
    reply("Report", "getEnemyTroops", R"({"troops": [{"targetViewLevel": 1, "enemyTroop": {"id": 3, "task": 3}}]})");
    stepFor(0.5);
    EXPECT_EQ(list->getItemCount(), 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(list->getCreatedWidgetAt(0), first);
    EXPECT_EQ(dynamic_cast<EnemyInfoTroopItem*>(first)->getTroop().enemyTroop.id, 3);
    bus()->trigger(EnemyTroopsChanged);
    // Nothing was taken from the record earlier in this case, so the count covers all three
    // requests. The last comes from the event alone, with no call to the panel.
    EXPECT_EQ(takeRequests("Report.getEnemyTroops").size(), 3u) << "opened, asked again, then the count changed";
}

} // namespace
} // namespace varnhelm::test
