#pragma once
// How the bars open a dialog of another feature: by its type, on the current sub-scene's stack
// without a parent, prepared once it is there. A dialog that cannot be made is logged and
// nothing is shown.

#include "Base/BundleData.h"
#include "Core/ViewController.h"
#include "base/Log.h"

#include <typeinfo>

class BaseDialog;

namespace BarDialogs {

inline BaseDialog* show(int dialogType, const BundleData& args = BundleData(), const char* className = nullptr) {
    BaseDialog* dialog = ViewController::getInstance()->openDialogThenPrepare(dialogType, args, className);
    if (!dialog) engine::log("bar: the dialog of type %d could not be made", dialogType);
    return dialog;
}

// The bars' own dialogs, prepared by the caller once shown.
template <class D> D* show() {
    D* dialog = D::create();
    if (!dialog) {
        engine::log("bar: %s could not be made", typeid(D).name());
        return nullptr;
    }
    ViewController::getInstance()->showDialog(dialog, nullptr);
    return dialog;
}

} // namespace BarDialogs
