/*
 * Declares a building dialog with two tabs whose getters read the state left by the last replies
 * and events. getTroopPanel returns null unless the troops tab is shown, so callers test it first.
 */
#pragma once
// The embassy's (temple's) dialog: information and union troops. It keeps what the last building
// information said of the union and its troops, and hands it to the troops tab.

#include <string>
#include <vector>

#include "Model/MemTroop.h"
#include "View/Dialog/FeatureDialogBase.h"
#include "View/Widget/DialogTypes.h"

class General2TabGroup;
class UnionTroopPanel;

class EmbassyDialog : public FeatureDialogBase {
public:
    static constexpr int kDialogType = DialogTypes::kEmbassy;

    ENGINE_CREATE_FUNC(EmbassyDialog)
    bool init() override;
    void onEnter() override;
    int getDialogType() override { return kDialogType; }
    void onOtherResponse(std::shared_ptr<AppMessage> message) override;
    void extraBuildingInfo(const Protocol::Building::GetBuildingInfoResponse& reply) override;
    void onDestroyTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args) override;
    void onTabSwitch(TabGroup* sender, int oldIndex, int newIndex) override;
    void switchToNext() override;
    void onTroopTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

    General2TabGroup* getTabs() const { return m_tabs; }
    UnionTroopPanel* getTroopPanel() const;
    bool isAllowTroop() const { return m_allowTroop; }
    bool hasUnion() const { return m_hasUnion; }
    const std::string& getUnionName() const { return m_unionName; }
    int getUnionFlag() const { return m_unionFlag; }
    // Refers to the live list, whose elements are replaced by the next building information.
    const std::vector<MemReportTroop>& getTroops() const { return m_troops; }
    bool isOpenTroopsTab() const { return m_openTroopsTab; }

private:
    void refreshTroopPanel();

    General2TabGroup* m_tabs = nullptr;
    // Set by the building information and by the reply to a change of the permission.
    bool m_allowTroop = false;
    bool m_hasUnion = false;
    // Tag in brackets followed by the name; empty without a union.
    std::string m_unionName;
    int32_t m_unionFlag = 0;
    std::vector<MemReportTroop> m_troops;
    // Set by switchToNext, so that the building information opens the troops tab when it arrives.
    bool m_openTroopsTab = false;
};
