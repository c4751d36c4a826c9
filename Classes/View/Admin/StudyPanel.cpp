/*
 * Keeps the research list in step with the college dialog's technics. prepareShow gathers pointers
 * to the dialog's records and matches the number of rows to them; the list then asks
 * onListShowEvent to fill each row it shows. Queue changes and bus events write into those shared
 * records and refresh the affected rows, because a row displays only a copy. The panel also holds
 * at most one detail dialog and renews it with the list.
 */
#include "View/Admin/StudyPanel.h"

#include <limits>

#include "Core/GameController.h"
#include "Core/Dialog/ListenerCleanup.h"
#include "Net/AppMessage.h"
#include "View/Admin/CollegeActions.h"
#include "View/Admin/CollegeDialog.h"
#include "View/Admin/StudyInfoDialog.h"
#include "View/Admin/StudyItem.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/WidgetLookup.h"

using WidgetLookup::widgetAt;

namespace {

const char* const kOwner = "StudyPanel";

// Clamps to the int range instead of wrapping: 3000000000 becomes 2147483647, not a negative time.
int toSeconds(long long value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

} // namespace

bool StudyPanel::init() {
    if (!BuildingTabPanel::init()) return false;
    engine::ui::Widget* root = addBackAndLayout(kLayoutFile, kBackHeight);
    if (!root) return false;
    auto* holder = widgetAt<engine::ui::Widget>(root, "pnl_list_pos", kOwner);
    m_list = DynamicAnimateVListView::create();
    StudyItem* model = StudyItem::create();
    if (!holder || !m_list || !model) return false;
    // Measured once from the model; the scroll to the top uses it as the height of every row.
    m_rowHeight = model->getSize().height;
    m_list->setItemModel(model);
    m_list->setSize(holder->getSize());
    m_list->setEmptyPanelEnabled(false);
    // Rows are created as clones of the model without a record; this listener is where they get
    // one.
    m_list->addItemShowEventListener(this, &StudyPanel::onListShowEvent);
    holder->addChild(m_list);
    return true;
}

void StudyPanel::onEnter() {
    BuildingTabPanel::onEnter();
    LogicMessageController* bus = GameController::getInstance()->getLogicMessageController();
    bus->regTrigger(TechnicFinished, this, &StudyPanel::onTriggerEvent);
    bus->regTrigger(ScrollListToTop, this, &StudyPanel::onTriggerEvent);
}

void StudyPanel::onExit() {
    ListenerCleanup::removeAllListenersOf(dynamic_cast<const void*>(this));
    BuildingTabPanel::onExit();
}

void StudyPanel::onResponse(bool, std::shared_ptr<AppMessage>) {}

// The records stay owned by the dialog, so this must run again whenever its list is rebuilt, or
// the pointers would dangle. Without a dialog the list becomes empty.
void StudyPanel::prepareShow(int buildingId) {
    m_buildingId = buildingId;
    m_records.clear();
    if (CollegeDialog* dialog = CollegeActions::college())
        for (MemCollegeTech& tech : dialog->getTechList()) m_records.push_back(&tech);
    // Rows are added or removed only at the end, so the existing ones are reused.
    const int count = static_cast<int>(m_records.size());
    while (m_list->getItemCount() < count) m_list->pushBackItem();
    while (m_list->getItemCount() > count) m_list->removeLastItem();
    // Reused rows still show their earlier records, so each one is filled again, even when the
    // count has not changed.
    for (int i = 0; i < count; ++i) m_list->forceRefreshItem(i);
    if (m_detail) m_detail->refresh();
}

// Ignores other lists, foreign widgets and indexes outside the current records, so the lookup
// below stays in range.
void StudyPanel::onListShowEvent(DynamicAnimateVListView* list, int index, engine::ui::Widget* widget) {
    auto* row = dynamic_cast<StudyItem*>(widget);
    if (list != m_list || !row || index < 0 || index >= static_cast<int>(m_records.size())) return;
    row->prepareShow(m_buildingId, m_records[index], 0);
    m_list->notifyItemHeightChange(index, static_cast<float>(static_cast<int>(widget->getSize().height)));
    const int last = static_cast<int>(m_records.size()) - 1;
    // Tracks the lowest row on screen. Moving down, the new index is the lowest; moving up, it is
    // the top row and the lowest is estimated from the created widgets: index 3 with 7 widgets
    // gives 3 + 7 - 1 = 9, capped at the last record.
    if (index >= m_lowestShown) {
        m_lowestShown = index;
    } else {
        const int guess = index + static_cast<int>(m_list->getCreatedWidgetCount()) - 1;
        m_lowestShown = guess < last ? guess : last;
    }
}

void StudyPanel::refreshRowsOf(int tid) {
    for (std::size_t i = 0; i < m_records.size(); ++i)
        if (m_records[i]->tid == tid) m_list->forceRefreshItem(static_cast<int>(i));
}

// Copies the queue's new times into every record with its tid, narrowing them to int, then
// refreshes those rows so that their countdowns use the new end time.
void StudyPanel::boostQueue(const MemTechnicQueue& queue) {
    // The queue and technic records spell the time keys differently.
    for (MemCollegeTech* tech : m_records) {
        if (tech->tid != queue.tid) continue;
        tech->originalEndTime = toSeconds(queue.originalEndtime);
        tech->stateStartTime = toSeconds(queue.stateStarttime);
        tech->stateEndtime = toSeconds(queue.stateEndtime);
    }
    refreshRowsOf(queue.tid);
}

void StudyPanel::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    if (event == TechnicFinished) {
        const int tid = args.getInt(0);
        // The shared record has to change before the refresh, since the rows copy it at that
        // moment.
        for (MemCollegeTech* tech : m_records)
            if (tech->tid == tid) tech->stateTimeleft = 0;
        refreshRowsOf(tid);
    } else if (event == ScrollListToTop) {
        // The list wants a speed, not a duration. With lowest index 9, rows 100 high and a list
        // 600 high, the distance is 300, covered in 0.3 seconds at 1000 per second. A distance of
        // zero or less passes speed 0.
        const float distance = static_cast<float>(m_lowestShown) * m_rowHeight - m_list->getSize().height;
        m_list->scrollToTop(distance > 0 ? distance / kScrollSeconds : 0.f);
    }
}

// Replaces an open detail instead of stacking a second one. The panel is set and the dialog added
// as a child before prepareShow and onShow run.
void StudyPanel::showDetail(const MemCollegeTech& record) {
    if (m_detail) m_detail->removeFromParent();
    m_detail = StudyInfoDialog::create();
    if (!m_detail) return;
    m_detail->setPanel(this);
    addChild(m_detail, kDetailZOrder);
    m_detail->prepareShow(m_buildingId, &record);
    m_detail->onShow();
}

// Only forgets the pointer, so that a later prepareShow does not refresh a dialog that has gone.
// It does not take the widget off the panel.
void StudyPanel::removeDetailDialog() {
    m_detail = nullptr;
}
