/*
 * Lets the player offer one resource of the current city for sale and keeps inputs, sliders and
 * total in step. prepareShow asks for the price ranges; the reply goes into m_sellData, from which
 * setResType takes the price and its limits. A slider, button or typed text then changes m_count,
 * m_price or m_hours, and updateView writes the widgets from these fields. sellToUser sends the
 * same fields and switches the sell button off until a reply or a timeout arrives.
 */
#include "View/Shop/TradeUserSellPage.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

#include "Core/GameController.h"
#include "Model/DataManager.h"
#include "Model/MemUser.h"
#include "Net/AppMessage.h"
#include "Protocol/MarketMessages.h"
#include "Util/LocalizationManager.h"
#include "Util/StringUtil.h"
#include "Util/TypedNumber.h"
#include "View/Shop/MarketCommon.h"
#include "View/Widget/ScreenRequests.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/Layout.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

namespace {

const char* const kOwner = "TradeUserSellPage";
constexpr float kBackHeight = 600.f;
constexpr int kAlignCentre = 1;
constexpr int kDigitsFilter = 2;
constexpr int kDecimalFilter = 1;
constexpr int kInputLength = 9;
constexpr float kFontSize = 25.f;
constexpr float kTimeLimitGap = 10.f;
const char* const kBoxPaths[4] = {"chk_food", "chk_wood", "chk_rock", "chk_iron"};

// The input's holder: the widget itself when it is a panel, else a panel of its size inside it.
engine::ui::Layout* holderOf(engine::ui::Widget* widget) {
    // Null passes through here and through addInput, so a widget that was not found shows up as a
    // null input in init's one big check.
    if (!widget) return nullptr;
    if (auto* layout = dynamic_cast<engine::ui::Layout*>(widget)) return layout;
    engine::ui::Layout* holder = engine::ui::Layout::create();
    if (!holder) return nullptr;
    holder->setSize(widget->getSize());
    widget->addChild(holder);
    return holder;
}

EditText* addInput(engine::ui::Layout* holder, int filter) {
    if (!holder) return nullptr;
    EditText* input = EditText::create();
    if (!input) return nullptr;
    input->setParentRect(holder);
    input->setAttr(kAlignCentre, kAlignCentre, false, kInputLength, filter, EditTextIMEOptionSend);
    input->setFontSize(kFontSize);
    return input;
}

// The text as a decimal number; 0 when it holds none or no finite one.
double readDecimal(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    // strtod leaves end at begin when it reads no number, and it also accepts words such as "inf"
    // and "nan", which isfinite turns away. Text after a number is ignored: "12abc" gives 12.
    if (end == begin || !std::isfinite(value)) return 0;
    return value;
}

int percentOf(double value, double range) {
    // Written as a negated test so that a NaN range is caught along with zero and negative ones,
    // before the division.
    if (!(range > 0)) return 0;
    // Cut down, not rounded: 333 of 1000 is 33.3 and gives 33. The clamp below keeps the result
    // within 0 to 100.
    const long long percent = MarketCommon::wholePart(value / range * 100.0);
    return static_cast<int>(std::max(0LL, std::min(100LL, percent)));
}

} // namespace

float TradeUserSellPage::convetWithTwoDecimals(float price) {
    // The added 0.001 keeps a price whose float lies just under its cent from losing that cent:
    // 0.29 becomes 0.291, then 29.1, then 29, and stays 0.29. Further decimals are cut, so 0.236
    // becomes 0.23.
    return static_cast<float>(MarketCommon::wholePart((price + 0.001f) * 100.f)) / 100.f;
}

long long TradeUserSellPage::distanceOfHours(int hours) {
    // Part tiles are dropped: 12 hours are 43200 seconds, about 259.2 tiles, which gives 259; one
    // hour gives 21.
    return MarketCommon::wholePart(static_cast<float>(hours) * 3600.f / kSecondsPerTile);
}

bool TradeUserSellPage::init() {
    if (!Layout::init()) return false;
    engine::ui::Widget* root = addBackAndLayout(kLayoutFile, kBackHeight);
    if (!root) return false;
    // Collects the result of the four box lookups, so that they join the check of the other
    // widgets below.
    bool found = true;
    for (int i = 0; i < 4; ++i) {
        m_boxes[i] = widgetAt<engine::ui::CheckBox>(root, kBoxPaths[i], kOwner);
        found = found && m_boxes[i];
    }
    m_union = widgetAt<engine::ui::CheckBox>(root, "chk_union", kOwner);
    m_unionTitle = widgetAt<engine::ui::Text>(root, "lbl_union_title", kOwner);
    m_total = widgetAt<engine::ui::Text>(root, "lbl_total_price", kOwner);
    m_sell = widgetAt<engine::ui::Button>(root, "btn_sell", kOwner);
    m_amountSlider = widgetAt<engine::ui::Slider>(root, "imageview_slider_amount_bg/slider_amount", kOwner);
    m_amountMax = widgetAt<engine::ui::Button>(root, "imageview_slider_amount_bg/btn_max", kOwner);
    m_amountMin = widgetAt<engine::ui::Button>(root, "imageview_slider_amount_bg/btn_min", kOwner);
    m_amountMaxLabel = widgetAt<engine::ui::Text>(root, "imageview_slider_amount_bg/text_max", kOwner);
    m_priceSlider = widgetAt<engine::ui::Slider>(root, "imageview_slider_price_bg/slider_amount", kOwner);
    m_priceMaxButton = widgetAt<engine::ui::Button>(root, "imageview_slider_price_bg/btn_max", kOwner);
    m_priceMinButton = widgetAt<engine::ui::Button>(root, "imageview_slider_price_bg/btn_min", kOwner);
    m_priceMinLabel = widgetAt<engine::ui::Text>(root, "imageview_slider_price_bg/text_min", kOwner);
    m_priceMaxLabel = widgetAt<engine::ui::Text>(root, "imageview_slider_price_bg/text_max", kOwner);
    m_hourLabel = widgetAt<engine::ui::Text>(root, "lbl_hour", kOwner);
    m_timeLimit = widgetAt<engine::ui::Text>(root, "lbl_time_limit_des", kOwner);
    m_distance = widgetAt<engine::ui::Text>(root, "lbl_distance", kOwner);
    m_amountInput = addInput(holderOf(WidgetLookup::childAt(root, "img_sell_amount_back/pnl_amount_size", kOwner)),
                             kDigitsFilter);
    m_priceInput =
        addInput(holderOf(WidgetLookup::childAt(root, "img_total_price/pnl_price_size", kOwner)), kDecimalFilter);
    m_hoursInput = addInput(holderOf(WidgetLookup::childAt(root, "img_sell_time", kOwner)), kDigitsFilter);
    // The handlers and updateView use these widgets without null checks, so init fails if even one
    // of them is absent.
    if (!found || !m_union || !m_unionTitle || !m_total || !m_sell || !m_amountSlider || !m_amountMax || !m_amountMin ||
        !m_amountMaxLabel || !m_priceSlider || !m_priceMaxButton || !m_priceMinButton || !m_priceMinLabel ||
        !m_priceMaxLabel || !m_hourLabel || !m_timeLimit || !m_distance || !m_amountInput || !m_priceInput ||
        !m_hoursInput)
        return false;
    // The label's right edge, whatever its anchor: at x 100 with width 60 and anchor 0.5 it is 100
    // + 60 × 0.5 = 130, which puts the time limit text at 140.
    const float hourRight =
        m_hourLabel->getPositionX() + m_hourLabel->getSize().width * (1.f - m_hourLabel->getAnchorPoint().x);
    m_timeLimit->setPosition(engine::Point(hourRight + kTimeLimitGap, m_hourLabel->getPositionY()));
    for (engine::ui::CheckBox* box : m_boxes) box->addEventListenerCheckBox(this, &TradeUserSellPage::onCheckBoxEvent);
    m_union->addEventListenerCheckBox(this, &TradeUserSellPage::onCheckBoxEvent);
    for (engine::ui::Slider* slider : {m_amountSlider, m_priceSlider})
        slider->addEventListenerSlider(this, &TradeUserSellPage::onSliderChanged);
    for (engine::ui::Button* button : {m_amountMax, m_amountMin, m_priceMaxButton, m_priceMinButton, m_sell})
        button->addTouchEventListener(this, &TradeUserSellPage::onButtonClick);
    for (EditText* input : {m_amountInput, m_priceInput, m_hoursInput})
        input->addTextChangedEvent(this, &TradeUserSellPage::onEditTextEvent);
    // The union choice stays off until prepareShow has looked at the user, which happens when the
    // page has slid in.
    m_union->setEnabled(false);
    m_unionTitle->setVisible(false);
    return true;
}

void TradeUserSellPage::onEnter() {
    TradeUserPageBase::onEnter();
    GameController::getInstance()->getLogicMessageController()->regTrigger(ResponseTimeOut, this,
                                                                           &TradeUserSellPage::onTriggerEvent);
}

engine::ui::CheckBox* TradeUserSellPage::getResourceBox(int index) const {
    return index >= 0 && index < 4 ? m_boxes[index] : nullptr;
}

void TradeUserSellPage::prepareShow() {
    const MemUser* user = DataManager::getInstance()->getUser();
    // A user that is not there counts as one without a union.
    const bool inUnion = user && user->unionId != 0;
    m_union->setEnabled(inUnion);
    m_unionTitle->setVisible(inUnion);
    getUserSellData();
}

void TradeUserSellPage::getUserSellData() {
    ScreenRequests::ask(this, std::make_shared<Protocol::Market::GetUserSellDataRequest>(MarketCommon::currentCityId()),
                        &TradeUserSellPage::onResponse);
}

void TradeUserSellPage::setResType(int index) {
    // Picking the current resource again must not wipe the count, price and hours already entered.
    // m_resource starts at -1, so the first call with 0 gets through.
    if (index == m_resource) return;
    m_resource = index;
    m_count = 0;
    m_hours = kDefaultHours;
    const double limit = static_cast<double>(MarketCommon::marketLimit());
    const MemCitySellData& data = m_sellData;
    // Default price, maximum and minimum of each resource.
    const float ranges[4][3] = {{data.foodPrice, data.foodPriceMax, data.foodPriceMin},
                                {data.woodPrice, data.woodPriceMax, data.woodPriceMin},
                                {data.rockPrice, data.rockPriceMax, data.rockPriceMin},
                                {data.ironPrice, data.ironPriceMax, data.ironPriceMin}};
    // An index outside the table must not be used to read it; price and limits then become 0.
    const bool known = index >= 0 && index < 4;
    m_price = known ? ranges[index][0] : 0.f;
    m_priceMax = known ? ranges[index][1] : 0.f;
    m_priceMin = known ? ranges[index][2] : 0.f;
    // The smaller of the city's stock and the market limit, not below zero: a stock of 500 under a
    // limit of 2000 allows 500.
    m_maxCount = static_cast<float>(std::max(0.0, std::min(MarketCommon::cityAmountOf(index), limit)));
    updateView(ChangedResource);
}

double TradeUserSellPage::getSellGold() const {
    // Computed in double and rounded to remove the float's tail: 333 × 0.15 comes to slightly more
    // than 49.95 and is brought back to 49.95. The same value is shown as the total and sent with
    // the offer.
    return std::round(static_cast<double>(m_count) * static_cast<double>(m_price) * 100.0) / 100.0;
}

void TradeUserSellPage::updateView(int kind) {
    m_total->setText(MarketCommon::twoDecimals(getSellGold()));
    m_amountInput->setText(std::to_string(m_count));
    m_priceInput->setText(MarketCommon::twoDecimals(m_price));
    m_hoursInput->setText(std::to_string(m_hours));
    // Writing the percent back during a slide would make the slider jump, because counts are
    // whole: with a maximum of 7, 50 percent gives a count of 3, and 3 of 7 would set the slider
    // to 42.
    if (kind != ChangedSlider) {
        const double min = m_priceMin;
        m_priceSlider->setPercent(percentOf(m_price - min, m_priceMax - min));
        m_amountSlider->setPercent(percentOf(m_count, m_maxCount));
    }
    m_priceMinLabel->setText(MarketCommon::twoDecimals(m_priceMin));
    m_priceMaxLabel->setText(MarketCommon::twoDecimals(m_priceMax));
    m_amountMaxLabel->setText(std::to_string(MarketCommon::wholePart(m_maxCount)));
    m_distance->setText(LocalizationManager::getInstance()->getFormattedString(
        "market_user_distance", {StringUtil::formatIntWithComma(distanceOfHours(m_hours))}));
}

void TradeUserSellPage::sellToUser() {
    ScreenRequests::ask(this,
                        std::make_shared<Protocol::Market::SellToUserRequest>(
                            MarketCommon::currentCityId(), m_resource, m_count, getSellGold(),
                            static_cast<double>(m_hours), m_unionOnly),
                        &TradeUserSellPage::onResponse);
    // Stops a second tap from sending the offer again while the first is on its way. onResponse
    // and the timeout trigger switch the button back on.
    m_sell->setTouchEnabled(false);
}

void TradeUserSellPage::onCheckBoxEvent(engine::Ref* sender, engine::ui::CheckBoxEventType) {
    // Handled apart from the resource boxes: it can be switched on and off freely and only sets
    // the flag that sellToUser sends.
    if (sender == m_union) {
        m_unionOnly = m_union->getSelectedState() ? 1 : 0;
        return;
    }
    for (int i = 0; i < 4; ++i) {
        if (sender != m_boxes[i]) continue;
        // The boxes act as a radio group. Tapping the selected one ticks it again, and setResType
        // then returns at once, so one box stays chosen and the entries survive.
        for (int j = 0; j < 4; ++j) m_boxes[j]->setSelectedState(j == i);
        setResType(i);
        return;
    }
}

void TradeUserSellPage::applyAmountSlider() {
    // m_count is an int while the maximum is a float, so the result is held to INT_MAX before the
    // cast. A maximum of 1000 at 37 percent gives 370.
    m_count = static_cast<int>(std::min<long long>(
        INT_MAX, MarketCommon::wholePart(static_cast<double>(m_maxCount) * m_amountSlider->getPercent() / 100.0)));
    updateView(ChangedSlider);
}

void TradeUserSellPage::applyPriceSlider() {
    const float percent = static_cast<float>(m_priceSlider->getPercent());
    // The slider's share of the range is laid on top of the minimum and cut to cents: from 0.10 to
    // 0.30, 33 percent is 0.166 and becomes 0.16.
    m_price = convetWithTwoDecimals(m_priceMin + (m_priceMax - m_priceMin) * percent / 100.f);
    updateView(ChangedSlider);
}

void TradeUserSellPage::onSliderChanged(engine::Ref* sender, engine::ui::SliderEventType) {
    if (sender == m_amountSlider) applyAmountSlider();
    else if (sender == m_priceSlider) applyPriceSlider();
}

void TradeUserSellPage::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_amountMax || sender == m_amountMin) {
        // The slider has to be set first, because applyAmountSlider works the count out from its
        // percent. The price buttons below follow the same order.
        m_amountSlider->setPercent(sender == m_amountMax ? 100 : 0);
        applyAmountSlider();
    } else if (sender == m_priceMaxButton || sender == m_priceMinButton) {
        m_priceSlider->setPercent(sender == m_priceMaxButton ? 100 : 0);
        applyPriceSlider();
    } else if (sender == m_sell) {
        sellToUser();
    }
}

void TradeUserSellPage::onEditTextEvent(EditText* sender, EditTextEventType type) {
    if (type == EditTextEventEditStarted || !sender) return;
    const std::string text = sender->getStringValue();
    // An emptied input changes nothing; updateView at the end writes the last value back into it.
    if (!text.empty()) {
        if (sender == m_amountInput) {
            const int cap = static_cast<int>(std::min<long long>(INT_MAX, MarketCommon::wholePart(m_maxCount)));
            m_count = TypedNumber::read(text, std::max(0, cap));
        } else if (sender == m_priceInput) {
            float price = static_cast<float>(readDecimal(text));
            // Prices outside the range move to its nearer end: with 0.10 to 0.30, a typed 0.5
            // becomes 0.30. Text without a number reads as 0 and ends at the minimum.
            if (price > m_priceMax) price = m_priceMax;
            if (price < m_priceMin) price = m_priceMin;
            m_price = convetWithTwoDecimals(price);
        } else if (sender == m_hoursInput) {
            const double hours = readDecimal(text);
            // Limited while still a double, so the cast to int stays in range. 12.9 gives 12,
            // 20000 gives 10000, and 0 or unreadable text gives 1.
            m_hours = static_cast<int>(std::max<double>(kMinHours, std::min<double>(kMaxHours, std::trunc(hours))));
        }
    }
    updateView(ChangedInput);
}

void TradeUserSellPage::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (!message) return;
    // Tested before isError, so the button comes back whether the offer was accepted or refused.
    if (message->getAction() == "sellToUser") {
        m_sell->setTouchEnabled(true);
        return;
    }
    auto* data = dynamic_cast<Protocol::Market::GetUserSellDataRespons*>(message.get());
    if (isError || !data) return;
    // Has to be stored before setResType below, which reads the price ranges from it.
    m_sellData = data->citySellData;
    for (int i = 0; i < 4; ++i) m_boxes[i]->setSelectedState(i == 0);
    setResType(0);
}

void TradeUserSellPage::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs&) {
    if (event == ResponseTimeOut) m_sell->setTouchEnabled(true);
}
