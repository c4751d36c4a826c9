// The troop dispatch's choices: the march numbers in single precision, the soldier and resource
// rows with typed amounts, the hero list and its attributes, and the tips pop-up.

#include <algorithm>

#include "Base/LocalStoreManager.h"
#include "Model/MemHero.h"
#include "Util/LocalizationManager.h"
#include "Util/StringUtil.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "View/World/StartTroopChooseHeroPanel.h"
#include "View/World/StartTroopChooseResourcePanel.h"
#include "View/World/StartTroopDialog.h"
#include "View/World/StartTroopsTipsDialog.h"
#include "World/StartTroopFixture.h"
#include "common/ReplyFeeder.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ListView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

using StartTroopChoiceTest = StartTroopFixture;

// Takes the reply by value, so the caller's copy is not changed, and swaps in an empty array
// rather than dropping the key. The march time test needs it to get the plain foot speed of 100;
// with the technics in place the next test finds 130. The tests after it feed replies of this kind
// into a troop dialog, set choices on its panels, settle, and then read totals, labels or the
// request sent.
Json::Value withoutTechnics(Json::Value info) {
    info["technics"] = Json::Value(Json::arrayValue);
    return info;
}

TEST_F(StartTroopChoiceTest, MarchTimeDoublesWithThePostStationForTransfersAndDispatches) {
    struct Case {
        StartTroopOrder order;
        int seconds;
    };
    // 10 tiles at speed 100; the post station at level 2 doubles the speed of orders 0 and 1.
    for (const Case& c : {Case{StartTroopOrderScout, 1200}, Case{StartTroopOrderDispatch, 600},
                          Case{StartTroopOrderTransfer, 600}, Case{StartTroopOrderPillage, 1200}}) {
        SCOPED_TRACE(c.order);
        StartTroopDialog* dialog = open(c.order, 215030);
        feedInfo(withoutTechnics(infoReply()));
        feedTarget();
        // Writes the choice into the panel without going through a row, so foot soldiers can be
        // chosen even for the scout order, whose list shows only scouts.
        dialog->getSoldierPanel()->setSelect(1, 10);
        settle();
        EXPECT_EQ(dialog->getMarchSeconds(), c.seconds);
        closeAll();
    }
}

TEST_F(StartTroopChoiceTest, SpeedFoodAndLoadFollowTheTechnics) {
    StartTroopDialog* dialog = openFilled(StartTroopOrderDispatch);
    StartTroopChooseSoldierPanel* soldiers = dialog->getSoldierPanel();
    soldiers->setSelect(3, 1000);
    EXPECT_EQ(soldiers->getTroopSpeed(), 1100) << "scouts with technic 13 at 2";
    // Setting 0 takes the scouts out of the choice. The speed comes from the kinds chosen, so each
    // kind is measured alone before the two are mixed.
    soldiers->setSelect(3, 0);
    soldiers->setSelect(1, 100);
    EXPECT_EQ(soldiers->getTroopSpeed(), 130) << "foot with technic 12 at 3";
    // 100 foot eat 2000 food in 3600 seconds, so 3601 seconds come to 2000.56. Rounding up means
    // that a started unit is paid in full.
    EXPECT_EQ(soldiers->getSpendFood(3601), 2001) << "2000.56 rounded up";
    EXPECT_EQ(soldiers->getSpendFood(0), 0);
    soldiers->setSelect(3, 1000);
    // 130 for foot and 1100 for scouts: the lower one sets the pace for the whole march.
    EXPECT_EQ(soldiers->getTroopSpeed(), 130) << "the slowest kind";
    soldiers->setSelect(3, 0);
    soldiers->setSelect(1, 1000);
    // 1000 soldiers carrying 50 each make 50000, and the technic adds a fifth, which gives 60000.
    EXPECT_EQ(soldiers->getLoad(), 60000) << "carry 50 with technic 11 at 2";
    EXPECT_EQ(soldiers->getSoldierCount(), 1000);
    EXPECT_FALSE(soldiers->isChooseScout());
    EXPECT_TRUE(soldiers->isChooseOtherSoldier());
}

TEST_F(StartTroopChoiceTest, NoDistanceOrNoSpeedMeansNoTimeAndNoFood) {
    // The target is the starting city itself, so the distance is 0 while the soldiers do have a
    // speed. The second half turns this round: there is a distance but the speed is 0, which must
    // be caught before it is divided by.
    StartTroopDialog* dialog = openFilled(StartTroopOrderDispatch, kCityId);
    EXPECT_FLOAT_EQ(dialog->getDistance(), 0.f);
    dialog->getSoldierPanel()->setSelect(1, 100);
    settle();
    EXPECT_EQ(dialog->getMarchSeconds(), 0);
    EXPECT_EQ(dialog->getMarchFood(), 0);
    closeAll();

    dialog = openFilled(StartTroopOrderDispatch);
    dialog->getSoldierPanel()->setSelect(9, 100); // no configuration: no speed
    settle();
    EXPECT_EQ(dialog->getSoldierPanel()->getTroopSpeed(), 0);
    EXPECT_EQ(dialog->getMarchSeconds(), 0);
    EXPECT_EQ(dialog->getMarchFood(), 0);
}

// The size is asserted before the entry is read, so an empty list ends the test instead of
// indexing past the end.
TEST_F(StartTroopChoiceTest, AScoutOrderListsTheFirstScoutRecordOnly) {
    StartTroopDialog* dialog = openFilled(StartTroopOrderScout);
    const auto& shown = dialog->getSoldierPanel()->getShownSoldiers();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->sid, 3);
    EXPECT_EQ(shown[0]->count, 2000);
}

TEST_F(StartTroopChoiceTest, OnlyEmptyKindsShowTheEmptyText) {
    StartTroopDialog* dialog = open(StartTroopOrderDispatch);
    Json::Value info = infoReply();
    // The kinds are present in the reply with a count of 0, which must look the same as having no
    // soldiers at all: no rows, and the empty text instead.
    info["soldierList"] = parseJson(R"([{"sid": 1, "count": 0}, {"sid": 4, "count": 0}])");
    feedInfo(info);
    feedTarget();
    settle();
    DynamicAnimateVListView* list = dialog->getSoldierPanel()->getListView();
    EXPECT_EQ(list->getItemCount(), 0);
    ASSERT_NE(list->getEmptyPanel(), nullptr);
    EXPECT_TRUE(list->isEmptyPanelEnabled());
    EXPECT_EQ(list->getEmptyPanel()->getContentLabel()->getStringValue(),
              LocalizationManager::getInstance()->getString("start_troop_choose_soldier_no_soldier"));
    StartTroopChooseSoldierPanel* soldiers = dialog->getSoldierPanel();
    // Adds four results that should each be 0, so one check covers speed, load, count and food.
    EXPECT_EQ(soldiers->getTroopSpeed() + soldiers->getLoad() + soldiers->getSoldierCount() + soldiers->getSpendFood(60), 0);
}

TEST_F(StartTroopChoiceTest, ASoldierRowReadsTypedNumbersAndReportsToThePanel) {
    StartTroopDialog* dialog = openFilled(StartTroopOrderDispatch);
    MemSoldierOwned owned;
    owned.sid = 4;
    owned.count = 250;
    ChooseSoldierItem* row = ChooseSoldierItem::create();
    ASSERT_NE(row, nullptr);
    // The row has no parent to own it, so the test holds a reference of its own and gives it back
    // with release() at the end.
    row->retain();
    row->prepareShow(&owned, 0, dialog->getSoldierPanel());
    EXPECT_EQ(row->getCountLabel()->getStringValue(), "250");
    EXPECT_EQ(row->getNameLabel()->getStringValue(), "Archer");
    struct Typed {
        const char* text;
        int count;
        int slider;
    };
    // The maximum is 250. Larger numbers are cut to it, including one that does not fit into 32
    // bits, and negative ones become 0. Reading stops at the first character that isn't a digit,
    // so "12a" is 12. The slider drops fractions: 12 of 250 is 4.8 percent and shows as 4.
    for (const Typed& t : {Typed{"99999", 250, 100}, Typed{"-5", 0, 0}, Typed{"99999999999", 250, 100},
                           Typed{"12a", 12, 4}, Typed{"125", 125, 50}}) {
        SCOPED_TRACE(t.text);
        row->getNumberField()->setText(t.text, true);
        EXPECT_EQ(row->getChosen(), t.count);
        EXPECT_EQ(row->getSlider()->getPercent(), t.slider);
        EXPECT_EQ(dialog->getSoldierPanel()->getChoseSoldierCountBySid(4), t.count);
    }
    row->toMin();
    // Looks the key up in the map itself, because reading the count by sid could not tell a stored
    // 0 from a missing entry.
    EXPECT_EQ(dialog->getSoldierPanel()->getChosenCounts().count(4), 0u) << "0 leaves the chosen map";
    row->toMax();
    EXPECT_EQ(dialog->getSoldierPanel()->getChoseSoldierCountBySid(4), 250);
    row->getSlider()->setPercent(50);
    // The slider event is passed in by hand after the percentage is set; 50 percent of 250 gives
    // the 125.
    row->chooseChange(row->getSlider(), engine::ui::SliderEventType::PERCENT_CHANGED);
    EXPECT_EQ(row->getChosen(), 125);
    // A row filled again keeps the panel's count, cut to its maximum.
    row->prepareShow(&owned, 400, dialog->getSoldierPanel());
    EXPECT_EQ(row->getChosen(), 250);
    row->release();
}

TEST_F(StartTroopChoiceTest, ResourceMaximaAreWholeUnitsAndFoodLeavesTheMarchsShare) {
    StartTroopDialog* dialog = openFilled(StartTroopOrderTransfer);
    StartTroopChooseResourcePanel* resources = dialog->getResourcePanel();
    ChooseResourceItem* gold = resources->getRow(GoodsResourceGold);
    ChooseResourceItem* food = resources->getRow(GoodsResourceFood);
    ASSERT_NE(gold, nullptr);
    ASSERT_NE(food, nullptr);
    // Fractions are dropped, so 0.9 gold leaves nothing to send. With a maximum of 0, a typed 50
    // is cut to 0 and the slider must stay at 0 as well, although there is no maximum to take a
    // percentage of.
    EXPECT_EQ(gold->getMaximum(), 0) << "0.9 gold";
    gold->getNumberField()->setText("50", true);
    EXPECT_EQ(gold->getChosen(), 0);
    EXPECT_EQ(gold->getSlider()->getPercent(), 0);
    EXPECT_EQ(food->getMaximum(), 5000);
    food->getNumberField()->setText("4000", true);
    // The march's food comes off what can be sent: 5000.7 less 1200 is 3800.7, cut to 3800. The
    // 4000 typed before is now too much, so the amount chosen has to shrink along with the
    // maximum, in the row, the panel and the label.
    resources->setSoldierNeedFood(1200);
    EXPECT_EQ(food->getMaximum(), 3800) << "5000.7 - 1200";
    EXPECT_EQ(food->getChosen(), 3800);
    EXPECT_EQ(resources->getChosen(GoodsResourceFood), 3800);
    EXPECT_EQ(food->getMaxLabel()->getStringValue(), "3800");
    // 6000 is more than the 5000.7 in store, and the difference would be negative, so the maximum
    // stops at 0.
    resources->setSoldierNeedFood(6000);
    EXPECT_EQ(food->getMaximum(), 0) << "a march eating more than the city has";
    EXPECT_EQ(resources->getChosen(GoodsResourceFood), 0);
    resources->getRow(GoodsResourceWood)->toMax();
    // Food has been cut to 0 and gold never got above it, so the total is the wood alone.
    EXPECT_EQ(resources->getTakeResource(), 3000);
    EXPECT_EQ(resources->getMapChoosedResource().at(GoodsResourceWood), 3000);
    EXPECT_EQ(resources->getSummaryLabel(GoodsResourceWood)->getStringValue(), StringUtil::intToFormatString(3000, 1));
    settle();
    // Other errors may well remain at this point; just number 21 has to be gone.
    EXPECT_TRUE(dialog->getErrors().size() >= 1);
    EXPECT_EQ(std::count(dialog->getErrors().begin(), dialog->getErrors().end(), 21), 0)
        << "resources are taken now";
}

TEST_F(StartTroopChoiceTest, TheDrawerOpensAndClosesWithoutDoubleTaps) {
    StartTroopDialog* dialog = openFilled(StartTroopOrderTransfer);
    StartTroopChooseResourcePanel* resources = dialog->getResourcePanel();
    // A summary label is passed to the click handler as a widget that must not move the drawer.
    resources->onButtonClick(resources->getSummaryLabel(0), engine::ui::TouchEventType::ENDED);
    EXPECT_FALSE(resources->isAnimating()) << "only the drawer's own widgets open it";
    resources->onShow();
    // The animating flag must be set as soon as onShow() returns, before any time passes, while
    // isOpen() is read only after the 0.4 seconds of movement.
    EXPECT_TRUE(resources->isAnimating());
    stepFor(0.4);
    EXPECT_TRUE(resources->isOpen());
    resources->onHide();
    stepFor(0.4);
    EXPECT_FALSE(resources->isOpen());
    EXPECT_FALSE(resources->isAnimating());
}

TEST_F(StartTroopChoiceTest, IdleHeroesAreListedByLevelAndThePillageTakesTheFirstBest) {
    StartTroopDialog* dialog = openFilled(StartTroopOrderPillage);
    StartTroopChooseHeroPanel* heroes = dialog->getHeroPanel();
    std::vector<int> hids;
    for (const MemHero* hero : heroes->getListedHeroes()) hids.push_back(hero->hid);
    // Sorted by level from high to low. Heroes 12 and 13 share level 9, and 12 comes first, which
    // matters because the pillage order chooses the front entry by itself.
    EXPECT_EQ(hids, (std::vector<int>{12, 13, 11, 14})) << "levels 9, 9, 5, 3; the busy hero is left out";
    ASSERT_NE(heroes->getSelectHero(), nullptr);
    EXPECT_EQ(heroes->getSelectHero()->hid, 12);
    EXPECT_FALSE(heroes->getEmptyLabel()->isVisible());
    ASSERT_EQ(heroes->getListView()->getItems().size(), 4u);
    auto* best = dynamic_cast<ChooseHeroItem*>(heroes->getListView()->getItem(0));
    auto* plain = dynamic_cast<ChooseHeroItem*>(heroes->getListView()->getItem(1));
    ASSERT_TRUE(best && plain);
    EXPECT_EQ(best->getBraveryLabel()->getStringValue(), "84");
    EXPECT_EQ(best->getBraveryLabel()->getColor(), engine::Color3B(54, 255, 0));
    EXPECT_EQ(plain->getBraveryLabel()->getStringValue(), "70");
    EXPECT_EQ(plain->getBraveryLabel()->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(best->getLevelLabel()->getStringValue(), "Lv.9");
    EXPECT_TRUE(best->getSelectedMark()->isVisible());
    StartTroopChoosedHeroPanel* chosen = dialog->getChoosedHeroPanel();
    ASSERT_NE(chosen, nullptr);
    EXPECT_TRUE(chosen->isVisible());
    // The panel for the chosen hero has to agree with the list row: the same name and level, and
    // the same bravery of 84.
    EXPECT_EQ(chosen->getNameLabel()->getStringValue(), "Bo(Lv.9)");
    EXPECT_EQ(chosen->getBraveryLabel()->getStringValue(), "84");
}

TEST_F(StartTroopChoiceTest, ADispatchStartsWithoutAHeroAndTwoPortraitTapsClearTheChoice) {
    StartTroopDialog* dialog = openFilled(StartTroopOrderDispatch);
    StartTroopChooseHeroPanel* heroes = dialog->getHeroPanel();
    // Unlike the pillage order above, a dispatch chooses no hero by itself, so the list has to be
    // opened through the portrait.
    EXPECT_EQ(heroes->getSelectHero(), nullptr);
    EXPECT_FALSE(dialog->getChoosedHeroPanel()->isVisible());
    heroes->onButtonClick(heroes->getAvatarPanel(), engine::ui::TouchEventType::ENDED);
    stepFor(0.6);
    ASSERT_TRUE(heroes->isListOpen());
    auto* row = dynamic_cast<ChooseHeroItem*>(heroes->getListView()->getItem(1));
    ASSERT_NE(row, nullptr);
    row->onButtonClick(row, engine::ui::TouchEventType::ENDED);
    ASSERT_NE(heroes->getSelectHero(), nullptr);
    EXPECT_EQ(heroes->getSelectHero()->hid, 13);
    EXPECT_FALSE(heroes->isListOpen());
    stepFor(0.6);
    // With a hero chosen, the first tap opens the list again and the second one clears the choice.
    // The 0.6 seconds between them let the list finish opening, so that the second tap finds it
    // open.
    heroes->onButtonClick(heroes->getAvatarPanel(), engine::ui::TouchEventType::ENDED);
    stepFor(0.6);
    heroes->onButtonClick(heroes->getAvatarPanel(), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(heroes->getSelectHero(), nullptr);
    EXPECT_EQ(heroes->getChosenNameLabel()->getStringValue(),
              LocalizationManager::getInstance()->getString("start_troop_choose_hero_cancel_choose"));
    settle();
    sent->take();
    dialog->getSoldierPanel()->setSelect(1, 5);
    settle();
    tapWidget(dialog->getStartButton());
    const std::vector<Json::Value> sends = takeRequests("Ground.startTroop");
    ASSERT_EQ(sends.size(), 1u);
    // A march without a hero is sent with hid 0, and the start is not held back by the missing
    // hero.
    EXPECT_EQ(sends[0]["hid"].asInt(), 0);
}

TEST_F(StartTroopChoiceTest, WithoutIdleHeroesAnOccupyShowsTheNoHeroPanel) {
    StartTroopDialog* dialog = open(StartTroopOrderOccupy);
    Json::Value info = infoReply();
    // States 1 and 5 both keep a hero off the list, even at level 20, so the reply has heroes but
    // none that can go. The chosen hero panel stays visible and swaps its attributes for the no
    // hero part.
    info["heroList"] = parseJson(R"([{"hid": 15, "level": 20, "state": 1}, {"hid": 16, "level": 2, "state": 5}])");
    feedInfo(info);
    feedTarget();
    settle();
    EXPECT_TRUE(dialog->getHeroPanel()->getListedHeroes().empty());
    EXPECT_TRUE(dialog->getHeroPanel()->getEmptyLabel()->isVisible());
    EXPECT_TRUE(dialog->getChoosedHeroPanel()->isVisible());
    EXPECT_TRUE(dialog->getChoosedHeroPanel()->getNoHeroPanel()->isEnabled());
    EXPECT_FALSE(dialog->getChoosedHeroPanel()->getAttributePanel()->isEnabled());
    EXPECT_EQ(dialog->getErrors().front(), 20);
}

TEST_F(StartTroopChoiceTest, TheTipsAreSilencedOnlyByCloseWithTheBoxTicked) {
    const char* key = "do_not_show_starttroop_tips";
    struct Case {
        const char* name;
        bool ticked;
        bool byClose;
        bool stored;
    };
    // The order matters: the ticked close stores the setting and takes the info button away, so a
    // case placed after it could no longer open the tips. The two cases before it must leave the
    // setting unstored.
    for (const Case& c : {Case{"unticked close", false, true, false}, Case{"ticked back key", true, false, false},
                          Case{"ticked close", true, true, true}}) {
        SCOPED_TRACE(c.name);
        StartTroopDialog* dialog = open(StartTroopOrderDispatch);
        ASSERT_TRUE(dialog->getInfoButton()->isEnabled());
        tapWidget(dialog->getInfoButton());
        stepFor(0.3);
        auto* tips = view()->getDialogOf<StartTroopsTipsDialog>(StartTroopsTipsDialog::kDialogType);
        ASSERT_NE(tips, nullptr);
        tips->getNotShowBox()->setSelectedState(c.ticked);
        if (c.byClose) {
            tapWidget(tips->getCloseButton());
        } else {
            back();
        }
        stepFor(0.3);
        EXPECT_EQ(view()->getDialog(StartTroopsTipsDialog::kDialogType), nullptr);
        // The false passed in is the answer when nothing has been stored, so the first two cases
        // pass whether the key is missing or holds false.
        EXPECT_EQ(LocalStoreManager::getInstance()->getBoolean(key, false), c.stored);
        EXPECT_EQ(dialog->getInfoButton()->isEnabled(), !c.stored) << "the button goes at once";
        closeAll();
    }
    // Opened after closeAll() and with nothing ticked, so the hidden button can come only from the
    // stored setting.
    StartTroopDialog* later = open(StartTroopOrderDispatch);
    EXPECT_FALSE(later->getInfoButton()->isEnabled()) << "and stays away from later dialogs";
}

} // namespace
} // namespace varnhelm::test
