/*
 * Turns task JSON into groups whose tasks are ranked by score, writes a group back to JSON, and
 * brings held records up to date from newer ones. Decoding a group ends in the shared sort, so its
 * list is ready in display order. Refreshing a group goes field by field, while refreshing the
 * whole set replaces its list by assignment.
 */
#include "Model/TaskRecords.h"

#include <string>
#include <utility>
#include <vector>

void sortTaskItemsByScore(std::list<MemTaskItemInfo>& tasks)
{
    // Group names stay with the positions, as a refresh leaves them.
    std::vector<std::string> names;
    // Tasks scoring 10 and 30 under names A and B end as 30 under A and 10 under B.
    names.reserve(tasks.size());
    for (const MemTaskItemInfo& task : tasks)
        names.push_back(task.groupName);
    tasks.sort([](const MemTaskItemInfo& a, const MemTaskItemInfo& b) { return a.score > b.score; });
    auto name = names.begin();
    for (MemTaskItemInfo& task : tasks)
        task.groupName = std::move(*name++);
}

void MemTaskGroupInfo::decode(const Json::Value& obj)
{
    // The group's own fields are read first, because `name` must hold the new value before it is
    // stamped on the tasks.
    VH_READ_FIELDS(VH_FIELDS_MemTaskGroupInfo_Group, JsonRead::member(obj, "taskGroup"));
    Field::FreshList<MemTaskItemInfo>::read(obj, "taskDetailList", taskDetailList);
    for (MemTaskItemInfo& task : taskDetailList)
        task.groupName = name;
    sortTaskItemsByScore(taskDetailList);
}

void MemTaskGroupInfo::encode(Json::Value& obj) const
{
    Json::Value group(Json::objectValue);
    VH_WRITE_FIELDS(VH_FIELDS_MemTaskGroupInfo_Group, group);
    obj["taskGroup"] = std::move(group);
    Field::FreshList<MemTaskItemInfo>::write(obj, "taskDetailList", taskDetailList);
}

void MemTaskGroupInfo::refresh(const MemTaskGroupInfo& other)
{
    if (this != &other)
        VH_REFRESH_FIELDS(VH_FIELDS_MemTaskGroupInfo, other);
}

std::string MemTaskGroupInfo::describe() const VH_DESCRIBE_BODY(MemTaskGroupInfo, VH_FIELDS_MemTaskGroupInfo)

void MemTaskInfos::decode(const Json::Value& value)
{
    // Key "" reads the value itself.
    if (value.isArray())
        Field::FreshList<MemTaskGroupInfo>::read(value, "", taskInfos);
    else
        Field::FreshList<MemTaskGroupInfo>::read(value, "taskInfos", taskInfos);
}

void MemTaskInfos::refresh(const MemTaskInfos& other)
{
    if (this != &other)
        taskInfos = other.taskInfos;
}
