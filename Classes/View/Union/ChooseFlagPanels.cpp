/*
 * Runs the pickers behind the steps of the flag chooser. Opening a step goes from prepareFrom
 * through prepareShow to select, which sets the list's index. The list's item-show event fills an
 * item for its index, and its selection event goes through storeSelection to the counter and then
 * on to the chooser. A touched item just scrolls the list; scrollTo stores nothing itself. The
 * base class keeps the picker slots, numbered in the order the pickers are added, and the colour
 * panel relies on that order to tell its two lists apart.
 */
#include "View/Union/ChooseFlagPanels.h"

#include <cstdio>
#include <utility>

#include "Util/ResourceName.h"
#include "View/Union/ChooseFlagDialog.h"
#include "View/Union/ChooseFlagItems.h"
#include "View/Widget/DynamicCycleListView.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {
constexpr float kCounterFontSize = 25.f;
// Half of the 720 panel width across, and between the colour panel's two pickers, which sit at
// heights 55 and 240.
const engine::Point kSeparatorAt(360, 175);
// Where a one-picker panel shows its counter.
const engine::Point kCounterAt(360, 80);
} // namespace

// Stands in for Layout::init in the derived panels, which call it before adding any picker.
bool ChooseFlagPanel::initPanel() {
    if (!Layout::init()) return false;
    setSize(engine::Size(kWidth, kHeight));
    return true;
}

DynamicCycleListView* ChooseFlagPanel::getPicker(int picker) const {
    // The bound is the number of pickers added, not kMaxPickers, so an unused slot is never handed
    // out.
    return picker >= 0 && picker < m_pickerCount ? m_pickers[picker].list : nullptr;
}

engine::ui::Text* ChooseFlagPanel::getCounter(int picker) const {
    return picker >= 0 && picker < m_pickerCount ? m_pickers[picker].counter : nullptr;
}

int ChooseFlagPanel::getSelectedIndex(int picker) const {
    // -1 means there is no such picker; 0 is a real choice, the first component.
    return picker >= 0 && picker < m_pickerCount ? m_pickers[picker].selected : -1;
}

// The slot is recorded last, so a failed call leaves m_pickerCount and the existing slots as they
// were.
DynamicCycleListView* ChooseFlagPanel::addPicker(const engine::Size& size, const engine::Point& position,
                                                 engine::ui::Widget* model, int total, const engine::Point& counterAt) {
    // Testing the model here lets callers pass the result of create() straight in.
    if (m_pickerCount >= kMaxPickers || !model) return nullptr;
    DynamicCycleListView* list = DynamicCycleListView::create();
    engine::ui::Text* counter = engine::ui::Text::create();
    if (!list || !counter) return nullptr;
    list->setSize(size);
    list->setModelItem(model);
    list->setPosition(position);
    list->setTouchEnabled(true);
    addChild(list);
    counter->setFontSize(kCounterFontSize);
    counter->setColor(engine::Color3B(255, 255, 255));
    counter->setText("");
    counter->setPosition(counterAt);
    addChild(counter);
    // The old count becomes the slot number: the first picker gets 0, the second 1. Selection
    // starts at 0 until select or a reported choice changes it.
    m_pickers[m_pickerCount++] = Picker{list, counter, total, 0};
    return list;
}

// A null list matches no slot.
int ChooseFlagPanel::pickerOf(DynamicCycleListView* list) const {
    for (int i = 0; i < m_pickerCount; ++i)
        if (list && m_pickers[i].list == list) return i;
    return -1;
}

int ChooseFlagPanel::fillableSlot(DynamicCycleListView* list, int index) const {
    const int slot = pickerOf(list);
    // Indices are zero-based: with a total of 20, 0 to 19 pass, while -1 and 20 give -1.
    return slot >= 0 && index >= 0 && index < m_pickers[slot].total ? slot : -1;
}

int ChooseFlagPanel::storeSelection(DynamicCycleListView* list, int index) {
    const int slot = fillableSlot(list, index);
    if (slot < 0) return -1;
    Picker& picker = m_pickers[slot];
    picker.selected = index;
    // Room for the longest case with 32-bit ints: 11 characters for each number, the slash and the
    // terminator make 24.
    char text[24];
    // The counter is one-based: index 4 of 20 reads "5/20".
    std::snprintf(text, sizeof text, "%d/%d", index + 1, picker.total);
    picker.counter->setText(text);
    return slot;
}

// Adds as many items as the picker's total without giving them content; an item gets its index and
// look from the panel's item-show handler.
void ChooseFlagPanel::pushItems(int picker) {
    if (DynamicCycleListView* list = getPicker(picker))
        for (int i = 0; i < m_pickers[picker].total; ++i) list->pushBackItem();
}

// Ties one picker to two members of the concrete panel. Taking the panel as P keeps the member
// pointers typed, so no casts are needed.
template <class P>
bool ChooseFlagPanel::addAnsweredPicker(P* self, const engine::Size& size, const engine::Point& position,
                                        engine::ui::Widget* model, int total, const engine::Point& counterAt,
                                        void (P::*onShow)(DynamicCycleListView*, int, engine::ui::Widget*),
                                        void (P::*onSelect)(DynamicCycleListView*, int), bool addItems) {
    DynamicCycleListView* list = addPicker(size, position, model, total, counterAt);
    if (!list) return false;
    list->addItemShowEventListener(self, onShow);
    list->addSelectEventListener(self, onSelect);
    // Items come after both listeners, so events raised while they are added already reach the
    // panel. The picker just added sits in the last used slot.
    if (addItems) pushItems(m_pickerCount - 1);
    return true;
}

// Sets the stored index before telling the list, so a handler that runs during setChooseIndex
// reads the new value. The counter is left alone here; storeSelection writes it. The index itself
// is not range-checked, so callers pass one below the total.
void ChooseFlagPanel::select(int picker, int index) {
    if (picker < 0 || picker >= m_pickerCount) return;
    m_pickers[picker].selected = index;
    m_pickers[picker].list->setChooseIndex(index);
}

void ChooseFlagPanel::scrollTo(int picker, engine::ui::Widget* item) {
    if (DynamicCycleListView* list = getPicker(picker)) list->scrollToSelectItem(item);
}

// ---- style ----

bool ChooseFlagStylePanel::init() {
    // The final false holds the items back until prepareShow; the other panels add theirs during
    // init.
    return initPanel() &&
           addAnsweredPicker(this, engine::Size(600, 144), engine::Point(60, 123), FlagStyleItem::create(), kTotal,
                             kCounterAt, &ChooseFlagStylePanel::onItemShow, &ChooseFlagStylePanel::onItemSelect, false);
}

void ChooseFlagStylePanel::prepareShow(int style) {
    // Without the flag a second call would push six more items, giving twelve in a picker whose
    // total stays 6.
    if (!m_itemsAdded) pushItems(0);
    m_itemsAdded = true;
    refresh(style);
}

void ChooseFlagStylePanel::refresh(int style) { select(0, style); }
void ChooseFlagStylePanel::chooseItem(FlagStyleItem* item) { scrollTo(0, item); }

void ChooseFlagStylePanel::onItemShow(DynamicCycleListView* list, int index, engine::ui::Widget* item) {
    auto* style = dynamic_cast<FlagStyleItem*>(item);
    // The list index is the style number itself, with no table between them.
    if (style && fillableSlot(list, index) >= 0) style->prepareShow(index);
}

void ChooseFlagStylePanel::onItemSelect(DynamicCycleListView* list, int index) {
    if (storeSelection(list, index) < 0) return;
    // The panel has already stored the choice and updated its counter by now; with no chooser
    // found, it goes no further.
    if (ChooseFlagDialog* chooser = ChooseFlagDialog::find()) chooser->setStyle(index);
}

// Component 0 of the flag is the style.
void ChooseFlagStylePanel::prepareFrom(const ChooseFlagDialog& chooser) { prepareShow(chooser.getFlagSubId(0)); }
void ChooseFlagStylePanel::refreshFrom(const ChooseFlagDialog& chooser) { refresh(chooser.getFlagSubId(0)); }

// ---- background colours ----

bool ChooseFlagColorPanel::init() {
    if (!initPanel()) return false;
    // Order matters: the first pair becomes slot 0, the first colour, and the second pair slot 1.
    // Each picker gets a model of its own.
    for (const auto& at : {std::make_pair(engine::Point(60, 240), engine::Point(360, 210)),
                           std::make_pair(engine::Point(60, 55), engine::Point(360, 25))})
        if (!addAnsweredPicker(this, engine::Size(600, 100), at.first, ChooseColorItem::create(), kTotal, at.second,
                               &ChooseFlagColorPanel::onColorItemShow, &ChooseFlagColorPanel::onColorItemSelect, true))
            return false;
    engine::ui::ImageView* separator = engine::ui::ImageView::create();
    if (!separator) return false;
    separator->loadTexture(ResourceName::Image::COMMON_REDLINE_SEP);
    separator->setPosition(kSeparatorAt);
    addChild(separator);
    return true;
}

// Nothing more than a refresh is needed, because init has already added the items.
void ChooseFlagColorPanel::prepareShow(int first, int second) { refresh(first, second); }

void ChooseFlagColorPanel::refresh(int first, int second) {
    select(0, first);
    select(1, second);
}

void ChooseFlagColorPanel::chooseColor0Item(ChooseColorItem* item) { scrollTo(0, item); }
void ChooseFlagColorPanel::chooseColor1Item(ChooseColorItem* item) { scrollTo(1, item); }

void ChooseFlagColorPanel::onColorItemShow(DynamicCycleListView* list, int index, engine::ui::Widget* item) {
    auto* colour = dynamic_cast<ChooseColorItem*>(item);
    const int slot = fillableSlot(list, index);
    // The slot decides the type, and the type later sends a touch back to chooseColor0Item or
    // chooseColor1Item, so the two must stay in step.
    if (colour && slot >= 0) colour->prepareShow(index, slot == 0 ? ChooseColorTypeFirst : ChooseColorTypeSecond);
}

void ChooseFlagColorPanel::onColorItemSelect(DynamicCycleListView* list, int index) {
    if (storeSelection(list, index) < 0) return;
    // The setter takes both colours, so the picker that did not move supplies its stored index: if
    // slot 1 holds 7 and slot 0 reports 3, the call is setFlagColor(3, 7).
    if (ChooseFlagDialog* chooser = ChooseFlagDialog::find())
        chooser->setFlagColor(getSelectedIndex(0), getSelectedIndex(1));
}

void ChooseFlagColorPanel::prepareFrom(const ChooseFlagDialog& chooser) {
    // Components 1 and 2 are both read before either picker moves, so a selection event from the
    // first cannot change the value meant for the second.
    prepareShow(chooser.getFlagSubId(1), chooser.getFlagSubId(2));
}

void ChooseFlagColorPanel::refreshFrom(const ChooseFlagDialog& chooser) {
    refresh(chooser.getFlagSubId(1), chooser.getFlagSubId(2));
}

// ---- icon ----

bool ChooseFlagIconPanel::init() {
    return initPanel() &&
           addAnsweredPicker(this, engine::Size(600, 150), engine::Point(60, 120), ChooseIconItem::create(), kTotal,
                             kCounterAt, &ChooseFlagIconPanel::onItemShow, &ChooseFlagIconPanel::onItemSelect, true);
}

// Takes no colour, as each item asks the chooser for the tint when it is shown.
void ChooseFlagIconPanel::prepareShow(int icon) { select(0, icon); }

void ChooseFlagIconPanel::refresh(int icon, int iconColor) {
    select(0, icon);
    // Items filled earlier still carry the old tint, and moving the list need not show them again.
    // Picker 0 must exist, so this may run only after init has succeeded.
    for (engine::ui::Widget* widget : getPicker(0)->getAllItems())
        if (auto* item = dynamic_cast<ChooseIconItem*>(widget)) item->setImgColor(iconColor);
}

void ChooseFlagIconPanel::chooseItem(ChooseIconItem* item) { scrollTo(0, item); }

void ChooseFlagIconPanel::onItemShow(DynamicCycleListView* list, int index, engine::ui::Widget* item) {
    auto* icon = dynamic_cast<ChooseIconItem*>(item);
    if (icon && fillableSlot(list, index) >= 0) icon->prepareShow(index);
}

void ChooseFlagIconPanel::onItemSelect(DynamicCycleListView* list, int index) {
    if (storeSelection(list, index) < 0) return;
    if (ChooseFlagDialog* chooser = ChooseFlagDialog::find()) chooser->setIcon(index);
}

void ChooseFlagIconPanel::prepareFrom(const ChooseFlagDialog& chooser) { prepareShow(chooser.getFlagSubId(3)); }

void ChooseFlagIconPanel::refreshFrom(const ChooseFlagDialog& chooser) {
    // Component 3 is the icon, 4 its colour.
    refresh(chooser.getFlagSubId(3), chooser.getFlagSubId(4));
}

// ---- icon colour ----

bool ChooseIconColorPanel::init() {
    return initPanel() &&
           addAnsweredPicker(this, engine::Size(600, 100), engine::Point(60, 145), ChooseColorItem::create(), kTotal,
                             kCounterAt, &ChooseIconColorPanel::onItemShow, &ChooseIconColorPanel::onItemSelect, true);
}

void ChooseIconColorPanel::prepareShow(int iconColor) { refresh(iconColor); }
void ChooseIconColorPanel::refresh(int iconColor) { select(0, iconColor); }
void ChooseIconColorPanel::chooseItem(ChooseColorItem* item) { scrollTo(0, item); }

void ChooseIconColorPanel::onItemShow(DynamicCycleListView* list, int index, engine::ui::Widget* item) {
    auto* colour = dynamic_cast<ChooseColorItem*>(item);
    // The fixed type is what sends a touch on these squares to this panel rather than to the
    // background colour panel.
    if (colour && fillableSlot(list, index) >= 0) colour->prepareShow(index, ChooseColorTypeIcon);
}

void ChooseIconColorPanel::onItemSelect(DynamicCycleListView* list, int index) {
    if (storeSelection(list, index) < 0) return;
    if (ChooseFlagDialog* chooser = ChooseFlagDialog::find()) chooser->setIconColor(index);
}

void ChooseIconColorPanel::prepareFrom(const ChooseFlagDialog& chooser) { prepareShow(chooser.getFlagSubId(4)); }
void ChooseIconColorPanel::refreshFrom(const ChooseFlagDialog& chooser) { refresh(chooser.getFlagSubId(4)); }
