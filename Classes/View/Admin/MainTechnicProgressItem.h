#pragma once
// The row of a running research: the technic and its levels, the countdown, and union help or
// the speed-up dialog through the city's College.

#include "Model/MemQueue.h"
#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"
#include "View/Admin/MainProgressItem.h"

class MainTechnicProgressItem : public MainProgressItem {
public:
    ENGINE_CREATE_FUNC(MainTechnicProgressItem)

    bool init() override;
    void onEnter() override;
    void update(float dt) override;

    void prepareShow(const MemTechnicQueue& record);
    void onQueueChange(LogicTriggerEvent event, int count, const TriggerArgs& args);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) override;
    bool checkHelpState() const;

    long long getStateStartTime() const override { return m_record.stateStarttime; }
    int getProgressType() const override { return ProgressTypeTechnic; }
    int getId() const override { return m_record.id; }
    const MemTechnicQueue& getRecord() const { return m_record; }

private:
    MemTechnicQueue m_record;
};
