/*
 * Shows one trade as a list row and counts it down. prepareShow copies the trade and sets the
 * texts, colours and buttons, then update, run by the scheduler and once by prepareShow itself,
 * redraws the remaining time and the bar while the trade is running. When the time is up, update
 * triggers SellEnded on the logic message controller. The boost button passes the trade on to
 * another dialog, and the cancel button sends a request.
 */
#include "View/Shop/CityTradeItem.h"

#include <algorithm>

#include "Base/BundleData.h"
#include "Core/Dialog/ListenerCleanup.h"
#include "Core/GameController.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/ViewController.h"
#include "Net/AppMessage.h"
#include "Protocol/MarketMessages.h"
#include "Util/StringUtil.h"
#include "Util/TimeUtil.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Shop/MarketCommon.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/ScreenRequests.h"
#include "View/Widget/WidgetLookup.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

namespace {

const char* const kOwner = "CityTradeItem";
constexpr int kStateWaiting = 0;
constexpr int kStateRunning = 1;

} // namespace

bool CityTradeItem::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_amount = widgetAt<engine::ui::Text>(this, "lbl_amount", kOwner);
    m_price = widgetAt<engine::ui::Text>(this, "lbl_price", kOwner);
    m_time = widgetAt<engine::ui::Text>(this, "lbl_time", kOwner);
    m_bar = widgetAt<engine::ui::LoadingBar>(this, "img_bar_back/bar_time", kOwner);
    m_barTime = widgetAt<engine::ui::Text>(this, "img_bar_back/lbl_time", kOwner);
    m_boost = widgetAt<engine::ui::Button>(this, "btn_boost", kOwner);
    m_cancel = widgetAt<engine::ui::Button>(this, "btn_cancel", kOwner);
    m_icon = widgetAt<engine::ui::ImageView>(this, "img_icon", kOwner);
    m_state = widgetAt<engine::ui::Text>(this, "lbl_state", kOwner);
    m_unionIcon = widgetAt<engine::ui::ImageView>(this, "img_union_icon", kOwner);
    m_buying = WidgetLookup::childAt(this, "pnl_buying", kOwner);
    if (!m_amount || !m_price || !m_time || !m_bar || !m_barTime || !m_boost || !m_cancel || !m_icon || !m_state ||
        !m_unionIcon || !m_buying)
        return false;
    // -1 matches neither state constant, so the update scheduled below does nothing until
    // prepareShow brings a real trade.
    m_trade.state = -1;
    m_buying->setVisible(false);
    m_boost->addTouchEventListener(this, &CityTradeItem::onButtonClick);
    m_cancel->addTouchEventListener(this, &CityTradeItem::onButtonClick);
    schedule(schedule_selector(CityTradeItem::update), kUpdateInterval);
    return true;
}

void CityTradeItem::onExit() {
    Layout::onExit();
    // The cast to const void* yields the address of the complete object, so the key does not
    // depend on which base class the pointer is seen through.
    ListenerCleanup::removeAllListenersOf(dynamic_cast<const void*>(this));
}

void CityTradeItem::prepareShow(const MemTrade& trade) {
    // Only a different id clears the mark. Showing the same trade again, as a list refresh may do,
    // must not report its end a second time.
    if (trade.id != m_trade.id) m_endReported = false;
    m_trade = trade;
    m_time->setText(TimeUtil::formatTimeSecondsToDataTime(trade.starttime));
    if (const char* icon = MarketCommon::tradeIcon(trade.restype)) m_icon->loadTexture(icon);
    else engine::log("%s: trade %d has the unknown resource %d", kOwner, trade.id, trade.restype);
    m_amount->setText(StringUtil::formatIntWithComma(MarketCommon::wholePart(trade.count)));
    m_price->setText(MarketCommon::twoDecimals(trade.price));
    const bool running = trade.state == kStateRunning;
    // A running trade can be boosted and any other can be cancelled, so exactly one of the two
    // buttons is active.
    BuildingDialogUtil::setActive(m_boost, running);
    BuildingDialogUtil::setActive(m_cancel, !running);
    // A trade that is not running shows its time limit here. The waiting branch below replaces it
    // with dashes for the city's own offers.
    if (!running) m_barTime->setText(TimeUtil::getDurationFullStringSeconds(trade.limittime));
    m_buying->setVisible(false);
    // The city is compared before the state: a trade of another city is shown as a purchase
    // whatever its state is.
    if (trade.cid != MarketCommon::currentCityId()) {
        m_state->setText(MarketCommon::text("market_user_process_txt_buying"));
        m_state->setColor(engine::Color3B(255, 0, 0));
        m_buying->setVisible(true);
    } else if (trade.state != kStateWaiting) {
        m_state->setText(MarketCommon::text("market_user_process_txt_selling"));
        m_state->setColor(engine::Color3B(0, 129, 6));
    } else {
        m_state->setText(MarketCommon::text("market_user_process_txt_waiting"));
        m_state->setColor(engine::Color3B(0, 129, 6));
        m_barTime->setText("--");
        m_time->setText(TimeUtil::formatTimeSecondsToDataTime(trade.generateTime));
        m_bar->setPercent(0);
    }
    m_unionIcon->setVisible(trade.unionOnly != 0);
    // Draws the count-down at once, since the next scheduled call may be a full interval away.
    update(0);
}

void CityTradeItem::update(float) {
    if (m_trade.state != kStateRunning) return;
    const double now = GameController::getInstance()->getCurrentTimeSeconds();
    // With an end time of 1000 and a clock of 990, the 2 seconds of grace give 12 remaining. The
    // end is reported from 1002 on, when this reaches 0.
    const long long remaining = MarketCommon::wholePart(static_cast<double>(m_trade.endtime) - now + kGraceSeconds);
    if (remaining <= 0) {
        // Each trade's end is reported once; the page reloads the list from it.
        if (m_endReported && m_endReportedId == m_trade.id) return;
        m_endReported = true;
        m_endReportedId = m_trade.id;
        GameController::getInstance()->getLogicMessageController()->trigger(SellEnded, {m_trade.id});
        return;
    }
    m_barTime->setText(TimeUtil::getDurationFullStringSeconds(remaining));
    // The span uses the original end, so a trade whose end was brought forward moves its bar ahead
    // instead of rescaling it. For a start of 900 and an original end of 1000 the span is 100, and
    // 12 seconds remaining give 88 percent.
    const double span = static_cast<double>(m_trade.originalEndtime) - m_trade.starttime;
    // A span of 0 or less from the server shows a full bar.
    const double percent = span > 0 ? 100.0 - static_cast<double>(remaining) / span * 100.0 : 100.0;
    // The grace can make the percentage negative right after the start: 102 seconds remaining of a
    // span of 100 give -2, which is raised to 1.
    m_bar->setPercent(static_cast<int>(MarketCommon::wholePart(std::max(1.0, std::min(100.0, percent)))));
}

void CityTradeItem::boostTrade() {
    Json::Value encoded;
    // The whole record travels as JSON inside the bundle, so the dialog gets its own data and no
    // pointer into this row.
    Field::detail::encodeRecord(m_trade, encoded);
    BundleData args;
    args.addValue(DialogTypes::kMarketAccelerateTradeKey, encoded);
    ViewController::getInstance()->openDialog(DialogTypes::kMarketAccelerate, args);
}

void CityTradeItem::cancelTrade() {
    ScreenRequests::ask(this,
                        std::make_shared<Protocol::Market::CancelSellRequest>(MarketCommon::currentCityId(), m_trade.id),
                        &CityTradeItem::onResponse);
}

// The reply changes nothing in the row. What it shows changes through prepareShow only.
void CityTradeItem::onResponse(bool, std::shared_ptr<AppMessage>) {}

void CityTradeItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_boost) boostTrade();
    else if (sender == m_cancel) cancelTrade();
}
