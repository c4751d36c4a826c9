/*
 * Splits the owning dialog's queues into one running row and a list of waiting rows. prepareShow
 * can be called again at any time: it finds the owner through the wall flag, refills the rows that
 * exist, creates those that are lacking and removes the surplus. The queues stay the owner's
 * property and are only borrowed during the call, while the QueueItem rows keep copies.
 */
#include "View/Army/QueuePanel.h"

#include "Core/Layout/MyGUIReader.h"
#include "Model/DataManager.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "Util/RowBound.h"
#include "View/Army/ArmyBuildingOwner.h"
#include "View/Army/ArmyTexts.h"
#include "View/Army/QueueItem.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/ListView.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

namespace {

const char* const kOwner = "QueuePanel";

} // namespace

bool QueuePanel::init() {
    if (!BuildingTabPanel::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    // The z-order of -1 puts the background behind the widgets loaded from the layout.
    addChild(CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK, kBackHeight), -1);
    m_list = widgetAt<engine::ui::ListView>(this, "img_wait_title_back/list_back", kOwner);
    m_runningSection = WidgetLookup::childAt(this, "img_building_title_back", kOwner);
    m_waitingSection = WidgetLookup::childAt(this, "img_wait_title_back", kOwner);
    m_runningPos = WidgetLookup::childAt(this, "img_building_title_back/pnl_building_pos", kOwner);
    m_wait = widgetAt<engine::ui::Text>(this, "img_wait_title_back/lbl_wait", kOwner);
    m_building = widgetAt<engine::ui::Text>(this, "img_building_title_back/lbl_building", kOwner);
    return m_list && m_runningSection && m_waitingSection && m_runningPos && m_wait && m_building;
}

void QueuePanel::onResponse(bool, std::shared_ptr<AppMessage>) {}

// The pointer is cleared along with the removal, since the parent may have held the last
// reference; a later running queue then gets a new item.
void QueuePanel::removeRunningItem() {
    if (!m_running) return;
    m_running->removeFromParentAndCleanup(true);
    m_running = nullptr;
}

void QueuePanel::prepareShow(int buildingId, bool isWall) {
    m_buildingId = buildingId;
    m_isWall = isWall;
    const ArmyBuildingOwner* owner = ArmyBuildingOwner::find(isWall);
    // Raw pointers into the owner's list, valid only while that list is unchanged, so they must
    // not be stored past this call.
    std::vector<const MemBarrackQueue*> queues;
    if (owner)
        for (const auto& queue : owner->getQueueList()) queues.push_back(queue.get());
    // No owner and an owner without queues end the same way: both sections are switched off and
    // old rows are dropped, so none of them keeps counting down or can be pressed.
    if (queues.empty()) {
        BuildingDialogUtil::setActive(m_runningSection, false);
        BuildingDialogUtil::setActive(m_waitingSection, false);
        removeRunningItem();
        m_list->removeAllItems();
        return;
    }
    BuildingDialogUtil::setActive(m_runningSection, true);
    // A single queue leaves the waiting section off; from two on it is switched on.
    BuildingDialogUtil::setActive(m_waitingSection, queues.size() > 1);

    const MemBarrackQueue* running = nullptr;
    for (const MemBarrackQueue* queue : queues)
        if (queue->state == 1) {
            // The first queue in state 1 wins. A further one would appear nowhere, as the list
            // below takes only state 0.
            running = queue;
            break;
        }
    if (running) {
        // An existing item is reused, so a refresh does not build the running row anew.
        if (!m_running) {
            m_running = QueueItem::create();
            if (m_running) m_runningPos->addChild(m_running);
        }
        if (m_running) m_running->prepareShow(buildingId, running, isWall);
    } else {
        removeRunningItem();
    }

    // The title counts every waiting queue; the rows are bounded.
    std::vector<const MemBarrackQueue*> waitingQueues;
    for (const MemBarrackQueue* queue : queues)
        if (queue->state == 0) waitingQueues.push_back(queue);
    const int waiting = static_cast<int>(waitingQueues.size());
    const int shown = static_cast<int>(RowBound::rowsShown(waitingQueues.size(), "QueuePanel"));
    engine::ui::ListView::LayoutHold hold(m_list);
    for (int i = 0; i < shown; ++i) {
        const MemBarrackQueue* queue = waitingQueues[static_cast<std::size_t>(i)];
        // getItem gives no row past the end of the list, and then a new one is appended. With two
        // rows present and three queues waiting, rows 0 and 1 are refilled and a third is created;
        // with one queue waiting, the trimming loop below removes the second row.
        auto* row = dynamic_cast<QueueItem*>(m_list->getItem(i));
        if (!row) {
            row = QueueItem::create();
            if (!row) break;
            m_list->pushBackCustomItem(row);
        }
        row->prepareShow(buildingId, queue, isWall);
    }
    while (static_cast<int>(m_list->getItems().size()) > shown) m_list->removeLastItem();

    const MemBuilding* building = DataManager::getInstance()->getBuilding(buildingId);
    // The title takes the full number of waiting queues, then the building's level, or 0 if the
    // building is not found. The order of the values has to fit the placeholders in both texts.
    m_wait->setText(LocalizationManager::getInstance()->getFormattedString(
        isWall ? "wall_dlg_queue_wait_title" : "barrack_dlg_queue_wait_title", {waiting, building ? building->level : 0}));
    m_building->setText(ArmyTexts::text(isWall ? "wall_draft_queue_training" : "barrack_draft_queue_training"));
}
