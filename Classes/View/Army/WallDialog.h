#pragma once
// The wall's dialog: information, draft defences and their queue.
// The tab bar and its switching are here; the feature tabs' own panels join in place.

#include "View/City/Dialog/BuildingFunctionDialog.h"

class General3TabGroup;
class TabGroup;

class WallDialog : public BuildingFunctionDialog {
public:
    ENGINE_CREATE_FUNC(WallDialog)
    static constexpr int kDialogType = -21;

    bool init() override;
    int getDialogType() override { return kDialogType; }

    // ---- own virtual operations, in slot order ----
    // The first tab shows the building information.
    virtual void onTabSwitch(TabGroup* sender, int oldIndex, int newIndex);
    // Opens the next tab (the building at its highest level).
    virtual void switchToNext();

    General3TabGroup* getTabs() const { return m_tabs; }
    int getCurrentTab() const { return m_currentTab; }

private:
    General3TabGroup* m_tabs = nullptr;
    int m_currentTab = 0;
};
