/*
 * Keeps the slider, the input field and the minimum and maximum buttons of a count row in
 * agreement. Each control's handler sets m_chosen and then calls updateChooseCount, which the
 * derived rows override to show the amount and report it to their panel. The derived row must run
 * bindControls successfully and set m_maximum before the controls are used.
 */
#include "View/World/StartTroopCountRow.h"

#include <string>

#include "View/Widget/WidgetLookup.h"
#include "base/RealToInt.h"
#include "ui/Button.h"

using WidgetLookup::widgetAt;

namespace {

constexpr int kAlignCentre = 1;
constexpr int kInputFilter = 2;
constexpr int kInputOption = 1;
constexpr float kFontSize = 25.f;

} // namespace

// For example, 250 of 1000 gives 25. A maximum below 1 gives 0, which avoids dividing by zero when
// the city has nothing.
int StartTroopCountRow::percentOf(int chosen, int maximum) {
    if (maximum < 1) return 0;
    return engine::realToIntOr<int>(static_cast<float>(chosen) * 100.f / static_cast<float>(maximum), 0,
                                    "troop row percent");
}

bool StartTroopCountRow::bindControls(engine::ui::Widget* root, int fieldMaxLength, const char* owner) {
    m_minButton = widgetAt<engine::ui::Button>(root, "img_seek_bar_back/btn_count_min", owner);
    m_maxButton = widgetAt<engine::ui::Button>(root, "img_seek_bar_back/btn_count_max", owner);
    m_slider = widgetAt<engine::ui::Slider>(root, "img_seek_bar_back/sld_choose_count", owner);
    auto* inputRect = widgetAt<engine::ui::Layout>(root, "img_seek_bar_back/img_current_back/pnl_input_size", owner);
    m_field = EditText::create();
    // Checked before anything is attached, so a failed call leaves no listeners behind and the
    // caller's init can return false.
    if (!m_minButton || !m_maxButton || !m_slider || !inputRect || !m_field) return false;
    m_field->setParentRect(inputRect);
    m_field->setAttr(kAlignCentre, kAlignCentre, false, fieldMaxLength, kInputFilter, kInputOption);
    m_field->setFontSize(kFontSize);
    m_field->setFontColor(engine::Color3B(0, 0, 0));
    m_field->addTextChangedEvent(this, &StartTroopCountRow::onEditTextEvent);
    m_minButton->addTouchEventListener(this, &StartTroopCountRow::onButtonClick);
    m_maxButton->addTouchEventListener(this, &StartTroopCountRow::onButtonClick);
    m_slider->addEventListenerSlider(this, &StartTroopCountRow::chooseChange);
    return true;
}

void StartTroopCountRow::showChosen() {
    if (m_field) m_field->setText(std::to_string(m_chosen));
}

void StartTroopCountRow::toMax() {
    m_slider->setPercent(100);
    // Takes the maximum itself instead of computing it from the percentage, because a float cannot
    // hold every large int: 16777217 would become 16777216.
    m_chosen = m_maximum;
    updateChooseCount();
}

void StartTroopCountRow::toMin() {
    m_slider->setPercent(0);
    m_chosen = 0;
    updateChooseCount();
}

void StartTroopCountRow::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_minButton) toMin();
    if (sender == m_maxButton) toMax();
}

void StartTroopCountRow::chooseChange(engine::Ref*, engine::ui::SliderEventType type) {
    if (type != engine::ui::SliderEventType::PERCENT_CHANGED) return;
    // The slider works in percent, so 50 of a maximum of 730 gives 365. With large maxima one step
    // covers many units, and exact amounts come from the input field.
    const float amount = static_cast<float>(m_slider->getPercent()) * 0.01f * static_cast<float>(m_maximum);
    m_chosen = engine::realToIntOr<int>(amount, 0, "troop row amount");
    updateChooseCount();
}

void StartTroopCountRow::onEditTextEvent(EditText* field, EditTextEventType type) {
    if (type != EditTextEventTextChanged || !field) return;
    m_chosen = field->getNumberValue(m_maximum);
    // Moves the slider to match the typed number; m_chosen keeps the exact amount, not the rounded
    // percentage.
    m_slider->setPercent(percentOf(m_chosen, m_maximum));
    updateChooseCount();
}
