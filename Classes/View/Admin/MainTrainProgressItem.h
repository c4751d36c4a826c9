/*
 * Declares one row template for both drafts and the two traits structs that fit it to a queue. The
 * traits fix the record type, the progress type, the change event, the name key, the unit name and
 * the dialog call, while the template holds the record and the shared behaviour. Two small
 * concrete classes at the end are what callers create.
 */
#pragma once
// The rows of the soldier and wall-defence drafts: what is drafted and how many, with the
// countdown and the speed-up dialog of the draft queue.

#include <string>

#include "Model/MemQueue.h"
#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"
#include "View/Admin/MainProgressItem.h"

class ProgressBoostDialog;

template <class Traits>
class MainTrainProgressItem : public MainProgressItem {
public:
    using Record = typename Traits::Record;

    bool init() override;
    void onEnter() override;
    void update(float dt) override;

    void prepareShow(const Record& record);
    void onQueueChange(LogicTriggerEvent event, int count, const TriggerArgs& args);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) override;

    long long getStateStartTime() const override { return m_record.stateStartTime; }
    int getProgressType() const override { return Traits::kType; }
    int getId() const override { return m_record.qid; }
    const Record& getRecord() const { return m_record; }

private:
    // The row's own copy, so start time, id and countdown stay readable whatever happens to the
    // record it came from.
    Record m_record;
};

// Has to be complete before MainBarrackProgressItem below, whose base class holds a Record by
// value.
struct BarrackRowTraits {
    using Record = MemBarrackQueue;
    static constexpr int kType = ProgressTypeBarrack;
    static constexpr LogicTriggerEvent kChanged = BarrackQueueChanged;
    static constexpr const char* kNameKey = "progress_barrack_in_train";
    // Returns a reference into the record, so it is valid only as long as that record is.
    static const std::string& unitName(const Record& record) { return record.sname; }
    // Defined in the source file, because the dialog is only forward-declared here.
    static void prepareBoost(ProgressBoostDialog* dialog, const Record& record);
};

struct DefenceRowTraits {
    using Record = MemDefenceQueue;
    static constexpr int kType = ProgressTypeDefence;
    static constexpr LogicTriggerEvent kChanged = DefenceQueueChanged;
    static constexpr const char* kNameKey = "progress_defence_in_train";
    static const std::string& unitName(const Record& record) { return record.dname; }
    static void prepareBoost(ProgressBoostDialog* dialog, const Record& record);
};

// Gives the template instance a plain class name for ENGINE_CREATE_FUNC; its behaviour comes from
// the base.
class MainBarrackProgressItem : public MainTrainProgressItem<BarrackRowTraits> {
public:
    ENGINE_CREATE_FUNC(MainBarrackProgressItem)
};

class MainDefenceProgressItem : public MainTrainProgressItem<DefenceRowTraits> {
public:
    ENGINE_CREATE_FUNC(MainDefenceProgressItem)
};
