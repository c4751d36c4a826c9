#pragma once
// One event of the event list: icon, title, description and its time window, which follows the
// clock by itself every half second.

#include "View/Progress/EventComponents.h"
#include "ui/Text.h"

class EventItem : public EventLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_event_item.json";
    static constexpr float kTimeGap = 5.f;
    ENGINE_CREATE_FUNC(EventItem)
    bool init() override;
    void prepareShow(const MemEventItem& event);
    void refresh();
    void tick(float dt);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    const MemEventItem& getEvent() const { return m_event; }
    engine::ui::Text* getLabel(const std::string& name) { return child<engine::ui::Text>("img_back/" + name); }
    engine::ui::Widget* getCheckButton() const { return m_check; }

private:
    MemEventItem m_event;
    engine::ui::Text* m_title = nullptr;
    engine::ui::Text* m_timeTitle = nullptr;
    engine::ui::Text* m_time = nullptr;
    engine::ui::Text* m_des = nullptr;
    engine::ui::Widget* m_check = nullptr;
    engine::ui::ImageView* m_icon = nullptr;
};
