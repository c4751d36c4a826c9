// What a tap on each kind opens: its feature dialog with the tabs locked by level, or the
// shared building dialog; then the kind's sound.

#include "Base/AudioManager.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Model/MemBuilding.h"
#include "View/Dialog/FeatureDialogBase.h"
#include "View/City/Building/BuildingKinds.h"
#include "View/City/Building/BuildingTaps.h"
#include "View/Widget/DialogTypes.h"

// A type outside the table plays nothing.
void BuildingTaps::playSound(int type) {
    if (const BuildingKindInfo* info = BuildingKindTable::find(type)) {
        AudioManager::getInstance()->playEffect(info->sound, 1.0f, 0.0f);
    }
}

// Level 0 calls lockTab and a higher level unlockTab. The hotel rule adds a second threshold for
// tab 5, which stays locked from level 1 until kHotelAllTabsLevel is reached. With Never the
// dialog keeps its tabs as prepareShow left them.
void BuildingTaps::applyTabRule(BuildingFunctionDialog* dialog, int level, TabRule rule) {
    if (rule == TabRule::Never) return;
    if (level > 0) dialog->unlockTab();
    else dialog->lockTab();
    if (rule == TabRule::Hotel && level > 0) {
        if (level >= kHotelAllTabsLevel) dialog->unlockTab5();
        else dialog->lockTab5();
    }
}

// Returns null and shows nothing when the building has no record or the registry yields no feature
// dialog for the type.
FeatureDialogBase* BuildingTaps::openFeatureDialog(int dialogType, int buildingId, TabRule rule) {
    MemBuilding* record = DataManager::getInstance()->getBuilding(buildingId);
    if (!record) return nullptr;
    auto* dialog = dynamic_cast<FeatureDialogBase*>(DialogRegistry::create(dialogType));
    if (!dialog) return nullptr;
    // At the highest level the dialog is prepared with false and moved on by switchToNext, and no
    // tab rule is applied. Below it the rule runs after prepareShow, so its locks have the last
    // word.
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

#define VH_DEFAULT_TAP(Kind)        \
    void Kind::onClicked() {        \
        BaseBuilding::onClicked();  \
        BuildingTaps::playSound(kType); \
    }

// The result of openFeatureDialog is ignored, so the kind's sound plays even when no dialog could
// be opened. kType resolves to the constant of the class given as Kind.
#define VH_DIALOG_TAP(Kind, Type, Rule)                                              \
    void Kind::onClicked() {                                                           \
        BuildingTaps::openFeatureDialog(DialogTypes::Type, getBuildingId(), BuildingTaps::TabRule::Rule); \
        BuildingTaps::playSound(kType);                                                \
    }

VH_DEFAULT_TAP(Farmland)
VH_DEFAULT_TAP(LumberMill)
VH_DEFAULT_TAP(Quarry)
VH_DEFAULT_TAP(IronMine)
VH_DEFAULT_TAP(House)
VH_DIALOG_TAP(Government, kGoverment, Never)
VH_DIALOG_TAP(College, kCollege, Standard)
VH_DIALOG_TAP(SchoolField, kSchoolField, Standard)
VH_DIALOG_TAP(Barrack, kBarrack, Standard)
VH_DIALOG_TAP(Hotel, kHotel, Hotel)
VH_DIALOG_TAP(Office, kRecruitHall, Standard)
VH_DIALOG_TAP(HongluTemple, kEmbassy, Standard)
VH_DIALOG_TAP(Market, kMarket, Standard)
VH_DEFAULT_TAP(BlackSmith)
VH_DEFAULT_TAP(WarHouse)
VH_DEFAULT_TAP(Stable)
VH_DIALOG_TAP(Barn, kWarehouse, Standard)
VH_DEFAULT_TAP(Inn)
VH_DEFAULT_TAP(Tower)
