#pragma once
// Applies the "Task" replies: the player's task groups, the finished-task count the top bar
// shows, and the gold of a task reward.

#include "Handler/HandlerRoutes.h"
#include "Protocol/TaskMessages.h"

class TaskHandler : public RoutedHandler<TaskHandler> {
public:
    static constexpr const char* kType = "Task";
    static const HandlerRoutes<TaskHandler>& routes();

    void onMessage(std::shared_ptr<Protocol::Task::GetRewardRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Task::GetTaskCompleteCountResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Task::GetTaskInfoListRespons> reply);
};
