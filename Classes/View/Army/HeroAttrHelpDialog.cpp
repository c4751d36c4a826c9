/*
 * Shows a static help popup whose texts come from the layout. init wires the close button and
 * turns on HTML for the labels it finds, and onButtonClick hides the dialog.
 */
#include "View/Army/HeroAttrHelpDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "ui/Button.h"
#include "ui/Text.h"

using namespace BuildingDialogUtil;

bool HeroAttrHelpDialog::init() {
    if (!PopupDialog::init()) return false;
    engine::ui::Widget* layout = addLayout(this, kLayoutFile);
    if (!layout) return false;
    m_close = widgetAt<engine::ui::Button>(layout, "img_back/btn_close");
    // Only the close button is required: without it init fails, while an absent text label is
    // simply skipped.
    if (!foundAll("HeroAttrHelpDialog", kLayoutFile, {m_close})) return false;
    m_close->addTouchEventListener(this, &HeroAttrHelpDialog::onButtonClick);
    // The texts come with the layout and carry their own markup.
    for (const char* path : {"img_back/lbl_des_loyalty", "img_back/lbl_des_affair", "img_back/lbl_des_bravery",
                             "img_back/lbl_des_wisdom", "img_back/lbl_des_command"})
        if (auto* label = widgetAt<engine::ui::Text>(layout, path)) label->setHtmlEnabled(true);
    return true;
}

void HeroAttrHelpDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    // Acting on ENDED alone means the earlier phases of a touch do not close the dialog.
    if (event == engine::ui::TouchEventType::ENDED && sender == m_close) hideDialog();
}

VH_REGISTER_DIALOG(HeroAttrHelpDialog, HeroAttrHelpDialog::kDialogType)
