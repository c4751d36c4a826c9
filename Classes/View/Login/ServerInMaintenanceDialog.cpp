#include "View/Login/ServerInMaintenanceDialog.h"

#include "Core/GameController.h"
#include "Core/SupportUtil.h"
#include "Core/WebView.h"
#include "Util/UrlCheck.h"
#include "View/Login/LoginSettings.h"
#include "View/Widget/MyGUIReader.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

bool ServerInMaintenanceDialog::init() {
    if (!PopupDialog::init()) return false;
    engine::ui::Widget* root = loadLayout(kLayoutFile);
    if (!root) return false;
    addChild(root);
    setSize(root->getSize());
    MyGUIReader* reader = MyGUIReader::shareReader();
    m_confirm = dynamic_cast<engine::ui::Button*>(reader->getChildByPath(root, "btn_confirm"));
    m_contact = dynamic_cast<engine::ui::Button*>(reader->getChildByPath(root, "btn_contact_us"));
    m_content = dynamic_cast<engine::ui::Text*>(reader->getChildByPath(root, "text_content"));
    m_icon = dynamic_cast<engine::ui::ImageView*>(reader->getChildByPath(root, "imageview_icon"));
    if (!m_confirm || !m_contact || !m_content || !m_icon) {
        engine::log("ServerInMaintenanceDialog: layout %s lacks its widgets", kLayoutFile);
        return false;
    }
    m_confirm->addTouchEventListener(this, &ServerInMaintenanceDialog::onButtonClicked);
    m_contact->addTouchEventListener(this, &ServerInMaintenanceDialog::onButtonClicked);
    return true;
}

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
    if (url.empty()) return;
    m_content->setVisible(false);
    m_icon->setVisible(false);
    const engine::Size& size = m_content->getSize();
    const engine::Point& anchor = m_content->getAnchorPoint();
    const engine::Point world = m_content->getWorldPosition();
    WebView::showUrl(url.c_str(), world.x - size.width * anchor.x, world.y - size.height * anchor.y, size.width,
                     size.height, false);
    m_webViewShown = true;
}

void ServerInMaintenanceDialog::hideWebView() {
    if (!m_webViewShown) return;
    WebView::hide();
    m_webViewShown = false;
}

void ServerInMaintenanceDialog::hideDialog() {
    hideWebView();
    PopupDialog::hideDialog();
}

void ServerInMaintenanceDialog::instantHideDialog() {
    hideWebView();
    PopupDialog::instantHideDialog();
}

void ServerInMaintenanceDialog::onButtonClicked(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_confirm) {
        GameController::getInstance()->exitGame();
    } else if (sender == m_contact) {
        SupportUtil::sendReportEMail("");
    }
}
