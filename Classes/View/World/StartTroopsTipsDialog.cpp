/*
 * Shows the tips pop-up and, when it is closed with the box ticked, stores that choice and
 * notifies the dispatch dialog if one is open.
 */
#include "View/World/StartTroopsTipsDialog.h"

#include "Base/LocalStoreManager.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Core/ViewController.h"
#include "View/Widget/WidgetLookup.h"
#include "View/World/StartTroopDialog.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"

bool StartTroopsTipsDialog::init() {
    if (!PopupDialog::init()) return false;
    engine::ui::Widget* root = loadLayout(kLayoutFile);
    if (!root) return false;
    addChild(root);
    const char* owner = "StartTroopsTipsDialog";
    m_close = WidgetLookup::widgetAt<engine::ui::Button>(root, "btn_close", owner);
    m_notShow = WidgetLookup::widgetAt<engine::ui::CheckBox>(root, "chk_not_show", owner);
    if (!m_close || !m_notShow) return false;
    m_close->addTouchEventListener(this, &StartTroopsTipsDialog::onButtonClicked);
    // The box starts clear and is not filled from the stored setting. Closing with it clear writes
    // nothing, so an earlier stored choice stays.
    m_notShow->setSelectedState(false);
    m_notShow->setTouchEnabled(true);
    return true;
}

void StartTroopsTipsDialog::onButtonClicked(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED || sender != m_close) return;
    if (m_notShow->getSelectedState()) {
        // Stored before dealInfoBtn is called, so a read of the setting from there already finds
        // the new value.
        LocalStoreManager::getInstance()->setBoolean("do_not_show_starttroop_tips", true);
        if (auto* dispatch = ViewController::getInstance()->getDialogOf<StartTroopDialog>(StartTroopDialog::kDialogType))
            dispatch->dealInfoBtn();
    }
    hideDialog();
}

VH_REGISTER_DIALOG(StartTroopsTipsDialog, StartTroopsTipsDialog::kDialogType)
