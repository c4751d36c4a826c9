/*
 * Implements the small helpers that the message dialogs build on: localized text and toasts,
 * sending, building inputs and form frames, and the waiting state of a button. Nothing is stored
 * here; a button's waiting state lives in the button itself, where setWaiting writes it and
 * isWaiting reads it.
 */
#include "View/Social/MessageScreens.h"

#include "Core/Dialog/BaseDialog.h"
#include "Core/Overlay/EditText.h"
#include "Core/Overlay/ToastManager.h"
#include "Model/SocialRecords.h"
#include "Service/ServiceHooks.h"
#include "Service/TriggerArgs.h"
#include "Util/LocalizationManager.h"
#include "Util/MarkupEscape.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/GeneralTitleBar.h"
#include "ui/Layout.h"
#include "ui/Text.h"

namespace MessageScreens {

std::string text(const char* key) { return LocalizationManager::getInstance()->getString(key); }

void toastFailure(const char* key) { ToastManager::getInstance()->addToast(kToastFailure, text(key), true); }

void send(std::shared_ptr<AppMessage> request) { ServiceHooks::sendRequest(std::move(request)); }

// A failed creation gives null as well, so a form can test the returned input alone and needn't
// check the holder first.
EditText* addInput(engine::ui::Layout* holder, const InputStyle& style) {
    if (!holder) return nullptr;
    EditText* input = EditText::create();
    if (!input) return nullptr;
    input->setParentRect(holder);
    input->setAttr(style.horizontal, style.vertical, style.multiLine, style.maxLength, EditTextFilterNone,
                   style.option);
    input->setFontSize(style.fontSize);
    return input;
}

engine::ui::Widget* addFullScreenForm(BaseDialog* dialog, const char* layoutFile, const std::string& backImage,
                                      const char* titleKey, GeneralTitleBar*& titleBar) {
    // The back is optional: without it the form still goes on. At order -1 it lies behind the
    // layout.
    if (CommonDialogBack* back = CommonDialogBack::createWithImgAndHeight(backImage, DialogFrame::kDesignHeight))
        dialog->addChild(back, -1);
    engine::ui::Widget* root = DialogFrame::addLayout(dialog, layoutFile);
    // The caller's pointer is overwritten even on failure, so the check below covers a missing
    // layout and a missing title bar alike.
    titleBar = root ? GeneralTitleBar::create() : nullptr;
    if (!titleBar) return nullptr;
    titleBar->setText(text(titleKey));
    titleBar->toggleInAppPurchaseBtn(false);
    dialog->addChild(titleBar, DialogFrame::kTitleBarZ);
    return root;
}

const MemFriendInfo* pickedFriend(const TriggerArgs& args) { return args.getPointer<MemFriendInfo>(0); }

void setWaiting(engine::ui::Widget* button, bool waiting) {
    if (!button) return;
    button->setTouchEnabled(!waiting);
    button->setBright(!waiting);
}

// Touchability is the state itself and brightness just its look, so a button disabled for another
// reason also counts as waiting. A null button doesn't.
bool isWaiting(const engine::ui::Widget* button) { return button && !button->isTouchEnabled(); }

} // namespace MessageScreens
