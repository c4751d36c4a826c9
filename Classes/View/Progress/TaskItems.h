/*
 * Declares the widgets that make up the rows of a task list. A row holds its task record by value
 * together with the group id, and keeps plain pointers to the widgets it works on. The recommended
 * row derives from the normal one, so it shares that state and the click and reply handlers, and
 * replaces only the set-up and the reward preview.
 */
#pragma once
// The rows of the task list: one reward (icon and count), a task row with its claim button and
// the picture that announces its reward, and the recommended row with up to three reward icons.

#include <memory>
#include <vector>

#include "Model/TaskRecords.h"
#include "Net/AppMessage.h"
#include "View/Widget/ScreenLayout.h"

class TaskFace;

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

class TaskRewardItem : public ScreenLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/task_dialog_reward_item.json";
    ENGINE_CREATE_FUNC(TaskRewardItem)
    bool init() override;
    void prepareShow(const MemTaskDetailRewardInfo& reward);

    TaskFace* getFace() const { return m_face; }
    engine::ui::Text* getCount() const { return m_count; }

private:
    // The three pointers start as null, so the getters can return null on an item whose init has
    // not succeeded.
    engine::ui::Widget* m_icon = nullptr;
    TaskFace* m_face = nullptr;
    engine::ui::Text* m_count = nullptr;
};

class TaskItemBase : public ScreenLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/task_dialog_task_item_normal.json";
    static constexpr int kRewardPreviewZ = 4;

    ENGINE_CREATE_FUNC(TaskItemBase)
    bool init() override;

    // Does nothing here, and TaskItemRecommend does not override it, so calling it on either kind
    // of row changes nothing.
    virtual void prepareShow(MemTaskItemInfo*) {}
    virtual void refresh(MemTaskItemInfo* task, int groupId);
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    virtual void showRewardPreview();
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    const MemTaskItemInfo& getTask() const { return m_task; }
    int getGroupId() const { return m_groupId; }
    engine::ui::Button* getRewardButton() const { return m_reward; }
    engine::ui::Widget* getBack() const { return m_back; }
    engine::ui::Widget* getCheck() const { return m_check; }
    engine::ui::Text* getName() const { return m_name; }
    engine::ui::Text* getContent() const { return m_content; }
    // The reward-kind picture; null while none is shown.
    engine::ui::ImageView* getRewardPreview() const { return m_preview; }

protected:
    bool initWithRowLayout(const char* layoutFile);
    void removeRewardPreview();

    // Held by value, so getTask has a record to return even before the first refresh.
    MemTaskItemInfo m_task;
    int m_groupId = 0;
    engine::ui::Button* m_reward = nullptr;
    engine::ui::Widget* m_back = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Widget* m_check = nullptr;
    engine::ui::Text* m_content = nullptr;
    engine::ui::ImageView* m_preview = nullptr;
};

class TaskItemRecommend : public TaskItemBase {
public:
    // Hides the base constant rather than overriding it: code inside TaskItemBase that names
    // kLayoutFile still gets the normal row's file.
    static constexpr const char* kLayoutFile = "TarnholtUI/task_dialog_task_item_recommend.json";
    static constexpr std::size_t kMaxRewardIcons = 3;
    static constexpr float kRewardLeft = -200.f;
    static constexpr float kRewardY = -72.f;

    ENGINE_CREATE_FUNC(TaskItemRecommend)
    bool init() override;
    void showRewardPreview() override;

    const std::vector<TaskRewardItem*>& getRewardItems() const { return m_rewardItems; }

private:
    // Plain pointers: clearing or resizing the vector destroys no widget and takes none off the
    // screen.
    std::vector<TaskRewardItem*> m_rewardItems;
};
