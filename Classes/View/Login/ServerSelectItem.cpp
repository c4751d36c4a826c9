/*
 * Shows one server as a row and starts the change to it when tapped. init binds the widgets once;
 * prepareShow may then be called again and again as the list reuses the row, so it sets every part
 * that depends on the server. The row works on its own copy, m_server, which the tap handler later
 * passes to changeServer.
 */
#include "View/Login/ServerSelectItem.h"

#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "View/Login/AccountDialogUtil.h"
#include "Core/Layout/MyGUIReader.h"
#include "base/Log.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

using namespace AccountDialogUtil;

namespace {

const char* const kOwner = "ServerSelectItem";

} // namespace

bool ServerSelectItem::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_burden = widgetAt<engine::ui::Text>(this, "text_burden", kOwner);
    m_language = widgetAt<engine::ui::Text>(this, "text_language", kOwner);
    m_createTime = widgetAt<engine::ui::Text>(this, "text_create_time", kOwner);
    m_serverName = widgetAt<engine::ui::Text>(this, "text_server_name", kOwner);
    m_accountPanel = childAt(this, "panel_with_account", kOwner);
    m_newServer = childAt(this, "imageview_new_server", kOwner);
    m_back = widgetAt<engine::ui::ImageView>(this, "imageview_bg", kOwner);
    m_icon = widgetAt<engine::ui::ImageView>(this, "imageview_bg/imageview_icon_bg", kOwner);
    if (!m_burden || !m_language || !m_createTime || !m_serverName || !m_accountPanel || !m_newServer || !m_back ||
        !m_icon)
        return false;
    // The fullness colour is markup of the string file; server texts stay plain.
    m_burden->setHtmlEnabled(true);
    // The whole row is the button, so the listener sits on the item itself.
    addTouchEventListener(this, &ServerSelectItem::onSelfClick);
    return true;
}

void ServerSelectItem::prepareShow(const ServerItem* server) {
    if (!server) return;
    // The copy keeps the row valid after the caller's list is cleared or reallocated, which
    // happens with each new server list.
    m_server = *server;
    LocalizationManager* strings = LocalizationManager::getInstance();
    m_language->setText(strings->getString("setting_server_item_header_language") + m_server.language);
    m_createTime->setText(strings->getString("setting_server_item_header_createtime") + m_server.dateString);
    m_serverName->setText(m_server.name);
    m_current = m_server.serverId == lastServerId();
    // Both branches load both images, because a reused row may still carry those of the server it
    // showed before.
    if (m_current) {
        m_back->loadTexture(ResourceName::Image::SETTING_UI_CURRENT_SERVER_ITEM_BG);
        m_icon->loadTexture(ResourceName::Image::SETTING_UI_CURRENT_SERVER_ICON);
    } else {
        m_back->loadTexture(ResourceName::Image::SETTING_UI_SERVERITEM__BG);
        m_icon->loadTexture(ResourceName::Image::SETTING_UI_SERVER_ICON);
    }
    // Set in both directions: a row that last showed the current server has to take touches again
    // for another one.
    setTouchEnabled(!m_current);
    m_accountPanel->setEnabled(m_server.hasRecord);
    m_newServer->setEnabled(m_server.status == 1);
    // The fullness picks the wording of the state text, and the font tag around it colours that
    // part red while the header keeps the label's own colour.
    m_burden->setText(strings->getString("setting_server_item_header_burden") + "<font color='#ff0000'>" +
                      strings->getString("setting_server_item_header_burden_states", m_server.fullness) +
                      "</font>");
}

void ServerSelectItem::onSelfClick(engine::Ref*, engine::ui::TouchEventType event) {
    // Acts on the release of the touch, and checks m_current again, so the current server is never
    // changed to even if a touch gets through.
    if (event != engine::ui::TouchEventType::ENDED || m_current) return;
    AccountDialogUtil::changeServer(m_server);
}
