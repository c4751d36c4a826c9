// What a tap on each kind opens: its feature dialog with the tabs locked by level, or the
// shared building dialog; then the kind's sound.

#include "Base/AudioManager.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Model/MemBuilding.h"
#include "View/Admin/CollegeDialog.h"
#include "View/Admin/EmbassyDialog.h"
#include "View/Admin/GovermentDialog.h"
#include "View/Admin/WarehouseDialog.h"
#include "View/Army/BarrackDialog.h"
#include "View/Army/HotelDialog.h"
#include "View/Army/RecruitHallDialog.h"
#include "View/Army/SchoolFieldDialog.h"
#include "View/City/Building/BuildingKinds.h"
#include "View/City/Building/BuildingTaps.h"
#include "View/Shop/MarketDialog.h"

void BuildingTaps::playSound(int type) {
    if (const BuildingKindInfo* info = BuildingKindTable::find(type)) {
        AudioManager::getInstance()->playEffect(info->sound, 1.0f, 0.0f);
    }
}

void BuildingTaps::applyTabRule(BuildingFunctionDialog* dialog, int level, TabRule rule) {
    if (rule == TabRule::Never) return;
    if (level > 0) dialog->unlockTab();
    else dialog->lockTab();
    if (rule == TabRule::Hotel && level > 0) {
        if (level >= kHotelAllTabsLevel) dialog->unlockTab5();
        else dialog->lockTab5();
    }
}

#define VH_DEFAULT_TAP(Kind)        \
    void Kind::onClicked() {        \
        BaseBuilding::onClicked();  \
        BuildingTaps::playSound(kType); \
    }

#define VH_DIALOG_TAP(Kind, Dialog, Rule)                                              \
    void Kind::onClicked() {                                                           \
        BuildingTaps::openFeatureDialog<Dialog>(getBuildingId(), BuildingTaps::TabRule::Rule); \
        BuildingTaps::playSound(kType);                                                \
    }

VH_DEFAULT_TAP(Farmland)
VH_DEFAULT_TAP(LumberMill)
VH_DEFAULT_TAP(Quarry)
VH_DEFAULT_TAP(IronMine)
VH_DEFAULT_TAP(House)
VH_DIALOG_TAP(Government, GovermentDialog, Never)
VH_DIALOG_TAP(College, CollegeDialog, Standard)
VH_DIALOG_TAP(SchoolField, SchoolFieldDialog, Standard)
VH_DIALOG_TAP(Barrack, BarrackDialog, Standard)
VH_DIALOG_TAP(Hotel, HotelDialog, Hotel)
VH_DIALOG_TAP(Office, RecruitHallDialog, Standard)
VH_DIALOG_TAP(HongluTemple, EmbassyDialog, Standard)
VH_DIALOG_TAP(Market, MarketDialog, Standard)
VH_DEFAULT_TAP(BlackSmith)
VH_DEFAULT_TAP(WarHouse)
VH_DEFAULT_TAP(Stable)
VH_DIALOG_TAP(Barn, WarehouseDialog, Standard)
VH_DEFAULT_TAP(Inn)
VH_DEFAULT_TAP(Tower)
