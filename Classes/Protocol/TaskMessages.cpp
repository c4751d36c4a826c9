/*
 * Puts recommended tasks in display order after decoding and registers the task replies.
 */
#include "Protocol/TaskMessages.h"

#include <algorithm>

namespace Protocol {
namespace Task {

bool GetRecommendTaskRespons::afterDecode(const Json::Value&)
{
    std::stable_sort(taskList.begin(), taskList.end(), [](const MemRecommendTask& a, const MemRecommendTask& b) {
        if (a.score != b.score)
            return a.score > b.score;
        // Breaks score ties: (score 5, tid 2), (5, 9), (8, 1) end up as tids 1, 9, 2.
        return a.tid > b.tid;
    });
    return true;
}

void registerMessages(MessageRegistry& registry)
{
    addResponses<GetTaskInfoListRespons, GetTaskDetailRespons, GetRewardRespons, GetTaskCompleteCountResponse,
                 GetRecommendTaskRespons>(registry);
}

} // namespace Task
} // namespace Protocol
