/*
 * Loads the help page, fails init if the layout or its close button is missing, and hides the page
 * when that button is released.
 */
#include "View/Progress/NobilityHelpDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/WidgetLookup.h"

bool NobilityHelpDialog::init() {
    if (!PopupDialog::init()) return false;
    engine::ui::Widget* root = DialogFrame::addLayout(this, kLayoutFile);
    if (!root) return false;
    m_close = WidgetLookup::childAt(root, "img_back/btn_close", "NobilityHelpDialog");
    // Without this button the page could not be closed from here, so init fails.
    if (!m_close) return false;
    m_close->addTouchEventListener(this, &NobilityHelpDialog::onButtonClick);
    return true;
}

void NobilityHelpDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event == engine::ui::TouchEventType::ENDED && sender == m_close) hideDialog();
}

VH_REGISTER_DIALOG(NobilityHelpDialog, NobilityHelpDialog::kDialogType)
