#pragma once
// The world map ground, in the least form the city scene needs: it shows the world around a
// city, tells its move handlers the tile at the view's centre, and refreshes its troops on
// game event 27. The map itself (tiles, fields, marches) is the world map's own work.

#include <functional>
#include <vector>

#include "2d/Node.h"
#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"

class WorldGround : public engine::Node {
public:
    ENGINE_CREATE_FUNC(WorldGround)

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Centres the view on the city (id y * 1000 + x).
    void load(int cityId);
    int getLoadedCityId() const { return m_cityId; }

    // The member is called with the view-centre tile whenever the view moves.
    template <class T> void addMoveEventHandler(T* target, void (T::*member)(int x, int y)) {
        if (!target || !member) return;
        m_moveHandlers.push_back([target, member](int x, int y) { (target->*member)(x, y); });
    }
    // Moves the view centre to the tile and tells the handlers.
    void moveViewTo(int x, int y);
    int getViewX() const { return m_viewX; }
    int getViewY() const { return m_viewY; }

    int getTroopRefreshCount() const { return m_troopRefreshCount; }
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

private:
    void refreshTroops() { ++m_troopRefreshCount; }

    std::vector<std::function<void(int, int)>> m_moveHandlers;
    int m_cityId = 0;
    int m_viewX = 0;
    int m_viewY = 0;
    int m_troopRefreshCount = 0;
};
