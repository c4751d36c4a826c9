// The market dialog: its tabs by level, the shown tab kept, the tabs unlocked when the market's
// construction ends, and the badge of the market count.

#include <gtest/gtest.h>

#include "Core/Dialog/WarningDialogManager.h"
#include "Core/GameController.h"
#include "Model/DataManager.h"
#include "Model/MemBuilding.h"
#include "Shop/MarketFixture.h"
#include "View/Dialog/BuildingInfoPanel.h"
#include "View/Shop/MarketDialog.h"
#include "View/Shop/TradeWithMerchantPanel.h"
#include "View/Shop/TradeWithUserPanel.h"
#include "common/ReplyFeeder.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Market dialog tests share two helpers: one condenses the lock state of the tabs into a string,
// the other reports a finished building to the open dialog.
class MarketDialogs : public MarketFixture {
protected:
    // Reads tabs 1 (players) and 2 (merchant) in order, "x" for locked and "o" for open, so "xo"
    // would mean only the merchant is open. Tab 0, the info tab, is left out.
    static std::string locks(MarketDialog* dialog) {
        std::string out;
        for (int i = 1; i < 3; ++i) out += TabGroup::isTabLocked(dialog->getTabs()->getButtonAt(i)) ? "x" : "o";
        return out;
    }
    // Only raises the event; the record must already carry its new level. The two frames let the
    // dialog react before the test looks at it.
    void buildingChanged(int state, MemBuilding* record) {
        controller()->getLogicMessageController()->trigger(BuildingWorkFinished, {state, record});
        step(2);
    }
};

TEST_F(MarketDialogs, TheShownTabAgainCreatesAndSendsNothing) {
    setMarketLevel(3);
    MarketDialog* dialog = openMarket();
    ASSERT_NE(dialog, nullptr);
    struct Case {
        int kind;
        int tab;
    };
    for (const Case& c : {Case{MarketDialog::kUserPanel, 1}, Case{MarketDialog::kMerchantPanel, 2},
                          Case{MarketDialog::kInfoPanel, 0}}) {
        SCOPED_TRACE(c.kind);
        dialog->switchToTab(c.kind);
        slide();
        BuildingTabPanel* shown = dialog->getCurrentTabPanel();
        EXPECT_EQ(dialog->getTabs()->getSelectedIndex(), c.tab);
        // Drops the requests of the first switch, so the check below sees only what the repeated
        // switch sends.
        sent->take();
        dialog->switchToTab(c.kind);
        // The same tab is asked for both ways, by panel kind and through the tab group's callback,
        // with the old and new index equal.
        dialog->onTabSwitch(dialog->getTabs(), c.tab, c.tab);
        slide();
        // Compares pointers: a panel rebuilt with the same content would fail here.
        EXPECT_EQ(dialog->getCurrentTabPanel(), shown);
        EXPECT_TRUE(sent->take().empty());
    }
    // The tabs map to their panels.
    dialog->onTabSwitch(dialog->getTabs(), 0, 2);
    // The last argument is the tab switched to: 2 gives the merchant, 1 the players.
    EXPECT_NE(dynamic_cast<TradeWithMerchantPanel*>(dialog->getCurrentTabPanel()), nullptr);
    dialog->onTabSwitch(dialog->getTabs(), 2, 1);
    EXPECT_NE(dynamic_cast<TradeWithUserPanel*>(dialog->getCurrentTabPanel()), nullptr);
    // Index 7 belongs to none of the three tabs, so the players' panel from the switch before
    // stays.
    dialog->onTabSwitch(dialog->getTabs(), 1, 7);
    EXPECT_NE(dynamic_cast<TradeWithUserPanel*>(dialog->getCurrentTabPanel()), nullptr);
}

TEST_F(MarketDialogs, ALevel10MarketOpensOnTheTradeWithPlayers) {
    setMarketLevel(10);
    MarketDialog* dialog = openMarket();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getTabs()->getSelectedIndex(), 1);
    auto* panel = dynamic_cast<TradeWithUserPanel*>(dialog->getCurrentTabPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getBuildingId(), kMarketId);
    EXPECT_FALSE(dialog->isWithInfo());
    slide();
    // Exactly one request for the whole opening, slide included; a second load of the page would
    // make it two.
    EXPECT_EQ(sentOf("Market.doGetCityTrade").size(), 1u);
}

TEST_F(MarketDialogs, ALevel0MarketUnlocksWhenItsConstructionEnds) {
    setMarketLevel(0);
    MarketDialog* dialog = openMarket();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(locks(dialog), "xx");
    MemBuilding* other = building(12);
    ASSERT_NE(other, nullptr);
    // Another building reaches level 1 first. The dialog has to compare the record with its own
    // building, or this event would unlock the tabs too.
    other->level = 1;
    buildingChanged(1, other);
    EXPECT_EQ(locks(dialog), "xx");
    EXPECT_EQ(dialog->getDialogShowState(), DialogShowShown);
    building(kMarketId)->level = 1;
    buildingChanged(1, building(kMarketId));
    EXPECT_EQ(locks(dialog), "oo");
    EXPECT_EQ(dialog->getDialogShowState(), DialogShowShown);
    // Back to level 0 (pulled down): the dialog closes.
    building(kMarketId)->level = 0;
    buildingChanged(1, building(kMarketId));
    // Two frames may not finish the closing, so hiding or a later state passes. This relies on the
    // order of the show states.
    EXPECT_GE(dialog->getDialogShowState(), DialogShowHiding);
}

TEST_F(MarketDialogs, TheBadgeShowsAMarketCountAboveZero) {
    addPicture("TarnholtUI/common_ui/common_badge_back.png", 40, 30);
    setMarketLevel(3);
    MarketDialog* dialog = openMarket();
    ASSERT_NE(dialog, nullptr);
    stepFor(0.6);
    EXPECT_FALSE(dialog->getBadge()->isVisible()) << "no building state yet";
    struct Case {
        const char* members;
        bool shown;
        const char* text;
    };
    // The 0 sits between two shown counts, so the badge has to hide and come back. 99 and 150 show
    // that the number is written in full, with no cap.
    for (const Case& c : {Case{R"({"market":{"myCount":12}})", true, "12"}, Case{R"({"market":{"myCount":0}})", false, ""},
                          Case{R"({"market":{"myCount":99}})", true, "99"},
                          Case{R"({"market":{"myCount":150}})", true, "150"}}) {
        SCOPED_TRACE(c.members);
        reply("Building", "getBuildingState", c.members);
        stepFor(0.6);
        EXPECT_EQ(dialog->getBadge()->isVisible(), c.shown);
        if (c.shown) {
            EXPECT_EQ(dialog->getBadgeLabel()->getStringValue(), c.text);
        }
    }
    EXPECT_EQ(dialog->getBadge()->getTextureFile(), "TarnholtUI/common_ui/common_badge_back.png");
}

TEST_F(MarketDialogs, ClosingLeavesNoListenerBehind) {
    setMarketLevel(10);
    setCityResources(250000, 0, 0, 0, 0);
    LogicMessageController* events = controller()->getLogicMessageController();
    // Both baselines are taken before the dialog exists, so the counts at the end must match them
    // exactly, not merely be small.
    const std::size_t delegates = events->getDelegateCount();
    const std::size_t listeners = listenerCount();
    MarketDialog* dialog = openMarket();
    ASSERT_NE(dialog, nullptr);
    auto* players = dynamic_cast<TradeWithUserPanel*>(dialog->getCurrentTabPanel());
    ASSERT_NE(players, nullptr);
    // Every page in turn, each with its request on its way.
    for (TradeUserPageType type : {TradeUserPageBuy, TradeUserPageSell, TradeUserPageProcessing, TradeUserPageSell}) {
        // The sell page comes twice, so a page already left is also built again. Each slide has to
        // finish before the children are counted, as two pages are present while one replaces the
        // other.
        players->switchToPage(type);
        slide();
        EXPECT_EQ(players->getCurrentPage()->getPageType(), type);
        EXPECT_EQ(players->getChildrenCount(), 3u) << "back, layout and the page: the page that left is gone";
    }
    dialog->switchToTab(MarketDialog::kMerchantPanel);
    auto* merchant = dynamic_cast<TradeWithMerchantPanel*>(dialog->getCurrentTabPanel());
    ASSERT_NE(merchant, nullptr);
    // No merchant trade has been confirmed yet, so the button brings up the first-trade question.
    // It stays unanswered, and closing the dialogs must release its holder as well.
    merchant->onButtonClick(merchant->getTradeButton(), engine::ui::TouchEventType::ENDED);
    step(2);
    EXPECT_EQ(WarningDialogManager::getInstance()->getHolderCount(), 1u);
    view()->removeAllDialogs();
    step(2);
    EXPECT_EQ(WarningDialogManager::getInstance()->getHolderCount(), 0u);
    EXPECT_EQ(events->getDelegateCount(), delegates);
    EXPECT_EQ(listenerCount(), listeners);
}

} // namespace
} // namespace varnhelm::test
