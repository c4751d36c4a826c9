#pragma once
// The tap of a kind with its own feature dialog: at the highest level the dialog opens on its
// next tab without the upgrade part; otherwise with it, and the tabs locked by level.

#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Model/MemBuilding.h"
#include "View/BuildingDialog/BuildingFunctionDialog.h"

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

template <class Dialog> Dialog* openFeatureDialog(int buildingId, TabRule rule) {
    MemBuilding* record = DataManager::getInstance()->getBuilding(buildingId);
    if (!record) return nullptr;
    Dialog* dialog = Dialog::create();
    if (!dialog) return nullptr;
    if (record->level == kHighestLevel) {
        dialog->prepareShow(buildingId, false);
        dialog->switchToNext();
    } else {
        dialog->prepareShow(buildingId, true);
        applyTabRule(dialog, record->level, rule);
    }
    ViewController::getInstance()->showDialog(dialog, nullptr);
    return dialog;
}

} // namespace BuildingTaps
