#pragma once
// The government's dialog: information, the city detail (tax, pacifying, levies, the name) and
// the city's owned fields. The building never locks its tabs.

#include "View/Dialog/FeatureDialogBase.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/GeneralTabGroups.h"

class GovermentDialog : public FeatureDialogBase {
public:
    static constexpr int kDialogType = DialogTypes::kGoverment;

    ENGINE_CREATE_FUNC(GovermentDialog)
    static constexpr int kInfoTab = 1;
    static constexpr int kCityTab = 2;
    static constexpr int kFieldsTab = 3;

    bool init() override;
    int getDialogType() override { return kDialogType; }
    General3TabGroup* getTabs() const { return m_tabs; }
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) override;
    void onOtherResponse(std::shared_ptr<AppMessage> message) override;
    void extraBuildingInfo(const Protocol::Building::GetBuildingInfoResponse& reply) override;
    void onTabSwitch(TabGroup* sender, int oldIndex, int newIndex) override;
    void switchToNext() override;

    // 1 information, 2 city detail, 3 fields; other values do nothing.
    void switchToTab(int tab);
    // The close callback handed to the pacify and levy dialogs.
    void onDlgClose(int kind);

private:
    General3TabGroup* m_tabs = nullptr;
};
