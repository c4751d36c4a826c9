/*
 * Runs one resource row in which a percentage rate is stepped or typed. Both inputs change m_rate,
 * redraw the row through refreshView and then report the new rate to the registered listener. The
 * limit shown is derived from capacity, technology factor and rate, and the stored amount is
 * capped by it. A timer refreshes that amount every second, since the city's stock can change
 * while the rate stays the same.
 */
#include "View/Admin/ModifyStoreRateItem.h"

#include <string>

#include "Core/Layout/MyGUIReader.h"
#include "Model/DataManager.h"
#include "Util/ResourceName.h"
#include "Util/TypedNumber.h"
#include "View/Widget/WidgetLookup.h"
#include "base/RealToInt.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

namespace {

const char* const kOwner = "ModifyStoreRateItem";
// Three characters are enough for kMaxRate, 100.
constexpr int kInputLength = 3;
constexpr int kInputFilter = 2;
constexpr int kInputOption = 1;
constexpr int kFontSize = 30;
constexpr int kAlignCentre = 1;

// Null for a type outside the four; prepareShow then leaves the icon's texture as it is.
const char* iconOf(int resource) {
    switch (resource) {
    case ModifyStoreRateItem::kFood: return ResourceName::Image::RESOURCE_DLG_FOOD_ICON;
    case ModifyStoreRateItem::kWood: return ResourceName::Image::RESOURCE_DLG_WOOD_ICON;
    case ModifyStoreRateItem::kRock: return ResourceName::Image::RESOURCE_DLG_STONE_ICON;
    case ModifyStoreRateItem::kIron: return ResourceName::Image::RESOURCE_DLG_IRON_ICON;
    default: return nullptr;
    }
}

float ownedOf(int resource) {
    const MemCityResource* city = DataManager::getInstance()->getCityResource();
    // Without city data, as with an unknown resource type, the row counts 0 as owned.
    if (!city) return 0.f;
    switch (resource) {
    case ModifyStoreRateItem::kFood: return city->food;
    case ModifyStoreRateItem::kWood: return city->wood;
    case ModifyStoreRateItem::kRock: return city->rock;
    case ModifyStoreRateItem::kIron: return city->iron;
    default: return 0.f;
    }
}

} // namespace

bool ModifyStoreRateItem::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_icon = widgetAt<engine::ui::ImageView>(this, "imageview_resource_icon", kOwner);
    m_countLabel = widgetAt<engine::ui::Text>(this, "text_store_count", kOwner);
    m_capacityLabel = widgetAt<engine::ui::Text>(this, "text_store_capacity", kOwner);
    m_up = widgetAt<engine::ui::Button>(this, "btn_rate_up", kOwner);
    m_down = widgetAt<engine::ui::Button>(this, "btn_rate_down", kOwner);
    auto* holder = widgetAt<engine::ui::Layout>(this, "panel_text_rate", kOwner);
    m_input = EditText::create();
    // Checked before the input is configured and the listeners added, so the other methods can
    // rely on these widgets.
    if (!m_icon || !m_countLabel || !m_capacityLabel || !m_up || !m_down || !holder || !m_input) return false;
    m_input->setParentRect(holder);
    m_input->setAttr(kAlignCentre, kAlignCentre, false, kInputLength, kInputFilter, kInputOption);
    m_input->setFontSize(kFontSize);
    m_input->setFontColor(engine::Color3B(255, 255, 255));
    m_input->addTextChangedEvent(this, &ModifyStoreRateItem::onInputTextChanged);
    m_up->addTouchEventListener(this, &ModifyStoreRateItem::onButtonClick);
    m_down->addTouchEventListener(this, &ModifyStoreRateItem::onButtonClick);
    schedule(schedule_selector(ModifyStoreRateItem::updatePerSecond), 1.0f);
    return true;
}

// All four values must be stored before refreshView, as share reads three of them and the count
// reads the resource. The listener is not called, so setting up a row is not reported as a change.
void ModifyStoreRateItem::prepareShow(int resource, int rate, float techFactor, int capacity) {
    m_resource = resource;
    m_rate = rate;
    m_techFactor = techFactor;
    m_capacity = capacity;
    if (const char* icon = iconOf(resource)) m_icon->loadTexture(icon);
    refreshView();
}

// The factor 0.01 turns the percentage into a fraction: capacity 2000, factor 1.5 and rate 50 give
// 2000 * 0.01 * 1.5 * 50 = 1500.
int ModifyStoreRateItem::share() const {
    const float value = static_cast<float>(m_capacity) * 0.01f * m_techFactor * static_cast<float>(m_rate);
    return engine::realToIntOr<int>(value, 0, "store share");
}

void ModifyStoreRateItem::refreshView() {
    // Writing the rate back replaces whatever was typed with the number actually kept.
    m_input->setText(std::to_string(m_rate));
    m_capacityLabel->setText(std::to_string(share()));
    updateStoredCount();
}

void ModifyStoreRateItem::updateStoredCount() {
    const int owned = engine::realToIntOr<int>(ownedOf(m_resource), 0, "store owned");
    const int limit = share();
    // The smaller value wins: with a share of 1500, 900 owned shows 900 and 4000 owned shows 1500.
    m_countLabel->setText(std::to_string(owned < limit ? owned : limit));
}

void ModifyStoreRateItem::updatePerSecond(float) {
    // Only the count is redrawn; a full refreshView would overwrite the input while the player is
    // typing.
    updateStoredCount();
}

void ModifyStoreRateItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    // The rate stays within 0 to 100. Pressing up at 100 or down at 0 reaches the return, so there
    // is neither a redraw nor an event.
    if (sender == m_up && m_rate <= kMaxRate - 1) ++m_rate;
    else if (sender == m_down && m_rate > 0) --m_rate;
    else return;
    refreshView();
    fireStoreRateChangeEvent();
}

void ModifyStoreRateItem::onInputTextChanged(EditText* sender, EditTextEventType event) {
    // Waits for the end of editing, so half-typed numbers are not taken as rates.
    if (sender != m_input || event != EditTextEventEditEnded) return;
    m_rate = TypedNumber::read(m_input->getStringValue(), kMaxRate);
    refreshView();
    // Fires even when the typed rate equals the old one, unlike the buttons, which report actual
    // steps.
    fireStoreRateChangeEvent();
}

void ModifyStoreRateItem::fireStoreRateChangeEvent() {
    // Nothing happens until a listener is added. The target is a plain pointer, so it must stay
    // alive as long as this row can fire.
    if (m_target && m_listener) (m_target->*m_listener)(this, m_resource, m_rate);
}
