/*
 * Runs one row of the merchant trade, in which a resource is bought or sold at a fixed unit price.
 * prepareShow sets type, mode, price and the largest count; after that the slider, the typed input
 * and the two end buttons each change m_count. Each of these then redraws the gold and the input
 * and calls the listener last, so the listener finds the new count in place.
 */
#include "View/Shop/TradeWithMerchantItem.h"

#include <algorithm>
#include <climits>
#include <string>

#include "Core/Dialog/ListenerCleanup.h"
#include "Core/Layout/MyGUIReader.h"
#include "Model/DataManager.h"
#include "Model/MemCity.h"
#include "Util/ResourceName.h"
#include "Util/TypedNumber.h"
#include "View/Shop/MarketCommon.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

namespace {

const char* const kOwner = "TradeWithMerchantItem";
constexpr int kAlignCentre = 1;
constexpr int kDigitsFilter = 2;
constexpr float kFontSize = 25.f;

// For an unknown type the result is null, and prepareShow then leaves the icon as it is.
const char* iconOf(ResourceType type) {
    switch (type) {
    case ResourceFood: return ResourceName::Image::RESOURCE_DLG_FOOD_ICON;
    case ResourceWood: return ResourceName::Image::RESOURCE_DLG_WOOD_ICON;
    case ResourceRock: return ResourceName::Image::RESOURCE_DLG_STONE_ICON;
    case ResourceIron: return ResourceName::Image::RESOURCE_DLG_IRON_ICON;
    default: return nullptr;
    }
}

// The row types count from 1 (food); the trade index from 0.
double cityAmount(ResourceType type) { return MarketCommon::cityAmountOf(static_cast<int>(type) - 1); }

} // namespace

// Gold for one unit: at 0.1 one gold pays for 10 food, at 0.25 for 4 iron. An unknown type costs
// 0, which prepareShow takes as nothing to trade.
float TradeWithMerchantItem::unitPrice(ResourceType type) {
    switch (type) {
    case ResourceFood: return 0.1f;
    case ResourceWood: return 0.1f;
    case ResourceRock: return 0.2f;
    case ResourceIron: return 0.25f;
    default: return 0.f;
    }
}

long long TradeWithMerchantItem::goldFor(long long count, float price) {
    const float gold = static_cast<float>(count) * price;
    const long long whole = MarketCommon::wholePart(gold);
    // Part gold is rounded up, whether the row buys or sells: 15 units at 0.1 are 1.5 gold and
    // give 2, while 20 units are exactly 2 and stay 2.
    return static_cast<float>(whole) < gold ? whole + 1 : whole;
}

bool TradeWithMerchantItem::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_icon = widgetAt<engine::ui::ImageView>(this, "imageview_resource_icon", kOwner);
    m_priceLabel = widgetAt<engine::ui::Text>(this, "text_price", kOwner);
    m_gold = widgetAt<engine::ui::Text>(this, "text_total_gold", kOwner);
    m_slider = widgetAt<engine::ui::Slider>(this, "imageview_slider_bg/slider_amount", kOwner);
    m_maxButton = widgetAt<engine::ui::Button>(this, "imageview_slider_bg/btn_max", kOwner);
    m_minButton = widgetAt<engine::ui::Button>(this, "imageview_slider_bg/btn_min", kOwner);
    m_minLabel = widgetAt<engine::ui::Text>(this, "imageview_slider_bg/text_min", kOwner);
    m_maxLabel = widgetAt<engine::ui::Text>(this, "imageview_slider_bg/text_max", kOwner);
    auto* holder = widgetAt<engine::ui::Layout>(this, "imageview_slider_bg/imageview_input_bg/pnl_ipt_size", kOwner);
    m_input = EditText::create();
    // The holder is needed only for placing the input, so it is checked here but not kept in a
    // field.
    if (!m_icon || !m_priceLabel || !m_gold || !m_slider || !m_maxButton || !m_minButton || !m_minLabel ||
        !m_maxLabel || !holder || !m_input)
        return false;
    m_input->setParentRect(holder);
    m_input->setAttr(kAlignCentre, kAlignCentre, false, kInputLength, kDigitsFilter, EditTextIMEOptionSend);
    m_input->setFontSize(kFontSize);
    m_input->setFontColor(engine::Color3B(255, 255, 255));
    m_input->addTextChangedEvent(this, &TradeWithMerchantItem::onTextFieldEvent);
    m_slider->addEventListenerSlider(this, &TradeWithMerchantItem::onSliderChanged);
    m_maxButton->addTouchEventListener(this, &TradeWithMerchantItem::onButtonClick);
    m_minButton->addTouchEventListener(this, &TradeWithMerchantItem::onButtonClick);
    return true;
}

void TradeWithMerchantItem::onExit() {
    Layout::onExit();
    ListenerCleanup::removeAllListenersOf(dynamic_cast<const void*>(this));
}

void TradeWithMerchantItem::prepareShow(ResourceType type, MarketTradeMode mode) {
    m_type = type;
    m_mode = mode;
    m_slider->setPercent(0);
    // Without a market the row keeps its earlier price, range and texts; type, mode and the
    // slider's zero are already set by then.
    if (!MarketCommon::hasMarket()) return;
    m_min = 0;
    m_price = unitPrice(type);
    if (const char* icon = iconOf(type)) m_icon->loadTexture(icon);
    const double limit = static_cast<double>(MarketCommon::marketLimit());
    m_max = 0;
    // Keeps a price of 0 out of the divisions below and leaves the maximum at 0.
    if (m_price > 0.f) {
        if (mode == MarketTradeBuy) {
            const MemCityResource* city = DataManager::getInstance()->getCityResource();
            const double gold = city ? city->gold : 0;
            // Buying is bounded by whole gold: with 50.7 gold and a limit of 1000, 50 can be
            // spent, which is 200 units at 0.25.
            const float spend = static_cast<float>(MarketCommon::wholePart(std::min(limit, gold)));
            // The float division matters. The float 0.1 is slightly above 0.1, so 50 / 0.1 in
            // double would fall just under 500 and be cut to 499; in float it rounds to 500.
            const float units = spend / m_price;
            m_max = MarketCommon::wholePart(units);
        } else {
            // The limit counts gold here too, so it is turned into units before it meets the
            // stock: 1000 gold at 0.25 are 4000 units, and a stock of 1500 then decides.
            const float byLimit = static_cast<float>(limit) / m_price;
            m_max = MarketCommon::wholePart(std::min(static_cast<double>(byLimit), cityAmount(type)));
        }
    }
    if (m_max < 0) m_max = 0;
    // Relies on the slider having been put to 0 above, so a freshly shown row starts with a count
    // of 0.
    m_count = calcCurCount();
    m_priceLabel->setText(MarketCommon::twoDecimals(m_price));
    m_minLabel->setText(std::to_string(m_min));
    m_maxLabel->setText(std::to_string(m_max));
    refreshView();
}

long long TradeWithMerchantItem::calcCurCount() const {
    // Part units are dropped: a maximum of 250 at 37 percent is 92.5 and gives 92. The share can
    // serve as the count itself because prepareShow sets m_min to 0.
    return MarketCommon::wholePart(static_cast<double>(m_max - m_min) / 100.0 * m_slider->getPercent());
}

// Does no range check; the callers here pass counts already held between m_min and m_max.
void TradeWithMerchantItem::setCount(long long count) { m_count = count; }

long long TradeWithMerchantItem::getGold() const { return goldFor(m_count, m_price); }

void TradeWithMerchantItem::refreshView() {
    m_gold->setText(std::to_string(getGold()));
    m_input->setText(std::to_string(m_count));
}

void TradeWithMerchantItem::fireResourceTradeCountChangeEvent() {
    // Both the object and its method must be set; otherwise the row still updates itself but tells
    // nobody.
    if (m_target && m_listener) (m_target->*m_listener)(this);
}

void TradeWithMerchantItem::onSliderChanged(engine::Ref*, engine::ui::SliderEventType) {
    setCount(calcCurCount());
    refreshView();
    fireResourceTradeCountChangeEvent();
}

void TradeWithMerchantItem::onTextFieldEvent(EditText* sender, EditTextEventType type) {
    if (type == EditTextEventEditStarted || !sender) return;
    // Typed counts go through the one reader and never pass the row's maximum.
    const int cap = static_cast<int>(std::min<long long>(m_max, INT_MAX));
    long long count = TypedNumber::read(sender->getStringValue(), cap);
    count = std::max(m_min, std::min(count, m_max));
    setCount(count);
    // A maximum of 0 would divide by zero, hence the test. The percent is cut to a whole number,
    // but the typed count is kept as it is: 1 of 3 puts the slider at 33 and the count stays 1.
    m_slider->setPercent(m_max > 0 ? static_cast<int>(MarketCommon::wholePart(static_cast<double>(count) /
                                                                               static_cast<double>(m_max) * 100.0))
                                   : 0);
    refreshView();
    fireResourceTradeCountChangeEvent();
}

void TradeWithMerchantItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_maxButton) {
        m_slider->setPercent(100);
        // Taken straight from m_max, not worked out from the percent, so rounding cannot cost a
        // unit.
        setCount(m_max);
    } else if (sender == m_minButton) {
        m_slider->setPercent(0);
        setCount(m_min);
    } else {
        return;
    }
    refreshView();
    fireResourceTradeCountChangeEvent();
}
