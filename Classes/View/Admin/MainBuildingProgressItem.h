#pragma once
// The row of a building being built, upgraded or pulled down: the building and its levels, the
// countdown, and union help or the speed-up dialog of the building queue.

#include <string>

#include "Model/MemBuilding.h"
#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"
#include "View/Admin/MainProgressItem.h"

class MainBuildingProgressItem : public MainProgressItem {
public:
    ENGINE_CREATE_FUNC(MainBuildingProgressItem)

    bool init() override;
    void onEnter() override;
    void update(float dt) override;

    void prepareShow(const MemBuilding& record);
    void onQueueChange(LogicTriggerEvent event, int count, const TriggerArgs& args);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) override;
    bool checkHelpState() const;

    long long getStateStartTime() const override { return m_record.stateStarttime; }
    int getProgressType() const override { return ProgressTypeBuilding; }
    int getId() const override { return m_record.id; }
    const MemBuilding& getRecord() const { return m_record; }

    // "(Lv.…)" of the work: the level reached by building, the levels of an upgrade or a
    // demolition; "" for a building in another state.
    static std::string levelText(int state, int level);

private:
    MemBuilding m_record;
};
