/*
 * Switches the market's three panels and keeps a count badge over the tabs. Tab positions and
 * panel kinds are numbered differently, so a tap passes through kindOfTab before switchToTab shows
 * the panel, and tabOfKind leads back to the button to select. Changes to the building close the
 * dialog or unlock its tabs, while a timer refreshes the badge from the building state.
 */
#include "View/Shop/MarketDialog.h"

#include <string>

#include "Core/Dialog/DialogRegistry.h"
#include "Model/DataManager.h"
#include "Model/MemBuildingState.h"
#include "View/Shop/MarketCommon.h"
#include "View/Shop/TradeWithMerchantPanel.h"
#include "View/Shop/TradeWithUserPanel.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {

constexpr float kBadgeX = 452.f;
constexpr float kBadgeY = 942.f;
constexpr float kBadgeLabelRise = 4.f;
constexpr float kBadgeFontSize = 16.f;

} // namespace

bool MarketDialog::init() {
    if (!BuildingFunctionDialog::init()) return false;
    General3TabGroup* tabs = General3TabGroup::create();
    if (!addTabBar(tabs)) return false;
    m_tabs = tabs;
    m_tabs->setText(MarketCommon::text("common_building_tab_info"), MarketCommon::text("market_tab_tradewithuser"),
                    MarketCommon::text("market_tab_tradewithmerchant"));

    m_badge = engine::ui::ImageView::create();
    m_badgeLabel = engine::ui::Text::create();
    if (!m_badge || !m_badgeLabel) return false;
    m_badge->loadTexture(MarketCommon::kBadgeBack);
    // One level above the tab bar, so the badge is drawn over the tabs.
    addChild(m_badge, m_tabs->getLocalZOrder() + 1);
    m_badgeLabel->setFontSize(kBadgeFontSize);
    m_badgeLabel->setColor(engine::Color3B(255, 255, 255));
    // Read after loadTexture, since the label is centred on the size the picture gives the badge.
    const engine::Size badgeSize = m_badge->getSize();
    m_badgeLabel->setPosition(engine::Point(badgeSize.width / 2, badgeSize.height / 2 + kBadgeLabelRise));
    m_badge->addChild(m_badgeLabel);
    m_badge->setPosition(engine::Point(kBadgeX, kBadgeY));
    // Hidden until a timer tick, every half second, finds a count above 0.
    m_badge->setVisible(false);
    schedule(schedule_selector(MarketDialog::updateUserTradeCount), kBadgeInterval);
    return true;
}

// Must stay the inverse of kindOfTab. The merchant is kind 1 but tab 2, the players' panel kind 2
// but tab 1, so the two numbers cannot stand in for each other.
int MarketDialog::tabOfKind(int kind) {
    switch (kind) {
    case kInfoPanel: return 0;
    case kMerchantPanel: return 2;
    case kUserPanel: return 1;
    default: return -1;
    }
}

int MarketDialog::kindOfTab(int tab) {
    switch (tab) {
    case 0: return kInfoPanel;
    case 1: return kUserPanel;
    case 2: return kMerchantPanel;
    default: return -1;
    }
}

void MarketDialog::switchToTab(int kind) {
    switch (kind) {
    case kInfoPanel: switchToInfoPanel(); break;
    case kMerchantPanel: switchToTabPanel<TradeWithMerchantPanel>(); break;
    case kUserPanel: switchToTabPanel<TradeWithUserPanel>(); break;
    // An unknown kind leaves before the tab selection, so panel and selected tab stay in step.
    default: return;
    }
    // Needed when code rather than a tap asks for the panel: the tab bar then has to follow.
    if (m_tabs) m_tabs->selectButton(tabOfKind(kind));
}

void MarketDialog::onTabSwitch(TabGroup* sender, int oldIndex, int newIndex) {
    const int kind = kindOfTab(newIndex);
    // Checked before the base class hears of the switch, so an unknown tab changes nothing at all.
    if (kind < 0) return;
    FeatureDialogBase::onTabSwitch(sender, oldIndex, newIndex);
    switchToTab(kind);
}

void MarketDialog::switchToNext() { FeatureDialogBase::switchToNext(); }

void MarketDialog::onDestroyTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args) {
    BuildingFunctionDialog::onDestroyTriggerEvent(event, count, args);
    const MemBuilding* changed = args.getPointer<MemBuilding>(1);
    // The event can concern another building of the city; one with a different id is ignored.
    if (!changed || changed->id != getBuildingId()) return;
    if (changed->level == 0) {
        // The comparison relies on the order of the show states: a dialog that is already hiding,
        // or past that, is not hidden a second time.
        if (getDialogShowState() < DialogShowHiding) hideDialog();
    } else if (changed->level > 0) {
        unlockTab();
    }
}

void MarketDialog::updateUserTradeCount(float) {
    if (!m_badge || !m_badgeLabel) return;
    const MemBuildingState* state = DataManager::getInstance()->getBuildingStateInfo();
    // Without a building state the count is 0, which hides a badge left from an earlier tick.
    const int count = state ? state->market.myCount : 0;
    if (count > 0) {
        m_badgeLabel->setText(std::to_string(count));
        m_badge->setVisible(true);
    } else {
        m_badge->setVisible(false);
    }
}

VH_REGISTER_DIALOG(MarketDialog, MarketDialog::kDialogType)
