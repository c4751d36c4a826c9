#pragma once
// The blocks of the task list: a group's title, a group with its task rows and its load-more
// row, and the recommended task on top.

#include <string>
#include <vector>

#include "Model/TaskRecords.h"
#include "View/Widget/ScreenLayout.h"

class TaskItemBase;
class TaskItemRecommend;

namespace engine::ui {
class ImageView;
class Text;
} // namespace engine::ui

class TaskGroupTitle : public ScreenLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/task_dialog_task_title.json";
    ENGINE_CREATE_FUNC(TaskGroupTitle)
    bool init() override;
    void prepareShow(int groupId, const std::string& name);

    engine::ui::ImageView* getIcon() const { return m_icon; }
    engine::ui::Text* getTitle() const { return m_title; }

private:
    engine::ui::Text* m_title = nullptr;
    engine::ui::ImageView* m_icon = nullptr;
};

// A tappable row without logic of its own.
class TaskLoadMore : public ScreenLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/task_dialog_task_load_more.json";
    ENGINE_CREATE_FUNC(TaskLoadMore)
    bool init() override;
};

class TaskGroup : public engine::ui::Layout {
public:
    static constexpr float kWidth = 720.f;
    ENGINE_CREATE_FUNC(TaskGroup)
    bool init() override;
    void prepareShow(const MemTaskGroupInfo& group);
    void loadItem(int count);
    void loadAll();

    const MemTaskGroupInfo& getGroup() const { return m_group; }
    const std::vector<TaskItemBase*>& getRows() const { return m_rows; }
    TaskGroupTitle* getTitle() const { return m_title; }
    // Null while every task has its row.
    TaskLoadMore* getLoadMore() const { return m_loadMore; }

private:
    void onLoadMore(engine::Ref* sender, engine::ui::TouchEventType event);

    TaskGroupTitle* m_title = nullptr;
    MemTaskGroupInfo m_group;
    std::vector<TaskItemBase*> m_rows;
    TaskLoadMore* m_loadMore = nullptr;
};

class RecommendTaskGroup : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(RecommendTaskGroup)
    bool init() override;
    // Null hides the block and leaves it no height.
    void prepareShow(MemTaskItemInfo* task);

    TaskItemRecommend* getItem() const { return m_item; }
    TaskGroupTitle* getTitle() const { return m_title; }

private:
    TaskGroupTitle* m_title = nullptr;
    TaskItemRecommend* m_item = nullptr;
};
