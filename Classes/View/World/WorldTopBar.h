#pragma once
// The world map's top bar, in the least form the city scene needs: the current city's name
// and position, the tile position the view shows, as "(x, y)", and the battle button the
// battle guide waits for. The troop glow and the loading animation are the world map's own
// work.

#include <string>

#include "Core/Overlay/UnvisitableWidget.h"
#include "View/Guide/GuideTargets.h"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class WorldTopBar : public UnvisitableWidget, public GuideTopBar {
public:
    // The guide's touch rectangle while the battle glow shows.
    static constexpr int kBattleGuideTouchRectY = 900;

    ENGINE_CREATE_FUNC(WorldTopBar)

    bool init() override;
    // Fills the bar from the store's current city.
    void prepareShow();
    void setDestLocation(int x, int y);
    // Starts the troop-information glow (the battle guide's extra option).
    void fireBattleGuide() override { m_battleGlow = true; }
    int getBattleGuideTouchRectY() const override { return kBattleGuideTouchRectY; }

    engine::ui::Button* getBattleButton() const { return m_battleButton; }
    engine::ui::Text* getCityNameLabel() const { return m_cityName; }
    engine::ui::Text* getDestLocationLabel() const { return m_destLocation; }
    std::string getDestLocationText() const;
    bool isBattleGlowOn() const { return m_battleGlow; }

private:
    void onBattleButton(engine::Ref* sender, engine::ui::TouchEventType type);

    engine::ui::Button* m_battleButton = nullptr;
    engine::ui::Text* m_cityName = nullptr;
    engine::ui::Text* m_destLocation = nullptr;
    bool m_battleGlow = false;
};
