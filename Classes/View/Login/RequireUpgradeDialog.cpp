/*
 * Offers the upgrade and, unless it is forced, a way to go on without it. prepareShow stores the
 * address and arranges the buttons for the kind of upgrade; a click then opens a page outside the
 * game or reconnects with the current login.
 */
#include "View/Login/RequireUpgradeDialog.h"

#include "Core/Dialog/DialogRegistry.h"

#include "Service/SupportUtil.h"
#include "Util/UrlCheck.h"
#include "View/Login/AccountDialogUtil.h"
#include "Service/AccountManager.h"
#include "View/Login/LoginReconnect.h"
#include "base/Log.h"
#include "ui/Button.h"

using AccountDialogUtil::setLit;

bool RequireUpgradeDialog::init() {
    if (!PopupDialog::init()) return false;
    engine::ui::Widget* root = AccountDialogUtil::addLayout(this, kLayoutFile);
    if (!root) return false;
    m_upgrade = AccountDialogUtil::widgetAt<engine::ui::Button>(root, "btn_upgrade", "RequireUpgradeDialog");
    m_later = AccountDialogUtil::widgetAt<engine::ui::Button>(root, "btn_upgrade_later", "RequireUpgradeDialog");
    if (!m_upgrade || !m_later) return false;
    m_upgrade->addTouchEventListener(this, &RequireUpgradeDialog::onButtonClicked);
    m_later->addTouchEventListener(this, &RequireUpgradeDialog::onButtonClicked);
    return true;
}

// Call it after init, since it moves and lights the buttons.
void RequireUpgradeDialog::prepareShow(AppUpgradeRequire kind, const std::string& url) {
    m_url = url;
    const float width = getSize().width;
    if (kind == AppUpgradeRequireForced) {
        setLit(m_upgrade, true);
        setLit(m_later, false);
        // The only usable button sits in the middle: at a width of 600 it is at 300, while the
        // optional case below puts the two at 150 and 450.
        m_upgrade->setPositionX(width / 2);
    } else {
        setLit(m_upgrade, true);
        setLit(m_later, true);
        m_upgrade->setPositionX(width / 4);
        m_later->setPositionX(width * 3 / 4);
    }
}

void RequireUpgradeDialog::onButtonClicked(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_upgrade) {
        // The address comes from the game server: only https opens; otherwise the store page,
        // so that a forced upgrade is always possible.
        if (!m_url.empty() && UrlCheck::isHttps(m_url)) {
            // The dialog is not hidden here, so the player still finds it on returning from the
            // browser.
            SupportUtil::openLinkInBrowser(m_url);
        } else {
            if (!m_url.empty()) engine::log("upgrade: the address is not https; opening the store page");
            SupportUtil::openMarketLink();
        }
    } else if (sender == m_later) {
        // Cleared before the reconnect starts, so that the new login already sees the version
        // check turned off.
        AccountManager::getInstance()->setIsCheckVersion(false);
        // The reconnect may remove this dialog while its handler still runs; the extra reference
        // holds it until the call returns.
        retain();
        LoginReconnect::reconnectWithCurrentLogin();
        release();
    }
}

VH_REGISTER_DIALOG(RequireUpgradeDialog, LoginDialogTypeRequireUpgrade)
