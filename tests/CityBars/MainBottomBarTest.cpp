/*
 * Drives the city's bottom bar through the shared data store, bus events and simulated taps, then
 * checks what the player would see: badge texts, button images, row scrolling and the dialogs that
 * open. The tests follow one pattern: write values into the store, let the bar refresh through an
 * event, a reload or elapsed time, then read the bar back. Store values alone are not assumed to
 * reach the bar, so the refresh step has to stay between the write and the check.
 */
#include <gtest/gtest.h>

#include "CityBars/CityBarsFixture.h"
#include "Model/DataManager.h"
#include "Model/MemBuilding.h"
#include "Model/MemCity.h"
#include "Model/MemUser.h"
#include "Util/ResourceName.h"
#include "View/Admin/MainProgressPanel.h"
#include "ui/ImageView.h"
#include "View/Army/HotelDialog.h"
#include "Core/SubSceneFactory.h"
#include "Core/SubSceneType.h"
#include "Java/JavaCallHelper.h"
#include "Java/JavaClasses.h"
#include "View/City/Bar/MainBottomBar.h"
#include "View/City/EmbeddedViews.h"
#include "CityBars/RecordingCityScene.h"
#include "View/City/Scene/SceneBaseCity.h"
#include "View/Shop/MainGoodsDialog.h"
#include "View/Social/MainChatBar.h"
#include "View/Social/MainMailDialog.h"
#include "View/Widget/GeneralTabGroups.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {


class MainBottomBarTest : public CityBarsFixture {
protected:
    // The base set-up goes first because the bar is built with the fixture's own helper. A failed
    // assertion here makes GoogleTest skip the test body, which is why the tests use the bar
    // without a null check.
    void SetUp() override {
        CityBarsFixture::SetUp();
        bar = addBottomBar();
        ASSERT_NE(bar, nullptr);
    }
    engine::ui::Widget* rowButton(const std::string& name) {
        return bar->getWidget("imageview_bg/sll_bottom_option/pnl_options/" + name);
    }
    DataManager* data() { return DataManager::getInstance(); }
    // Folds visibility and text into one string so a single comparison covers both. A missing or
    // invisible background reads as "hidden" whatever its text says, and "?" marks a visible badge
    // that has no text widget.
    static std::string badge(engine::ui::Widget* back, engine::ui::Text* count) {
        if (!back || !back->isVisible()) return "hidden";
        return count ? count->getStringValue() : "?";
    }

    MainBottomBar* bar = nullptr;
};

TEST_F(MainBottomBarTest, MailBadgeCountsMailsAndReportsCappedAt99) {
    struct Case {
        int mails, reports;
        const char* shown;
    };
    // The badge shows the sum of both counters: 60 + 45 = 105 is above 99 and gives "99+", while
    // exactly 99 is still printed as a number. A zero sum following a visible badge also proves
    // that the badge gets hidden again.
    for (const Case& c : {Case{60, 45, "99+"}, Case{0, 0, "hidden"}, Case{0, 3, "3"}, Case{99, 0, "99"}}) {
        data()->setUnReadMailCount(c.mails);
        data()->setUnReadReportCount(c.reports);
        bus()->trigger(UnreadMailCountChanged);
        EXPECT_EQ(badge(bar->getMailBadge(), bar->getMailBadgeCount()), c.shown) << c.mails << "+" << c.reports;
    }
}

TEST_F(MainBottomBarTest, UnionBadgeCountsByPosition) {
    data()->getUnionInfo()->id = 12;
    data()->setApplyMemberCount(2);
    data()->setApplyRelationCount(1);
    data()->setUnionInvitedCount(7);
    struct Case {
        int position;
        const char* shown;
    };
    // Positions 1 and 2 see member and relation applications, 2 + 1 = 3; positions 3 and 4 see
    // only the 2 member applications. 0 and 5 lie just outside that range and see nothing. The 7
    // invitations must not show up while the union id is set.
    for (const Case& c :
         {Case{1, "3"}, Case{2, "3"}, Case{3, "2"}, Case{4, "2"}, Case{0, "hidden"}, Case{5, "hidden"}}) {
        data()->getUser()->unionPos = c.position;
        // The position is written straight into the user object and no event is raised, so the bar
        // is reloaded to pick it up.
        bar->load();
        EXPECT_EQ(badge(bar->getUnionBadge(), bar->getUnionBadgeCount()), c.shown) << c.position;
    }
    // The position is still 5 from the last case, which hid the badge inside a union. With id 0
    // the invitations count instead, regardless of position.
    data()->getUnionInfo()->id = 0;
    bus()->trigger(UnionNoticeCountChanged);
    EXPECT_EQ(badge(bar->getUnionBadge(), bar->getUnionBadgeCount()), "7") << "invitations outside a union";
}

TEST_F(MainBottomBarTest, TaskBadgeAndUnionGiftImageFollowTheStoreEverySecond) {
    data()->setTaskCompleteCount(120);
    data()->getUnionInfo()->id = 12;
    data()->setGiftCount(2);
    // The gift time is an absolute moment, not a duration. Thirty seconds ahead leaves it valid
    // after the one-second step below.
    data()->setMaxGiftTime(static_cast<int>(now()) + 30);
    // No event is raised here; the passing second alone has to bring the new values to the bar.
    stepFor(1.0);
    EXPECT_EQ(badge(bar->getTaskBadge(), bar->getTaskBadgeCount()), "99+");
    EXPECT_EQ(bar->getUnionImage(), MainBottomBar::kUnionGiftImage);
    // The gift count stays at 2, so only the expired time can bring the plain image back.
    data()->setMaxGiftTime(static_cast<int>(now()) - 1);
    data()->setTaskCompleteCount(0);
    stepFor(1.0);
    EXPECT_EQ(bar->getUnionImage(), MainBottomBar::kUnionImage) << "gifts that ran out do not count";
    EXPECT_EQ(badge(bar->getTaskBadge(), bar->getTaskBadgeCount()), "hidden");
}

TEST_F(MainBottomBarTest, RowButtonIsShownWhileHalfOfItIsInside) {
    engine::ui::ScrollView* row = bar->getButtonRow();
    // The limits below depend on these two sizes: 0 - 100 / 2 = -50 on the left and 600 + 100 / 2
    // = 650 on the right, both inclusive. With the container at 0, a button's x is also its x in
    // the row.
    ASSERT_FLOAT_EQ(row->getSize().width, 600);
    engine::ui::Widget* button = rowButton("btn_btm_task");
    ASSERT_FLOAT_EQ(button->getSize().width, 100);
    row->getInnerContainer()->setPositionX(0);
    for (auto [x, shown] : {std::pair{-50.f, true}, {650.f, true}, {-51.f, false}, {651.f, false}, {300.f, true}}) {
        button->setPositionX(x);
        bar->checkBtnVisible(button);
        EXPECT_EQ(button->isVisible(), shown) << x;
    }
}

TEST_F(MainBottomBarTest, ScrollingToTheLeftShowsTheFirstButtonsAgain) {
    engine::ui::ScrollView* row = bar->getButtonRow();
    row->jumpToRight();
    EXPECT_FALSE(rowButton("btn_btm_props")->isVisible()) << "the row raised its scroll event";
    EXPECT_TRUE(rowButton("btn_btm_friend")->isVisible());
    bar->scrollViewScrollToLeft();
    EXPECT_TRUE(rowButton("btn_btm_props")->isVisible());
    EXPECT_FALSE(rowButton("btn_btm_friend")->isVisible());
}

TEST_F(MainBottomBarTest, SwitchButtonShowsTheModeThatIsLoaded) {
    struct Case {
        LogicTriggerEvent event;
        const char* image;
    };
    for (const Case& c : {Case{InnerCityShown, ResourceName::Image::MAIN_UI_BOTTOM_SWITCH_INCITY},
                          Case{OuterCityShown, ResourceName::Image::MAIN_UI_BOTTOM_SWITCH_OUTCITY},
                          Case{WorldShown, ResourceName::Image::MAIN_UI_BOTTOM_SWITCH_WORLD}}) {
        bus()->trigger(c.event);
        EXPECT_EQ(bar->getSwitchImage(), c.image);
    }
    // Relies on the world case being last in the loop: mode 0 is expected to leave that image
    // showing.
    bar->refreshChangeButton(0);
    EXPECT_EQ(bar->getSwitchImage(), ResourceName::Image::MAIN_UI_BOTTOM_SWITCH_WORLD);
}

TEST_F(MainBottomBarTest, BuildingQueuePanelOpensOnceOnItsCategory) {
    auto* panel = dynamic_cast<MainProgressPanel*>(bar->getProgressPanel());
    ASSERT_NE(panel, nullptr);
    // Prepared once by the bar: folded, the arrow turning up.
    EXPECT_FALSE(panel->isShown());
    step(10);
    EXPECT_FLOAT_EQ(panel->getArrow()->getRotation(), 180.f);
    bar->openBuildingQueuePanel();
    bar->openBuildingQueuePanel();
    // A second switch would have folded it again.
    EXPECT_TRUE(panel->isShown());
    EXPECT_EQ(panel->getShownCategory(), MainProgressPanel::kCategoryBuilding);
}

TEST_F(MainBottomBarTest, PanelsComeFromTheInstalledMakersOrAreLeftOut) {
    // The fixture installs the app's makers: the other features' own panels, inside the bar.
    ASSERT_NE(dynamic_cast<MainChatBar*>(bar->getChatBar()), nullptr);
    EXPECT_EQ(bar->getChatBar()->getParent(), bar);
    EXPECT_EQ(bar->getProgressPanel()->getParent(), bar);

    // The makers are shared static state consulted when a bar is built, so they must be cleared
    // before the second bar is created.
    EmbeddedViews::makeProgressPanel.reset();
    EmbeddedViews::makeChatBar.reset();
    MainBottomBar* bare = addBottomBar();
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getProgressPanel(), nullptr);
    EXPECT_EQ(bare->getChatBar(), nullptr);
    bare->openBuildingQueuePanel(); // nothing to open, and no crash
}

TEST_F(MainBottomBarTest, UnionButtonByMembershipAndHistory) {
    struct Case {
        int unionId;
        bool hasUnionOnce;
        int type;
    };
    // Membership is taken here from the user's union id, a different field from the union info id
    // that the badge test sets. Without a union, having been in one before selects -163 instead of
    // -176.
    for (const Case& c : {Case{0, false, -176}, Case{0, true, -163}, Case{12, false, -126}}) {
        data()->getUser()->unionId = c.unionId;
        data()->setHasUnionOnce(c.hasUnionOnce);
        view()->removeAllDialogs();
        step();
        tapWidget(rowButton("btn_btm_league"));
        EXPECT_EQ(topDialogType(), c.type) << c.unionId << " " << c.hasUnionOnce;
        // Again over the open dialog: the bar closes it before opening the next.
        bar->onButtonClick(rowButton("btn_btm_league"), engine::ui::TouchEventType::ENDED);
        EXPECT_EQ(view()->getDialogCount(), 1) << "the others are closed first";
    }
}

TEST_F(MainBottomBarTest, HotelOpensWithItsHighTabsLockedBelowLevelFive) {
    // Levels 4 and 5 sit on either side of the unlocking boundary.
    for (auto [level, locked] : {std::pair{4, true}, {5, false}}) {
        view()->removeAllDialogs();
        step();
        buildingOfKind(10, level);
        tapWidget(rowButton("btn_btm_recruit"));
        auto* hotel = dynamic_cast<HotelDialog*>(topDialog());
        ASSERT_NE(hotel, nullptr) << level;
        ASSERT_NE(hotel->getTabs(), nullptr);
        // A tab with no lock icon at all counts as unlocked, the same as one whose icon is
        // invisible.
        for (int tab : {3, 4}) EXPECT_EQ(hotel->getTabs()->getLockIcon(tab) != nullptr &&
                                             hotel->getTabs()->getLockIcon(tab)->isVisible(),
                                         locked)
                                   << level << " tab " << tab;
        bar->onButtonClick(rowButton("btn_btm_recruit"), engine::ui::TouchEventType::ENDED);
        EXPECT_EQ(view()->getDialogCount(), 1) << "never a second hotel";
    }
}

TEST_F(MainBottomBarTest, HotelWithoutABuiltHotelOnlyToasts) {
    // Level 0 stands for a hotel that is not built, so the tap must leave no dialog open.
    buildingOfKind(10, 0);
    tapWidget(rowButton("btn_btm_recruit"));
    EXPECT_EQ(topDialog(), nullptr);
}

TEST_F(MainBottomBarTest, EveryRowButtonOpensItsDialog) {
    struct Case {
        const char* name;
        int type;
    };
    for (const Case& c : {Case{"btn_btm_props", -34}, Case{"btn_btm_task", -123}, Case{"btn_btm_mail", -35},
                          Case{"btn_btm_help", -164}, Case{"btn_btm_rank", -137}, Case{"btn_btm_setting", -50},
                          Case{"btn_btm_friend", -141}, Case{"btn_btm_casino", -49}}) {
        engine::ui::Widget* button = rowButton(c.name);
        ASSERT_NE(button, nullptr) << c.name;
        // Scrolls the button to x = 300, the middle of the 600-wide row: for a button at 450 the
        // container moves to -450 + 300 = -150, and 450 - 150 = 300.
        bar->getButtonRow()->getInnerContainer()->setPositionX(-button->getPositionX() + 300);
        // The button may have been hidden at its former place, so its visibility is worked out
        // again before the tap.
        bar->checkBtnVisible(button);
        tapWidget(button);
        EXPECT_EQ(topDialogType(), c.type) << c.name;
        view()->removeAllDialogs();
        step();
    }
    bar->scrollViewScrollToLeft();
    tapWidget(rowButton("btn_btm_mail"));
    ASSERT_NE(dynamic_cast<MainMailDialog*>(topDialog()), nullptr);
    EXPECT_EQ(dynamic_cast<MainMailDialog*>(topDialog())->getCurrentTab(), MailTabReport) << "the reports";
}

TEST_F(MainBottomBarTest, SwitchButtonGoesInnerOuterWorldAndRoundOnlyInTheCityScene) {
    // Another sub-scene runs: nothing.
    tapWidget(bar->getSwitchButton());

    // The recording scene has to be registered before the scene change below, which creates it by
    // type.
    SubSceneFactory::registerSubScene(SubSceneTypeCity,
                                      []() -> BaseSubScene* { return RecordingCityScene::create(); });
    auto* city = dynamic_cast<RecordingCityScene*>(gameScene()->forceReplaceScene(SubSceneTypeCity));
    ASSERT_NE(city, nullptr);
    step();
    MainBottomBar* cityBar = MainBottomBar::create();
    ASSERT_NE(cityBar, nullptr);
    // This bar lives in the city scene's own layer, and the taps from here on go to it instead of
    // the fixture's bar.
    city->getUILayer()->addWidget(cityBar);
    for (int mode : {0, 1, 2, 3}) {
        city->mode = mode;
        tapWidget(cityBar->getSwitchButton());
    }
    // Four taps give three loads: mode 1 leads to 2, 2 to 3, and 3 back round to 1, while mode 0
    // adds none.
    EXPECT_EQ(city->loads, (std::vector<int>{2, 3, 1})) << "mode 0 has no ground to leave";
    bus()->trigger(GoneToInnerCity);
    EXPECT_EQ(city->loads.back(), 1);
}

TEST_F(MainBottomBarTest, ForumButtonOpensTheForumPage) {
    // Stands in for the Java method, which takes nothing and returns nothing, hence the empty
    // value.
    JavaCallHelper::registerStatic(java::kSupportUtilClass, "openForum", "()V",
                                   [](const JavaCall&) { return JavaValue(); });
    // Emptied before the tap so that the count of one below belongs to this tap alone.
    JavaCallHelper::clearCallLog();
    bar->getButtonRow()->jumpToRight();
    tapWidget(rowButton("btn_btm_forums"));
    EXPECT_EQ(JavaCallHelper::callsTo("openForum").size(), 1u);
    EXPECT_EQ(topDialog(), nullptr);
}

} // namespace
} // namespace varnhelm::test
