#pragma once
// One owned field of the government's fields tab: kind, level, state, position and, while troops
// gather on it, how long they have gathered with a bar over one day.

#include "Model/MemWorld.h"
#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"
#include "ui/Layout.h"

namespace engine::ui {
class Button;
class LoadingBar;
class Text;
class Widget;
} // namespace engine::ui

class WildInfoItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(WildInfoItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/city_goverment_dlg_wildinfo_pnl_wild_item.json";
    static constexpr int kDaySeconds = 86400;
    static constexpr float kTickSeconds = 0.3f;
    // The bar as the row is filled never shows less than this.
    static constexpr int kFilledMinPercent = 5;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    void prepareShow(const MemCityField& record);
    // The record with the row's current gather start time.
    MemCityField getMem() const;
    // The tile dialog's records of an owned field of the current city.
    static void covertMemCityFieldToMemWorldCityInfo(const MemCityField& field, MemWorldGridInfo& grid,
                                                     MemWorldCityInfo& city);
    // The position label's markup for a field id.
    static std::string positionText(int wid);

    void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
    void tick(float dt);
    // Events 125 and 126.
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

    int getGatherStartTime() const { return m_gatherStart; }
    const MemWorldGridInfo& getGridInfo() const { return m_grid; }
    const MemWorldCityInfo& getCityInfo() const { return m_city; }
    engine::ui::Text* getNameLabel() const { return m_name; }
    engine::ui::Text* getLevelLabel() const { return m_level; }
    engine::ui::Text* getStateLabel() const { return m_state; }
    engine::ui::Text* getPositionLabel() const { return m_position; }
    engine::ui::Button* getCheckButton() const { return m_check; }
    engine::ui::Widget* getGatherPanel() const { return m_gatherPanel; }
    engine::ui::LoadingBar* getGatherBar() const { return m_bar; }
    engine::ui::Text* getGatherTimeLabel() const { return m_time; }

private:
    void drawGather();
    long long elapsedSeconds() const;
    void openTile();
    void gotoField();

    MemCityField m_record;
    int m_gatherStart = 0;
    MemWorldGridInfo m_grid;
    MemWorldCityInfo m_city;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_level = nullptr;
    engine::ui::Text* m_state = nullptr;
    engine::ui::Button* m_check = nullptr;
    engine::ui::Text* m_position = nullptr;
    engine::ui::Widget* m_gatherPanel = nullptr;
    engine::ui::LoadingBar* m_bar = nullptr;
    engine::ui::Text* m_time = nullptr;
};
