#include "View/Army/BufferDialog.h"

#include "Core/Dialog/DialogRegistry.h"

#include "Core/GameController.h"

bool BufferDialog::init() {
    if (!LeastDialog::init()) return false;
    GameController::getInstance()->getLogicMessageController()->trigger(BufferDialogOpened);
    return true;
}

void BufferDialog::prepareShow(int tab) { notePrepare({tab}); }

VH_REGISTER_DIALOG(BufferDialog, BufferDialog::kDialogType)
