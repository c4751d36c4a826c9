#pragma once
// What the three troop information tabs share: a tab panel with its animated list of troop copies
// refilled in place, and a row with its troop copy, background by index, origin and target links,
// a once-a-second duration and the jump to the world.

#include <vector>

#include "Model/MemTroop.h"
#include "Service/LogicTriggerEvent.h"
#include "View/World/WorldLayout.h"

class DynamicAnimateVListView;
class TriggerArgs;

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

class TroopInfoRow : public WorldLayout {
public:
    static constexpr float kTickSeconds = 1.0f;

    void onEnter() override;
    void onExit() override;
    virtual void prepareShow(int index, const MemReportTroop* troop);
    virtual void updateDuration() = 0;
    void jumpToWorld(int tileId);
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    const MemReportTroop& getTroop() const { return m_troop; }
    engine::ui::Text* getOrigin() const { return m_origin; }
    engine::ui::Text* getTarget() const { return m_target; }
    engine::ui::Text* getDuration() const { return m_duration; }
    engine::ui::Button* getViewButton() const { return m_view; }
    engine::ui::ImageView* getStateImage() const { return m_state; }
    engine::ui::ImageView* getBackground() const { return m_background; }

protected:
    bool initRow(const char* layoutFile);
    void tick(float dt);
    // Whole seconds of the server clock.
    static long long nowSeconds();
    void showDurationSeconds(long long seconds);
    // The troop detail of the row's troop.
    void openDetail();

    MemReportTroop m_troop;
    engine::ui::Text* m_origin = nullptr;
    engine::ui::Text* m_target = nullptr;
    engine::ui::Text* m_duration = nullptr;
    engine::ui::Button* m_view = nullptr;
    engine::ui::ImageView* m_state = nullptr;
    engine::ui::ImageView* m_background = nullptr;
};

class TroopInfoTabPanel : public WorldLayout {
public:
    virtual void prepareShow() = 0;
    void onExit() override;
    void onItemShow(DynamicAnimateVListView* list, int index, engine::ui::Widget* widget);
    // Asks for one prepareShow on the next frame, however many events come before it.
    virtual void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

    const std::vector<MemReportTroop>& getTroops() const { return m_troops; }
    DynamicAnimateVListView* getList() const { return m_list; }

protected:
    bool initPanel(const char* layoutFile, TroopInfoRow* model);
    // The troop queue's entries with (stationed) or without state 4, in the map's own order.
    void takeQueue(bool stationed);
    void refill();
    // Subscribes onTriggerEvent to the queue events (8, 13, 18, 22, 23).
    void followQueue();

    std::vector<MemReportTroop> m_troops;
    DynamicAnimateVListView* m_list = nullptr;

private:
    void refreshQueued(float dt);

    bool m_refreshQueued = false;
};
