/*
 * Keeps the stored task list and its finished count in step. A reward reply credits gold, syncs
 * resources, signals the guide and may bring a new list; a list reply always replaces the stored
 * one; a count reply touches the count alone.
 */
#include "Handler/TaskHandler.h"

#include "Service/HandlerHooks.h"
#include "Handler/HandlerSupport.h"
#include "Model/DataManager.h"
#include "Net/JsonRead.h"
#include "Service/TaskUtil.h"
#include "Util/SaturatingMath.h"

using namespace HandlerSupport;
namespace Task = Protocol::Task;

const HandlerRoutes<TaskHandler>& TaskHandler::routes()
{
    static const HandlerRoutes<TaskHandler> table = {
        VH_ROUTE(TaskHandler, Task::GetRewardRespons),
        VH_ROUTE(TaskHandler, Task::GetTaskCompleteCountResponse),
        VH_ROUTE(TaskHandler, Task::GetTaskInfoListRespons),
    };
    return table;
}

namespace {

// A reward of this type and sort is gold.
constexpr int kGoldRewardType = 19;
constexpr int kGoldRewardSort = 1;

void replaceTasks(const Json::Value& value)
{
    // The count call below takes no list, so the new tasks must be stored first to be counted.
    store()->setTaskInfos(value);
    store()->setTaskCompleteCount(TaskUtil::getTaskCompleteCount());
}

} // namespace

void TaskHandler::onMessage(std::shared_ptr<Task::GetRewardRespons> reply)
{
    // Gold entries add up, so two of 100 and 50 raise the balance by 150; entries of another type
    // or sort are skipped here.
    for (const MemTaskDetailRewardInfo& reward : reply->rewardList)
        if (reward.type == kGoldRewardType && reward.sort == kGoldRewardSort)
            store()->getUser()->money = SaturatingMath::add32(store()->getUser()->money, reward.count);
    syncResource();
    HandlerHooks::triggerGuideSignal("get_reward");
    // Only a reply that brings the list replaces the stored one.
    if (JsonRead::member(reply->data, "taskInfos").isArray())
        replaceTasks(reply->data);
}

void TaskHandler::onMessage(std::shared_ptr<Task::GetTaskCompleteCountResponse> reply)
{
    // An unchanged count stops here, so TaskCountChanged is not raised for it.
    if (reply->taskComplete == store()->getTaskCompleteCount())
        return;
    store()->setTaskCompleteCount(reply->taskComplete);
    raise(TaskCountChanged);
}

void TaskHandler::onMessage(std::shared_ptr<Task::GetTaskInfoListRespons> reply)
{
    replaceTasks(reply->data);
}
