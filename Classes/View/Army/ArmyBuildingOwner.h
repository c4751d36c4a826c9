#pragma once
// What the barrack and wall dialogs hold for their tabs and child dialogs: the armies, the draft
// queues and the chief hero of the last building reply, the running queue's countdown and, for
// the wall, its free and whole area. The panels and the draft, dissolve and queue dialogs find
// the open one by its dialog type (find) and read it here.

#include <json/json.h>

#include <memory>
#include <vector>

#include "Model/MemArmyOffer.h"
#include "Model/MemHero.h"
#include "Model/MemQueue.h"

class FeatureDialogBase;

class ArmyBuildingOwner {
public:
    using ArmyList = std::vector<std::unique_ptr<MemBarrackArmy>>;
    using QueueList = std::vector<std::unique_ptr<MemBarrackQueue>>;

    explicit ArmyBuildingOwner(bool isWall) : m_isWall(isWall) {}
    virtual ~ArmyBuildingOwner() = default;

    // The wall dialog or the barrack dialog on the dialog stack (the class checked); null when
    // none is open.
    static ArmyBuildingOwner* find(bool isWall);

    const ArmyList& getArmysList() const { return m_armies; }
    const QueueList& getQueueList() const { return m_queues; }
    // Null without a chief.
    MemChiefHero* getMemChiefHero() const { return m_chief.get(); }
    // Seconds left of the running queue.
    float getRunningCountdown() const { return m_countdown; }
    int getLeftArea() const { return m_leftArea; }
    int getAllArea() const { return m_allArea; }
    bool isWallOwner() const { return m_isWall; }

    // Registers the dialog as the one-shot listener of the reply (requesting overlay, 20 s).
    virtual void setMessageRespons(const char* type, const char* action) = 0;
    virtual FeatureDialogBase* getOwnerDialog() = 0;

    void clearArmyList() { m_armies.clear(); }
    void clearQueueList() { m_queues.clear(); }

protected:
    // The armies of the reply ("armys", or the wall's "defences" as draft rows).
    void readArmies(const Json::Value& reply);
    // The queues of the reply; the running one sets the countdown.
    void readQueues(const Json::Value& reply);
    // A reply without "chiefHero" frees the chief.
    void readChiefHero(const Json::Value& reply);
    // Kept when the reply has no "wallArea".
    void readWallArea(const Json::Value& reply);
    void tickCountdown(float dt) { m_countdown = m_countdown > 0.f ? m_countdown - dt : 0.f; }
    void setRunningCountdown(float seconds) { m_countdown = seconds; }

private:
    bool m_isWall;
    ArmyList m_armies;
    QueueList m_queues;
    std::unique_ptr<MemChiefHero> m_chief;
    float m_countdown = 0.f;
    int m_leftArea = 0;
    int m_allArea = 0;
};
