/*
 * Turns the parts of a building reply into the armies, draft queues, chief and wall area that the
 * dialog's tabs and child dialogs share. Each read method handles one part, so a caller can
 * refresh some parts and leave the rest. The two list readers append, so the caller has to empty
 * the matching list first or the old rows stay.
 */
#include "View/Army/ArmyBuildingOwner.h"

#include "Core/ViewController.h"
#include "Net/JsonRead.h"
#include "View/Army/BarrackDialog.h"
#include "View/Army/WallDialog.h"

ArmyBuildingOwner* ArmyBuildingOwner::find(bool isWall) {
    ViewController* view = ViewController::getInstance();
    if (isWall) return view->getDialogOf<WallDialog>(WallDialog::kDialogType);
    return view->getDialogOf<BarrackDialog>(BarrackDialog::kDialogType);
}

// A wall element is decoded as a defence and then converted, so readers of the list handle one row
// type for both buildings.
void ArmyBuildingOwner::readArmies(const Json::Value& reply) {
    JsonRead::forEachElement(reply, m_isWall ? "defences" : "armys", [this](const Json::Value& element) {
        auto army = std::make_unique<MemBarrackArmy>();
        if (m_isWall) {
            MemWallArmy defence;
            defence.decode(element);
            army->refreshByMemWallArmy(defence);
        } else {
            army->decode(element);
        }
        m_armies.push_back(std::move(army));
    });
}

void ArmyBuildingOwner::readQueues(const Json::Value& reply) {
    JsonRead::forEachElement(reply, "queues", [this](const Json::Value& element) {
        auto queue = std::make_unique<MemBarrackQueue>();
        queue->decode(element);
        // Without a queue in state 1 the countdown keeps its earlier value.
        if (queue->state == 1) m_countdown = static_cast<float>(queue->timeLeft);
        m_queues.push_back(std::move(queue));
    });
}

void ArmyBuildingOwner::readChiefHero(const Json::Value& reply) {
    if (!JsonRead::has(reply, "chiefHero")) {
        m_chief.reset();
        return;
    }
    // An existing chief is decoded in place, so a pointer from getMemChiefHero stays valid until a
    // reply comes without one.
    if (!m_chief) m_chief = std::make_unique<MemChiefHero>();
    m_chief->decode(JsonRead::member(reply, "chiefHero"));
}

void ArmyBuildingOwner::readWallArea(const Json::Value& reply) {
    if (!JsonRead::has(reply, "wallArea")) return;
    const Json::Value& area = JsonRead::member(reply, "wallArea");
    m_leftArea = JsonRead::getInt(area, "leftArea");
    m_allArea = JsonRead::getInt(area, "allArea");
}
