#pragma once
// The hotel's dialog: information and its three hero tabs.
// The tab bar and its switching are here; the feature tabs' own panels join in place.

#include "View/City/Dialog/BuildingFunctionDialog.h"

class General4TabGroup;
class TabGroup;

class HotelDialog : public BuildingFunctionDialog {
public:
    ENGINE_CREATE_FUNC(HotelDialog)
    static constexpr int kDialogType = -11;

    bool init() override;
    int getDialogType() override { return kDialogType; }

    // ---- own virtual operations, in slot order ----
    // The first tab shows the building information.
    virtual void onTabSwitch(TabGroup* sender, int oldIndex, int newIndex);
    // Opens the next tab (the building at its highest level).
    virtual void switchToNext();

    General4TabGroup* getTabs() const { return m_tabs; }
    int getCurrentTab() const { return m_currentTab; }

private:
    General4TabGroup* m_tabs = nullptr;
    int m_currentTab = 0;
};
