#pragma once
// The office's (recruit hall's) dialog: information, manage heroes, recall heroes. The dialog
// only switches the tab panels and keeps the tab locks in step with the building's level.

#include "View/Dialog/FeatureDialogBase.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/GeneralTabGroups.h"

struct MemHero;

class RecruitHallDialog : public FeatureDialogBase {
public:
    static constexpr int kDialogType = DialogTypes::kRecruitHall;

    ENGINE_CREATE_FUNC(RecruitHallDialog)
    enum Panel { PanelInfo = 1, PanelManage = 2, PanelRecall = 3 };

    bool init() override;
    int getDialogType() override { return kDialogType; }
    General3TabGroup* getTabs() const { return m_tabs; }

    // ---- overrides, in slot order ----
    void hideDialog() override;
    void onHideDidEnd() override;
    void onOtherResponse(std::shared_ptr<AppMessage> message) override;
    // With the open-on-management flag set, the management panel comes with the information.
    void extraBuildingInfo(const Protocol::Building::GetBuildingInfoResponse& reply) override;
    // After the frame's own handling: the dialog's building at level 0 closes it, above 0 its
    // tabs unlock, below 0 they lock.
    void onDestroyTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args) override;
    void onTabSwitch(TabGroup* sender, int oldIndex, int newIndex) override;
    // Selects the management tab (no tab event) and opens its panel after the information reply.
    void switchToNext() override;

    // 1 information, 2 management, 3 recall; other values do nothing. No tab event is raised.
    void switchToPanel(int kind);
    // The management panel with that hero's detail page, without sliding.
    void setManagePanel(const MemHero* hero);

    bool isOpenManage() const { return m_openManage; }

private:
    General3TabGroup* m_tabs = nullptr;
    void selectTab(int index);

    bool m_openManage = false;
};
