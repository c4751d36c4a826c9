#pragma once
// The first sub-scene and the end of every road back to the login: picks the account and the
// game server (asking the account servers when it has none), connects, checks the version,
// sends the login of the chosen kind and leaves for role creation or the city.

#include <memory>
#include <string>

#include "Core/BaseSubScene.h"
#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"
#include "View/Widget/SceneBundleKeys.h"

class AppMessage;
namespace engine::ui {
class Widget;
} // namespace engine::ui

class SceneLogon : public BaseSubScene {
public:
    ENGINE_CREATE_FUNC(SceneLogon)

    static constexpr const char* kBundleRelogin = "relogin";
    static constexpr const char* kBundleChangeServer = "changeserver";
    static constexpr const char* kBundleIp = "ip";
    static constexpr const char* kBundlePort = "port";
    static constexpr const char* kBundleServerId = "serverId";
    static constexpr const char* kBundleMaintenance = SceneBundleKeys::kLogonMaintenance;
    static constexpr const char* kConnectingLayout = "TarnholtUI/game_login_pnl_fake_progress.json";
    static constexpr const char* kBgmFile = "music/loading_bgm.ogg";
    static constexpr float kBgmVolume = 0.6f;
    static constexpr int64_t kServerListenerTimeout = 20000;
    static constexpr int64_t kLoginListenerTimeout = 30000;

    // Makes this class the creator of sub-scene type 3 (its resources are built in).
    static void registerSubScene();
    static void getResourceSetting(ResourceSetting& setting);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    int getType() override { return SubSceneTypeLogon; }
    void onCreated(BundleData bundle) override;
    void playBgm() override;
    void stopBgm() override;

    // The login roads.
    void loginOldAccount();
    void createNewAccount();
    void loginByEmail(const std::string& email, const std::string& password);
    void loginByFacebook(const std::string& userName, const std::string& accessToken);
    void changeToServer(const std::string& host, int port, const std::string& serverId);

    void startNetworkConnect();
    void checkVersion();
    void sendLoginRequest();
    void showNetworkConnecting();
    void hideNetworkConnecting();
    engine::ui::Widget* getConnectingPanel() const { return m_connectingPanel; }

    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);
    void onDialogTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

private:
    void connectTo(const std::string& host, int port);
    void onVersionReply(bool isError, AppMessage* message);
    void onLoginReply(bool isError, AppMessage* message);
    void onServerReply(bool isError, AppMessage* message);
    void onLoginSuccess(AppMessage* message);
    void showLoginFailDialog(bool passwordInvalid);
    // The end of the connecting road: no panel, no dialogs, the failure dialog whose retry
    // reconnects.
    void showConnectFail();
    void onReplyTimedOut();
    void endReplyWaits();
    bool isWaitingForReply() const;

    engine::ui::Widget* m_connectingPanel = nullptr;
    // The social sign-in's token for the login request only; never stored.
    std::string m_facebookAccessToken;
};
