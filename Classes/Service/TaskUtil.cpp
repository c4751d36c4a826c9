/*
 * Answers questions about the player's task list and picks icons for tasks. The task groups and
 * running queues are read from DataManager at each call, and nothing is cached here. Counting and
 * finding finished tasks share walkUntilStopGroup, while the recommendation makes its own pass
 * over the groups. That recommendation can also open the guide through a hook, so asking for it is
 * more than a read.
 */
#include "Service/TaskUtil.h"

#include <utility>

#include "Model/DataManager.h"
#include "Util/CheckedFormat.h"
#include "Util/ResourceName.h"

namespace {

constexpr int kStopGroupId = 4;
constexpr int kStateFinished = 1;
constexpr int kGuideTid = 89;
constexpr int kGuideType = 3;

enum TaskSort { SortSoldier = 3, SortDefence = 4, SortBuilding = 6, SortResearch = 7 };

// Null when there are no task infos; callers check for it. The list stays DataManager's.
const std::list<MemTaskGroupInfo>* taskGroups() {
    const MemTaskInfos* infos = DataManager::getInstance()->getTaskInfos();
    return infos ? &infos->taskInfos : nullptr;
}

// Calls visit on each task of the groups before the first group 4; visit returns false to stop.
template <class Visit> void walkUntilStopGroup(Visit visit) {
    const auto* groups = taskGroups();
    if (!groups) return;
    for (const MemTaskGroupInfo& group : *groups) {
        // Group 4 ends the walk rather than being skipped: with groups 1, 4, 2 only the tasks of
        // group 1 are visited.
        if (group.id == kStopGroupId) return;
        for (const MemTaskItemInfo& task : group.taskDetailList)
            if (!visit(task)) return;
    }
}

// The first entry in the table's own order, or null for an empty table, whose begin() must not be
// dereferenced. The table keeps ownership.
template <class Table> const auto* firstOf(const Table& table) {
    return table.empty() ? nullptr : table.begin()->second.get();
}

// The type or id of the running queue that the goal kind concerns; false when none applies.
bool runningQueueParam(int sort, int& param) {
    const DataManager* store = DataManager::getInstance();
    // A queue counts only if its table has an entry and the goal is of its kind. The kinds differ,
    // so the order of the four tests does not matter. When none fits, param is left untouched.
    if (const auto* b = firstOf(store->getBuildingQueueTable()); b && sort == SortBuilding) {
        param = b->bid;
        return true;
    }
    if (const auto* t = firstOf(store->getTechnicQueueTable()); t && sort == SortResearch) {
        param = t->tid;
        return true;
    }
    if (const auto* s = firstOf(store->getBarrackQueueTable()); s && sort == SortSoldier) {
        param = s->sid;
        return true;
    }
    if (const auto* d = firstOf(store->getDefenceQueueTable()); d && sort == SortDefence) {
        param = d->did;
        return true;
    }
    return false;
}

// Searches every group, group 4 included, and returns the first match. The pointer refers to the
// stored list, so copy the task if it has to outlive a change there.
const MemTaskItemInfo* findTask(int tid) {
    const auto* groups = taskGroups();
    if (!groups) return nullptr;
    for (const MemTaskGroupInfo& group : *groups)
        for (const MemTaskItemInfo& task : group.taskDetailList)
            if (task.tid == tid) return &task;
    return nullptr;
}

} // namespace

Hook<void(int)> TaskUtil::guideShower("TaskUtil::guideShower");

std::string TaskUtil::getTaskSmallIcon(int iconType, int id) {
    switch (iconType) {
    case 1: return getTaskSmallIconResource(id);
    case 2: return formatChecked("TarnholtUI/goods_ui/goodicon/good_icon_%d.jpg", {id});
    // Types 3, 4 and 5 share the name pattern, but type 3 is a png and the other two are jpg.
    case 3: return formatChecked("Images/Icons/taskicon/task_reward_icon_%d_%d.png", {3, id});
    case 4:
    case 5: return formatChecked("Images/Icons/taskicon/task_reward_icon_%d_%d.jpg", {iconType, id});
    case 6:
    case 10: return ResourceName::Image::COMMON_RESOURCE_NEED_BUILDING;
    case 7: return ResourceName::Image::COMMON_RESOURCE_NEED_TECH;
    default: return std::string();
    }
}

std::string TaskUtil::getTaskSmallIconResource(int number) {
    using namespace ResourceName::Image;
    switch (number) {
    case 1: case 16: return COMMON_RESOURCE_GOLD;
    case 2: case 12: return COMMON_RESOURCE_FOOD;
    case 3: case 13: return COMMON_RESOURCE_WOOD;
    case 4: case 14: return COMMON_RESOURCE_ROCK;
    case 5: case 15: return COMMON_RESOURCE_IRON;
    case 6: case 10: case 11: case 17: case 18: return COMMON_RESOURCE_PEOPLE;
    case 7: return RESOURCE_UI_ICON_HAPPINESS;
    case 8: return RESOURCE_UI_ICON_COMPLAINT;
    case 9: return COMMON_RESOURCE_PRESTIGE;
    case 19: return COMMON_ICON_BUY_NOW;
    default: return std::string();
    }
}

void TaskUtil::sortMemTaskInfoItemList(std::list<MemTaskItemInfo>& tasks) {
    // Highest score first. list::sort is stable, so equal scores keep their order.
    tasks.sort([](const MemTaskItemInfo& a, const MemTaskItemInfo& b) { return a.score > b.score; });
}

int TaskUtil::getTaskCompleteCount() {
    int count = 0;
    walkUntilStopGroup([&count](const MemTaskItemInfo& task) {
        if (task.state == kStateFinished) ++count;
        // Returning true keeps the walk going, so every task before group 4 is counted.
        return true;
    });
    return count;
}

int TaskUtil::getFirstTaskCompleteTid() {
    int tid = 0;
    walkUntilStopGroup([&tid](const MemTaskItemInfo& task) {
        if (task.state != kStateFinished) return true;
        tid = task.tid;
        // Stops the walk at the first finished task; with none, tid stays 0.
        return false;
    });
    return tid;
}

MemTaskItemInfo TaskUtil::getRecommendTaskItem() {
    const auto* groups = taskGroups();
    if (!groups) return MemTaskItemInfo();
    std::list<MemTaskItemInfo> candidates;
    for (const MemTaskGroupInfo& group : *groups) {
        // Each group offers only its first task. Unlike the walk above, group 4 is passed over
        // here and later groups still count.
        if (group.id != kStopGroupId && !group.taskDetailList.empty())
            candidates.push_back(group.taskDetailList.front());
    }
    if (candidates.empty()) return MemTaskItemInfo();
    sortMemTaskInfoItemList(candidates);
    // On equal scores the task of the earlier group wins, as the sort keeps their order.
    MemTaskItemInfo recommended = candidates.front();

    int param = 0;
    // If the goal is already being worked on, its follow-up is recommended instead: a building
    // goal with sepcailParam 12 gives way when the first building queue has bid 12. A recommendTid
    // of 0 or -1 names no follow-up.
    if (runningQueueParam(recommended.sort, param) && param == recommended.sepcailParam &&
        recommended.recommendTid != 0 && recommended.recommendTid != -1) {
        // A follow-up that is not in the list leaves the first choice in place.
        if (const MemTaskItemInfo* next = findTask(recommended.recommendTid)) recommended = *next;
    }
    // Tested after the swap, so a follow-up with tid 89 triggers the guide too, on each call that
    // ends with it.
    if (recommended.tid == kGuideTid) guideShower(kGuideType);
    return recommended;
}

