#pragma once
// The strip above the building rows of the queue panel: free and maximum building queues, how
// long the extra queue lasts, and the button that adds one.

#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"
#include "ui/Layout.h"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class BuildingQueueInfoPanel : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(BuildingQueueInfoPanel)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_bottom_progress_pnl_build_queue_stat_pnl.json";

    bool init() override;
    void onEnter() override;
    void onExit() override;

    void prepareShow() { refreshView(); }
    void refreshView();
    void updateBuffTime();
    void updatePerSecond(float dt);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    engine::ui::Text* getBuffLabel() const { return m_buff; }
    engine::ui::Text* getQueueLabel() const { return m_queue; }
    engine::ui::Button* getAddButton() const { return m_add; }

private:
    long long m_endTime = 0;
    engine::ui::Text* m_buff = nullptr;
    engine::ui::Text* m_queue = nullptr;
    engine::ui::Button* m_add = nullptr;
};
