/*
 * Builds the shared frame of the small union dialogs and routes their buttons. initFrame must
 * succeed before the ok and cancel buttons are looked up, because it supplies both the layout root
 * and the title bar that initOkCancel uses.
 */
#include "View/Union/UnionInfoSubDialog.h"

#include "Core/Layout/UISoundButton.h"
#include "Util/ResourceName.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/GeneralTitleBar.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"

namespace {
constexpr int kTitleBarZ = 1;
} // namespace

// Stops at the first step that fails and returns null, so a non-null root also means that
// m_titleBar is set.
engine::ui::Widget* UnionInfoSubDialog::initFrame(const char* layoutFile, const char*) {
    if (!initWithSlideDirection(SlideFromRight, kDefaultDuration)) return nullptr;
    engine::ui::Widget* root = DialogFrame::addLayout(this, layoutFile);
    if (!root) return nullptr;
    m_titleBar = DialogFrame::addFullScreenFrame(this, ResourceName::Image::COMMON_UI_BACK, "");
    if (!m_titleBar) return nullptr;
    m_titleBar->setLocalZOrder(kTitleBarZ);
    return root;
}

bool UnionInfoSubDialog::isBackButton(engine::Ref* sender) const {
    // The null test comes first, so asking before the frame exists gives false.
    return m_titleBar && sender == m_titleBar->getButtonBack();
}

bool UnionOkCancelDialog::initOkCancel(const char* layoutFile, const char* owner) {
    engine::ui::Widget* root = initFrame(layoutFile, owner);
    if (!root) return false;
    m_ok = WidgetLookup::widgetAt<engine::ui::Button>(root, "btn_ok", owner);
    m_cancel = WidgetLookup::widgetAt<engine::ui::Button>(root, "btn_cancel", owner);
    if (!m_ok || !m_cancel) return false;
    m_ok->addTouchEventListener(this, &UnionOkCancelDialog::onButtonClick);
    m_cancel->addTouchEventListener(this, &UnionOkCancelDialog::onButtonClick);
    // No null test for the title bar is needed: initFrame has returned a root, which it does only
    // with the bar in place.
    m_titleBar->getButtonBack()->addTouchEventListener(this, &UnionOkCancelDialog::onButtonClick);
    return true;
}

void UnionOkCancelDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_ok) {
        // The dialog isn't closed here; whether and when it closes after a confirmation is up to
        // onOk.
        onOk();
    } else if (sender == m_cancel || isBackButton(sender)) {
        hideDialog();
    }
}
