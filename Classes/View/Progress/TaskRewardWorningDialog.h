#pragma once
// The warning before a claim that consumes goods: the goals marked "reduce" with their counts,
// and the claim on confirmation. It keeps no listener: the task dialog, or the task handler,
// applies the reply.

#include <vector>

#include "Core/Dialog/SlideDialog.h"
#include "Model/TaskRecords.h"
#include "View/Widget/ScreenLayout.h"

class TaskFace;

namespace engine::ui {
class Text;
}

class TaskRewardWorningItem : public ScreenLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/task_dialog_task_detail_dlg_confirm_dlg_item.json";
    ENGINE_CREATE_FUNC(TaskRewardWorningItem)
    bool init() override;
    void prepareShow(int sort, int type, int count);

    engine::ui::Text* getCount() const { return m_count; }
    TaskFace* getFace() const { return m_face; }

private:
    engine::ui::Text* m_count = nullptr;
    engine::ui::Widget* m_icon = nullptr;
    TaskFace* m_face = nullptr;
};

class TaskRewardWorningDialog : public SlideDialog {
public:
    static constexpr int kDialogType = -125;
    static constexpr const char* kLayoutFile = "TarnholtUI/task_dialog_task_detail_dlg_confirm_dlg.json";

    ENGINE_CREATE_FUNC(TaskRewardWorningDialog)
    bool init() override;
    int getDialogType() override { return kDialogType; }
    void prepareShow(const MemTaskDetail& detail);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    // Claiming the task consumes goods of at least one goal.
    static bool needsWarning(const MemTaskDetail& detail);

    int getTid() const { return m_tid; }
    const std::vector<TaskRewardWorningItem*>& getItems() const { return m_items; }
    engine::ui::Widget* getCloseButton() const { return m_close; }
    engine::ui::Widget* getRewardButton() const { return m_reward; }

private:
    engine::ui::Widget* m_close = nullptr;
    engine::ui::Widget* m_reward = nullptr;
    engine::ui::Widget* m_takeBack = nullptr;
    std::vector<TaskRewardWorningItem*> m_items;
    int m_tid = 0;
};
