#pragma once
// The tap of a kind with its own feature dialog: at the highest level the dialog opens on its
// next tab without the upgrade part; otherwise with it, and the tabs locked by level.

#include "View/Dialog/BuildingFunctionDialog.h"

class FeatureDialogBase;

namespace BuildingTaps {

enum class TabRule {
    Standard, // level 0: every tab but the first locked; above 0 all open
    Hotel,    // as Standard, and tabs 3 and 4 open only from level 5
    Never,    // the tabs are never touched
};

constexpr int kHighestLevel = 10;
constexpr int kHotelAllTabsLevel = 5;

void applyTabRule(BuildingFunctionDialog* dialog, int level, TabRule rule);
void playSound(int type);

// The feature dialog registered at the type, prepared for the building and shown; null when the
// store has no such building or the type is not a feature dialog's.
FeatureDialogBase* openFeatureDialog(int dialogType, int buildingId, TabRule rule);

} // namespace BuildingTaps
