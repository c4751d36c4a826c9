#pragma once
// The frame of every building's dialog: a slide dialog with a title bar and one tab panel slot,
// holding the building's current and next-level information from the "getBuildingInfo" reply.
//
// The contract for derived dialogs (barracks, hotel, college, market, ...):
//   - init(): call BuildingFunctionDialog::init() first, then add the tab bar (a
//     General2/3/4TabGroup handed to setTabGroup) and the tab panels; call
//     moveInfoPanelTabOffset() to make room for the bar.
//   - getDialogType(): answer the dialog's own type.
//   - Tabs: switch with switchToTabPanel<Panel>() for a feature tab and switchToInfoPanel() for
//     the information tab; both keep exactly one panel in the current-tab slot.
//   - Tab locks: lockTab()/unlockTab() lock or unlock every tab after the first of the group
//     given to setTabGroup; lockTab5()/unlockTab5() tabs 3 and 4 of a four-tab group. The
//     buildings call these after prepareShow. Without a group they do nothing.
//   - extraBuildingInfo(): read the dialog's own keys of the "getBuildingInfo" reply (called
//     only for a reply about this dialog's building, after the records are replaced).
//   - onOtherResponse(): the replies of the dialog's other requests; register them with
//     &BuildingFunctionDialog::onResponse (or the dialog's override, which must call the
//     frame's for everything it does not handle itself).
//   - onButtonClick(): override for the dialog's own buttons and call the frame's for the rest.
//   - Feature dialogs (FeatureDialogBase) add onTabSwitch(sender, from, to) and switchToNext() after
//     these slots.

#include <memory>
#include <string>

#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"
#include "Model/MemBuilding.h"
#include "Core/Dialog/SlideDialog.h"
#include "ui/Widget.h"

class AppMessage;
class BuildingInfoPanel;
class BuildingTabPanel;
class GeneralTabGroup;
class GeneralTitleBar;

namespace Protocol::Building {
class GetBuildingInfoResponse;
}

class BuildingFunctionDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(BuildingFunctionDialog)

    static constexpr int kDialogType = -1;
    static constexpr float kDialogHeight = 1060.f;
    static constexpr float kDialogY = 220.f;
    static constexpr float kTitleBarOffsetY = 220.f;
    static constexpr int64_t kReplyTimeoutMillis = 20000;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    int getDialogType() override { return kDialogType; }
    bool isNeedMask() override { return false; }

    // ---- own virtual operations, in slot order ----
    // Stores both values, sets the title, prepares (withInfo) or hides the current tab panel and
    // asks "getBuildingInfo". Does nothing more for a building the store does not have.
    virtual void prepareShow(int buildingId, bool withInfo);
    // The title bar's back button hides the dialog.
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    // Errors are ignored; "getBuildingInfo" for this building refreshes, others go to
    // onOtherResponse.
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    virtual void onOtherResponse(std::shared_ptr<AppMessage> message);
    virtual void extraBuildingInfo(const Protocol::Building::GetBuildingInfoResponse& reply);
    // Game event 2 (a building's queue finished: state, MemBuilding*).
    virtual void onDestroyTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);
    // Moves the info panel's content down by 100 to make room for a tab bar.
    virtual void moveInfoPanelTabOffset();

    // ---- frame services ----
    // The title "common_building_level" filled with name and level.
    void editTitleBar(const std::string& name, int level);
    // Sends "getBuildingInfo" for the dialog's building when the store has it.
    void requestBuildingInfo();

    // The info tab again: a fresh BuildingInfoPanel unless it is already the current one,
    // prepared, moved below the tab bar and refreshed when both records are held.
    BuildingInfoPanel* switchToInfoPanel();
    // A feature tab: removes the current panel unless it already is a Panel, creates the
    // Panel, adds it, makes it current and prepares it for the building.
    template <class Panel> Panel* switchToTabPanel() {
        if (auto* same = dynamic_cast<Panel*>(m_currentPanel)) return same;
        Panel* panel = Panel::create();
        if (!panel) return nullptr;
        replaceCurrentPanel(panel);
        panel->prepareShow(m_buildingId);
        return panel;
    }
    // Puts the panel into the current-tab slot (removing the previous one) without preparing it.
    void replaceCurrentPanel(BuildingTabPanel* panel);

    // Tab locks of the derived dialog's tab bar.
    void setTabGroup(GeneralTabGroup* group) { m_tabGroup = group; }
    GeneralTabGroup* getTabGroup() const { return m_tabGroup; }
    void lockTab();
    void unlockTab();
    void lockTab5();
    void unlockTab5();

    int getBuildingId() const { return m_buildingId; }
    bool isWithInfo() const { return m_withInfo; }
    bool hasBuildingInfo() const { return m_hasInfo; }
    const BuildingInfo& getCurrentBuildingInfo() const { return m_currInfo; }
    const BuildingInfo& getNextBuildingInfo() const { return m_nextInfo; }
    BuildingTabPanel* getCurrentTabPanel() const { return m_currentPanel; }
    GeneralTitleBar* getTitleBar() const { return m_titleBar; }

protected:
    int m_buildingId = 0;
    bool m_withInfo = true;
    bool m_hasInfo = false;
    BuildingInfo m_currInfo;
    BuildingInfo m_nextInfo;
    BuildingTabPanel* m_currentPanel = nullptr;
    GeneralTitleBar* m_titleBar = nullptr;
    GeneralTabGroup* m_tabGroup = nullptr;
    std::string m_shownTitle;
};
