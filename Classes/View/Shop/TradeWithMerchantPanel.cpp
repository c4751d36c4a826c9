/*
 * Keeps one list row for each entry of kRowTypes and turns the amounts set in them into a single
 * buy or sell request. After init has found the widgets, prepareShow enters switchToMode, which
 * prepares the rows, total and captions for buying or selling. A change in a row comes back
 * through onResourceCountChange, which renews the total and the m_overLimit flag the trade button
 * consults. m_mode picks the request in sendTrade, and a good answer leads back to switchToMode.
 */
#include "View/Shop/TradeWithMerchantPanel.h"

#include <algorithm>
#include <climits>
#include <string>

#include "Base/LocalStoreManager.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Model/MemBuilding.h"
#include "Net/AppMessage.h"
#include "Protocol/MarketMessages.h"
#include "Util/ResourceName.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/ScreenRequests.h"
#include "View/Widget/WidgetLookup.h"
#include "actions/ActionComposite.h"
#include "actions/ActionEase.h"
#include "actions/ActionInterval.h"
#include "ui/Button.h"
#include "ui/ListView.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

namespace {

const char* const kOwner = "TradeWithMerchantPanel";
constexpr float kBackHeight = 1060.f;
constexpr float kBlackBackHeight = 690.f;
constexpr float kFadeDelay = 0.2f;
constexpr float kFadeDuration = 0.5f;
constexpr int kToastFail = 2;
// The order is also that of the four counts in both requests, so sendTrade depends on it: index 0
// is food, index 3 is iron. Gold has no row because it is what the others are traded against.
const ResourceType kRowTypes[] = {ResourceFood, ResourceWood, ResourceRock, ResourceIron};

// Clamps a 64-bit amount to the int handed to the requests, so the cast can't change its value:
// 3000000000 becomes 2147483647 and -5 becomes 0.
int countAsInt(long long count) { return static_cast<int>(std::max<long long>(0, std::min<long long>(count, INT_MAX))); }

} // namespace

bool TradeWithMerchantPanel::init() {
    if (!BuildingTabPanel::init()) return false;
    engine::ui::Widget* root = MyGUIReader::shareReader()->widgetFromJsonFile(kLayoutFile);
    if (!root) return false;
    addChild(root);
    m_buyTab = widgetAt<engine::ui::Button>(root, "btn_buy_from_merchant", kOwner);
    m_sellTab = widgetAt<engine::ui::Button>(root, "btn_sell_to_merchant", kOwner);
    m_trade = widgetAt<engine::ui::Button>(root, "btn_trade", kOwner);
    m_tradeTitle = widgetAt<engine::ui::Text>(root, "btn_trade/lbl_btn_title", kOwner);
    m_list = widgetAt<engine::ui::ListView>(root, "listview_resource_items", kOwner);
    m_total = widgetAt<engine::ui::Text>(root, "text_total_gold", kOwner);
    m_limit = widgetAt<engine::ui::Text>(root, "img_des_back/lbl_max_limit", kOwner);
    engine::ui::Widget* back = WidgetLookup::childAt(root, "pnl_back", kOwner);
    const bool labels = m_resources.find(root, kOwner);
    // Later methods use these pointers without testing them, so one missing widget fails init
    // here. The two backgrounds below are optional and simply left out if they can't be made.
    if (!m_buyTab || !m_sellTab || !m_trade || !m_tradeTitle || !m_list || !m_total || !m_limit || !back || !labels)
        return false;
    if (auto* common = CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK, kBackHeight))
        back->addChild(common, -1);
    if (auto* black =
            CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK_BLACK, kBlackBackHeight))
        back->addChild(black, -1);
    for (engine::ui::Button* button : {m_buyTab, m_sellTab, m_trade})
        button->addTouchEventListener(this, &TradeWithMerchantPanel::onButtonClick);
    m_overLimit = false;
    // Called once by hand so that the resource labels don't wait for the first scheduled tick.
    update(0);
    schedule(schedule_selector(TradeWithMerchantPanel::update), kUpdateInterval);
    return true;
}

void TradeWithMerchantPanel::prepareShow(int buildingId) {
    m_buildingId = buildingId;
    const MemBuilding* building = DataManager::getInstance()->getBuilding(buildingId);
    // An unknown building counts as level 0, which makes the label read 0. The label is computed
    // from this building while onResourceCountChange compares with MarketCommon::marketLimit(), so
    // a new limit rule has to reach both.
    const long long level = building ? building->level : 0;
    m_limit->setText(std::to_string(level * MarketCommon::kLimitPerLevel));
    switchToMode(MarketTradeBuy);
}

void TradeWithMerchantPanel::switchToMode(MarketTradeMode mode) {
    m_mode = mode;
    m_overLimit = false;
    initTradeListView();
    // Set after the rows are prepared, so the tab opens with a white 0 whatever stood there
    // before.
    m_total->setText("0");
    m_total->setColor(engine::Color3B(255, 255, 255));
    const bool buying = mode == MarketTradeBuy;
    m_buyTab->loadTextureNormal(buying ? MarketCommon::kTabTwoOn : MarketCommon::kTabTwo);
    m_sellTab->loadTextureNormal(buying ? MarketCommon::kTabTwo : MarketCommon::kTabTwoOn);
    m_tradeTitle->setText(MarketCommon::text(buying ? "market_merchant_tab_btn_buy" : "market_merchant_tab_btn_sell"));
    // The list starts invisible and any earlier fade is stopped, so quick tab changes don't leave
    // two fades working on the same opacity. The new one waits 0.2 s and runs for 0.5 s, so the
    // rows are fully visible after 0.7 s.
    m_list->setOpacity(0);
    m_list->stopAllActions();
    m_list->runAction(engine::Sequence::create(
        engine::DelayTime::create(kFadeDelay),
        engine::EaseExponentialOut::create(engine::FadeIn::create(kFadeDuration)), nullptr));
}

void TradeWithMerchantPanel::initTradeListView() {
    for (ResourceType type : kRowTypes) {
        TradeWithMerchantItem* row = getTradeWithMerchantItemByResourceType(type);
        if (!row) {
            row = TradeWithMerchantItem::create();
            if (!row) continue;
            // A fresh row reports ResourceFood by default, so it has to be prepared in this same
            // turn; left as it is, it could answer a search for food. Later calls find the row by
            // its type and reuse it.
            m_list->pushBackCustomItem(row);
        }
        row->prepareShow(type, m_mode);
        row->addResourceTradeCountChangedEventListener(this, &TradeWithMerchantPanel::onResourceCountChange);
    }
}

TradeWithMerchantItem* TradeWithMerchantPanel::getTradeWithMerchantItemByResourceType(ResourceType type) const {
    if (!m_list) return nullptr;
    for (engine::ui::Widget* item : m_list->getItems()) {
        auto* row = dynamic_cast<TradeWithMerchantItem*>(item);
        if (row && row->getResourceType() == type) return row;
    }
    return nullptr;
}

// Adds up every row again instead of applying a difference, so the sender isn't needed and a
// repeated event can't make the total drift.
void TradeWithMerchantPanel::onResourceCountChange(TradeWithMerchantItem*) {
    long long total = 0;
    for (ResourceType type : kRowTypes)
        if (const TradeWithMerchantItem* row = getTradeWithMerchantItemByResourceType(type)) total += row->getGold();
    // With no market the label, its colour and m_overLimit all keep their previous state.
    if (!MarketCommon::hasMarket()) return;
    m_total->setText(std::to_string(total));
    // A total equal to the limit still passes: with a limit of 5000, 5000 stays white, while 5001
    // turns red and blocks the trade button.
    m_overLimit = total > MarketCommon::marketLimit();
    m_total->setColor(m_overLimit ? engine::Color3B(255, 0, 0) : engine::Color3B(255, 255, 255));
}

// A resource without a row is sent as 0, so the request has all four counts in any case.
void TradeWithMerchantPanel::sendTrade() {
    int counts[4] = {};
    for (int i = 0; i < 4; ++i)
        if (const TradeWithMerchantItem* row = getTradeWithMerchantItemByResourceType(kRowTypes[i]))
            counts[i] = countAsInt(row->getCount());
    const int city = MarketCommon::currentCityId();
    namespace Market = Protocol::Market;
    std::shared_ptr<AppMessage> request;
    if (m_mode == MarketTradeBuy)
        request = std::make_shared<Market::BuyFromMerchantRequest>(city, counts[0], counts[1], counts[2], counts[3]);
    else
        request = std::make_shared<Market::SellToMerchantRequest>(city, counts[0], counts[1], counts[2], counts[3]);
    ScreenRequests::ask(this, request, &TradeWithMerchantPanel::onResponse);
}

void TradeWithMerchantPanel::doBuyFromMerchant() {
    m_mode = MarketTradeBuy;
    sendTrade();
}

void TradeWithMerchantPanel::doSellToMerchant() {
    m_mode = MarketTradeSell;
    sendTrade();
}

void TradeWithMerchantPanel::showWarningDialog() {
    CommonWarningDialog* warning = CommonWarningDialog::create();
    if (!warning) return;
    warning->prepareShow(MarketCommon::text("market_warning_first_trade_with_merchant_title"),
                         MarketCommon::text("market_warning_first_trade_with_merchant"), false, true);
    ViewController::getInstance()->showDialog(warning);
    warning->setEventCallFunc(this, &TradeWithMerchantPanel::onWarningEvent);
}

// Any event but the confirmation stores nothing, so the next press of the trade button asks again.
// The trade follows m_mode as it stands when the player confirms.
void TradeWithMerchantPanel::onWarningEvent(engine::Ref*, WarningDialogEventType event) {
    if (event != WarningDialogEventConfirm) return;
    if (m_mode == MarketTradeBuy) doBuyFromMerchant();
    else doSellToMerchant();
    LocalStoreManager::getInstance()->setBoolean(StoreKey::IS_TRADE_WITH_MERCHANT, true);
}

void TradeWithMerchantPanel::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_buyTab) {
        // Pressing the tab already shown does nothing, which keeps the amounts chosen so far.
        if (m_mode == MarketTradeSell) switchToMode(MarketTradeBuy);
    } else if (sender == m_sellTab) {
        if (m_mode == MarketTradeBuy) switchToMode(MarketTradeSell);
    } else if (sender == m_trade) {
        // The limit is tested first, so a trade that is too large ends in a toast and reaches
        // neither the warning nor a request.
        if (m_overLimit) {
            MarketCommon::toast(kToastFail, MarketCommon::outOfLimitText());
        } else if (LocalStoreManager::getInstance()->getBoolean(StoreKey::IS_TRADE_WITH_MERCHANT, false)) {
            if (m_mode == MarketTradeBuy) doBuyFromMerchant();
            else doSellToMerchant();
        } else {
            showWarningDialog();
        }
    }
}

// An error leaves the rows alone, so the chosen amounts stay. m_mode is read on arrival: if the
// player changed tabs meanwhile, the tab now shown is the one reset.
void TradeWithMerchantPanel::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError || !message) return;
    namespace Market = Protocol::Market;
    if (dynamic_cast<Market::BuyFromMerchantResponse*>(message.get()) ||
        dynamic_cast<Market::SellToMerchantResponse*>(message.get()))
        switchToMode(m_mode);
}

void TradeWithMerchantPanel::update(float) { m_resources.show(); }
