/*
 * Shows a layout with a close button as a popup; init loads the layout and attaches the listener,
 * and a finished touch on the button hides the dialog.
 */
#include "View/City/Bar/FoodWarningDialog.h"

#include "Core/Dialog/DialogRegistry.h"

#include "Core/Layout/MyGUIReader.h"
#include "base/Log.h"

bool FoodWarningDialog::init() {
    if (!PopupDialog::init()) return false;
    engine::ui::Widget* root = loadLayout(kLayoutFile);
    if (!root) return false;
    addChild(root);
    setSize(root->getSize());
    m_close = MyGUIReader::shareReader()->getChildByPath(root, "img_back/btn_close");
    // Fails the whole dialog, since without this button the player's touch could not close it
    // here.
    if (!m_close) {
        engine::log("FoodWarningDialog: layout %s lacks img_back/btn_close", kLayoutFile);
        return false;
    }
    m_close->setTouchEnabled(true);
    m_close->addTouchEventListener(this, &FoodWarningDialog::onButtonClick);
    return true;
}

void FoodWarningDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED || sender != m_close) return;
    hideDialog();
}

VH_REGISTER_DIALOG(FoodWarningDialog, FoodWarningDialog::kDialogType)
