#pragma once
// The strip at the top of the world map: the current city and the tile the view shows, a
// loading mark while map blocks are asked, the troop counters, the buttons that open search,
// home, the overlays, favourites, city switch, overview map, troop information (or the tutorial
// battle) and buffers; the troop glow with its alarm, the trick glow, the enemy alert and the
// button that closes a shown governed region.

#include <string>

#include "Base/Hook.h"
#include "Core/Overlay/UnvisitableWidget.h"
#include "Service/LogicTriggerEvent.h"
#include "View/Guide/GuideTargets.h"
#include "View/Widget/TroopCounterBar.h"

class GovernRegionButton;
class SpineButton;
class TriggerArgs;

namespace engine {
class SkeletonAnimation;
class Sprite;
} // namespace engine
namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class WorldTopBar : public UnvisitableWidget, public GuideTopBar, public TroopCounterBar {
public:
    // The guide's touch rectangle while the battle glow shows.
    static constexpr int kBattleGuideTouchRectY = 900;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_world_top.json";
    static constexpr const char* kAlarmSound = "music/battle_alarm.ogg";

    // The enemy alert button, filled from the store; the city feature owns it.
    static Hook<engine::ui::Widget*()> enemyEntryMaker;

    ENGINE_CREATE_FUNC(WorldTopBar)

    bool init() override;
    void onEnter() override;
    void onExit() override;
    // Fills the bar from the store's current city and troops.
    void prepareShow();
    void setDestLocation(int x, int y);
    void startGlowTroopInfo() override;
    void stopGlowTroopInfo() override;
    void fireBattleGuide() override { startGlowTroopInfo(); }
    int getBattleGuideTouchRectY() const override { return kBattleGuideTouchRectY; }
    void startTrickGlow();
    void stopTrickGlow();
    void refreshTroopItem() override;
    void initLoadingNode();
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void updatePerSecond(float dt);

    SpineButton* getBattleButton() const { return m_troopButton; }
    SpineButton* getTrickButton() const { return m_trickButton; }
    engine::ui::Widget* getButton(const std::string& name) const;
    engine::ui::Text* getCityNameLabel() const { return m_cityName; }
    engine::ui::Text* getCityLocationLabel() const { return m_cityLocation; }
    engine::ui::Text* getDestLocationLabel() const { return m_destLocation; }
    std::string getDestLocationText() const;
    engine::ui::Text* getCounter(const char* colour) const;
    engine::Sprite* getLoadingSprite() const { return m_loading; }
    engine::ui::Widget* getEnemyPanel() const { return m_enemyPanel; }
    engine::ui::Widget* getEnemyEntry() const { return m_enemyEntry; }
    GovernRegionButton* getGovernRegionButton() const { return m_governRegion; }
    bool isBattleGlowOn() const { return m_troopGlow; }
    bool isTrickGlowOn() const { return m_trickGlow; }
    int getViewedX() const { return m_viewX; }
    int getViewedY() const { return m_viewY; }

private:
    SpineButton* addSpineButton(const char* holderPath, const char* name, engine::SkeletonAnimation** glow);

    engine::ui::Widget* m_root = nullptr;
    engine::ui::Text* m_cityName = nullptr;
    engine::ui::Text* m_cityLocation = nullptr;
    engine::ui::Text* m_destLocation = nullptr;
    engine::ui::Text* m_red = nullptr;
    engine::ui::Text* m_green = nullptr;
    engine::ui::Text* m_blue = nullptr;
    engine::ui::Widget* m_enemyPanel = nullptr;
    engine::ui::Widget* m_enemyEntry = nullptr;
    engine::Sprite* m_loading = nullptr;
    SpineButton* m_troopButton = nullptr;
    SpineButton* m_trickButton = nullptr;
    engine::SkeletonAnimation* m_troopSpark = nullptr;
    engine::SkeletonAnimation* m_trickSpark = nullptr;
    GovernRegionButton* m_governRegion = nullptr;
    int m_viewX = 0;
    int m_viewY = 0;
    bool m_troopGlow = false;
    bool m_trickGlow = false;
};
