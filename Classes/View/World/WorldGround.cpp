#include "View/World/WorldGround.h"

#include "Core/GameController.h"

bool WorldGround::init() {
    return Node::init();
}

void WorldGround::onEnter() {
    Node::onEnter();
    GameController::getInstance()->getLogicMessageController()->regTrigger(WorldTroopsRefresh, this,
                                                                            &WorldGround::onTriggerEvent);
}

void WorldGround::onExit() {
    if (GameController::hasInstance()) GameController::getInstance()->getLogicMessageController()->removeTriggers(this);
    Node::onExit();
}

void WorldGround::load(int cityId) {
    m_cityId = cityId;
    moveViewTo(cityId % 1000, cityId / 1000);
}

void WorldGround::moveViewTo(int x, int y) {
    m_viewX = x;
    m_viewY = y;
    // A handler may add another; walk by index so the list can grow meanwhile.
    for (std::size_t i = 0; i < m_moveHandlers.size(); ++i) {
        auto handler = m_moveHandlers[i];
        handler(x, y);
    }
}

void WorldGround::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs&) {
    if (event == WorldTroopsRefresh) refreshTroops();
}
