// The city summary: paging by swipes and dots, the data it asks and hands to the page shown,
// and the lookup of the summary among the dialogs that share its type.

#include <gtest/gtest.h>

#include "Admin/CitySummaryFixture.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Core/Dialog/PopupDialog.h"
#include "View/Admin/CitySummaryInfoDialog.h"
#include "View/Admin/CitySummaryInfoHeroPanel.h"
#include "View/Admin/CitySummaryInfoOfficialPanel.h"
#include "View/Admin/CitySummaryInfoSoldierPanel.h"
#include "View/Army/AppointHeroDialog.h"
#include "View/Army/HeroDetailDialog.h"
#include "base/Touch.h"
#include "common/ReplyFeeder.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace varnhelm::test {

namespace {

using Page = CitySummaryInfoPanelIndex;

// Drives an opened city summary with made-up touches, button events and fed replies, then reads
// back the page index, the panel objects and the stored data. The fixture base opens the dialog
// and records the requests sent, and swipe() adds one complete gesture. A page change shows in the
// index at once while the slide runs on for some frames, so final positions and leftover pages are
// checked after stepping. Replies are kept by the dialog and not by a page, which lets a page
// created later show data that arrived earlier.
class CitySummary : public CitySummaryFixture {
protected:
    // A touch on the dialog from (400, 600) released dx points to the left.
    static void swipe(CitySummaryInfoDialog* dialog, float leftward) {
        engine::Touch touch(1, engine::Point(400, 600));
        // A fatal assertion returns from this helper only: if the dialog refuses the touch, the
        // gesture stops here and the calling test goes on with the failure recorded.
        ASSERT_TRUE(dialog->onTouchBegan(&touch));
        // A leftward of 49 ends at x 351 and one of -80 at x 480, so negative values drag to the
        // right. The 10 points of vertical drift must not spoil the swipe.
        touch.setTouchInfo(1, engine::Point(400 - leftward, 610));
        dialog->onTouchMoved(&touch);
        dialog->onTouchEnded(&touch);
    }
};

TEST_F(CitySummary, AsksTroopsThenHeroesWhenSlidInAndStartsOnTheOfficialPage) {
    CitySummaryInfoDialog* dialog = openSummary();
    ASSERT_NE(dialog, nullptr);
    // Taking the log also empties it. The order of the two requests is part of the check.
    const std::vector<std::string> asked = sent->take();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], R"(City.getMilitaryOfCity {"cityId":205030})");
    EXPECT_EQ(asked[1], R"(Office.getHeroListWithLargessTime {"cityId":205030})");
    EXPECT_EQ(dialog->getPanelIndex(), CitySummaryInfoPanelOfficial);
    ASSERT_NE(officialPage(dialog), nullptr);
    EXPECT_EQ(officialPage(dialog)->getOfficial(), nullptr);
    EXPECT_EQ(dialog->getDot(0)->getTextureFile(), "TarnholtUI/citysummary_ui/city_summary_ui_page_dot_city_on.png");
    EXPECT_EQ(dialog->getDot(1)->getTextureFile(), "TarnholtUI/citysummary_ui/city_summary_ui_page_dot_hero.png");
    step(40);
    EXPECT_EQ(dialog->getTitle()->getStringValue(), "City");
}

TEST_F(CitySummary, SwipesOfFiftyPointsTurnThePageAndTheEndsStay) {
    CitySummaryInfoDialog* dialog = openSummary();
    ASSERT_NE(dialog, nullptr);
    swipe(dialog, 49);
    EXPECT_EQ(dialog->getPanelIndex(), CitySummaryInfoPanelOfficial) << "49 points is no swipe";
    swipe(dialog, -80);
    EXPECT_EQ(dialog->getPanelIndex(), CitySummaryInfoPanelOfficial) << "nothing left of page 0";
    // The limit is inclusive: 50 points turn the page where 49 did not.
    swipe(dialog, 50);
    EXPECT_EQ(dialog->getPanelIndex(), CitySummaryInfoPanelHero);
    swipe(dialog, 50);
    EXPECT_EQ(dialog->getPanelIndex(), CitySummaryInfoPanelSoldier);
    swipe(dialog, 200);
    EXPECT_EQ(dialog->getPanelIndex(), CitySummaryInfoPanelSoldier) << "nothing right of page 2";
    swipe(dialog, -50);
    EXPECT_EQ(dialog->getPanelIndex(), CitySummaryInfoPanelHero);
    // Three turns were made without a frame between them, so outgoing pages may still hang in the
    // holder until these frames have run.
    step(40);
    EXPECT_EQ(dialog->getPageHolder()->getChildrenCount(), 1u) << "the old pages slid out and went";
    EXPECT_EQ(dialog->getTitle()->getStringValue(), "Heroes");
}

TEST_F(CitySummary, DotsJumpStraightToTheirPageFromTheRightAndTheShownDotDoesNothing) {
    CitySummaryInfoDialog* dialog = openSummary();
    ASSERT_NE(dialog, nullptr);
    CitySummaryInfoPanelBase* first = dialog->getPanel();
    dialog->onButtonClicked(dialog->getDot(0), engine::ui::TouchEventType::ENDED);
    // Comparing the panel pointer, and not just the index, shows that the page was not rebuilt
    // either.
    EXPECT_EQ(dialog->getPanel(), first) << "the shown dot";
    dialog->onButtonClicked(dialog->getDot(2), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(dialog->getPanelIndex(), CitySummaryInfoPanelSoldier);
    CitySummaryInfoPanelBase* troops = dialog->getPanel();
    EXPECT_EQ(troops->getPositionX(), troops->getSize().width) << "comes from the right";
    // No frame has run since the click: the new page already stands one width to the right, and
    // the old one has not moved yet.
    EXPECT_EQ(first->getPositionX(), 0.f);
    first->retain(); // the old page removes itself once it slid out: keep it to look at
    step(40);
    EXPECT_EQ(troops->getPositionX(), 0.f);
    EXPECT_EQ(first->getParent(), nullptr);
    first->release();
    EXPECT_EQ(dialog->getDot(2)->getTextureFile(), "TarnholtUI/citysummary_ui/city_summary_ui_page_dot_army_on.png");
    EXPECT_EQ(dialog->getDot(0)->getTextureFile(), "TarnholtUI/citysummary_ui/city_summary_ui_page_dot_city.png");
    // From page 2 to page 0 the index falls, so the new page starts at minus one width.
    dialog->onButtonClicked(dialog->getDot(0), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(dialog->getPanel()->getPositionX(), -dialog->getPanel()->getSize().width) << "comes from the left";
}

TEST_F(CitySummary, TheLaterChiefIsTheOfficialAndTheMilitaryReplyWaitsForItsPage) {
    CitySummaryInfoDialog* dialog = openSummary();
    ASSERT_NE(dialog, nullptr);
    // Troops arrive while the official page is shown. They give that page no official, and the
    // dialog has to keep them until the soldier page is built.
    militaryReply(R"({"soldierList": [{"sid": 2, "count": 40}], "defenceList": [{"did": 1, "count": 5}]})");
    ASSERT_NE(officialPage(dialog), nullptr) << "page 0 stays";
    EXPECT_EQ(officialPage(dialog)->getOfficial(), nullptr);
    // Heroes 1 and 3 both carry the chief mark, the second argument. The later entry in the list
    // wins, which gives hid 3.
    heroReply(hero(1, 1) + "," + hero(2, 0) + "," + hero(3, 1));
    ASSERT_NE(officialPage(dialog)->getOfficial(), nullptr);
    EXPECT_EQ(officialPage(dialog)->getOfficial()->hid, 3);
    EXPECT_EQ(dialog->getHeroes().size(), 3u);
    // This page is created after both replies came in, so its cells can only be filled from what
    // the dialog stored.
    dialog->switchToPanel(CitySummaryInfoPanelSoldier);
    CitySummaryInfoSoldierPanel* troops = soldierPage(dialog);
    ASSERT_NE(troops, nullptr);
    ASSERT_EQ(troops->getGroups().size(), 4u);
    EXPECT_EQ(troops->getGroups()[0]->getChildrenCount(), 1u) << "one defence cell";
    EXPECT_EQ(troops->getGroups()[1]->getChildrenCount(), 1u) << "one soldier cell";
    dialog->switchToPanel(CitySummaryInfoPanelOfficial);
    ASSERT_NE(officialPage(dialog), nullptr);
    EXPECT_EQ(officialPage(dialog)->getOfficial()->hid, 3) << "a new official page is filled from the stored list";
}

TEST_F(CitySummary, AnErrorReplyKeepsTheDataAndLeavingDropsTheListeners) {
    // Counted before the dialog opens, so the comparison at the end covers the listeners that
    // opening adds.
    const std::size_t before = listenerCount();
    CitySummaryInfoDialog* dialog = openSummary();
    ASSERT_NE(dialog, nullptr);
    heroReply(hero(1, 1));
    Json::Value refused;
    refused["type"] = "Office";
    refused["action"] = "getHeroListWithLargessTime";
    // A ret other than 0 makes this an error reply. It has no hero list, and the one hero stored
    // before must survive it.
    refused["ret"] = 7;
    feedReply(refused);
    step();
    EXPECT_EQ(dialog->getHeroes().size(), 1u);
    dialog->onButtonClicked(dialog->getCloseButton(), engine::ui::TouchEventType::ENDED);
    // Closing takes some frames, and the listeners are compared only once the dialog is neither
    // open nor found by its type.
    ASSERT_TRUE(stepUntil([this] { return !isOpen<CitySummaryInfoDialog>() && !topDialogOf<CitySummaryInfoDialog>(); }));
    EXPECT_EQ(listenerCount(), before);
}

TEST_F(CitySummary, TheHeroCardOnTopNeitherTakesThePageTurnNorIsHiddenByTheAppointment) {
    CitySummaryInfoDialog* dialog = openSummary();
    ASSERT_NE(dialog, nullptr);
    heroReply(hero(1, 0));
    dialog->switchToPanel(CitySummaryInfoPanelHero);
    CitySummaryInfoHeroPanel* heroes = heroPage(dialog);
    ASSERT_NE(heroes, nullptr);
    click(heroes->getItem(0), heroes->getItem(0));
    auto* card = topDialogOf<HeroDetailDialog>();
    ASSERT_NE(card, nullptr) << "the hero row opens the card";
    EXPECT_EQ(card->getHero().hid, 1);
    EXPECT_EQ(view()->getTopDialog(), card);

    // The event goes straight to the hero page under the card, so the turn has to reach the
    // summary although the card is the top dialog.
    heroes->onScrollViewEvent(heroes->getScrollView(), engine::ui::ScrollviewEventType::SWIPE_FINGER_LEFT);
    EXPECT_EQ(dialog->getPanelIndex(), CitySummaryInfoPanelSoldier) << "the summary below the card turned";
    CitySummaryInfoSoldierPanel* troops = soldierPage(dialog);
    ASSERT_NE(troops, nullptr);
    troops->onScrollViewEvent(troops->getScrollView(), engine::ui::ScrollviewEventType::SWIPE_FINGER_RIGHT);
    // The soldier page has just been replaced, but no frame has run since, so it can still send
    // events. A plain scroll event from it must leave the index on the hero page.
    troops->onScrollViewEvent(troops->getScrollView(), engine::ui::ScrollviewEventType::SCROLLING);
    EXPECT_EQ(dialog->getPanelIndex(), CitySummaryInfoPanelHero);

    dialog->switchToPanel(CitySummaryInfoPanelOfficial);
    CitySummaryInfoOfficialPanel* official = officialPage(dialog);
    ASSERT_NE(official, nullptr);
    click(official, official->getWidget("btn_change_official"));
    EXPECT_NE(topDialogOf<AppointHeroDialog>(), nullptr);
    // The show states are compared by their order: DialogShowHiding or beyond counts as hidden or
    // on its way there, a smaller value as still shown.
    EXPECT_GE(dialog->getDialogShowState(), DialogShowHiding) << "the summary hides";
    EXPECT_LT(card->getDialogShowState(), DialogShowHiding) << "the card stays";
}

} // namespace

} // namespace varnhelm::test
