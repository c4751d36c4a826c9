#include "View/Shop/MoveCityAdvancedDialog.h"

#include "Base/BundleData.h"
#include "Core/Dialog/DialogRegistry.h"

void MoveCityAdvancedDialog::prepareShowWith(const BundleData& args) {
    prepareShow();
    if (args.isMember(DialogTypes::kMoveCityXKey)) enterFrom(args.getInt(DialogTypes::kMoveCityXKey), args.getInt(DialogTypes::kMoveCityYKey));
}

void MoveCityAdvancedDialog::enterFrom(int x, int y) {
    m_targetX = x;
    m_targetY = y;
    notePrepare({m_targetX, m_targetY});
}

VH_REGISTER_DIALOG(MoveCityAdvancedDialog, MoveCityAdvancedDialog::kDialogType)
