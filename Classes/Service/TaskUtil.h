#pragma once
// Task rules: icons, finished tasks and the task to recommend.

#include <list>
#include <string>

#include "Base/Hook.h"
#include "Model/TaskRecords.h"

class TaskUtil {
public:
    static std::string getTaskSmallIcon(int iconType, int id);
    static std::string getTaskSmallIconResource(int number);

    // Highest score first; equal scores keep their order (a stable n log n sort).
    static void sortMemTaskInfoItemList(std::list<MemTaskItemInfo>& tasks);
    // Finished tasks (state 1) of the groups before the first group 4.
    static int getTaskCompleteCount();
    static int getFirstTaskCompleteTid();
    // An empty record when there is no candidate. Recommending task 89 shows guide 3.
    static MemTaskItemInfo getRecommendTaskItem();

    // How guide 3 is shown; the tutorial installs itself here. Not installed: nothing is shown.
    static Hook<void(int guideType)> guideShower;
};
