#pragma once
// The college's dialog: information and study.
// The tab bar and its switching are here; the feature tabs' own panels join in place.

#include "View/City/Dialog/BuildingFunctionDialog.h"

class General2TabGroup;
class TabGroup;

class CollegeDialog : public BuildingFunctionDialog {
public:
    ENGINE_CREATE_FUNC(CollegeDialog)
    static constexpr int kDialogType = -8;

    bool init() override;
    int getDialogType() override { return kDialogType; }

    // ---- own virtual operations, in slot order ----
    // The first tab shows the building information.
    virtual void onTabSwitch(TabGroup* sender, int oldIndex, int newIndex);
    // Opens the next tab (the building at its highest level).
    virtual void switchToNext();

    General2TabGroup* getTabs() const { return m_tabs; }
    int getCurrentTab() const { return m_currentTab; }

private:
    General2TabGroup* m_tabs = nullptr;
    int m_currentTab = 0;
};
