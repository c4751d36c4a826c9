#pragma once
// Tasks: the task groups the store keeps, one task's description with goals and rewards,
// the recommended task, and the newcomer targets.

#include "Model/RecordReadB.h"

#include <list>

#define VH_FIELDS_MemTaskDetailRewardInfo(F) \
    F(Int, count, "count") \
    F(Str, name, "name") \
    F(Int, sort, "sort") \
    F(Int, tid, "tid") \
    F(Int, type, "type")
struct MemTaskDetailRewardInfo {
    VH_MODEL_RECORD(MemTaskDetailRewardInfo, VH_FIELDS_MemTaskDetailRewardInfo)
};

// `groupName` is the name of the group the task came in; a refresh keeps it, copies carry it.
#define VH_FIELDS_MemTaskItemInfo(F) \
    F(Str, name, "name") \
    F(Int, recommendTid, "recommendTid") \
    F(List<MemTaskDetailRewardInfo>, rewardList, "rewardList") \
    F(Int, score, "score") \
    F(Int, sepcailParam, "sepcailParam") \
    F(Int, sort, "sort") \
    F(Int, state, "state") \
    F(Str, summary, "summary") \
    F(Int, tid, "tid") \
    F(NoRefresh<Field::Calc<std::string>>, groupName, "")
struct MemTaskItemInfo {
    VH_MODEL_RECORD_FIELDWISE(MemTaskItemInfo, VH_FIELDS_MemTaskItemInfo)
};

// Puts a higher score first; equal scores keep their order (a stable n log n sort). Every
// position keeps its group name, as a refresh would leave it.
void sortTaskItemsByScore(std::list<MemTaskItemInfo>& tasks);

// The group's own keys sit in the inner object "taskGroup".
#define VH_FIELDS_MemTaskGroupInfo_Group(F) \
    F(Str, description, "description") \
    F(Int, id, "id") \
    F(Str, name, "name")
#define VH_FIELDS_MemTaskGroupInfo(F) \
    VH_FIELDS_MemTaskGroupInfo_Group(F) \
    F(FreshList<MemTaskItemInfo>, taskDetailList, "taskDetailList")
struct MemTaskGroupInfo {
    VH_FIELDS_MemTaskGroupInfo(VH_FIELD_MEMBER)
    // Replaces the task list; every task gets the group's name, then the list is sorted.
    void decode(const Json::Value& obj);
    void encode(Json::Value& obj) const;
    void refresh(const MemTaskGroupInfo& other);
    std::string describe() const;
};

// The store's "userTaskList": an object holding "taskInfos", or the array itself.
#define VH_FIELDS_MemTaskInfos(F) F(FreshList<MemTaskGroupInfo>, taskInfos, "taskInfos")
struct MemTaskInfos {
    VH_RECORD_FIELDS(MemTaskInfos, VH_FIELDS_MemTaskInfos)
    void decode(const Json::Value& value);
    void refresh(const MemTaskInfos& other);
};

#define VH_FIELDS_MemTaskDetailCfgTask(F) \
    F(Str, content, "content") \
    F(Int, default1, "default1") \
    F(Int, group, "group") \
    F(Int, id, "id") \
    F(Str, name, "name") \
    F(Int, pretid, "pretid") \
    F(Str, todo, "todo")
struct MemTaskDetailCfgTask {
    VH_MODEL_RECORD(MemTaskDetailCfgTask, VH_FIELDS_MemTaskDetailCfgTask)
};

#define VH_FIELDS_MemTaskDetailGoalInfo(F) \
    F(Str, content, "content") \
    F(Int, count, "count") \
    F(Int, id, "id") \
    F(Int, reduce, "reduce") \
    F(Int, sort, "sort") \
    F(Int, state, "state") \
    F(Int, tid, "tid") \
    F(Int, type, "type")
struct MemTaskDetailGoalInfo {
    VH_MODEL_RECORD(MemTaskDetailGoalInfo, VH_FIELDS_MemTaskDetailGoalInfo)
};

#define VH_FIELDS_MemTaskDetail(F) \
    F(Nested<MemTaskDetailCfgTask>, cfgTask, "cfgTask") \
    F(List<MemTaskDetailGoalInfo>, goalList, "goalList") \
    F(List<MemTaskDetailRewardInfo>, rewardList, "rewardList")
struct MemTaskDetail {
    VH_MODEL_RECORD(MemTaskDetail, VH_FIELDS_MemTaskDetail)
};

#define VH_FIELDS_MemRecommendTask(F) \
    F(Str, summary, "summary") \
    F(Int, isFinish, "isFinish") \
    F(Int, score, "score") \
    F(Int, tid, "tid")
struct MemRecommendTask {
    VH_MODEL_RECORD(MemRecommendTask, VH_FIELDS_MemRecommendTask)
    // True when a comes first: the higher score, then the higher task id.
    static bool sort(const MemRecommendTask& a, const MemRecommendTask& b)
    {
        return a.score != b.score ? a.score > b.score : a.tid > b.tid;
    }
};

#define VH_FIELDS_MemTargetGoal(F) \
    F(Int, targetType, "targetType") \
    F(Int, targetId, "targetId") \
    F(Int, targetLevel, "targetLevel") \
    F(Int, targetCount, "targetCount") \
    F(Int, currentValue, "currentValue") \
    F(Int, thisLevel, "thisLevel") \
    F(Int, useWhichData, "useWhichData") \
    F(Str, description, "description")
struct MemTargetGoal {
    VH_MODEL_RECORD(MemTargetGoal, VH_FIELDS_MemTargetGoal)
    // The targets dialog's own flag: the goal's row is opened.
    bool expanded = false;

    // Levels are compared unless useWhichData is 0, then counts.
    int progressCurrent() const { return useWhichData != 0 ? thisLevel : currentValue; }
    int progressTarget() const { return useWhichData != 0 ? targetLevel : targetCount; }
    bool isDone() const { return progressCurrent() >= progressTarget(); }
};
