#pragma once
// The shared shape of a building's feature dialog: the building-dialog frame with a tab bar of
// Group, whose first tab is the building information. The bar is made here, its switching is in
// FeatureDialogBase; the feature tabs' own panels join in place. Each dialog names its tab group
// and dialog type.

#include "View/Dialog/FeatureDialogBase.h"
#include "View/Widget/GeneralTabGroups.h"

template <class Group, int Type>
class FeatureDialog : public FeatureDialogBase {
public:
    static constexpr int kDialogType = Type;

    // Fails (and the dialog has no tabs) when the bar's layout cannot be read.
    bool init() override {
        if (!BuildingFunctionDialog::init()) return false;
        Group* group = Group::create();
        if (!addTabBar(group)) return false;
        m_tabs = group;
        return true;
    }
    int getDialogType() override { return Type; }

    Group* getTabs() const { return m_tabs; }

private:
    Group* m_tabs = nullptr;
};
