/*
 * Builds the two pages of the request popup. On the resource page, prepareShow turns a string of
 * amounts into slider rows and getResourcesStr turns the rows back into such a string, which lets
 * the popup drop the page and rebuild it later. Within a row, m_count is the value that counts;
 * the buttons, slider and text field each change it and then bring the other controls in line. The
 * city's stock is shown beside the rows and refreshed every second, but it does not limit what can
 * be asked. The troop page holds only pictures.
 */
#include "View/Social/RequestReinforcePanels.h"

#include <algorithm>
#include <cstdint>

#include "Core/Layout/MyGUIReader.h"
#include "Model/DataManager.h"
#include "Model/MemBuilding.h"
#include "Model/MemCity.h"
#include "Util/ResourceName.h"
#include "Util/ResourceUtil.h"
#include "Util/StringUtil.h"
#include "Util/TypedNumber.h"
#include "View/Widget/WidgetLookup.h"
#include "base/Log.h"
#include "base/RealToInt.h"
#include "sprites/Sprite.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {
constexpr int kGovernment = 6;
constexpr int kDigitsOnly = 2;
constexpr int kInputOption = 1;
constexpr float kInputFontSize = 24;

bool loadLayout(engine::ui::Layout* widget, const char* file) {
    if (MyGUIReader::shareReader()->initWidgetFromJsonFile(widget, file)) return true;
    engine::log("reinforcement request: layout %s cannot be read", file);
    return false;
}
} // namespace

// The table covers levels 0 to 10: level 5 gives 200000 and level 10 gives 1500000. A level
// outside that range gets the first entry, 20000.
int reinforceMaximumForGovernment(int level) {
    static const int kMaxima[] = {20000, 20000, 30000, 50000, 100000, 200000, 300000, 500000, 800000, 1000000, 1500000};
    constexpr int kLevels = static_cast<int>(sizeof(kMaxima) / sizeof(kMaxima[0]));
    return level >= 0 && level < kLevels ? kMaxima[level] : kMaxima[0];
}

// ---- one resource ----

bool ReinforceResourceItem::init() {
    if (!Layout::init() || !loadLayout(this, kLayoutFile)) return false;
    m_add = WidgetLookup::widgetAt<engine::ui::Button>(this, "btn_add", kLayoutFile);
    m_reduce = WidgetLookup::widgetAt<engine::ui::Button>(this, "btn_reduce", kLayoutFile);
    m_slider = WidgetLookup::widgetAt<engine::ui::Slider>(this, "slider_count", kLayoutFile);
    m_icon = WidgetLookup::widgetAt<engine::ui::ImageView>(this, "imageview_icon", kLayoutFile);
    auto* holder = WidgetLookup::widgetAt<engine::ui::Layout>(this, "imageview_input_bg/panel_input", kLayoutFile);
    // The input field is made only after the layout's widgets are known to exist, because it takes
    // its place from the holder.
    if (!m_add || !m_reduce || !m_slider || !m_icon || !holder) return false;
    m_input = EditText::create();
    if (!m_input) return false;
    m_input->setParentRect(holder);
    m_input->setAttr(1, 1, false, kInputMost, kDigitsOnly, kInputOption);
    m_input->setFontSize(kInputFontSize);
    m_input->addTextChangedEvent(this, &ReinforceResourceItem::onEditTextEvent);
    m_add->addTouchEventListener(this, &ReinforceResourceItem::onButtonClick);
    m_reduce->addTouchEventListener(this, &ReinforceResourceItem::onButtonClick);
    m_slider->addEventListenerSlider(this, &ReinforceResourceItem::onSliderEvent);
    return true;
}

void ReinforceResourceItem::prepareShow(int resourceType) {
    m_type = resourceType;
    m_icon->loadTexture(ResourceUtil::getResourceIcon(resourceType));
    const MemBuilding* government = DataManager::getInstance()->getFirstBuildingInCity(kGovernment);
    // A city without this building counts as level 0, which gives 20000. The maximum has to be set
    // before setCount, which clamps to it.
    m_maximum = reinforceMaximumForGovernment(government ? government->level : 0);
    setCount(0);
}

// Rounds down: 150000 of 200000 is 75, and 19999 of 20000 is 99. The product is taken in 64 bits
// so that no int count can overflow it, and a maximum of 0 gives 100 instead of a division by
// zero.
int ReinforceResourceItem::percentOf(int count) const {
    return m_maximum > 0 ? static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(count) * 100 / m_maximum, 0, 100)) : 100;
}

// The way to set an amount from code: with a maximum of 200000, a count of 250000 becomes 200000,
// the field shows that number and the slider stands at 100.
void ReinforceResourceItem::setCount(int count) {
    m_count = std::clamp(count, 0, m_maximum);
    m_input->setText(std::to_string(m_count));
    m_slider->setPercent(percentOf(m_count));
}

void ReinforceResourceItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    // The buttons jump to the ends of the range, the full maximum or 0, and do not move in steps.
    if (sender == m_add) setCount(m_maximum);
    else if (sender == m_reduce) setCount(0);
}

void ReinforceResourceItem::onSliderEvent(engine::Ref*, engine::ui::SliderEventType) {
    // 33 percent of 50000 gives 16500. The slider is not written back here, since its position is
    // the source of the amount. Amounts between two percent steps can be reached only by typing.
    const int64_t amount = static_cast<int64_t>(m_slider->getPercent()) * m_maximum / 100;
    m_count = static_cast<int>(std::clamp<int64_t>(amount, 0, m_maximum));
    m_input->setText(std::to_string(m_count));
}

void ReinforceResourceItem::onEditTextEvent(EditText* field, EditTextEventType) {
    if (field != m_input) return;
    // The typed text stays as typed; the amount is what may be asked.
    m_count = TypedNumber::read(m_input->getStringValue(), m_maximum);
    // The slider is only an approximation of a typed amount: 150 of 20000 puts it at 0 percent
    // while m_count stays 150. Read the amount from m_count and not from the slider.
    m_slider->setPercent(percentOf(m_count));
}

// ---- the resource page ----

bool RequestReinforceResourcePanel::init() {
    if (!Layout::init() || !loadLayout(this, kLayoutFile)) return false;
    // This order has to match the values array in updateCityResource, which fills the labels by
    // index; the last label, text_silver, receives the gold stock.
    const char* const labels[5] = {"imageview_resources/text_food", "imageview_resources/text_wood",
                                   "imageview_resources/text_rock", "imageview_resources/text_iron",
                                   "imageview_resources/text_silver"};
    for (int i = 0; i < 5; ++i) {
        m_stock[i] = WidgetLookup::widgetAt<engine::ui::Text>(this, labels[i], kLayoutFile);
        // Failing here on a missing label is what lets updateCityResource use all five without a
        // check.
        if (!m_stock[i]) return false;
    }
    m_list = WidgetLookup::childAt(this, "listview_items", kLayoutFile);
    if (!m_list) return false;
    schedule(schedule_selector(RequestReinforceResourcePanel::update), 1.0f);
    return true;
}

void RequestReinforceResourcePanel::prepareShow(const std::string& amounts) {
    std::unordered_map<int, int> parsed;
    StringUtil::splitStringToHashmap(",", amounts, parsed);
    // Rows appear in kTypes order with gold first, while getResourcesStr looks them up by type, so
    // the order on screen can change without touching the request.
    for (int type : kTypes) {
        ReinforceResourceItem* item = ReinforceResourceItem::create();
        if (!item) continue;
        item->prepareShow(type);
        // Comes after the row's prepareShow, which resets the count to 0 and sets the maximum that
        // a saved amount is clamped to.
        item->setCount(getResourceDefCount(type, parsed));
        m_list->addChild(item);
        m_items.push_back(item);
    }
    // Fills the stock labels at once; otherwise they would wait for the first timer tick.
    updateCityResource();
}

int RequestReinforceResourcePanel::getResourceDefCount(int type, const std::unordered_map<int, int>& amounts) {
    const auto it = amounts.find(type);
    return it == amounts.end() ? 0 : it->second;
}

std::string RequestReinforceResourcePanel::getResourcesStr() const {
    // The leading 5 is the number of type and amount pairs that follow. With only 1000 gold asked,
    // the result is "5,1,0,2,0,3,0,4,0,5,1000". A type without a row is still written, with amount
    // 0.
    std::vector<int> list = {5};
    for (int type = 1; type <= 5; ++type) {
        int amount = 0;
        for (const ReinforceResourceItem* item : m_items)
            if (item->getResourceType() == type) amount = item->getCount();
        list.push_back(type);
        list.push_back(amount);
    }
    return StringUtil::getConcatString(",", list);
}

void RequestReinforceResourcePanel::updateCityResource() {
    const MemCityResource* stock = DataManager::getInstance()->getCityResource();
    // Without stock data the labels keep their last text, and the next tick tries again.
    if (!stock) return;
    const double values[5] = {stock->food, stock->wood, stock->rock, stock->iron, stock->gold};
    for (int i = 0; i < 5; ++i)
        m_stock[i]->setText(StringUtil::intToFormatString(engine::realToIntSaturated<long long>(values[i]), 1));
}

void RequestReinforceResourcePanel::update(float) { updateCityResource(); }

// ---- the troop page ----

bool RequestReinforceTroopPanel::init() {
    if (!Layout::init() || !loadLayout(this, kLayoutFile)) return false;
    struct Picture {
        const char* frame;
        engine::Point at;
        engine::Point anchor;
        float scale;
    };
    // The fractions need the float operand: 1 / 3 in integers would be 0 and move the anchor to
    // the bottom edge.
    const Picture pictures[] = {
        {ResourceName::Frame::WORLD_TILE_CITY_PLAYER_LV5, {162, 360}, {0.5f, 1.f / 3}, 2.f / 3},
        {ResourceName::Frame::WORLD_TROOP_ICON_ATTACK_SOUTHWEST_4, {500, 445}, {0.5f, 0.5f}, 1},
        {ResourceName::Frame::WORLD_TROOP_ICON_ATTACK_WEST_2, {500, 275}, {0.5f, 0.5f}, 1},
    };
    for (const Picture& p : pictures) {
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(p.frame);
        // An unknown frame name yields an empty sprite, so the calls below have an object to work
        // on and the page still opens.
        if (!sprite) sprite = engine::Sprite::create();
        sprite->setPosition(p.at);
        sprite->setAnchorPoint(p.anchor);
        sprite->setScale(p.scale);
        addNode(sprite);
    }
    return true;
}
