/*
 * Shows a confirmation pop-up and reports the pressed button to its opener. init reads the layout
 * and binds the widgets; prepareShow and setDialogNormal use them unchecked, so they need a
 * successful init. The opener is held as a plain pointer without a retain, so setEventCallFuncRaw
 * also enters it in WarningDialogManager, which clears the pointer through forgetEventTarget when
 * the opener leaves. onExit takes that entry out again.
 */
#include "Core/Dialog/CommonWarningDialog.h"

#include "Core/Dialog/DialogRegistry.h"

#include "Core/ViewController.h"
#include "Util/LocalizationManager.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/Dialog/WarningDialogManager.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {

constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_dlg_info_pnl_worning_dlg.json";
constexpr const char* kNormalButton = "TarnholtUI/common_ui/common_ui_button_scale9_blue.png";
constexpr const char* kWarningTitleKey = "union_warning_lbl_title";
const engine::Color3B kWarningTitleColor(143, 12, 12);

} // namespace

bool CommonWarningDialog::init() {
    if (!PopupDialog::init()) return false;
    engine::ui::Widget* root = loadLayout(kLayoutFile);
    if (!root) return false;
    addChild(root);
    setSize(root->getSize());
    MyGUIReader* reader = MyGUIReader::shareReader();
    m_close = dynamic_cast<engine::ui::Button*>(reader->getChildByPath(root, "img_back/btn_close"));
    m_confirm = dynamic_cast<engine::ui::Button*>(reader->getChildByPath(root, "img_back/btn_ok"));
    m_cancel = dynamic_cast<engine::ui::Button*>(reader->getChildByPath(root, "img_back/btn_cancel"));
    m_title = dynamic_cast<engine::ui::Text*>(reader->getChildByPath(root, "img_back/lbl_title"));
    m_content = dynamic_cast<engine::ui::Text*>(reader->getChildByPath(root, "img_back/txt_context"));
    // The layout counts from 1, so index 0 holds img_warning_1. These images are optional: the
    // check below leaves them out, and setDialogNormal tests each one for null.
    for (int i = 0; i < 4; ++i) {
        m_warningImages[i] = dynamic_cast<engine::ui::ImageView*>(
            reader->getChildByPath(root, "img_back/img_warning_" + std::to_string(i + 1)));
    }
    if (!m_close || !m_confirm || !m_cancel || !m_title || !m_content) {
        engine::log("CommonWarningDialog: layout %s lacks its widgets", kLayoutFile);
        return false;
    }
    // Kept so that prepareShow can bring back the layout's colour after an earlier warning turned
    // the title red.
    m_layoutTitleColor = m_title->getColor();
    m_content->setHtmlEnabled(true);
    m_close->setTouchEnabled(true);
    for (engine::ui::Button* button : {m_close, m_confirm, m_cancel})
        button->addTouchEventListener(this, &CommonWarningDialog::onButtonClick);
    m_target = nullptr;
    m_member = nullptr;
    // A 600 by 400 dialog is placed 200 to the right of its origin point and 300 below it. This
    // happens once, so an origin set after init does not move the dialog's resting position.
    if (ViewController::getInstance()->getScreenType() == ScreenTypeBattle) {
        // Upright on the sideways battle screen, turned about its corner and centred again on
        // the point it grows from.
        setRotation(-90.f);
        const engine::Size& size = getSize();
        setPosition(getEnterAnimateOriginPosition() + engine::Point(size.height / 2, -size.width / 2));
    }
    return true;
}

void CommonWarningDialog::onExit() {
    // The manager keeps plain dialog pointers; an entry left behind would let onTargetExit call
    // into a destroyed dialog.
    if (WarningDialogManager::hasInstance()) WarningDialogManager::getInstance()->onWarningDialogExit(this);
    PopupDialog::onExit();
}

// A warning ignores the title argument and takes the localized one. With hasCancel the confirm
// button moves to x -148 to make room, and without it to 0.
void CommonWarningDialog::prepareShow(const std::string& title, const std::string& content, bool isWarning,
                                      bool hasCancel) {
    if (isWarning) {
        m_title->setText(LocalizationManager::getInstance()->getString(kWarningTitleKey));
        m_title->setColor(kWarningTitleColor);
    } else {
        m_title->setText(title);
        m_title->setColor(m_layoutTitleColor);
    }
    m_content->setText(content);
    m_cancel->setTouchEnabled(hasCancel);
    m_cancel->setVisible(hasCancel);
    m_confirm->setPositionX(hasCancel ? kCancelledConfirmX : 0.f);
}

void CommonWarningDialog::setEventCallFuncRaw(engine::Ref* target, SEL_WarningDialogEvent member,
                                              const void* targetAddress) {
    if (!target || !member) {
        hideDialog();
        return;
    }
    m_target = target;
    m_member = member;
    // The separate address is needed because the manager finds targets by comparing addresses, and
    // with multiple inheritance the Ref part can lie elsewhere in the object than its start.
    WarningDialogManager::getInstance()->addHolder(this, targetAddress);
}

void CommonWarningDialog::forgetEventTarget() {
    m_target = nullptr;
    m_member = nullptr;
}

void CommonWarningDialog::setDialogNormal() {
    for (engine::ui::ImageView* image : m_warningImages)
        if (image) image->setVisible(false);
    // One picture serves all three button states, so the button looks the same while pressed.
    m_confirm->loadTextures(kNormalButton, kNormalButton, kNormalButton);
}

engine::ui::ImageView* CommonWarningDialog::getWarningImage(int index) const {
    return index >= 0 && index < 4 ? m_warningImages[index] : nullptr;
}

void CommonWarningDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    WarningDialogEventType result;
    if (sender == m_confirm) {
        result = WarningDialogEventConfirm;
    } else if (sender == m_close || sender == m_cancel) {
        result = WarningDialogEventClose;
    } else {
        return;
    }
    // The handler may close things around us; we still hide ourselves afterwards.
    retain();
    // Both are read before the call and not used after it, so the handler may let its own object
    // go. They are null when no callback was set or the target has left; the dialog then only
    // closes.
    engine::Ref* target = m_target;
    SEL_WarningDialogEvent member = m_member;
    if (target && member) (target->*member)(this, result);
    hideDialog();
    release();
}

// Runs during static initialization. The type -132 is not in the registry's shared list, so the
// unshared form is the one that add accepts.
VH_REGISTER_DIALOG(CommonWarningDialog, CommonWarningDialog::kDialogType)
