#include "Core/ViewController.h"

#include "View/Widget/BaseDialog.h"

VARNHELM_DEFINE_SINGLETON(ViewController)

bool ViewController::init() {
    m_screenType = ScreenTypeNormal;
    return true;
}

// The game scene and its sub-scenes arrive with the scene framework; until then there is no
// current sub-scene, so the dialog getters find nothing and the overlays have nothing to show on.
int ViewController::getDialogCount() { return 0; }
BaseDialog* ViewController::getDialogAtIndex(int) { return nullptr; }
BaseDialog* ViewController::getTopDialog() { return nullptr; }
BaseDialog* ViewController::getDialog(int) { return nullptr; }

void ViewController::showRequesting() {}
void ViewController::hideRequesting() {}
void ViewController::showConnecting() {}
void ViewController::hideConnecting() {}
void ViewController::showNetworkDialog(int) {}
void ViewController::showEditTextMask() {}
