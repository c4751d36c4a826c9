/*
 * Loads a popup from its layout and closes it through one button; init gives false when the base,
 * the layout or that button fails.
 */
#include "View/World/EmptyCityIntroductionDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"

bool EmptyCityIntroductionDialog::init() {
    if (!PopupDialog::init()) return false;
    engine::ui::Widget* root = loadLayout(kLayoutFile);
    if (!root) return false;
    addChild(root);
    auto* close = WidgetLookup::widgetAt<engine::ui::Button>(root, "img_back/btn_close", "EmptyCityIntroductionDialog");
    if (!close) return false;
    close->addTouchEventListener(this, &EmptyCityIntroductionDialog::onButtonClick);
    return true;
}

void EmptyCityIntroductionDialog::onButtonClick(engine::Ref*, engine::ui::TouchEventType type) {
    // Reacts to ENDED alone, so a touch that has merely begun leaves the popup open.
    if (type == engine::ui::TouchEventType::ENDED) hideDialog();
}

VH_REGISTER_DIALOG(EmptyCityIntroductionDialog, EmptyCityIntroductionDialog::kDialogType)
