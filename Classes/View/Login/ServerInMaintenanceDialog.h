#pragma once
// The game server is down: the server's maintenance page in a web view when its id is safe
// for a URL, else the dialog's own text. Only quitting or writing to support lead on.

#include <string>

#include "View/Login/LoginDialogTypes.h"
#include "Core/Dialog/PopupDialog.h"

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

class ServerInMaintenanceDialog : public PopupDialog {
public:
    ENGINE_CREATE_FUNC(ServerInMaintenanceDialog)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_server_in_maintenance_dlg.json";

    bool init() override;
    int getDialogType() override { return LoginDialogTypeServerInMaintenance; }
    bool isBackable() override { return false; }
    bool isContainWebView() override { return m_webViewShown; }
    void onShowDidEnd() override;
    void hideDialog() override;
    void instantHideDialog() override;

    void prepareShow(const std::string& serverId) { m_serverId = serverId; }
    const std::string& getServerId() const { return m_serverId; }
    bool isWebViewShown() const { return m_webViewShown; }
    // The page shown for the server id, or "" when the id may not go into a URL.
    static std::string maintenancePageUrl(const std::string& serverId);

    engine::ui::Button* getConfirmButton() const { return m_confirm; }
    engine::ui::Button* getContactButton() const { return m_contact; }
    engine::ui::Text* getContentText() const { return m_content; }
    engine::ui::ImageView* getIcon() const { return m_icon; }

private:
    void onButtonClicked(engine::Ref* sender, engine::ui::TouchEventType event);
    void hideWebView();

    engine::ui::Button* m_confirm = nullptr;
    engine::ui::Button* m_contact = nullptr;
    engine::ui::Text* m_content = nullptr;
    engine::ui::ImageView* m_icon = nullptr;
    std::string m_serverId;
    bool m_webViewShown = false;
};
