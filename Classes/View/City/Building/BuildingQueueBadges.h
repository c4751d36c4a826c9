#pragma once
// The six queue badges, one per kind of building that carries one.

#include "View/City/Building/BuildingQueueState.h"

// Trades in progress: "myCount"/level; hidden at 0.
class MarketQueueState : public BuildingQueueState {
public:
    ENGINE_CREATE_FUNC(MarketQueueState)
    bool init() override;
    void refresh() override;
    void toNormalState() override;
};

// Wounded soldiers: "woundedNum"; hidden at 0.
class SchoolQueueState : public BuildingQueueState {
public:
    ENGINE_CREATE_FUNC(SchoolQueueState)
    bool init() override;
    void refresh() override;
    void toNormalState() override;
};

// Union troops stationed: "troopNum"/level; hidden at 0.
class EmbassyQueueState : public BuildingQueueState {
public:
    ENGINE_CREATE_FUNC(EmbassyQueueState)
    bool init() override;
    void refresh() override;
    void toNormalState() override;
};

// Captive heroes: shown while there are any; no count.
class OfficeQueueState : public BuildingQueueState {
public:
    ENGINE_CREATE_FUNC(OfficeQueueState)
    bool init() override;
    void refresh() override;
    void toNormalState() override;
};

// The technic in research, or the sleeping face.
class CollegeQueueState : public BuildingQueueState {
public:
    ENGINE_CREATE_FUNC(CollegeQueueState)
    bool init() override;
    void refresh() override;
    void toNormalState() override;
    void toProgressState() override;
    int getTechnicId() const { return m_technicId; }

private:
    int m_technicId = 0;
};

// The soldier type in training with count/limit, or the sleeping face.
class BarrackQueueState : public BuildingQueueState {
public:
    ENGINE_CREATE_FUNC(BarrackQueueState)
    bool init() override;
    void refresh() override;
    void toNormalState() override;
    void toProgressState() override;
    int getSoldierId() const { return m_soldierId; }

private:
    int m_soldierId = 0;
    int m_queueCount = 0;
    int m_queueLimit = 0;
};
