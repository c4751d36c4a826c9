#include "View/World/TroopDetailDialog.h"

#include "Core/Dialog/DialogRegistry.h"

void TroopDetailDialog::prepareShow(const MemReportTroop& troop) {
    m_troop = troop;
    notePrepare({troop.troop.id});
}

VH_REGISTER_DIALOG(TroopDetailDialog, TroopDetailDialog::kDialogType)
