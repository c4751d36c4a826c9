#pragma once
// The shared shape of a building's feature dialog: the building-dialog frame with a tab bar of
// Group, whose first tab is the building information. The bar and its switching are here; the
// feature tabs' own panels join in place. Each dialog names its tab group and dialog type.

#include "View/BuildingDialog/BuildingFunctionDialog.h"
#include "View/Widget/GeneralTabGroups.h"

template <class Group, int Type>
class FeatureDialog : public BuildingFunctionDialog {
public:
    static constexpr int kDialogType = Type;

    // Fails (and the dialog has no tabs) when the bar's layout cannot be read.
    bool init() override {
        if (!BuildingFunctionDialog::init()) return false;
        Group* group = Group::create();
        if (!group) return false;
        addChild(group);
        setTabGroup(group);
        group->selectButton(0);
        group->addSwitchTabEventLisntener(this, &FeatureDialog::onTabSwitch);
        moveInfoPanelTabOffset();
        m_tabs = group;
        return true;
    }
    int getDialogType() override { return Type; }

    // ---- own virtual operations, in slot order ----
    // The first tab shows the building information.
    virtual void onTabSwitch(TabGroup* sender, int oldIndex, int newIndex) {
        (void)sender;
        (void)oldIndex;
        m_currentTab = newIndex;
        if (newIndex == 0) switchToInfoPanel();
    }
    // Opens the next tab (the building at its highest level), as if the player had pressed it.
    virtual void switchToNext() {
        GeneralTabGroup* group = getTabGroup();
        if (!group || group->getButtonsCount() < 2) return;
        const int old = group->getSelectedIndex();
        group->selectButton(1);
        group->fireSwitchTabEvent(old, 1);
    }

    Group* getTabs() const { return m_tabs; }
    int getCurrentTab() const { return m_currentTab; }

private:
    Group* m_tabs = nullptr;
    int m_currentTab = 0;
};
