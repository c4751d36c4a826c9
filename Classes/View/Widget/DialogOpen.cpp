/*
 * Creates a dialog through the registry and shows it before passing the arguments, so
 * prepareShowWith runs on a dialog already handed to the view controller; the short overload
 * passes an empty BundleData.
 */
#include "View/Widget/DialogOpen.h"

#include "Base/BundleData.h"
#include "Core/Dialog/BaseDialog.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Core/ViewController.h"

namespace DialogOpen {

BaseDialog* showThenPrepare(int dialogType, const BundleData& args, const char* className) {
    BaseDialog* dialog = DialogRegistry::create(dialogType, className);
    if (!dialog) return nullptr;
    ViewController::getInstance()->showDialog(dialog);
    dialog->prepareShowWith(args);
    return dialog;
}

BaseDialog* showThenPrepare(int dialogType) { return showThenPrepare(dialogType, BundleData()); }

} // namespace DialogOpen
