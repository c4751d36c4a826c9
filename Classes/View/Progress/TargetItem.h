/*
 * Declares a list row that holds a copy of one goal and its place in the list. TargetDialog fills
 * it with prepareShow and then setOrder, and a tap later sends the order and the goal's open flag
 * back to that dialog. The widget pointers are filled in init and null before it.
 */
#pragma once
// One newcomer target in the targets list: its text, a done mark and, opened, its progress.

#include "Model/TaskRecords.h"
#include "View/Widget/ScreenLayout.h"

namespace engine::ui {
class ImageView;
class LoadingBar;
class Text;
} // namespace engine::ui

class TargetItem : public ScreenLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_target_item.json";
    static constexpr float kWidth = 532.f;
    // TargetDialog reports these heights to the list and TargetItem sets them on itself, so both
    // must use these constants.
    static constexpr float kExpandedHeight = 116.f;
    static constexpr float kCollapsedHeight = 90.f;

    ENGINE_CREATE_FUNC(TargetItem)
    bool init() override;
    // The clone is a blank row: neither the goal nor the order is copied.
    engine::ui::Widget* createCloneInstance() override { return TargetItem::create(); }
    void prepareShow(const MemTargetGoal& goal);
    // The order must be the goal's index in the dialog's shown list; left at 0, a tap would act on
    // the first row.
    void setOrder(int order) { m_order = order; }
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    // The bar's percent: current × 100 / target, cut; a target of 0 or less is full once reached.
    static int percentOf(int current, int target);

    int getOrder() const { return m_order; }
    const MemTargetGoal& getGoal() const { return m_goal; }
    engine::ui::ImageView* getMark() const { return m_mark; }
    engine::ui::ImageView* getBack() const { return m_back; }
    engine::ui::ImageView* getSpread() const { return m_spread; }
    engine::ui::Text* getTarget() const { return m_target; }
    engine::ui::Text* getProgressText() const { return m_progressText; }
    engine::ui::LoadingBar* getProgressBar() const { return m_progressBar; }
    engine::ui::Widget* getProgressBack() const { return m_progressBack; }

private:
    MemTargetGoal m_goal;
    int m_order = 0;
    engine::ui::ImageView* m_spread = nullptr;
    engine::ui::ImageView* m_mark = nullptr;
    engine::ui::ImageView* m_back = nullptr;
    engine::ui::Text* m_target = nullptr;
    engine::ui::Text* m_progressText = nullptr;
    engine::ui::LoadingBar* m_progressBar = nullptr;
    engine::ui::Widget* m_progressBack = nullptr;
};
