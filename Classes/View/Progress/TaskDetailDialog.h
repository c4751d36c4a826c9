/*
 * Shows a single task in a sliding dialog, opened either by task id or with the record a task row
 * already holds. Its widget pointers start as null, and the task's detail arrives later in a
 * server reply, so the dialog can be on screen before it has a detail. Goals have a row class with
 * a layout file of its own, while rewards reuse TaskRewardItem.
 */
#pragma once
// One task as the server describes it: name, introduction and to-do text, its goals with a met
// or unmet mark, its rewards five to a line, and the claim button the last goal decides.

#include <memory>
#include <vector>

#include "Core/Dialog/SlideDialog.h"
#include "Model/TaskRecords.h"
#include "Net/AppMessage.h"
#include "View/Widget/ScreenLayout.h"

class GeneralTitleBar;
class TaskFace;
class TaskRewardItem;

namespace engine::ui {
class Button;
class ImageView;
class ListView;
class Text;
} // namespace engine::ui

class TaskNeedItem : public ScreenLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/task_dialog_need_item.json";
    static constexpr float kFaceX = -35.f;
    ENGINE_CREATE_FUNC(TaskNeedItem)
    bool init() override;
    void prepareShow(const MemTaskDetailGoalInfo& goal);
    void hideSep();

    engine::ui::ImageView* getMark() const { return m_ok; }
    engine::ui::Text* getName() const { return m_name; }
    engine::ui::Widget* getSep() const { return m_sep; }
    TaskFace* getFace() const { return m_face; }

private:
    engine::ui::ImageView* m_ok = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Widget* m_icon = nullptr;
    engine::ui::Widget* m_sep = nullptr;
    TaskFace* m_face = nullptr;
};

class TaskDetailDialog : public SlideDialog {
public:
    // Dialogs are looked up by this number, as getDialogOf does with TaskDialog's -123, so it must
    // differ from every other dialog's type.
    static constexpr int kDialogType = -124;
    static constexpr const char* kLayoutFile = "TarnholtUI/task_dialog_task_detail_dlg.json";
    static constexpr int kRewardsPerLine = 5;
    static constexpr int kRewardZ = 3;

    ENGINE_CREATE_FUNC(TaskDetailDialog)
    bool init() override;
    int getDialogType() override { return kDialogType; }
    bool isNeedMask() override { return false; }
    // Opening by arguments carries just the task id under "tid"; no group id is passed this way.
    void prepareShowWith(const BundleData& args) override { prepareShow(args.getInt("tid")); }
    void prepareShow(int tid);
    // TaskItemBase::onButtonClick calls this right after showDialog, with a pointer to the row's
    // own copy of the task.
    void prepareShow(MemTaskItemInfo* task, int groupId);

    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    // The task asked for; 0 before prepareShow.
    int getTid() const { return m_tid; }
    int getGroupId() const { return m_groupId; }
    // Null until the first detail reply.
    const MemTaskDetail* getDetail() const { return m_detail.get(); }
    engine::ui::Button* getRewardButton() const { return m_reward; }
    engine::ui::ListView* getNeedList() const { return m_list; }
    engine::ui::Widget* getRewardPanel() const { return m_rewardPanel; }
    const std::vector<TaskRewardItem*>& getRewardItems() const { return m_rewardItems; }
    GeneralTitleBar* getTitleBar() const { return m_titleBar; }

private:
    void showDetail();

    GeneralTitleBar* m_titleBar = nullptr;
    engine::ui::Button* m_reward = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_todo = nullptr;
    engine::ui::Text* m_intro = nullptr;
    engine::ui::ListView* m_list = nullptr;
    engine::ui::Widget* m_rewardPanel = nullptr;
    std::vector<TaskRewardItem*> m_rewardItems;
    // The dialog owns the detail, so a pointer taken from getDetail is good only until this is
    // replaced or the dialog is destroyed.
    std::unique_ptr<MemTaskDetail> m_detail;
    float m_listY = 0.f;
    int m_tid = 0;
    int m_groupId = 0;
};
