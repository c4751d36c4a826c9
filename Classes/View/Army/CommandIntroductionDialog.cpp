/*
 * Loads the introduction layout through the base class and turns on markup for its two texts.
 */
#include "View/Army/CommandIntroductionDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "ui/Text.h"

bool CommandIntroductionDialog::init() {
    engine::ui::Widget* layout = initIntroduction(kLayoutFile, "CommandIntroductionDialog");
    if (!layout) return false;
    // The texts come with the layout and carry their own markup.
    for (const char* path : {"img_back/lbl_content1", "img_back/lbl_content2"})
        if (auto* label = BuildingDialogUtil::widgetAt<engine::ui::Text>(layout, path)) label->setHtmlEnabled(true);
    // A missing label is skipped, so only a layout that fails to load makes init fail.
    return true;
}

VH_REGISTER_DIALOG(CommandIntroductionDialog, CommandIntroductionDialog::kDialogType)
