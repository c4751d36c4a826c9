/*
 * Hosts one page at a time and swaps it in switchToPage, which the three buttons, prepareShow and
 * the two trade events all go through. m_page is the page in front; its type decides the slide
 * direction and whether a switch is needed at all. A timer renews the resource labels and, while
 * the sell page is in front, shows what the city would have left after the offer.
 */
#include "View/Shop/TradeWithUserPanel.h"

#include "Core/GameController.h"
#include "Model/DataManager.h"
#include "Model/MemBuilding.h"
#include "Util/CheckedFormat.h"
#include "Util/StringUtil.h"
#include "View/Shop/TradeUserBuyPage.h"
#include "View/Shop/TradeUserProcessingPage.h"
#include "View/Shop/TradeUserSellPage.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

namespace {

const char* const kOwner = "TradeWithUserPanel";
constexpr float kBackHeight = 1060.f;

} // namespace

bool TradeWithUserPanel::init() {
    if (!BuildingTabPanel::init()) return false;
    engine::ui::Widget* root = addBackAndLayout(kLayoutFile, kBackHeight);
    if (!root) return false;
    m_buttons[TradeUserPageProcessing] = widgetAt<engine::ui::Button>(root, "btn_processing", kOwner);
    m_buttons[TradeUserPageBuy] = widgetAt<engine::ui::Button>(root, "btn_buy", kOwner);
    m_buttons[TradeUserPageSell] = widgetAt<engine::ui::Button>(root, "btn_sell", kOwner);
    m_queue = widgetAt<engine::ui::Text>(root, "img_des_back/lbl_max_limit", kOwner);
    const bool labels = m_resources.find(root, kOwner);
    // The page type doubles as the index into m_buttons, so the three types must stay 0, 1 and 2.
    // switchToPage uses the buttons untested, hence the failure here if one is missing.
    if (!m_buttons[0] || !m_buttons[1] || !m_buttons[2] || !m_queue || !labels) return false;
    for (engine::ui::Button* button : m_buttons) button->addTouchEventListener(this, &TradeWithUserPanel::onButtonClick);
    update(0);
    schedule(schedule_selector(TradeWithUserPanel::update), kUpdateInterval);
    return true;
}

void TradeWithUserPanel::onEnter() {
    BuildingTabPanel::onEnter();
    LogicMessageController* bus = GameController::getInstance()->getLogicMessageController();
    bus->regTrigger(BoughtFromPlayer, this, &TradeWithUserPanel::onTriggerEvent);
    bus->regTrigger(SoldToPlayer, this, &TradeWithUserPanel::onTriggerEvent);
}

void TradeWithUserPanel::prepareShow(int buildingId) {
    // Stored before the page is made, because setQueueNumber looks the building up by this id.
    m_buildingId = buildingId;
    switchToPage(TradeUserPageProcessing);
}

engine::ui::Button* TradeWithUserPanel::getPageButton(TradeUserPageType type) const {
    const int index = static_cast<int>(type);
    return index >= 0 && index < 3 ? m_buttons[index] : nullptr;
}

TradeUserPageBase* TradeWithUserPanel::createPage(TradeUserPageType type) {
    switch (type) {
    case TradeUserPageProcessing: return TradeUserProcessingPage::create();
    case TradeUserPageBuy: return TradeUserBuyPage::create();
    case TradeUserPageSell: return TradeUserSellPage::create();
    }
    return nullptr;
}

// Both pages slide the same way, chosen by comparing types: from type 2 to type 0 the old and the
// new one move right, from 0 to 1 both move left. The first page counts as coming from the left.
// The old page's type must be read before m_page is replaced, and its removal is left to onHide.
// If no page can be created, the current one stays.
void TradeWithUserPanel::switchToPage(TradeUserPageType type) {
    if (m_page && m_page->getPageType() == type) return;
    TradeUserPageBase* page = createPage(type);
    if (!page) return;
    const bool fromLeft = !m_page || type < m_page->getPageType();
    if (m_page) m_page->onHide(fromLeft ? TradeUserPageToRight : TradeUserPageToLeft);
    addChild(page, kPageZOrder);
    page->onShow(fromLeft ? TradeUserPageToRight : TradeUserPageToLeft);
    m_page = page;
    for (int i = 0; i < 3; ++i)
        m_buttons[i]->loadTextureNormal(i == static_cast<int>(type) ? MarketCommon::kTabThreeOn : MarketCommon::kTabThree);
}

// The building's level serves as the capacity: 2 trades at level 5 give "2/5". An unknown building
// gives a capacity of 0.
void TradeWithUserPanel::setQueueNumber(int count) {
    const MemBuilding* building = DataManager::getInstance()->getBuilding(m_buildingId);
    m_queue->setText(formatChecked("%d/%d", {count, building ? building->level : 0}));
}

void TradeWithUserPanel::update(float) {
    m_resources.show();
    auto* sell = dynamic_cast<TradeUserSellPage*>(m_page);
    if (!sell || sell->getSellCount() < 1) return;
    const int index = sell->getResourceType();
    if (index < 0 || index >= MarketCommon::kTradeResourceCount) return;
    // The label array has one entry ahead of the tradable resources, so resource 0 uses label 1.
    // This runs after m_resources.show(), which would otherwise overwrite the reduced amount: 5000
    // in the city with 1200 on offer leaves 3800, in red.
    engine::ui::Text* label = m_resources.labels[index + 1];
    if (!label) return;
    const long long left = MarketCommon::wholePart(MarketCommon::cityAmountOf(index)) - sell->getSellCount();
    label->setText(StringUtil::intToFormatString(left, 1));
    label->setColor(engine::Color3B(255, 0, 0));
}

void TradeWithUserPanel::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    for (int i = 0; i < 3; ++i)
        if (sender == m_buttons[i]) return switchToPage(static_cast<TradeUserPageType>(i));
}

void TradeWithUserPanel::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs&) {
    // If the processing page is already in front, switchToPage returns at once and the page isn't
    // rebuilt.
    if (event == BoughtFromPlayer || event == SoldToPlayer) switchToPage(TradeUserPageProcessing);
}
