#pragma once
// The player's tasks: the recommended task on top, then one block per task group, finished
// tasks gathered into a block of their own at the front; claims go through here.

#include <list>
#include <memory>
#include <vector>

#include "Core/Dialog/SlideDialog.h"
#include "Model/TaskRecords.h"
#include "Net/AppMessage.h"
#include "Service/LogicTriggerEvent.h"

class GeneralTitleBar;
class RecommendTaskGroup;
class TaskGroup;
class TriggerArgs;

namespace engine::ui {
class ScrollView;
}

class TaskDialog : public SlideDialog {
public:
    static constexpr int kDialogType = -123;
    static constexpr const char* kLayoutFile = "TarnholtUI/task_dialog.json";
    static constexpr const char* kEmptyPanelName = "task_empty_panel";
    static constexpr int kDonationGroup = 4;
    static constexpr int kCompleteGroup = 100;
    static constexpr float kScrollTopSeconds = 0.3f;

    ENGINE_CREATE_FUNC(TaskDialog)
    bool init() override;
    int getDialogType() override { return kDialogType; }
    bool isNeedMask() override { return false; }
    void onShowDidEnd() override;
    void onEnter() override;
    void onExit() override;
    void hideDialog() override;

    void getReward(int tid);
    void refreshView();
    void refresh();
    void dealTaskInfos();
    void showEmpty();
    void showRewardToast(const std::vector<MemTaskDetailRewardInfo>& rewards);
    // The toast's text: the title, then the rewards two to a line.
    static std::string rewardToastText(const std::vector<MemTaskDetailRewardInfo>& rewards);
    // The claim button's title: donation tasks are given, others claimed.
    static std::string claimTitle(int groupId);

    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onScrollToTop(LogicTriggerEvent event, int count, const TriggerArgs& args);

    const std::list<MemTaskGroupInfo>& getGroups() const { return m_groups; }
    const std::list<MemTaskItemInfo>& getCandidates() const { return m_candidates; }
    RecommendTaskGroup* getRecommend() const { return m_recommend; }
    const std::vector<TaskGroup*>& getGroupWidgets() const { return m_groupWidgets; }
    engine::ui::ScrollView* getScroll() const { return m_scroll; }
    engine::ui::Widget* getContent() const { return m_content; }
    GeneralTitleBar* getTitleBar() const { return m_titleBar; }

private:
    // The dialog's copy of the store's task groups.
    void copyStoreTasks();

    GeneralTitleBar* m_titleBar = nullptr;
    engine::ui::ScrollView* m_scroll = nullptr;
    engine::ui::Widget* m_content = nullptr;
    RecommendTaskGroup* m_recommend = nullptr;
    std::vector<TaskGroup*> m_groupWidgets;
    std::list<MemTaskGroupInfo> m_groups;
    std::list<MemTaskItemInfo> m_candidates;
};
