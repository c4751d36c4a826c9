/*
 * Builds the blocks stacked in the task list and works out their heights. A TaskGroup keeps its
 * own copy of the group, moves the best-scored task to the front and binds one row per task up to
 * a bound, then sizes itself so that TaskDialog can stack it. RecommendTaskGroup does the same for
 * a single task and can shrink to nothing. Sizes must be final before the dialog's refreshView
 * reads them.
 */
#include "View/Progress/TaskGroups.h"
#include <algorithm>

#include "Core/ViewController.h"
#include "Util/ResourceName.h"
#include "Util/RowBound.h"
#include "View/Progress/TaskDialog.h"
#include "View/Progress/TaskItems.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

// ---------------------------------------------------------------- TaskGroupTitle

bool TaskGroupTitle::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_title = child<engine::ui::Text>("img_back/lbl_title");
    m_icon = child<engine::ui::ImageView>("img_back/img_icon");
    return m_title && m_icon;
}

void TaskGroupTitle::prepareShow(int groupId, const std::string& name) {
    static const char* const kIcons[] = {
        ResourceName::Image::TASK_UI_GROUP_ICON_0, ResourceName::Image::TASK_UI_GROUP_ICON_1,
        ResourceName::Image::TASK_UI_GROUP_ICON_2, ResourceName::Image::TASK_UI_GROUP_ICON_3,
        ResourceName::Image::TASK_UI_GROUP_ICON_4,
    };
    // Ids 0 to 4 index the table directly, and 100, the gathered finished tasks, has its own icon.
    // Any other id keeps the texture already loaded.
    if (groupId >= 0 && groupId < static_cast<int>(std::size(kIcons)))
        m_icon->loadTexture(kIcons[groupId]);
    else if (groupId == TaskDialog::kCompleteGroup)
        m_icon->loadTexture(ResourceName::Image::TASK_UI_GROUP_ICON_COMPLETE);
    m_title->setText(name);
}

// ---------------------------------------------------------------- TaskLoadMore

bool TaskLoadMore::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    // Needed for the row to receive the tap that TaskGroup::onLoadMore listens for.
    setTouchEnabled(true);
    return true;
}

// ---------------------------------------------------------------- TaskGroup

bool TaskGroup::init() {
    if (!Layout::init()) return false;
    m_title = TaskGroupTitle::create();
    if (!m_title) return false;
    addChild(m_title);
    return true;
}

void TaskGroup::prepareShow(const MemTaskGroupInfo& group) {
    // Rows are bound from this copy, so the caller's list may change or go away afterwards, and
    // the reordering below does not touch it.
    m_group = group;
    std::list<MemTaskItemInfo>& tasks = m_group.taskDetailList;
    // The first of the best-scored tasks leads; the others keep their order.
    auto best = tasks.begin();
    // The strict comparison keeps the earlier task on a tie: scores 3, 7, 7 become 7, 3, 7, led by
    // the first of the two sevens.
    for (auto it = tasks.begin(); it != tasks.end(); ++it)
        if (it->score > best->score) best = it;
    // Splicing relinks the node without copying the task and does nothing if it already leads. An
    // empty list has no best task and is skipped.
    if (best != tasks.end()) tasks.splice(tasks.begin(), tasks, best);
    m_title->prepareShow(m_group.id, m_group.name);
    loadAll();
}

void TaskGroup::loadAll() {
    loadItem(static_cast<int>(RowBound::rowsShown(m_group.taskDetailList.size(), "TaskGroup")));
}

// Brings the row count to the given number, reusing rows from the last call, then binds, measures
// and places everything. A negative count is taken as zero.
void TaskGroup::loadItem(int count) {
    if (count < 0) count = 0;
    while (static_cast<int>(m_rows.size()) > count) {
        m_rows.back()->removeFromParent();
        m_rows.pop_back();
    }
    while (static_cast<int>(m_rows.size()) < count) {
        TaskItemBase* row = TaskItemBase::create();
        // If a row can't be made, the group goes on with the rows it has; the binding loop below
        // stops at whichever ends first, rows or tasks.
        if (!row) break;
        addChild(row);
        m_rows.push_back(row);
    }
    auto task = m_group.taskDetailList.begin();
    for (std::size_t j = 0; j < m_rows.size() && task != m_group.taskDetailList.end(); ++j, ++task)
        m_rows[j]->refresh(&*task, m_group.id);

    float height = m_title->getSize().height;
    for (TaskItemBase* row : m_rows) height += row->getSize().height;
    // Past the bound there is nothing more to load.
    if (count < static_cast<int>(std::min(m_group.taskDetailList.size(), RowBound::kMostRows))) {
        if (!m_loadMore) {
            m_loadMore = TaskLoadMore::create();
            if (m_loadMore) {
                m_loadMore->addTouchEventListener(this, &TaskGroup::onLoadMore);
                addChild(m_loadMore);
            }
        }
        if (m_loadMore) height += m_loadMore->getSize().height;
    } else if (m_loadMore) {
        m_loadMore->removeFromParent();
        // Reset so that a later partial load creates a new row instead of using the removed one.
        m_loadMore = nullptr;
    }
    setSize(engine::Size(kWidth, height));
    // Places the children from the top down. With a title of 60, two rows of 100 and a load-more
    // row of 40, the height is 300: the title sits at 240, the rows at 140 and 40, and load-more
    // at 0.
    float top = height - m_title->getSize().height;
    m_title->setPosition(engine::Point(0.f, top));
    for (TaskItemBase* row : m_rows) {
        top -= row->getSize().height;
        row->setPosition(engine::Point(0.f, top));
    }
    if (m_loadMore) m_loadMore->setPosition(engine::Point(0.f, 0.f));
}

// Loading rows can change this group's height, so the open TaskDialog has to lay out the whole
// column again.
void TaskGroup::onLoadMore(engine::Ref*, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    loadAll();
    if (auto* dialog = ViewController::getInstance()->getDialogOf<TaskDialog>(TaskDialog::kDialogType))
        dialog->refreshView();
}

// ---------------------------------------------------------------- RecommendTaskGroup

bool RecommendTaskGroup::init() {
    if (!Layout::init()) return false;
    m_title = TaskGroupTitle::create();
    m_item = TaskItemRecommend::create();
    if (!m_title || !m_item) return false;
    addChild(m_item);
    addChild(m_title);
    return true;
}

void RecommendTaskGroup::prepareShow(MemTaskItemInfo* task) {
    if (!task) {
        setEnabled(false);
        // The width is kept while the height goes to zero, so refreshView adds nothing for the
        // hidden block.
        setSize(engine::Size(getSize().width, 0.f));
        return;
    }
    setEnabled(true);
    m_item->refresh(task, 0);
    const engine::Size& title = m_title->getSize();
    const float rowHeight = m_item->getSize().height;
    setSize(engine::Size(title.width, title.height + rowHeight));
    m_item->setPosition(engine::Point(0.f, 0.f));
    m_title->setPosition(engine::Point(0.f, rowHeight));
}
