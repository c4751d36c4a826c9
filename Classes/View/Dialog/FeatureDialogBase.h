#pragma once
// What every building feature dialog has beyond the frame, without its tab group's class: code
// that opens one by its dialog type (the buildings' taps, the bottom bar) casts to this.

#include "View/Dialog/BuildingFunctionDialog.h"

class TabGroup;
class GeneralTabGroup;

class FeatureDialogBase : public BuildingFunctionDialog {
public:
    // ---- own virtual operations, in slot order ----
    // The first tab shows the building information.
    virtual void onTabSwitch(TabGroup* sender, int oldIndex, int newIndex);
    // Opens the next tab (the building at its highest level), as if the player had pressed it.
    virtual void switchToNext();

    // Puts the tab bar on the frame with its first tab selected and this dialog following its
    // switches; a dialog calls it from init() after BuildingFunctionDialog::init(). False (and no
    // tabs) when the bar could not be made.
    bool addTabBar(GeneralTabGroup* group);

    int getCurrentTab() const { return m_currentTab; }
    // Game event 2 as the feature dialogs answer it: the carried record's level decides, whatever
    // building it is (0 closes, above 0 unlocks the tabs, below 0 locks them).
    void followBuildingLevel(const MemBuilding* building);

private:
    int m_currentTab = 0;
};
