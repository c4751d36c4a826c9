#include "View/Shop/NoEnoughGoldDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/ViewController.h"
#include "Service/HandlerHooks.h"

void NoEnoughGoldDialog::installAsHandlerHook() {
    HandlerHooks::noEnoughGold.install([]() { ViewController::getInstance()->openDialog(kDialogType); });
}

VH_REGISTER_DIALOG(NoEnoughGoldDialog, NoEnoughGoldDialog::kDialogType)
