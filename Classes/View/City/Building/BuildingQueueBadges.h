#pragma once
// The six queue badges, one per kind of building that carries one.

#include "View/City/Building/BuildingQueueState.h"

// A badge that counts one thing of the summary: each kind names its icon, what it counts and
// how the count is written.
class CountingQueueState : public BuildingQueueState {
public:
    enum class Text {
        None,         // no count label; the icon sits lower
        Count,        // "n"
        CountOfLevel, // "n/level"
    };
    struct Kind {
        const char* icon;
        int (*count)(const MemBuildingState& summary);
        Text text;
        // Shown, with its label, only for a positive count; otherwise for any count but 0 with
        // the label always written.
        bool positiveOnly;
    };

    bool init() override;
    void refresh() override;
    void toNormalState() override;

protected:
    explicit CountingQueueState(const Kind& kind) : m_kind(kind) {}

private:
    void writeCount(int count);

    Kind m_kind;
};

#define VH_COUNTING_QUEUE_STATE(Name)                 \
    class Name : public CountingQueueState {           \
    public:                                            \
        ENGINE_CREATE_FUNC(Name)                       \
        Name();                                        \
    };

// Trades in progress: "myCount"/level; hidden at 0.
VH_COUNTING_QUEUE_STATE(MarketQueueState)
// Wounded soldiers: "woundedNum"; hidden at 0.
VH_COUNTING_QUEUE_STATE(SchoolQueueState)
// Union troops stationed: "troopNum"/level; hidden at 0.
VH_COUNTING_QUEUE_STATE(EmbassyQueueState)
// Captive heroes: shown while there are any; no count.
VH_COUNTING_QUEUE_STATE(OfficeQueueState)

#undef VH_COUNTING_QUEUE_STATE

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
