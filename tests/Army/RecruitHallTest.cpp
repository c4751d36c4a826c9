// The recruit hall dialog: its tabs, their locks and guide signals, and the management tab on a
// hero-list reply: the order, the title, the chief's bonuses, the rows, the detail page and
// the chief appointment rows, against the recorded requests.

#include "Army/RecruitHallFixture.h"

#include <algorithm>

#include "Core/Dialog/WarningDialogManager.h"
#include "Model/DataManager.h"
#include "View/Army/AllHerosPanel.h"
#include "View/Army/AppointHeroItem.h"
#include "View/Army/ChiefBuffPanel.h"
#include "View/Army/LargessGoodsItem.h"
#include "common/ReplyFeeder.h"
#include "View/Army/ManageHeroDetailPanel.h"
#include "View/Army/ManageHeroItem.h"
#include "View/Army/ManageHeroPanel.h"
#include "View/Army/RecallHeroPanel.h"
#include "View/Army/RecruitHallDialog.h"
#include "View/Army/RewardHeroDialog.h"
#include "View/Army/TrySummonHeroDialog.h"
#include "View/Dialog/BuildingInfoPanel.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "View/Widget/GeneralTabGroups.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

using RecruitHallTabs = RecruitHallFixture;
using HeroList = RecruitHallFixture;

// Gives one letter per tab, 'x' for locked and 'o' for open. Index 0, the info tab, is left out,
// so a hall with management and recall both locked reads "xx".
std::string locks(RecruitHallDialog* dialog) {
    std::string out;
    GeneralTabGroup* group = dialog->getTabGroup();
    for (int i = 1; i < group->getButtonsCount(); ++i) out += TabGroup::isTabLocked(group->getButtonAt(i)) ? 'x' : 'o';
    return out;
}

int countOf(const std::vector<std::string>& all, const std::string& one) {
    return static_cast<int>(std::count(all.begin(), all.end(), one));
}

TEST_F(RecruitHallTabs, OnlyATouchOnTheInfoTabSignalsAndTheSelectedTabDoesNothing) {
    RecruitHallDialog* hall = openHall(3);
    ASSERT_NE(hall, nullptr);
    feedHallInfo();
    GeneralTabGroup* tabs = hall->getTabGroup();
    // This tap changes the tab for real and sends the hero list request. The second tap, on the
    // tab already selected, must neither replace the panel nor ask again, so the request count
    // stays at 1.
    tapWidget(tabs->getButtonAt(1));
    auto* manage = dynamic_cast<ManageHeroPanel*>(hall->getCurrentTabPanel());
    ASSERT_NE(manage, nullptr);
    tapWidget(tabs->getButtonAt(1));
    EXPECT_EQ(hall->getCurrentTabPanel(), manage);
    EXPECT_EQ(sent->count("Office.getHeroListWithLargessTime"), 1);

    hall->switchToPanel(RecruitHallDialog::PanelInfo);
    hall->switchToPanel(RecruitHallDialog::PanelRecall);
    EXPECT_EQ(tabs->getSelectedIndex(), 2);
    // The tap on the management tab is covered here too: up to this point neither a touch on
    // another tab nor a switch from code has raised the signal.
    EXPECT_EQ(countOf(signals, "touch_office_recruit_tab"), 0) << "code switches raise no tab event";
    tapWidget(tabs->getButtonAt(0));
    EXPECT_NE(dynamic_cast<BuildingInfoPanel*>(hall->getCurrentTabPanel()), nullptr);
    EXPECT_EQ(countOf(signals, "touch_office_recruit_tab"), 1);
    // There is no panel 7, so the call must leave the info panel in place.
    hall->switchToPanel(7);
    EXPECT_NE(dynamic_cast<BuildingInfoPanel*>(hall->getCurrentTabPanel()), nullptr);
}

TEST_F(RecruitHallTabs, SwitchingToManagementTwiceKeepsThePanelAndItsScroll) {
    RecruitHallDialog* hall = openHall(3);
    hall->switchToPanel(RecruitHallDialog::PanelManage);
    auto* manage = dynamic_cast<ManageHeroPanel*>(hall->getCurrentTabPanel());
    ASSERT_NE(manage, nullptr);
    engine::ui::Widget* inner = manage->getAllHerosPanel()->getList()->getInnerContainer();
    // The offset serves as a mark. A rebuilt or refreshed list would lose it, so finding -40 again
    // shows that the second switch to the same panel did nothing.
    inner->setPositionY(-40.f);
    hall->switchToPanel(RecruitHallDialog::PanelManage);
    EXPECT_EQ(hall->getCurrentTabPanel(), manage);
    EXPECT_FLOAT_EQ(inner->getPositionY(), -40.f);
    EXPECT_EQ(sent->count("Office.getHeroListWithLargessTime"), 1);
}

TEST_F(RecruitHallTabs, LevelTenShowsManagementOnlyAfterTheInfoReply) {
    // At level 10 the hall is meant to start on management. The tab button is selected at once,
    // but the panel behind it is still the hidden info panel until the building reply arrives.
    // Code that reads the current panel in between must not take it for the management panel.
    RecruitHallDialog* hall = openHall(10);
    ASSERT_NE(hall, nullptr);
    EXPECT_TRUE(hall->isOpenManage());
    EXPECT_EQ(hall->getTabGroup()->getSelectedIndex(), 1);
    EXPECT_EQ(dynamic_cast<ManageHeroPanel*>(hall->getCurrentTabPanel()), nullptr);
    EXPECT_FALSE(hall->getCurrentTabPanel()->isVisible()) << "the info panel stays hidden";
    feedHallInfo(10);
    EXPECT_NE(dynamic_cast<ManageHeroPanel*>(hall->getCurrentTabPanel()), nullptr);
    // Exactly one request: showing the panel after the reply must not ask for the list a second
    // time.
    EXPECT_EQ(sent->count("Office.getHeroListWithLargessTime"), 1);
    EXPECT_TRUE(signals.empty() || countOf(signals, "touch_office_recruit_tab") == 0);
}

TEST_F(RecruitHallTabs, TheHallsOwnLevelLocksUnlocksOrClosesAndOtherBuildingsChangeNothing) {
    RecruitHallDialog* hall = openHall(0);
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(locks(hall), "xx");
    // A copy, so the city's own building 11 keeps its level while the event carries level 1.
    MemBuilding farm = *building(11);
    farm.level = 1;
    bus()->trigger(BuildingWorkFinished, {1, &farm});
    EXPECT_EQ(locks(hall), "xx") << "another building's level";
    // The model is changed before the event is raised, so that a handler sees the same level in
    // the event and in the city.
    building(kHallId)->level = 1;
    bus()->trigger(BuildingWorkFinished, {1, building(kHallId)});
    EXPECT_EQ(locks(hall), "oo");
    // Level -1 locks the tabs but keeps the hall open, while level 0 below closes it. The two must
    // not be merged into one "not above zero" check.
    building(kHallId)->level = -1;
    bus()->trigger(BuildingWorkFinished, {1, building(kHallId)});
    EXPECT_EQ(locks(hall), "xx");
    EXPECT_LT(hall->getDialogShowState(), DialogShowHiding);
    building(kHallId)->level = 0;
    bus()->trigger(BuildingWorkFinished, {1, building(kHallId)});
    EXPECT_GE(hall->getDialogShowState(), DialogShowHiding);
    EXPECT_EQ(countOf(signals, "touch_close_office_button"), 1);
    // The touch signal comes as soon as closing starts, but close_office comes later, so it has to
    // be waited for, here up to 120 steps.
    ASSERT_TRUE(stepUntil([this] { return countOf(signals, "close_office") == 1; }, 120));
}

TEST_F(RecruitHallTabs, ClosingTheHallLeavesNoListenerSubscriptionOrWarningBehind) {
    LogicMessageController* events = bus();
    // Sums the subscribers of the hero events named below. An event the hall's panels newly
    // subscribe to has to be added here, or a leftover subscription to it goes unnoticed.
    const auto heroEvents = [events] {
        std::size_t total = 0;
        for (LogicTriggerEvent event : {CityChiefSet, HeroExpAdded, HeroReleased, HeroDismissed, HeroPointsChanged,
                                        HeroSummoned, HeroRecalled, HeroBufferChanged, HeroFleeEnded})
            total += events->getDelegateCount(event);
        return total;
    };
    // Both counts are taken before the hall opens. The checks at the end compare with them instead
    // of zero, as the fixture may have listeners of its own.
    const std::size_t listeners = listenerCount();
    const std::size_t subscriptions = heroEvents();
    RecruitHallDialog* hall = openHall(3);
    hall->switchToPanel(RecruitHallDialog::PanelManage);
    auto* manage = dynamic_cast<ManageHeroPanel*>(hall->getCurrentTabPanel());
    ASSERT_NE(manage, nullptr);
    feedHeroList(list({hero(20, 0)}));
    MemHero shown = manage->getAllHerosPanel()->getHeros()[0];
    // Opening the detail page asks for the hero's buffers. The reply is never fed, so the hall is
    // closed with a request still waiting, the case in which a listener could be left behind.
    manage->jumpToHeroDetail(&shown);
    ManageHeroDetailPanel* detail = manage->getDetailPanel();
    // Both buttons open a warning that keeps the detail panel as its holder. The holders must be
    // gone once the hall is removed, or a later confirm would reach a deleted panel.
    detail->onButtonClick(detail->getReleaseButton(), engine::ui::TouchEventType::ENDED);
    detail->onButtonClick(detail->getDismissButton(), engine::ui::TouchEventType::ENDED);
    ASSERT_GT(listenerCount(), listeners) << "the buffer request is out";
    ASSERT_GT(WarningDialogManager::getInstance()->getHolderCount(), 0u);
    // Removes the hall without going through its close button; the step after it lets the removal
    // finish before the counts are read.
    view()->removeAllDialogs();
    step();
    EXPECT_EQ(listenerCount(), listeners);
    EXPECT_EQ(heroEvents(), subscriptions);
    EXPECT_EQ(WarningDialogManager::getInstance()->getHolderCount(), 0u);
}

// Starts with the management tab open and its list reply not yet fed. The three pointers are only
// borrowed from the open hall and must not be used once it is removed.
class ManagementTab : public RecruitHallFixture {
protected:
    void SetUp() override {
        RecruitHallFixture::SetUp();
        hall = openHall(3);
        ASSERT_NE(hall, nullptr);
        hall->switchToPanel(RecruitHallDialog::PanelManage);
        manage = dynamic_cast<ManageHeroPanel*>(hall->getCurrentTabPanel());
        ASSERT_NE(manage, nullptr);
        heroes = manage->getAllHerosPanel();
    }
    std::vector<int> order() const {
        // Takes the order from the panel's records, so it holds even for rows that have not been
        // created.
        std::vector<int> hids;
        for (const MemHero& h : heroes->getHeros()) hids.push_back(h.hid);
        return hids;
    }
    ManageHeroItem* row(int index) {
        return dynamic_cast<ManageHeroItem*>(heroes->getList()->getCreatedWidgetAt(index));
    }
    // The parameter hides the fixture's list() helper inside this function, so callers build the
    // array before they pass it. Waiting for the rows here is what lets row() return a widget
    // straight afterwards.
    void fill(const Json::Value& list) {
        feedHeroList(list);
        ASSERT_TRUE(rowsCreated(heroes->getList()));
    }

    RecruitHallDialog* hall = nullptr;
    ManageHeroPanel* manage = nullptr;
    AllHerosPanel* heroes = nullptr;
};

TEST_F(ManagementTab, CaptivesComeFirstTiesKeepOneOrderAndTheTitleLeavesCaptivesOut) {
    fill(list({hero(30, 0), hero(12, 5), hero(20, 0), hero(40, 1)}));
    // Captive 12 leads, then chief 40, then the free heroes by rising hid, 20 before 30. The title
    // counts the heroes of the reply without the captive, 4 - 1 = 3, and not the 2 that SetUp()
    // gave the city.
    EXPECT_EQ(order(), (std::vector<int>{12, 40, 20, 30}));
    EXPECT_EQ(heroes->getTitleLabel()->getStringValue(), "Heroes 3/3");
    EXPECT_EQ(countOf(signals, "switch_to_office_manage_tab_page"), 1);
    ASSERT_NE(row(0), nullptr);
    EXPECT_TRUE(row(0)->getRecruitButton()->isVisible());
    EXPECT_TRUE(row(0)->getCaptureMark()->isVisible());
    EXPECT_FALSE(row(0)->getArrow()->isVisible());
    EXPECT_FALSE(row(2)->getRecruitButton()->isVisible());
    EXPECT_EQ(row(1)->getStateLabel()->getStringValue(), "Chief");

    heroes->prepareShow();
    // The same four heroes in another order must sort the same way, otherwise rows would jump
    // about on each refresh.
    feedHeroList(list({hero(40, 1), hero(20, 0), hero(30, 0), hero(12, 5)}));
    EXPECT_EQ(order(), (std::vector<int>{12, 40, 20, 30})) << "the same heroes in another reply order";
    heroes->prepareShow();
    // A shorter reply must replace the old list and not merge with it: four items become one.
    feedHeroList(list({hero(20, 0)}));
    EXPECT_EQ(heroes->getList()->getItemCount(), 1);
    heroes->prepareShow();
    feedHeroList(Json::Value(Json::arrayValue));
    ASSERT_NE(heroes->getList()->getEmptyPanel(), nullptr);
    EXPECT_TRUE(heroes->getList()->getEmptyPanel()->isVisible()) << "a city without heroes";
}

TEST_F(ManagementTab, ChiefEventsMoveTheMarkAndNullLeavesNoChief) {
    Json::Value chief = hero(40, 1);
    // Only affairs is raised, so the two labels show different sources: 100 gives "+100%", and the
    // 50 that hero() sets gives "+50%".
    chief["affairsBase"] = 100;
    fill(list({hero(20, 0), chief}));
    ChiefBuffPanel* buffs = heroes->getChiefBuffPanel();
    EXPECT_TRUE(buffs->getBuffPanel()->isVisible());
    EXPECT_EQ(buffs->getResourceLabel()->getStringValue(), "+100%");
    EXPECT_EQ(buffs->getTrainLabel()->getStringValue(), "+50%");

    MemHero newChief;
    // The event's record carries nothing but the hid, so the panel has to find the full hero in
    // its own list.
    newChief.hid = 20;
    bus()->trigger(CityChiefSet, {&newChief});
    EXPECT_EQ(heroes->getChief()->hid, 20);
    // The event changes states but does not sort again: hero 40 keeps the first row although it is
    // now idle.
    EXPECT_EQ(heroes->getHeros()[0].hid, 40);
    EXPECT_EQ(heroes->getHeros()[0].state, HeroStateIdle);

    // The cast gives the null its pointer type, as a bare nullptr has a type of its own. A null
    // chief means that the city has none, so both rows turn to "Free" and the bonus panel gives
    // way to the text.
    bus()->trigger(CityChiefSet, {static_cast<MemHero*>(nullptr)});
    EXPECT_EQ(heroes->getChief(), nullptr);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(row(i)->getStateLabel()->getStringValue(), "Free");
    EXPECT_TRUE(buffs->getNoChiefText()->isVisible());
    EXPECT_FALSE(buffs->getBuffPanel()->isVisible());
}

TEST_F(ManagementTab, RowsWriteNameAndLevelWithoutBlanksAndGreenOnlyAboveTheRawValue) {
    Json::Value strong = hero(7, 0, "Ann");
    strong["level"] = 7;
    strong["braveryBase"] = 90;
    strong["braveryAdd"] = 10;
    // The percentage applies to base and addition together: (90 + 10) * 1.1 = 110. Applied to the
    // base alone it would give 109. As 110 is above the raw 90 the label turns green, while the
    // politic value of 50 has no bonus and stays black.
    strong["braveryGoodsAddPercent"] = 10;
    fill(list({strong}));
    ManageHeroItem* item = row(0);
    EXPECT_EQ(item->getNameLabel()->getStringValue(), "Ann(Lv7)");
    EXPECT_EQ(item->getStrengthLabel()->getStringValue(), "110");
    EXPECT_EQ(item->getStrengthLabel()->getColor(), engine::Color3B(0, 129, 6));
    EXPECT_EQ(item->getPoliticLabel()->getStringValue(), "50");
    EXPECT_EQ(item->getPoliticLabel()->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(item->getLoyaltyLabel()->getStringValue(), "80");
}

TEST_F(ManagementTab, ACaptivesRowOpensOnlyTheSummonDialogAndAFreeOneSlidesToItsDetail) {
    fill(list({hero(12, 5), hero(20, 0)}));
    row(0)->onButtonClick(row(0), engine::ui::TouchEventType::ENDED);
    EXPECT_TRUE(isOpen<TrySummonHeroDialog>());
    EXPECT_EQ(lastSent("Office.trySummonHero"), R"(Office.trySummonHero {"hid":12})");
    // Gives a slide 30 steps in which to start, so that a position of 0 really means none was
    // begun.
    step(30);
    EXPECT_FLOAT_EQ(heroes->getPositionX(), 0.f) << "no detail for a captive";

    row(1)->onButtonClick(row(1), engine::ui::TouchEventType::ENDED);
    // Touches are off during the slide, so a second row cannot be tapped halfway and change the
    // hero shown. They come back when the detail page reaches 0.
    EXPECT_FALSE(heroes->isTouchEnabled()) << "the list takes no touches while it slides";
    EXPECT_EQ(manage->getDetailPanel()->getHero().hid, 20);
    ASSERT_TRUE(stepUntil([this] { return manage->getDetailPanel()->getPositionX() == 0.f; }, 60));
    EXPECT_TRUE(heroes->isTouchEnabled());
    EXPECT_EQ(lastSent("Buffer.getHeroBuffer"), R"(Buffer.getHeroBuffer {"hid":20})");

    ManageHeroDetailPanel* detail = manage->getDetailPanel();
    // The buffer reply has not been fed, so the largess button is still locked when the page
    // slides back.
    EXPECT_FALSE(detail->getLargessButton()->isTouchEnabled());
    detail->onButtonClick(detail->getBackButton(), engine::ui::TouchEventType::ENDED);
    ASSERT_TRUE(stepUntil([this] { return heroes->getPositionX() == 0.f; }, 60));
    // The list arrives first; two more steps let the end of the slide park the detail page and
    // reset its button.
    step(2);
    // The hidden page rests exactly one list width to the right, just outside the view.
    EXPECT_FLOAT_EQ(detail->getPositionX(), heroes->getSize().width);
    EXPECT_TRUE(detail->getLargessButton()->isTouchEnabled()) << "the slide back resets the largess button";
}

TEST_F(ManagementTab, ReleasingTheShownHeroPutsTheListBackAtOnce) {
    fill(list({hero(12, 5), hero(20, 0)}));
    // A copy, as the release event below removes the original from the panel's list.
    MemHero shown = heroes->getHeros()[0];
    // Unlike a tap on a row, this jump has no slide: the position is checked without a step in
    // between.
    manage->jumpToHeroDetail(&shown);
    ASSERT_FLOAT_EQ(manage->getDetailPanel()->getPositionX(), 0.f);
    bus()->trigger(HeroReleased, {12});
    // No step runs before this check either. The page of a hero who is gone must not stay on
    // screen for the length of a slide.
    EXPECT_FLOAT_EQ(heroes->getPositionX(), 0.f);
    EXPECT_EQ(order(), (std::vector<int>{20}));
    EXPECT_EQ(heroes->getTitleLabel()->getStringValue(), "Heroes 1/3");
    // Dismissing a hero who is not listed must change neither the order nor the page.
    bus()->trigger(HeroDismissed, {99});
    EXPECT_EQ(order(), (std::vector<int>{20})) << "a hero not listed";
}

TEST_F(ManagementTab, DetailPageCaptiveButtonsAndTheLargessCoolDown) {
    fill(list({hero(12, 5), hero(20, 0)}));
    ManageHeroDetailPanel* detail = manage->getDetailPanel();
    MemHero captive = heroes->getHeros()[0];
    manage->jumpToHeroDetail(&captive);
    EXPECT_FALSE(detail->getDismissButton()->isTouchEnabled());
    EXPECT_TRUE(detail->getReleaseButton()->isTouchEnabled());
    // The detail page counts within the step to the next level. Level 6 needs 1500 in all and 600
    // of that to rise, so the step starts at 900, and 1200 - 900 = 300.
    EXPECT_EQ(detail->getExpRateLabel()->getStringValue(), "300/600");
    EXPECT_EQ(detail->getLoyaltyLabel()->getStringValue(), "Loyalty 80");
    EXPECT_FALSE(detail->getLargessButton()->isTouchEnabled()) << "waits for the buffer reply";

    // A cool-down of 0 frees the button at once; the 120 in the reply for hero 20 keeps it locked
    // and shows the time in place of the title.
    reply("Buffer", "getHeroBuffer", R"({"bufferList": [], "heroOtherInfo": {"hid": 12, "largessCdTime": 0}})");
    EXPECT_TRUE(detail->getLargessButton()->isTouchEnabled());
    EXPECT_TRUE(detail->getLargessButton()->isBright());
    EXPECT_EQ(detail->getLargessButton()->getTitleText(), "Reward");
    EXPECT_FALSE(detail->getLargessCdLabel()->isVisible());

    // A free hero turns the two buttons round: dismissal is for heroes of the city and release for
    // captives, so just one of them takes touches.
    MemHero free = heroes->getHeros()[1];
    manage->jumpToHeroDetail(&free);
    EXPECT_TRUE(detail->getDismissButton()->isTouchEnabled());
    EXPECT_FALSE(detail->getReleaseButton()->isTouchEnabled());
    reply("Buffer", "getHeroBuffer", R"({"bufferList": [], "heroOtherInfo": {"hid": 20, "largessCdTime": 120}})");
    EXPECT_FALSE(detail->getLargessButton()->isTouchEnabled());
    EXPECT_TRUE(detail->getLargessCdLabel()->isVisible());
    EXPECT_EQ(detail->getLargessButton()->getTitleText(), "");
    // Called directly, so the test need not wait out the 120 seconds.
    detail->refreshButtonToNormal();
    EXPECT_TRUE(detail->getLargessButton()->isTouchEnabled());
}

TEST_F(ManagementTab, ARefusedOrTimedOutBufferAskGivesLargessBack) {
    fill(list({hero(12, 5), hero(20, 0)}));
    ManageHeroDetailPanel* detail = manage->getDetailPanel();
    MemHero free = heroes->getHeros()[1];
    manage->jumpToHeroDetail(&free);
    ASSERT_FALSE(detail->getLargessButton()->isTouchEnabled());
    // A refusal carries no cool-down. The button must be freed anyway, or it would stay locked for
    // as long as the page is open.
    feedReply(parseJson(R"({"type":"Buffer","action":"getHeroBuffer","ret":1})"));
    EXPECT_TRUE(detail->getLargessButton()->isTouchEnabled()) << "the server judges the cool-down";

    askWithOverlay();
    stepFor(10.0);
    // The second round gets no answer at all, and a timeout has to free the button just as a
    // refusal does.
    manage->jumpToHeroDetail(&free);
    ASSERT_FALSE(detail->getLargessButton()->isTouchEnabled());
    timeOutOverlayRequest();
    EXPECT_TRUE(detail->getLargessButton()->isTouchEnabled());
    EXPECT_EQ(detail->getLargessButton()->getTitleText(), "Reward");
}

TEST_F(ManagementTab, DismissIsSentOnlyOnTheWarningsConfirm) {
    fill(list({hero(20, 0)}));
    ManageHeroDetailPanel* detail = manage->getDetailPanel();
    MemHero free = heroes->getHeros()[0];
    manage->jumpToHeroDetail(&free);
    detail->onButtonClick(detail->getDismissButton(), engine::ui::TouchEventType::ENDED);
    auto* warning = topDialogOf<CommonWarningDialog>();
    ASSERT_NE(warning, nullptr);
    // The click alone sends nothing; it only opens the warning.
    EXPECT_EQ(sent->count("Office.dismissHero"), 0);
    // Calls the warning's callback directly with the confirm event, in place of a tap on the
    // dialog's own button.
    detail->onDismissHeroWaringDialogEvent(warning, WarningDialogEventConfirm);
    EXPECT_EQ(lastSent("Office.dismissHero"), R"(Office.dismissHero {"cityId":205030,"hid":20})");
}

using AppointRows = RecruitHallFixture;

TEST_F(AppointRows, TheChiefResignsWithItsOwnCityAndOthersAssignOnlyThemselves) {
    MemHero chief;
    chief.decode(hero(40, 1));
    // Set after decode(), which has filled in the fixture's city. With a city of its own, the
    // request shows whether the row uses the hero's city or the current one.
    chief.cid = 310040;
    MemHero other;
    other.decode(hero(20, 0));
    AppointHeroItem* chiefRow = AppointHeroItem::create();
    AppointHeroItem* otherRow = AppointHeroItem::create();
    ASSERT_NE(chiefRow, nullptr);
    chiefRow->prepareShow(&chief);
    otherRow->prepareShow(&other);
    EXPECT_TRUE(chiefRow->getResignButton()->isVisible());
    EXPECT_FALSE(chiefRow->getAssignButton()->isVisible());
    EXPECT_FALSE(otherRow->getResignButton()->isVisible());
    EXPECT_TRUE(otherRow->getAssignButton()->isVisible());

    chiefRow->onButtonClick(chiefRow->getResignButton(), engine::ui::TouchEventType::ENDED);
    otherRow->onButtonClick(otherRow->getAssignButton(), engine::ui::TouchEventType::ENDED);
    // Resigning sends hid 0 for the chief's own city 310040. Assigning sends the row's own hid 20.
    // The order of the two requests is checked as well.
    EXPECT_EQ(sent->take(), (std::vector<std::string>{R"(Office.setCityChief {"cityId":310040,"hid":0})",
                                                      R"(Office.setCityChief {"cityId":205030,"hid":20})"}));
    // Two clicks but one signal, so resigning does not raise it.
    EXPECT_EQ(countOf(signals, "touch_assign_button"), 1);
}

using LargessRows = RecruitHallFixture;

MemLargessInfo largess(int gid, int index, int ownCount) {
    MemLargessInfo info;
    info.gid = gid;
    info.index = index;
    info.ownCount = ownCount;
    return info;
}

TEST_F(LargessRows, TheSilverOfferHidesTheOwnedCountUseNeedsOwnedGoodsAndReachesTheOpenRewardDialog) {
    LargessGoodsItem* silver = LargessGoodsItem::create();
    LargessGoodsItem* seal = LargessGoodsItem::create();
    // Both null checks come before the retain() calls, so an early return here leaves no reference
    // to give back.
    ASSERT_NE(silver, nullptr);
    ASSERT_NE(seal, nullptr);
    // The rows stand alone here: keep them past the frames the reward dialog needs to open.
    silver->retain();
    seal->retain();
    // An index of 0 with nothing owned is the silver offer. The seal has gid 7 and index 2, two
    // different numbers, so the request below shows which of them is sent.
    const MemLargessInfo silverInfo = largess(0, 0, 0);
    const MemLargessInfo sealInfo = largess(7, 2, 1);
    silver->prepareShow(kCityId, 20, &silverInfo);
    EXPECT_FALSE(silver->getOwnCountGroup()->isVisible());
    EXPECT_FALSE(silver->getBuyButton()->isVisible());
    seal->prepareShow(kCityId, 20, &sealInfo);
    EXPECT_TRUE(seal->getOwnCountGroup()->isVisible());
    EXPECT_TRUE(seal->getUseButton()->isEnabled());
    EXPECT_FALSE(silver->getUseButton()->isEnabled());
    // Even with a shop offer set, the silver row cannot be used here, while one owned seal is
    // enough to enable its button.
    MemShopInfo offer;
    silver->setCorrespondsShopInfo(&offer);
    EXPECT_FALSE(silver->getUseButton()->isEnabled());

    auto* reward = RewardHeroDialog::create();
    showAndOpen(reward);
    seal->onButtonClick(seal->getUseButton(), engine::ui::TouchEventType::ENDED);
    // typeIndex is the row's index 2, not its gid 7.
    EXPECT_EQ(lastSent("Office.largessHero"), R"(Office.largessHero {"cityId":205030,"hid":20,"typeIndex":2})");
    // The rows are not children of the dialog, yet the reply to a request sent from one must close
    // the open reward dialog.
    reply("Office", "largessHero", R"({"hero": {"hid": 20, "cid": 205030}, "largessTime": 0})");
    EXPECT_GE(reward->getDialogShowState(), DialogShowHiding);
    // Gives back the two references taken above; without this the rows would never be freed.
    seal->release();
    silver->release();
}

} // namespace
} // namespace varnhelm::test
