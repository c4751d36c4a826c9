#include "View/Admin/MoreBuildingQueueDialog.h"

#include "Core/Dialog/DialogRegistry.h"

bool MoreBuildingQueueDialog::init() {
    return initWithSlideDirection(SlideFromBottom, kDefaultDuration);
}

void MoreBuildingQueueDialog::prepareShow() {
    m_prepared = true;
}

VH_REGISTER_DIALOG(MoreBuildingQueueDialog, MoreBuildingQueueDialog::kDialogType)
