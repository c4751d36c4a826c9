#pragma once
// How the bars open a dialog: make it and put it on the current sub-scene's stack, without a
// parent. A dialog that cannot be made is logged and nothing is shown.

#include <typeinfo>

#include "Core/ViewController.h"
#include "base/Log.h"

namespace BarDialogs {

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
