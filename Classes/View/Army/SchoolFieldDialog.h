#pragma once
// The school field's (drill ground's) dialog: information, army, wounded, tactics. The dialog
// only switches the tab panels and keeps the tab locks in step with the building's level.

#include "View/Dialog/FeatureDialogBase.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/GeneralTabGroups.h"

class SchoolFieldDialog : public FeatureDialogBase {
public:
    static constexpr int kDialogType = DialogTypes::kSchoolField;

    ENGINE_CREATE_FUNC(SchoolFieldDialog)
    enum Tab { TabInfo = 0, TabArmy = 1, TabWounded = 2, TabTactic = 3 };

    bool init() override;
    int getDialogType() override { return kDialogType; }
    General4TabGroup* getTabs() const { return m_tabs; }
    // With the wounded key at 1: the city's first drill ground, on its wounded tab.
    void prepareShowWith(const BundleData& args) override;

    // ---- overrides, in slot order ----
    void onResponse(bool isError, std::shared_ptr<AppMessage> message) override;
    void onOtherResponse(std::shared_ptr<AppMessage> message) override;
    // After the frame's own handling: the dialog's building at level 0 closes it, above 0 its
    // tabs unlock, below 0 they lock.
    void onDestroyTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args) override;
    void onTabSwitch(TabGroup* sender, int oldIndex, int newIndex) override;
    // The army tab, selected and shown without a tab event.
    void switchToNext() override;

    // The wounded tab, selected and shown without a tab event.
    void switchToWounded();
    // 0 information, 1 army, 2 wounded, 3 tactics; other values do nothing.
    void showTab(int index);

private:
    General4TabGroup* m_tabs = nullptr;
    void selectTab(int index);
};
