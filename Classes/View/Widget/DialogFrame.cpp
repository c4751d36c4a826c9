/*
 * Builds the parts full-screen dialogs have in common inside a dialog the caller already owns, and
 * returns the added widget for further wiring, or null.
 */
#include "View/Widget/DialogFrame.h"

#include "Core/Dialog/BaseDialog.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/GeneralTitleBar.h"
#include "base/Log.h"

namespace DialogFrame {

engine::ui::Widget* addLayout(BaseDialog* dialog, const char* layoutFile) {
    engine::ui::Widget* root = BaseDialog::loadLayout(layoutFile);
    if (!root) {
        engine::log("dialog: layout %s cannot be read", layoutFile);
        return nullptr;
    }
    dialog->addChild(root);
    dialog->setSize(root->getSize());
    return root;
}

GeneralTitleBar* addFullScreenFrame(BaseDialog* dialog, const std::string& backImage, const std::string& title) {
    // A back that cannot be made is skipped and the dialog still gets its bar; order -1 keeps the
    // back beneath children added at the default order 0.
    if (CommonDialogBack* back = CommonDialogBack::createWithImgAndHeight(backImage, kBackHeight))
        dialog->addChild(back, -1);
    GeneralTitleBar* bar = GeneralTitleBar::create();
    if (!bar) return nullptr;
    // The bar's place is the top of the screen; the pages want it lower.
    bar->setPositionY(kDesignHeight - bar->getSize().height - kTitleBarDrop);
    bar->setText(title);
    bar->toggleInAppPurchaseBtn(false);
    dialog->addChild(bar, kTitleBarZ);
    return bar;
}

} // namespace DialogFrame
