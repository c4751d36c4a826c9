// The hotel dialog: tabs locked by the hotel's level and unlocked by its upgrade, the lock
// toast, the guide signals of tab touches, and the recruit tab's list, reveal, free renewal and
// hiring against the recorded requests.

#include "Army/HotelFixture.h"

#include <algorithm>

#include "Model/DataManager.h"
#include "View/Army/HotelDialog.h"
#include "View/Army/RecruitHeroDetailDialog.h"
#include "View/Army/RecruitHeroInfo.h"
#include "View/Army/RecruitHeroItem.h"
#include "View/Army/RecruitHeroPanel.h"
#include "View/Army/RumorHeroPanel.h"
#include "View/Army/StarHeroPanel.h"
#include "View/Dialog/BuildingInfoPanel.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "View/Widget/GeneralTabGroups.h"
#include "View/Widget/THNeedPanel.h"
#include "ui/Button.h"
#include "ui/ListView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

using HotelTabs = HotelFixture;
using RecruitTab = HotelFixture;

// One letter for each tab after the information tab at index 0, which is left out: 'x' is locked
// and 'o' is open, in the order recruit, star, rumour. "oxx" means that only the recruit tab can
// be entered.
std::string locks(HotelDialog* dialog) {
    std::string out;
    GeneralTabGroup* group = dialog->getTabGroup();
    for (int i = 1; i < group->getButtonsCount(); ++i) out += TabGroup::isTabLocked(group->getButtonAt(i)) ? 'x' : 'o';
    return out;
}

// Counts rows by their own visibility flag, because the list already holds all its rows while they
// are still being revealed.
int visibleRows(RecruitHeroPanel* panel) {
    int shown = 0;
    for (engine::ui::Widget* row : panel->getList()->getItems()) shown += row->isVisible() ? 1 : 0;
    return shown;
}

TEST_F(HotelTabs, LevelsLockTheTabsAndTheLockedHighTabsToast) {
    struct Case {
        int level;
        const char* locks;
    };
    // The levels sit on both sides of the two thresholds: the recruit tab opens at 1, the star and
    // rumour tabs together at 5.
    for (const Case& c : {Case{0, "xxx"}, Case{1, "oxx"}, Case{4, "oxx"}, Case{5, "ooo"}, Case{9, "ooo"}}) {
        SCOPED_TRACE(c.level);
        HotelDialog* hotel = openHotel(c.level);
        ASSERT_NE(hotel, nullptr);
        EXPECT_EQ(locks(hotel), c.locks);
        // The dialog has to be gone before the next level opens its own, and the step lets a frame
        // pass after the removal.
        view()->removeAllDialogs();
        step();
    }
    HotelDialog* hotel = openHotel(3);
    // At level 3 the recruit tab is open, yet its lock event is fired as well, to show that index
    // 1 stays silent. Three events therefore give two toasts.
    for (int index : {1, 2, 3}) hotel->getTabGroup()->fireSwitchLockTabEvent(index);
    EXPECT_EQ(toastTexts(), (std::vector<std::string>{"Hotel level 5 opens this", "Hotel level 5 opens this"}))
        << "only the star and rumour tabs toast";
}

TEST_F(HotelTabs, TheUpgradeEventUnlocksAtOnceAndALevelZeroHotelCloses) {
    HotelDialog* hotel = openHotel(4);
    ASSERT_EQ(locks(hotel), "oxx");
    // The stored building is changed first and the event sent afterwards, since the dialog judges
    // its locks when the event arrives.
    building(kHotelId)->level = 5;
    bus()->trigger(BuildingWorkFinished, {1, building(kHotelId)});
    EXPECT_EQ(locks(hotel), "ooo");
    // One request comes from opening the dialog, the second from the finished work on this same
    // building.
    EXPECT_EQ(sent->count("Building.getBuildingInfo"), 2) << "the frame asks again for its own building";

    building(kHotelId)->level = 0;
    bus()->trigger(BuildingWorkFinished, {1, building(kHotelId)});
    // The show states are ordered, so this accepts a dialog that is hiding or already past that.
    EXPECT_GE(hotel->getDialogShowState(), DialogShowHiding);
}

TEST_F(HotelTabs, AFinishedBuildingWithoutAHotelChangesNothing) {
    HotelDialog* hotel = openHotel(3);
    // The farm is copied, so the event can point at a building that does not depend on the store.
    // With the hotel removed from the store, the handler finds no level to apply and must keep
    // both the locks and the open dialog.
    MemBuilding farm = *building(11);
    DataManager::getInstance()->removeBuilding(kHotelId);
    bus()->trigger(BuildingWorkFinished, {1, &farm});
    EXPECT_EQ(locks(hotel), "oxx");
    EXPECT_EQ(hotel->getDialogShowState(), DialogShowShown);
}

TEST_F(HotelTabs, TouchingTheInformationTabSignalsTheGuideTheRecruitTabDoesNot) {
    // Level 6 is enough to unlock every tab, so no case is stopped by a lock.
    HotelDialog* hotel = openHotel(6);
    feedInfo();
    GeneralTabGroup* group = hotel->getTabGroup();
    struct Case {
        int index;
        bool signalled;
        const char* panel;
    };
    // The information tab comes second so that it is reached from the recruit tab and is a real
    // change of tab. Despite its name, the "touch_hotel_recruit_tab" signal belongs to index 0.
    for (const Case& c : {Case{1, false, "recruit"}, Case{0, true, "info"}, Case{2, false, "star"},
                          Case{3, false, "rumour"}}) {
        SCOPED_TRACE(c.index);
        signals.clear();
        // A touch is imitated in two steps, the selection and then the switch event. The old index
        // must be read before selectButton replaces it.
        const int old = group->getSelectedIndex();
        group->selectButton(c.index);
        group->fireSwitchTabEvent(old, c.index);
        const bool touched = std::count(signals.begin(), signals.end(), "touch_hotel_recruit_tab") == 1;
        EXPECT_EQ(touched, c.signalled);
        BuildingTabPanel* panel = hotel->getCurrentTabPanel();
        const std::string kind = dynamic_cast<RecruitHeroPanel*>(panel) ? "recruit"
                                 : dynamic_cast<BuildingInfoPanel*>(panel) ? "info"
                                 : dynamic_cast<StarHeroPanel*>(panel)     ? "star"
                                 : dynamic_cast<RumorHeroPanel*>(panel)    ? "rumour"
                                                                           : "?";
        EXPECT_EQ(kind, c.panel);
        EXPECT_EQ(hotel->getCurrentTab(), c.index);
    }
    signals.clear();
    hotel->hideDialog();
    ASSERT_TRUE(stepUntil([this] { return view()->getDialogCount() == 0; }, 120));
    // The list is compared as a whole, so the order counts: the signal for the close button comes
    // before the one for the closed hotel.
    EXPECT_EQ(signals, (std::vector<std::string>{"touch_close_hotel_button", "close_hotel"}));
}

TEST_F(HotelTabs, TheHighestLevelOpensOnTheRecruitTabWhenTheInformationArrives) {
    // The tab button is selected at once, but the recruit panel is built only when the building
    // information arrives. Code that asks for the current panel in between must expect something
    // other than a recruit panel.
    HotelDialog* hotel = openHotel(10);
    EXPECT_TRUE(hotel->isOpenRecruit());
    EXPECT_EQ(hotel->getTabGroup()->getSelectedIndex(), 1);
    EXPECT_EQ(dynamic_cast<RecruitHeroPanel*>(hotel->getCurrentTabPanel()), nullptr);
    // Drops the requests made while opening, so the later check sees only what the new panel sends
    // itself.
    sent->take();
    feedInfo();
    auto* recruit = dynamic_cast<RecruitHeroPanel*>(hotel->getCurrentTabPanel());
    ASSERT_NE(recruit, nullptr);
    EXPECT_EQ(recruit->getList()->getItems().size(), 2u);
    EXPECT_EQ(sent->take(), (std::vector<std::string>{"Office.getHeroListWithLargessTime {\"cityId\":205030}"}));
}

TEST_F(RecruitTab, AnEmptyOfferShowsThePlaceholderUntilHeroesCome) {
    HotelDialog* hotel = openHotel(3);
    RecruitHeroPanel* panel = openRecruitTab(hotel, [] {
        Json::Value c;
        // The member must be present as an empty array. Leaving it out would keep the two heroes
        // of the stored reply, because feedInfo replaces only the members it is given.
        c["recruitHeros"] = Json::Value(Json::arrayValue);
        return c;
    }());
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->getEmptyPanel()->isVisible());
    EXPECT_EQ(panel->getEmptyPanel()->getContentLabel()->getStringValue(), "No heroes today");
    EXPECT_TRUE(panel->getList()->getItems().empty());
    // A new request goes out before the second reply is fed; that reply carries no changes and so
    // brings back the two stored heroes.
    hotel->requestBuildingInfo();
    feedInfo();
    EXPECT_FALSE(panel->getEmptyPanel()->isVisible());
    EXPECT_EQ(panel->getList()->getItems().size(), 2u);
}

TEST_F(RecruitTab, TheListIsRefilledInPlace) {
    HotelDialog* hotel = openHotel(3);
    Json::Value changes;
    changes["recruitHeros"] = heroes(5);
    RecruitHeroPanel* panel = openRecruitTab(hotel, changes);
    ASSERT_NE(panel, nullptr);
    // This must be a copy of the pointers, since the list itself changes below. They are only
    // compared by address and never followed, so rows that have since been dropped do no harm.
    std::vector<engine::ui::Widget*> before = panel->getList()->getItems();
    ASSERT_EQ(before.size(), 5u);
    // Shrinking from 5 to 3 and then growing to 4 covers both directions. The first three rows
    // exist at every size and must stay the same widgets.
    for (int n : {3, 4}) {
        SCOPED_TRACE(n);
        changes["recruitHeros"] = heroes(n);
        hotel->requestBuildingInfo();
        feedInfo(changes);
        const auto& rows = panel->getList()->getItems();
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(n));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(rows[static_cast<std::size_t>(i)], before[static_cast<std::size_t>(i)]);
        auto* last = dynamic_cast<RecruitHeroItem*>(rows.back());
        ASSERT_NE(last, nullptr);
        // The ids start at 100, so the last of 3 heroes is 102 and the last of 4 is 103. This
        // proves that the tail was filled with the new offer.
        EXPECT_EQ(last->getHero().id, 100 + n - 1);
    }
    auto* first = dynamic_cast<RecruitHeroItem*>(panel->getList()->getItems().front());
    EXPECT_EQ(labelText(first, "label_hero_name"), "Hero0");
    EXPECT_EQ(labelText(first, "txt_hero_level"), "(Lv 1)");
    EXPECT_EQ(labelText(first, "btn_recruit/img_cost/txt_recruit_cost"), "100");
}

TEST_F(RecruitTab, RowsAppearOneByOneAfterAnIdleTickAndAgainAfterASwitch) {
    HotelDialog* hotel = openHotel(3);
    Json::Value changes;
    changes["recruitHeros"] = heroes(3);
    RecruitHeroPanel* panel = openRecruitTab(hotel, changes);
    ASSERT_NE(panel, nullptr);
    // The rows exist but start hidden. The checks fall at 0.15, 0.25, 0.35 and 0.65 seconds in
    // total, between the ticks of a tenth of a second: the first tick waits, the second shows row
    // one, the third row two.
    EXPECT_EQ(visibleRows(panel), 0);
    stepFor(0.15);
    EXPECT_EQ(visibleRows(panel), 0) << "the first tick only waits";
    stepFor(0.1);
    EXPECT_EQ(visibleRows(panel), 1);
    stepFor(0.1);
    EXPECT_EQ(visibleRows(panel), 2);
    stepFor(0.3);
    EXPECT_EQ(visibleRows(panel), 3);

    hotel->switchToTab(HotelDialog::TabInfo);
    hotel->switchToTab(HotelDialog::TabRecruit);
    // The panel is asked for again after the switches instead of using the old pointer. The reveal
    // starts over, so 0.25 seconds again covers the waiting tick and one row.
    panel = dynamic_cast<RecruitHeroPanel*>(hotel->getCurrentTabPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(visibleRows(panel), 0);
    stepFor(0.25);
    EXPECT_EQ(visibleRows(panel), 1);
}

TEST_F(RecruitTab, APassedRenewalAsksTheInformationOnceAndShowsZero) {
    HotelDialog* hotel = openHotel(3);
    Json::Value changes;
    // The offer lasts 3600 seconds, so a start 4000 seconds ago ran out 400 seconds ago. The label
    // must stop at zero rather than go negative.
    changes["freshLastTime"] = static_cast<Json::Int64>(now()) - 4000;
    RecruitHeroPanel* panel = openRecruitTab(hotel, changes);
    ASSERT_NE(panel, nullptr);
    sent->take();
    // Five steps all see a passed renewal, but the asked flag lets just the first one send a
    // request. Without it each frame would ask again.
    step(5);
    EXPECT_EQ(sent->count("Building.getBuildingInfo"), 1);
    EXPECT_TRUE(panel->isAsked());
    EXPECT_EQ(panel->getCountdownLabel()->getStringValue(), "00:00:00");

    // The new offer clears the flag and counts down again.
    changes["freshLastTime"] = static_cast<Json::Int64>(now()) - 100;
    feedInfo(changes);
    step();
    EXPECT_FALSE(panel->isAsked());
    // 3600 - 100 leaves 3500 seconds, which is 58 minutes and 20 seconds.
    EXPECT_EQ(panel->getCountdownLabel()->getStringValue(), "00:58:20");
}

TEST_F(RecruitTab, ARowOpensTheDetailWhichHiresThroughTheHotel) {
    HotelDialog* hotel = openHotel(3);
    RecruitHeroPanel* panel = openRecruitTab(hotel);
    ASSERT_NE(panel, nullptr);
    auto* row = dynamic_cast<RecruitHeroItem*>(panel->getList()->getItem(0));
    ASSERT_NE(row, nullptr);
    signals.clear();
    row->onButtonClick(row->getRecruitButton(), engine::ui::TouchEventType::ENDED);
    auto* detail = topDialogOf<RecruitHeroDetailDialog>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getHero().id, 71);
    EXPECT_EQ(signals, (std::vector<std::string>{"touch_hero_item"}));
    // The guide's completion signal is checked only after the detail has finished showing, so the
    // test must wait for that state first.
    stepUntil([detail] { return detail->getDialogShowState() == DialogShowShown; }, 120);
    EXPECT_EQ(signals.back(), "open_hotel_dialog_complete");

    sent->take();
    detail->onButtonClick(detail->getRecruitButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(sent->take(), (std::vector<std::string>{"Hotel.recruitHero {\"cityId\":205030,\"heroId\":71}"}));
    // A refused hire must change neither the list nor the dialog, and the button has to work
    // again, as the second click below shows.
    feedError("Hotel", "recruitHero");
    EXPECT_EQ(panel->getList()->getItems().size(), 2u);
    EXPECT_EQ(detail->getDialogShowState(), DialogShowShown) << "a refusal leaves the detail open";

    detail->onButtonClick(detail->getRecruitButton(), engine::ui::TouchEventType::ENDED);
    Json::Value hired;
    hired["freshLastTime"] = 1700000000;
    hired["freshUnitTime"] = 3600;
    // The reply brings a whole new offer, and the list is filled from it instead of having hero 71
    // taken out: the one row left is id 100. The renewal time is taken over from the same reply.
    hired["recruitHeros"] = heroes(1);
    hired["newHero"]["id"] = 71;
    reply("Hotel", "recruitHero", hired.toStyledString());
    EXPECT_GE(detail->getDialogShowState(), DialogShowHiding);
    ASSERT_EQ(panel->getList()->getItems().size(), 1u);
    EXPECT_EQ(dynamic_cast<RecruitHeroItem*>(panel->getList()->getItem(0))->getHero().id, 100);
    EXPECT_EQ(hotel->getFreshLastTime(), 1700000000);
}

TEST_F(RecruitTab, TheDetailCountsFreeSlotsAndNamesThePrice) {
    // A recruit hall at level 3 that already has 3 heroes leaves no free slot. This is set before
    // the detail opens, because the detail shows the count.
    setCityHeroes(3, 3);
    HotelDialog* hotel = openHotel(3);
    RecruitHeroPanel* panel = openRecruitTab(hotel);
    auto* row = dynamic_cast<RecruitHeroItem*>(panel->getList()->getItem(0));
    ASSERT_NE(row, nullptr);
    // The row itself is the sender here, where the test above passes its button; both open the
    // detail.
    row->onButtonClick(row, engine::ui::TouchEventType::ENDED);
    auto* detail = topDialogOf<RecruitHeroDetailDialog>();
    ASSERT_NE(detail, nullptr);
    // The order of the needs is fixed: slots first, gold second. They are judged apart, so the
    // missing slot does not make the gold count as unmet.
    THNeedItem* slots = detail->getNeedPanel()->getItem(0);
    THNeedItem* gold = detail->getNeedPanel()->getItem(1);
    ASSERT_NE(slots, nullptr);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(slots->getOwnLabel()->getStringValue(), "0");
    EXPECT_FALSE(slots->isMet());
    EXPECT_EQ(gold->getNeedLabel()->getStringValue(), "500");
    EXPECT_TRUE(gold->isMet()) << "1000 gold in the city";
    EXPECT_EQ(labelText(detail, "root/img_back/btn_recruit/img_cost_back/lbl_cost"), "500");
    EXPECT_EQ(detail->getInfo()->getLabel("img_salary_back/lbl_capture_info")->getStringValue(), "950 an hour")
        << "20 x 10 + 50 x (5 + 10 + 0)";
}

} // namespace
} // namespace varnhelm::test
