/*
 * Fills a sliding list with candidate cities and reports the one picked. prepareShow copies the
 * candidates and fits the number of rows to them. onItemShow then fills a row from that copy and
 * hooks its select listener to the dialog. A tap on a row's button runs through fireSelectEvent
 * into onCitySelect, which triggers AssignCityChosen and hides the dialog. init must have
 * succeeded before prepareShow, which uses m_list without a check.
 */
#include "View/World/AssignChooseCityDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Service/LogicMessageController.h"
#include "Util/CheckedFormat.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/World/WorldPlaceText.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {
const char* const kOwner = "AssignChooseCityDialog";
}

bool AssignChooseCityItem::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    auto* view = child<engine::ui::Button>("btn_view");
    // prepareShow uses both texts without a check, so a layout that lacks one has to fail here.
    if (!view || !child<engine::ui::Text>("text_name") || !child<engine::ui::Text>("text_location")) return false;
    view->addTouchEventListener(this, &AssignChooseCityItem::onButtonClick);
    return true;
}

void AssignChooseCityItem::prepareShow(const MemCityShortInfo* city) {
    if (!city) return;
    m_city = *city;
    child<engine::ui::Text>("text_name")->setText(m_city.name);
    child<engine::ui::Text>("text_location")->setText(WorldPlaceText::of(m_city.cid));
}

void AssignChooseCityItem::fireSelectEvent() {
    if (m_listener) m_listener(this, &m_city);
}

void AssignChooseCityItem::onButtonClick(engine::Ref*, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::ENDED) fireSelectEvent();
}

bool AssignChooseCityDialog::init() {
    if (!initWithSlideDirection(SlideFromBottom, 0.5f)) return false;
    engine::ui::Widget* root = loadLayout(kLayoutFile);
    if (!root) return false;
    addChild(root);
    auto* close = WidgetLookup::widgetAt<engine::ui::Button>(root, "btn_close", kOwner);
    engine::ui::Widget* items = WidgetLookup::childAt(root, "panel_items", kOwner);
    m_list = DynamicAnimateVListView::createWithConfig(0.f, 0.1f, 0.f, DAVListStickTop);
    AssignChooseCityItem* model = AssignChooseCityItem::create();
    if (!close || !items || !m_list || !model) return false;
    close->addTouchEventListener(this, &AssignChooseCityDialog::onButtonClick);
    m_list->setItemModel(model);
    m_list->setSize(items->getSize());
    m_list->addItemShowEventListener(this, &AssignChooseCityDialog::onItemShow);
    items->addChild(m_list);
    return true;
}

// The copy into m_cities comes first because onItemShow reads its rows from there, not from the
// caller's vector.
void AssignChooseCityDialog::prepareShow(bool chooseSource, const std::vector<MemCityShortInfo>& cities) {
    m_chooseSource = chooseSource;
    m_cities = cities;
    const int wanted = static_cast<int>(m_cities.size());
    while (m_list->getItemCount() > wanted) m_list->removeLastItem();
    while (m_list->getItemCount() < wanted) m_list->pushBackItem();
    // Rows kept from an earlier call still show old cities. Going from 5 cities to 3 drops two
    // rows and refreshes rows 0 to 2.
    for (int i = 0; i < wanted; ++i) m_list->forceRefreshItem(i);
}

// An index outside m_cities or a widget of another type is ignored. The listener is set again at
// each show and replaces the former one, so a reused row reports a tap once.
void AssignChooseCityDialog::onItemShow(DynamicAnimateVListView*, int index, engine::ui::Widget* widget) {
    auto* row = dynamic_cast<AssignChooseCityItem*>(widget);
    if (!row || index < 0 || index >= static_cast<int>(m_cities.size())) return;
    row->prepareShow(&m_cities[static_cast<std::size_t>(index)]);
    row->addSelectEventListener(this, &AssignChooseCityDialog::onCitySelect);
}

void AssignChooseCityDialog::onCitySelect(engine::Ref*, MemCityShortInfo* city) {
    if (!city) return;
    // The record travels by value: the rows go with the dialog.
    MemCityShortInfo chosen = *city;
    // The order of the arguments is a contract: AssignPanel::onTriggerEvent reads the flag at 0
    // and the pointer at 1. The pointer leads to a local, so a receiver has to copy the record
    // before this method returns.
    GameController::getInstance()->getLogicMessageController()->trigger(AssignCityChosen, {m_chooseSource, &chosen});
    hideDialog();
}

void AssignChooseCityDialog::onButtonClick(engine::Ref*, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::ENDED) hideDialog();
}

VH_REGISTER_DIALOG(AssignChooseCityDialog, AssignChooseCityDialog::kDialogType)
