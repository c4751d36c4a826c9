/*
 * Shows the player's cities, the holdings of the highlighted one, and a source and target slot
 * from which troops are started. prepareShow empties the slots and asks for the city list; the
 * reply builds the rows and highlights the first, which sends a second request for that city's
 * soldiers and resources. Picks come back from AssignChooseCityDialog as the AssignCityChosen
 * event. m_source and m_target count only while their flags are set, and m_candidates has to be
 * rebuilt whenever the cities or the slots change.
 */
#include "View/World/AssignPanel.h"

#include <cmath>
#include <limits>

#include "Base/AudioManager.h"
#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Protocol/CityMessages.h"
#include "Service/LogicMessageController.h"
#include "Service/TriggerArgs.h"
#include "Util/RowBound.h"
#include "View/Guide/GuideManager.h"
#include "View/Guide/GuideSignals.h"
#include "View/World/AssignChooseCityDialog.h"
#include "View/World/CityAssignItems.h"
#include "View/World/StartTroopManager.h"
#include "View/World/WorldRequest.h"
#include "ui/Button.h"
#include "ui/ListView.h"

namespace {

constexpr int kHiddenTag = 100;

// Resources are kept as reals; a value that is not a finite int shows 0.
int countOf(float value) {
    if (!std::isfinite(value) || value < 0.f) return 0;
    // A float at or above the int range cannot be cast to int with a defined result, so it is
    // capped at the largest int. Infinity and NaN have already become 0 above.
    if (value >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

} // namespace

bool AssignPanel::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_list = child<engine::ui::ListView>("listview_citys");
    m_sourceSlot = child<engine::ui::Widget>("panel_target_select/panel_source_city");
    m_targetSlot = child<engine::ui::Widget>("panel_target_select/panel_target_city");
    m_soldierPanel = child<engine::ui::Widget>("panel_city_detail/panel_soldier_detail");
    m_resourcePanel = child<engine::ui::Widget>("panel_city_detail/panel_resource_detail");
    if (!m_list || !m_sourceSlot || !m_targetSlot || !m_soldierPanel || !m_resourcePanel) return false;
    // This child is optional: unlike the widgets above, its absence does not make init fail.
    if (engine::Node* hidden = m_list->getChildByTag(kHiddenTag)) hidden->setVisible(false);
    for (const char* name : {"btn_reverse", "btn_confirm", "btn_dispatch"}) {
        engine::ui::Button* button = getButton(name);
        if (!button) return false;
        button->addTouchEventListener(this, &AssignPanel::onButtonClick);
    }
    // The slots are plain widgets, so touch is switched on by hand. They share the buttons'
    // handler, which tells senders apart by name.
    for (engine::ui::Widget* slot : {m_sourceSlot, m_targetSlot}) {
        slot->setTouchEnabled(true);
        slot->addTouchEventListener(this, &AssignPanel::onButtonClick);
    }
    return true;
}

// Registered on entering and removed in onExit, so the event reaches the panel only while it is on
// stage.
void AssignPanel::onEnter() {
    WorldLayout::onEnter();
    GameController::getInstance()->getLogicMessageController()->regTrigger(AssignCityChosen, this,
                                                                           &AssignPanel::onTriggerEvent);
}

void AssignPanel::onExit() {
    // The panel may leave the stage when the controller no longer exists; the check keeps
    // getInstance from being called then.
    if (GameController::hasInstance()) GameController::getInstance()->getLogicMessageController()->removeTriggers(this);
    WorldLayout::onExit();
}

engine::ui::Button* AssignPanel::getButton(const char* name) {
    return child<engine::ui::Button>(std::string("panel_target_select/") + name);
}

// The slots are emptied at once, which also disables both start buttons. The rows stay as they are
// until the reply arrives.
void AssignPanel::prepareShow() {
    removeSourceCityItem();
    removeTargetCityItem();
    WorldRequest::send(this, std::make_shared<Protocol::City::GetCityListRequest>(), &AssignPanel::onResponse);
}

// Takes the replies to both requests and tells them apart by their type. An error or a message of
// another type changes nothing.
void AssignPanel::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError) return;
    if (auto* list = dynamic_cast<Protocol::City::GetCityListResponse*>(message.get())) {
        m_cities.clear();
        for (const auto& city : list->citys)
            if (city) m_cities.push_back(*city);
        // Sized before the rows are built, so that the rows, the candidates and the index checks
        // all work from the same list.
        m_cities.resize(RowBound::rowsShown(m_cities.size(), "AssignPanel"));
        engine::ui::ListView::LayoutHold hold(m_list);
        m_list->removeAllItems();
        m_rows.clear();
        for (const MemCityShortInfo& city : m_cities) {
            CityAssignSelectItem* row = CityAssignSelectItem::create();
            if (!row) continue;
            row->prepareShow(&city);
            row->setTouchEnabled(true);
            row->addTouchEventListener(this, &AssignPanel::onCitySelectItemClick);
            m_list->pushBackCustomItem(row);
            m_rows.push_back(row);
        }
        // The candidates are drawn from m_cities, so they are rebuilt only once the new list is in
        // place.
        freshTwoCities();
        // With no cities, index 0 fails the range check and no detail request goes out.
        selectCityItemByIndex(0);
        GuideManager::getInstance()->triggerSignal(GuideSignal::SWITCH_TO_DISPATCH_TAB);
    } else if (auto* detail = dynamic_cast<Protocol::City::GetCitySoldierAndResInfoResponse*>(message.get())) {
        // addSoldiersDetail and addResourceDetail append cells, so the cells of the former city
        // must go first.
        clearDetailPanel();
        addSoldiersDetail(detail->soldierList);
        addResourceDetail(detail->cityRes);
    }
}

void AssignPanel::onCitySelectItemClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i] == sender) selectCityItemByIndex(static_cast<int>(i));
}

// Highlights one row, returns the others to normal and asks for the city's details. The panels
// below change only when that reply comes in. An index out of range does nothing, not even the
// sound.
void AssignPanel::selectCityItemByIndex(int index) {
    if (index < 0 || index >= static_cast<int>(m_cities.size())) return;
    AudioManager::getInstance()->playEffect("music/click_tab.ogg", 1.0f, 0.0f);
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (static_cast<int>(i) == index) {
            m_rows[i]->toSelectState();
        } else {
            m_rows[i]->toNormalState();
        }
    }
    refreshCityDetailPanel(m_cities[static_cast<std::size_t>(index)].cid);
}

void AssignPanel::refreshCityDetailPanel(int cid) {
    WorldRequest::send(this, std::make_shared<Protocol::City::GetCitySoldierAndResInfoRequest>(cid),
                       &AssignPanel::onResponse);
}

// The cell vectors hold raw pointers to the children removed here, so they are cleared together.
// Their size also sets where placeCell puts the next cell.
void AssignPanel::clearDetailPanel() {
    m_soldierPanel->removeAllChildren();
    m_resourcePanel->removeAllChildren();
    m_soldierCells.clear();
    m_resourceCells.clear();
}

// The first record of the kind wins; a kind that is not in the list counts as 0.
int AssignPanel::getSoldierCount(int kind, const std::vector<MemSoldierOwned>& soldiers) {
    for (const MemSoldierOwned& owned : soldiers)
        if (owned.sid == kind) return owned.count;
    return 0;
}

// Goes through the kinds, not the records, so a kind the city has none of still gets a cell
// showing 0, and the cells keep the same order for all cities.
void AssignPanel::addSoldiersDetail(const std::vector<MemSoldierOwned>& soldiers) {
    for (int kind = 1; kind <= kSoldierKinds; ++kind) addSoldierItemToDetailPanel(kind, getSoldierCount(kind, soldiers));
}

void AssignPanel::addResourceDetail(const MemCityResource& resource) {
    addResourceItemToDetailPanel(1, countOf(resource.food));
    addResourceItemToDetailPanel(2, countOf(resource.wood));
    addResourceItemToDetailPanel(3, countOf(resource.rock));
    addResourceItemToDetailPanel(4, countOf(resource.iron));
    // Type 0 is added last on purpose of layout: cells are placed in call order, so gold lands in
    // the fifth cell, at the start of the second row.
    addResourceItemToDetailPanel(0, countOf(resource.gold));
}

// Fills the panel row by row from the top left. The y axis points up, so rows are subtracted from
// the panel height. With k = 5, column 5 % 4 = 1 gives x = 130, and row 5 / 4 = 1 gives y = height
// - 80 - cell height. k is the count before the cell is added.
void AssignPanel::placeCell(engine::ui::Widget* panel, std::vector<CityCarryItem*>& cells, CityCarryItem* cell) {
    const int k = static_cast<int>(cells.size());
    cell->setPosition(engine::Point((k % kCellsPerRow) * kCellWidth,
                                    panel->getSize().height - (k / kCellsPerRow) * kCellHeight - cell->getSize().height));
    panel->addChild(cell);
    cells.push_back(cell);
}

void AssignPanel::addSoldierItemToDetailPanel(int kind, int count) {
    if (CityCarryItem* cell = CityCarryItem::create()) {
        cell->prepareShowSoldier(kind, count);
        placeCell(m_soldierPanel, m_soldierCells, cell);
    }
}

void AssignPanel::addResourceItemToDetailPanel(int type, int count) {
    if (CityCarryItem* cell = CityCarryItem::create()) {
        cell->prepareShowResource(type, count);
        placeCell(m_resourcePanel, m_resourceCells, cell);
    }
}

void AssignPanel::fillSlot(engine::ui::Widget* slot, const MemCityShortInfo* city) {
    slot->removeAllChildren();
    if (CityAssignTargetSelectItem* item = CityAssignTargetSelectItem::create()) {
        item->prepareShow(city);
        slot->addChild(item);
    }
}

void AssignPanel::emptySlot(engine::ui::Widget* slot) {
    slot->removeAllChildren();
    if (CityAssignTargetEmptyItem* item = CityAssignTargetEmptyItem::create()) slot->addChild(item);
}

// The record is copied first, since the slot item, the candidates and the button state are all
// derived from m_source. Null leaves the slot as it was.
void AssignPanel::setSourceCityItem(const MemCityShortInfo* city) {
    if (!city) return;
    m_source = *city;
    m_hasSource = true;
    fillSlot(m_sourceSlot, &m_source);
    freshTwoCities();
    updateConfirmButtonState();
}

void AssignPanel::setTargetCityItem(const MemCityShortInfo* city) {
    if (!city) return;
    m_target = *city;
    m_hasTarget = true;
    fillSlot(m_targetSlot, &m_target);
    freshTwoCities();
    updateConfirmButtonState();
}

// Only the flag is cleared; m_source keeps its old record, which must not be read while
// m_hasSource is false. The candidates are not rebuilt here, so the caller sees to that.
void AssignPanel::removeSourceCityItem() {
    m_hasSource = false;
    emptySlot(m_sourceSlot);
    updateConfirmButtonState();
}

void AssignPanel::removeTargetCityItem() {
    m_hasTarget = false;
    emptySlot(m_targetSlot);
    updateConfirmButtonState();
}

// Swaps the slots, including the case where one or both are empty. With only a source set, that
// city moves to the target and the source slot becomes empty.
void AssignPanel::reverseCityTargets() {
    const bool hadSource = m_hasSource;
    const bool hadTarget = m_hasTarget;
    // Copies are needed because setTargetCityItem overwrites m_target before the old target has
    // been moved to the source.
    const MemCityShortInfo oldSource = m_source;
    const MemCityShortInfo oldTarget = m_target;
    if (hadSource) {
        setTargetCityItem(&oldSource);
    } else {
        removeTargetCityItem();
    }
    if (hadTarget) {
        setSourceCityItem(&oldTarget);
    } else {
        removeSourceCityItem();
    }
    // The remove branches leave m_candidates alone, so it is rebuilt once the final state of both
    // slots is known.
    freshTwoCities();
}

// Leaves out the cities in both slots, whichever slot is being picked. With cities 11, 12 and 13,
// source 11 and target 12, only 13 is offered.
void AssignPanel::freshTwoCities() {
    m_candidates.clear();
    for (const MemCityShortInfo& city : m_cities) {
        if (m_hasSource && city.cid == m_source.cid) continue;
        if (m_hasTarget && city.cid == m_target.cid) continue;
        m_candidates.push_back(city);
    }
}

// Both slots must be filled with different cities. During a swap they briefly hold the same one,
// and the second setter's call brings the buttons back. init has made sure that both buttons
// exist.
void AssignPanel::updateConfirmButtonState() {
    const bool ready = m_hasSource && m_hasTarget && m_source.cid != m_target.cid;
    for (const char* name : {"btn_confirm", "btn_dispatch"}) {
        engine::ui::Button* button = getButton(name);
        button->setTouchEnabled(ready);
        button->setBright(ready);
    }
}

// Argument 0 tells source from target and argument 1 points to the city, as
// AssignChooseCityDialog::onCitySelect sends them.
void AssignPanel::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    if (event != AssignCityChosen) return;
    const bool chooseSource = args.getBool(0);
    const MemCityShortInfo* city = args.getPointer<MemCityShortInfo>(1);
    if (!city) return;
    const MemCityShortInfo chosen = *city;
    // The chosen city is also highlighted in the list, which requests its details. If it is no
    // longer listed, the slot is still filled.
    for (std::size_t i = 0; i < m_cities.size(); ++i)
        if (m_cities[i].cid == chosen.cid) {
            selectCityItemByIndex(static_cast<int>(i));
            break;
        }
    if (chooseSource) {
        setSourceCityItem(&chosen);
    } else {
        setTargetCityItem(&chosen);
    }
}

void AssignPanel::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    auto* widget = dynamic_cast<engine::ui::Widget*>(sender);
    if (!widget) return;
    const std::string name = widget->getName();
    if (name == "panel_source_city" || name == "panel_target_city") {
        if (AssignChooseCityDialog* choose = AssignChooseCityDialog::create()) {
            ViewController::getInstance()->showDialog(choose);
            // The choice of slot travels as a flag and returns with the event, so the panel need
            // not remember which slot was tapped.
            choose->prepareShow(name == "panel_source_city", m_candidates);
        }
    } else if (name == "btn_reverse") {
        reverseCityTargets();
    } else if ((name == "btn_confirm" || name == "btn_dispatch") && m_hasSource && m_hasTarget &&
               m_source.cid != m_target.cid) {
        // The two buttons differ only in the order passed on. The condition above repeats the rule
        // of updateConfirmButtonState, so a start does not depend on the button state alone.
        StartTroopManager::getInstance()->startTroop(
            m_source.cid, name == "btn_confirm" ? StartTroopOrderTransfer : StartTroopOrderDispatch, m_target.cid);
    }
}
