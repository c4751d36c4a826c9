/*
 * Declares the task messages through shared field lists. The list, detail and reward replies keep
 * their JSON in data for later reading, while the count and the recommendations are decoded
 * straight into typed fields. Two of the kept replies are also written to debug files by their
 * dumpHook.
 */
#pragma once
// The player's tasks: the list, a task's details, taking a reward, and the server's counts
// and recommendations.

#include "Model/TaskRecords.h"
#include "Protocol/CatalogueModule.h"

namespace Protocol {
namespace Task {

// Requests

class GetTaskInfoListRequest : public AppMessage {
    VH_REQUEST(GetTaskInfoListRequest, "Task", "getTaskInfoList", VH_NO_FIELDS)
};

// Shared by the detail and the reward request, both of which name one task by its tid.
#define VH_FIELDS_Task_TidRequest(F) F(Int, tid, "tid")
class GetTaskDetailRequest : public AppMessage {
    VH_REQUEST(GetTaskDetailRequest, "Task", "getTaskDetail", VH_FIELDS_Task_TidRequest)
};
class GetRewardRequest : public AppMessage {
    VH_REQUEST(GetRewardRequest, "Task", "getReward", VH_FIELDS_Task_TidRequest)
};

// Responses

#define VH_FIELDS_Task_KeepReply(F) F(Keep, data, "")
class GetTaskInfoListRespons : public AppMessage {
    VH_RESPONSE(GetTaskInfoListRespons, "Task", "getTaskInfoList", VH_FIELDS_Task_KeepReply)
    void dumpHook() { DebugDump::write("getTaskInfoList.txt", data); }
};

class GetTaskDetailRespons : public AppMessage {
    VH_RESPONSE(GetTaskDetailRespons, "Task", "getTaskDetail", VH_FIELDS_Task_KeepReply)
};

// Holds the reward rows twice over, as kept JSON and as decoded records; changing rewardList does
// not alter data.
#define VH_FIELDS_Task_GetRewardRespons(F) \
    F(Keep, data, "") \
    F(RecList<MemTaskDetailRewardInfo>, rewardList, "rewardList")
class GetRewardRespons : public AppMessage {
    VH_RESPONSE(GetRewardRespons, "Task", "getReward", VH_FIELDS_Task_GetRewardRespons)
    void dumpHook() { DebugDump::write("getReward.txt", data); }
};

#define VH_FIELDS_Task_GetTaskCompleteCountResponse(F) F(Int, taskComplete, "taskComplete")
class GetTaskCompleteCountResponse : public AppMessage {
    VH_RESPONSE(GetTaskCompleteCountResponse, "Task", "getTaskCompleteCount",
                VH_FIELDS_Task_GetTaskCompleteCountResponse)
};

// Ordered by score, highest first; equal scores by tid, highest first.
#define VH_FIELDS_Task_GetRecommendTaskRespons(F) F(RecList<MemRecommendTask>, taskList, "taskList")
// afterDecode does the sorting, so readers can take the first row of taskList as the best one,
// after checking that the list is not empty.
class GetRecommendTaskRespons : public AppMessage {
    VH_RESPONSE(GetRecommendTaskRespons, "Task", "getRecommendTask", VH_FIELDS_Task_GetRecommendTaskRespons)
    bool afterDecode(const Json::Value& reply);
};

void registerMessages(MessageRegistry& registry);

} // namespace Task
} // namespace Protocol
