#pragma once
// Applies the "Task" replies: the player's task groups, the finished-task count the top bar
// shows, and the gold of a task reward.

#include "Handler/HandlerRoutes.h"
#include "Protocol/TaskMessages.h"

class TaskHandler : public BaseNetHandler {
public:
    const char* getType() const override { return "Task"; }
    void dispatch(std::shared_ptr<AppMessage> message) override;

    void onMessage(std::shared_ptr<Protocol::Task::GetRewardRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Task::GetTaskCompleteCountResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Task::GetTaskInfoListRespons> reply);
    // Read by the asking dialog.
    void onMessage(std::shared_ptr<Protocol::Task::GetTaskDetailRespons>) {}
    void onMessage(std::shared_ptr<Protocol::Task::GetRecommendTaskRespons>) {}
};
