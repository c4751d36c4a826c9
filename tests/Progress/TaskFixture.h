#pragma once
// Task and target screen tests: the city-bar fixture (logged-in store, requests recorded,
// layout paths watched) with the task strings, guide signals and toasts recorded, task and
// target JSON builders, and the dialogs opened as their buttons open them.

#include <string>
#include <vector>

#include "CityBars/CityBarsFixture.h"

class TaskDialog;
class TargetDialog;

namespace varnhelm::test {

class TaskFixture : public CityBarsFixture {
protected:
    void SetUp() override;

    // A "rewardList" entry: sort 1 is a resource (type 19 gold), sort 2 goods.
    static std::string rewardJson(int sort, int type, int count, const std::string& name = "R");
    // A task of a group's "taskDetailList".
    static std::string taskJson(int tid, int score, int state, const std::vector<std::string>& rewards = {});
    // A "taskInfos" entry.
    static std::string groupJson(int id, const std::vector<std::string>& tasks);
    static std::string groupsJson(const std::vector<std::string>& groups);
    // A "taskDetail" with the goals ("goalList" entries) and n rewards.
    static std::string goalJson(int state, int reduce, int count = 1, int sort = 2, int type = 7);
    static std::string detailJson(int tid, int group, const std::vector<std::string>& goals, int rewards = 0);

    // The task dialog shown and slid in (its list request sent).
    TaskDialog* openTasks();
    void feedTaskList(const std::vector<std::string>& groups);
    // The target dialog shown and prepared.
    TargetDialog* openTargets();

    std::vector<std::string> takeSignals();
    std::vector<std::string> toasts;

private:
    std::vector<std::string> m_signals;
};

} // namespace varnhelm::test
