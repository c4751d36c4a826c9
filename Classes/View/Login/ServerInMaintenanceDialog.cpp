/*
 * Tells the player that the server is down, by a web page if one can be addressed and otherwise by
 * the layout's own text and icon. prepareShow stores the server id, which has to be there before
 * the show ends, because onShowDidEnd builds the address from it. m_webViewShown records that this
 * dialog opened the page, and both ways of hiding the dialog use it to take the page down first.
 */
#include "View/Login/ServerInMaintenanceDialog.h"

#include "Core/Dialog/DialogRegistry.h"

#include "Core/GameController.h"
#include "Service/SupportUtil.h"
#include "Base/WebView.h"
#include "Util/UrlCheck.h"
#include "View/Login/AccountDialogUtil.h"
#include "View/Login/LoginSettings.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

bool ServerInMaintenanceDialog::init() {
    if (!PopupDialog::init()) return false;
    engine::ui::Widget* root = AccountDialogUtil::addLayout(this, kLayoutFile);
    if (!root) return false;
    using AccountDialogUtil::widgetAt;
    constexpr const char* kOwner = "ServerInMaintenanceDialog";
    m_confirm = widgetAt<engine::ui::Button>(root, "btn_confirm", kOwner);
    m_contact = widgetAt<engine::ui::Button>(root, "btn_contact_us", kOwner);
    m_content = widgetAt<engine::ui::Text>(root, "text_content", kOwner);
    m_icon = widgetAt<engine::ui::ImageView>(root, "imageview_icon", kOwner);
    if (!m_confirm || !m_contact || !m_content || !m_icon) return false;
    m_confirm->addTouchEventListener(this, &ServerInMaintenanceDialog::onButtonClicked);
    m_contact->addTouchEventListener(this, &ServerInMaintenanceDialog::onButtonClicked);
    return true;
}

// An empty result means "no page" to the caller. An accepted id "12" gives the server address
// followed by "/maintain/s_12.html".
std::string ServerInMaintenanceDialog::maintenancePageUrl(const std::string& serverId) {
    if (serverId.empty()) return "";
    // The id comes from the account server and is pasted into a URL path.
    if (!UrlCheck::isSafePathId(serverId)) {
        engine::log("maintenance: the server id is not fit for a page address; showing the text");
        return "";
    }
    return LoginSettings::maintenanceWebServer() + "/maintain/s_" + serverId + ".html";
}

void ServerInMaintenanceDialog::onShowDidEnd() {
    PopupDialog::onShowDidEnd();
    const std::string url = maintenancePageUrl(m_serverId);
    // Without an address the text and icon are still visible and serve as the message.
    if (url.empty()) return;
    m_content->setVisible(false);
    m_icon->setVisible(false);
    // The page takes the place of m_content, which stays in the layout, hidden, to mark the area.
    AccountDialogUtil::showUrlOver(url, m_content, false);
    m_webViewShown = true;
}

void ServerInMaintenanceDialog::hideWebView() {
    // WebView::hide names no particular page, so it is called only if this dialog opened one.
    // Clearing the flag makes a second hide harmless.
    if (!m_webViewShown) return;
    WebView::hide();
    m_webViewShown = false;
}

void ServerInMaintenanceDialog::hideDialog() {
    hideWebView();
    PopupDialog::hideDialog();
}

// This path does not go through the hideDialog above, so it has to take the page down itself.
void ServerInMaintenanceDialog::instantHideDialog() {
    hideWebView();
    PopupDialog::instantHideDialog();
}

void ServerInMaintenanceDialog::onButtonClicked(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    // Neither button hides the dialog: confirming quits the game, and writing to support leaves
    // the message standing.
    if (sender == m_confirm) {
        GameController::getInstance()->exitGame();
    } else if (sender == m_contact) {
        SupportUtil::sendReportEMail("");
    }
}

VH_REGISTER_DIALOG(ServerInMaintenanceDialog, LoginDialogTypeServerInMaintenance)
