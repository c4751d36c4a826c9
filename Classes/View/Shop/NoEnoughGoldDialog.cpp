/*
 * Shows a small popup with a close and a buy button when a handler reports too little gold.
 * installAsHandlerHook() has to run once beforehand, since it connects the popup to that report.
 */
#include "View/Shop/NoEnoughGoldDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/ViewController.h"
#include "Service/HandlerHooks.h"
#include "View/Shop/MoneyShopDialog.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"

using WidgetLookup::widgetAt;

namespace {
const char* const kOwner = "NoEnoughGoldDialog";
}

void NoEnoughGoldDialog::installAsHandlerHook() {
    // The lambda captures nothing and makes a new popup for each report, so it depends on no
    // dialog that is still alive. If creation fails, nothing is shown.
    HandlerHooks::noEnoughGold.install([]() {
        if (NoEnoughGoldDialog* dialog = NoEnoughGoldDialog::create())
            ViewController::getInstance()->showDialog(dialog);
    });
}

bool NoEnoughGoldDialog::init() {
    if (!PopupDialog::init()) return false;
    engine::ui::Widget* root = DialogFrame::addLayout(this, kLayoutFile);
    if (!root) return false;
    m_close = widgetAt<engine::ui::Button>(root, "btn_close", kOwner);
    m_buy = widgetAt<engine::ui::Button>(root, "btn_buy", kOwner);
    if (!m_close || !m_buy) return false;
    m_close->addTouchEventListener(this, &NoEnoughGoldDialog::onButtonClick);
    m_buy->addTouchEventListener(this, &NoEnoughGoldDialog::onButtonClick);
    return true;
}

void NoEnoughGoldDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_close) {
        hideDialog();
    } else if (sender == m_buy) {
        // The popup is hidden before the shop is shown, and no member is used after that call.
        hideDialog();
        if (MoneyShopDialog* shop = MoneyShopDialog::create()) ViewController::getInstance()->showDialog(shop);
    }
}

VH_REGISTER_DIALOG(NoEnoughGoldDialog, NoEnoughGoldDialog::kDialogType)
