#pragma once
// The row of a troop of the current city: its state, task and target, the march countdown or
// the gathering time, the speed-up of a march, and the live battle or the troop's details.

#include <string>

#include "Model/MemTroop.h"
#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"
#include "View/Admin/MainProgressItem.h"

class MainTroopProgressItem : public MainProgressItem {
public:
    ENGINE_CREATE_FUNC(MainTroopProgressItem)

    // A day of gathering fills the bar.
    static constexpr long long kGatherFullSeconds = 86400;

    bool init() override;
    void onEnter() override;
    void update(float dt) override;

    void prepareShow(const MemReportTroop& record);
    void refreshView(const MemReportTroop& record);
    void onQueueChange(LogicTriggerEvent event, int count, const TriggerArgs& args);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) override;
    // In battle with the battle's orders open to the player.
    bool isCommandable() const;

    long long getStateStartTime() const override { return m_record.troop.starttime; }
    int getProgressType() const override { return ProgressTypeTroop; }
    int getId() const override { return m_record.troop.id; }
    const MemReportTroop& getRecord() const { return m_record; }

private:
    std::string targetText(const MemReportTroop& record) const;

    MemReportTroop m_record;
    // The record as it was before the last change.
    MemReportTroop m_previous;
    bool m_hasPrevious = false;
};
