/*
 * Takes the player from the login screen to the city or to role creation. A login road, chosen
 * from the bundle, the stored account or a dialog's request, first puts server and credentials
 * into the account manager's LoginInfo, then connects the socket, in some cases after asking the
 * account server for an address. Connection events arrive in onTriggerEvent, which sends the
 * version check or the login; replies arrive in onResponse and are passed on by type and action.
 * LoginInfo is the state shared by all these steps and must be filled before connecting, because
 * sendLoginRequest reads it only once the link is up. Failures end in dialogs, whose retry
 * requests come back through onDialogTriggerEvent.
 */
#include "View/Login/SceneLogon.h"

#include "Base/AudioManager.h"
#include "Core/GameController.h"
#include "Core/SubSceneFactory.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Protocol/HttpResponses.h"
#include "Net/JsonRead.h"
#include "Service/NetHttpManager.h"
#include "Net/NetSocketManager.h"
#include "Protocol/ErrorResponse.h"
#include "Protocol/UserMessages.h"
#include "Util/DeviceUtil.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "Service/AccountManager.h"
#include "View/Login/ContactUsPanel.h"
#include "View/Login/LoginDialog.h"
#include "View/Login/LoginFailDialogs.h"
#include "View/Login/LogonDecor.h"
#include "View/Login/RequireUpgradeDialog.h"
#include "View/Login/ServerInMaintenanceDialog.h"
#include "View/Widget/ReplyWait.h"
#include "Core/Dialog/ListenerCleanup.h"
#include "Core/Layout/MyGUIReader.h"
#include "actions/ActionInterval.h"
#include "base/Log.h"
#include "label/Label.h"

namespace {

// The user state in a login reply that leads to role creation instead of the city.
constexpr int kRoleMissingState = 3;
// A server at least this far ahead no longer accepts the client.
constexpr int kForcedUpgradeDistance = 99;
// Tells the account server which kind of name getLastLoginServer is sending.
constexpr int kPassTypeEmail = 0;
constexpr int kPassTypeFacebook = 1;
// A close with this reason is ignored by onTriggerEvent, so it starts no server lookup.
constexpr int kCloseReasonAborted = 2;
constexpr float kConnectingFadeIn = 0.5f;
// The version check and the login wait without the overlay, so the scene times them itself.
constexpr const char* kVersionWait = "logon_version";
constexpr const char* kLoginWait = "logon_login";

AccountManager* account() {
    return AccountManager::getInstance();
}

NetSocketManager* socket() {
    return NetSocketManager::getInstance();
}

std::string currentLocale() {
    return LocalizationManager::getInstance()->getCurrentLocaleString();
}

int clientVersion() {
    return GameController::getInstance()->getGameVersion();
}

// Gives null when the dialog cannot be created; in that case nothing is shown.
template <class Dialog> Dialog* showNew() {
    Dialog* dialog = Dialog::create();
    if (dialog) ViewController::getInstance()->showDialog(dialog);
    return dialog;
}

void showMaintenance(const std::string& serverId) {
    if (auto* dialog = ServerInMaintenanceDialog::create()) {
        // The dialog gets its server id before it is shown.
        dialog->prepareShow(serverId);
        ViewController::getInstance()->showDialog(dialog);
    }
}

// The reply object of the three login replies, kept whole for the handlers.
const Json::Value* loginReplyData(AppMessage* message) {
    using namespace Protocol::User;
    // The three replies are separate types with a data member each, so they are tried in turn. The
    // pointer leads into the message and is valid only while the message lives.
    if (auto* reply = dynamic_cast<DoLoginResponse*>(message)) return &reply->data;
    if (auto* reply = dynamic_cast<LoginByEmailResponse*>(message)) return &reply->data;
    if (auto* reply = dynamic_cast<LoginByFacebookResponse*>(message)) return &reply->data;
    return nullptr;
}

// The one server of an account-server reply, or null when the reply has no usable address.
const ServerItem* usableServerOf(AppMessage* message) {
    using namespace Protocol::Http;
    // Like loginReplyData, this points into the reply and must not outlive it. An unknown reply
    // type leaves it null, which callers treat like a reply without a server.
    const ServerItem* item = nullptr;
    if (auto* reply = dynamic_cast<GetDefaultServerResponse*>(message))
        item = &reply->serverItem;
    else if (auto* reply = dynamic_cast<GetServerByIdResponse*>(message))
        item = &reply->serverItem;
    else if (auto* reply = dynamic_cast<GetServerLastLoginResponse*>(message))
        item = &reply->serverItem;
    if (item && !item->hasUsableAddress()) {
        engine::log("logon: %s named no usable server", message->actionRef().c_str());
        return nullptr;
    }
    return item;
}

} // namespace

// Besides the creator, the factory gets the static getResourceSetting, so the scene's resources
// can be listed without an instance of it.
void SceneLogon::registerSubScene() {
    SubSceneFactory::registerSubScene(
        SubSceneTypeLogon, []() -> BaseSubScene* { return SceneLogon::create(); }, &SceneLogon::getResourceSetting);
}

void SceneLogon::getResourceSetting(ResourceSetting& setting) {
    setting.addResource(new PlistImageRes(ResourceName::Plist::COMMON_MISC, ResourceName::Image::COMMON_MISC));
}

bool SceneLogon::init() {
    if (!BaseSubScene::init()) return false;
    LogonDecor::addPictures(getGameLayer());
    if (ContactUsPanel* panel = ContactUsPanel::create()) {
        panel->setPosition(engine::Point(720 - panel->getSize().width, 0));
        getUILayer()->addWidget(panel);
    }
    if (engine::Label* version = LogonDecor::createVersionLabel()) getUILayer()->addChild(version);
    return true;
}

// Connection events and dialog requests go to separate handlers, but both are registered for this
// object, so onExit can drop them with one removeTriggers call.
void SceneLogon::onEnter() {
    BaseSubScene::onEnter();
    LogicMessageController* bus = GameController::getInstance()->getLogicMessageController();
    for (LogicTriggerEvent event : {NetConnecting, NetConnected, NetClosed, ResponseTimeOut})
        bus->regTrigger(event, this, &SceneLogon::onTriggerEvent);
    for (LogicTriggerEvent event : {LoginRetryRequested, NewAccountRequested, EmailLoginRequested,
                                    SocialLoginRequested})
        bus->regTrigger(event, this, &SceneLogon::onDialogTriggerEvent);
}

void SceneLogon::onExit() {
    // Reply listeners and triggers both refer to this scene, so both must go before it leaves;
    // otherwise a late reply or event would reach it. The check skips this when the controller is
    // already gone.
    if (GameController::hasInstance()) {
        GameController::getInstance()->removeResponseEventListener(this);
        GameController::getInstance()->getLogicMessageController()->removeTriggers(this);
    }
    BaseSubScene::onExit();
}

void SceneLogon::playBgm() {
    AudioManager::getInstance()->playBackgroundMusic(kBgmFile, true, false, true, kBgmVolume);
}

void SceneLogon::stopBgm() {
    AudioManager::getInstance()->stopAllBackgroundMusic();
}

// The order of the tests sets the priority: an explicit request in the bundle wins over the stored
// account. Without one, a known server together with a passport logs the old account in, and if
// either is missing a new account is made.
void SceneLogon::onCreated(BundleData bundle) {
    playBgm();
    if (bundle.isMember(kBundleRelogin)) {
        showNew<LoginDialog>();
    } else if (bundle.isMember(kBundleChangeServer)) {
        changeToServer(bundle.getString(kBundleIp), bundle.getInt(kBundlePort), bundle.getString(kBundleServerId));
    } else if (bundle.isMember(kBundleMaintenance)) {
        showMaintenance(account()->getLoginInfo().serverId);
    } else if (account()->isLastServerLogined() && account()->isPassportExists()) {
        loginOldAccount();
    } else {
        createNewAccount();
    }
}

// ---- login roads ----

void SceneLogon::connectTo(const std::string& host, int port) {
    // The address must be set before connecting, as connect takes none itself.
    socket()->setHost(host, static_cast<uint16_t>(port));
    startNetworkConnect();
}

// Reuses the last server and the passport kept on file. Without a last server there is nothing to
// connect to, so the call turns into createNewAccount. The retry request from the dialogs takes
// this road as well.
void SceneLogon::loginOldAccount() {
    if (!account()->isLastServerLogined()) {
        createNewAccount();
        return;
    }
    std::string host, serverId;
    int port = 0;
    account()->getLastServerLogined(host, port, serverId);
    account()->setPassportLoginInfo(host, port, serverId, account()->getPassportFromFile());
    connectTo(host, port);
}

// Has two ways to a server. Without a last one, the account server is asked for a default and
// onServerReply continues with passport and connection; otherwise a fresh passport is used on the
// last server straight away.
void SceneLogon::createNewAccount() {
    if (!account()->isLastServerLogined()) {
        // The listener is registered before the request goes out, so the reply cannot come before
        // someone listens. The other requests in this class keep the same order.
        GameController::getInstance()->addResponseEventListener("Http", "getDefaultServer", this,
                                                                &SceneLogon::onResponse, true,
                                                                kServerListenerTimeout);
        NetHttpManager::getInstance()->getDefaultServer(currentLocale());
        return;
    }
    std::string host, serverId;
    int port = 0;
    account()->getLastServerLogined(host, port, serverId);
    account()->setPassportLoginInfo(host, port, serverId, AccountManager::createPassport());
    connectTo(host, port);
}

// The last server is only a starting value. The account server is asked where this e-mail last
// logged in, and onServerReply either replaces the address or connects to this one when no server
// is named.
void SceneLogon::loginByEmail(const std::string& email, const std::string& password) {
    std::string host, serverId;
    int port = 0;
    account()->getLastServerLogined(host, port, serverId);
    account()->setEmailLoginInfo(host, port, serverId, "", email, password);
    GameController::getInstance()->addResponseEventListener("Http", "getServerLastLogin", this,
                                                            &SceneLogon::onResponse, true, kServerListenerTimeout);
    NetHttpManager::getInstance()->getLastLoginServer(email, kPassTypeEmail);
}

void SceneLogon::loginByFacebook(const std::string& userName, const std::string& accessToken) {
    std::string host, serverId;
    int port = 0;
    account()->getLastServerLogined(host, port, serverId);
    account()->setFacebookLoginInfo(host, port, serverId, "", userName);
    // LoginInfo is not given the token, so it is kept here until sendLoginRequest needs it after
    // the connection is made.
    m_facebookAccessToken = accessToken;
    GameController::getInstance()->addResponseEventListener("Http", "getServerLastLogin", this,
                                                            &SceneLogon::onResponse, true, kServerListenerTimeout);
    NetHttpManager::getInstance()->getLastLoginServer(userName, kPassTypeFacebook);
}

// Keeps the account and changes only the server. A Facebook login is used only when Facebook is
// bound and e-mail is not; with both bound, with e-mail alone, or without a binding, the passport
// is used.
void SceneLogon::changeToServer(const std::string& host, int port, const std::string& serverId) {
    const std::string passport = account()->getPassportFromFile();
    const MemAccountBinding* binding = DataManager::getInstance()->getAccountBinding();
    // No password is kept for a bound e-mail: the cached passport logs in on the new server.
    if (binding && !binding->emailBound && binding->facebookBound) {
        account()->setFacebookLoginInfo(host, port, serverId, passport, binding->facebook);
    } else {
        account()->setPassportLoginInfo(host, port, serverId, passport);
    }
    connectTo(host, port);
}

void SceneLogon::startNetworkConnect() {
    // Without a network the socket is left alone and the player gets the fail dialog at once,
    // instead of waiting for a connection attempt to end.
    if (!DeviceUtil::isNetworkAvailable()) {
        showNew<LoginConnectFailDialog>();
        return;
    }
    socket()->connect();
}

// Runs on a fresh connection before the login. onVersionReply then either sends the login over the
// same link or closes it.
void SceneLogon::checkVersion() {
    auto request = std::make_shared<Protocol::User::GetServerVersionRequest>(0);
    GameController::getInstance()->addResponseEventListener("User", "getServerVersion", this,
                                                            &SceneLogon::onResponse, false, kServerListenerTimeout);
    // The wait uses the same time limit as the listener and must begin before sending; its end
    // comes from onResponse, from a time-out or from a change of connection.
    ReplyWait::begin(this, kVersionWait, "User", "getServerVersion", [this] { onReplyTimedOut(); },
                     kServerListenerTimeout);
    socket()->send(request);
}

// Turns the LoginInfo filled by the chosen road into the matching request. Listener and wait take
// their action name from the request itself, so one piece of code serves all login types.
void SceneLogon::sendLoginRequest() {
    using namespace Protocol::User;
    const LoginInfo& info = account()->getLoginInfo();
    std::shared_ptr<AppMessage> request;
    switch (info.loginType) {
    case LoginTypePassport:
        // Called before the request is sent, so it does not depend on how the server answers.
        account()->saveSuccessLoginServer(info);
        request = std::make_shared<DoLoginRequest>(info.passport, "", currentLocale(), clientVersion());
        break;
    case LoginTypeEmail:
        account()->saveSuccessLoginServer(info);
        request = std::make_shared<LoginByEmailRequest>(info.email, info.password, info.passport, currentLocale(),
                                                        clientVersion());
        break;
    case LoginTypeFacebook:
        // A social login never becomes the device's last server.
        request = std::make_shared<LoginByFacebookRequest>(info.facebookUserName, info.passport, currentLocale(),
                                                           clientVersion(), m_facebookAccessToken);
        break;
    default:
        engine::log("logon: login type %d sends nothing", info.loginType);
        // Leaves before a listener or a wait is set up, so nothing is left waiting for a reply to
        // a request that was not sent.
        return;
    }
    GameController::getInstance()->addResponseEventListener("User", request->actionRef(), this,
                                                            &SceneLogon::onResponse, false, kLoginListenerTimeout);
    ReplyWait::begin(this, kLoginWait, "User", request->actionRef(), [this] { onReplyTimedOut(); },
                     kLoginListenerTimeout);
    socket()->send(request);
}

// Ends both waits without asking which is running, so callers need not know how far the login had
// come.
void SceneLogon::endReplyWaits() {
    ReplyWait::end(this, kVersionWait);
    ReplyWait::end(this, kLoginWait);
}

bool SceneLogon::isWaitingForReply() const {
    return ReplyWait::isWaiting(this, kVersionWait) || ReplyWait::isWaiting(this, kLoginWait);
}

// Old dialogs are removed first; in the opposite order the new fail dialog would be removed with
// them.
void SceneLogon::showConnectFail() {
    hideNetworkConnecting();
    ViewController::getInstance()->removeAllDialogs();
    showNew<LoginConnectFailDialog>();
}

// Called by ReplyWait when the version check or the login stays unanswered. Waits and listeners go
// first, so the closing below finds no step of this attempt still pending.
void SceneLogon::onReplyTimedOut() {
    // As a time-out of the overlay does: the reply, if it ever comes, is not this road's any more.
    endReplyWaits();
    GameController::getInstance()->removeResponseEventListener(this);
    engine::log("logon: no reply from the game server in time");
    // As a refusal does: the silent link goes, so that the retry's connection can start.
    socket()->close();
    showConnectFail();
}

// ---- connecting panel ----

void SceneLogon::showNetworkConnecting() {
    // The panel is loaded once and reused while it is up, so repeated NetConnecting events do not
    // stack copies.
    if (!m_connectingPanel) {
        m_connectingPanel = MyGUIReader::shareReader()->widgetFromJsonFile(kConnectingLayout);
        if (!m_connectingPanel) {
            engine::log("logon: %s cannot be read", kConnectingLayout);
            return;
        }
        getUILayer()->addWidget(m_connectingPanel);
    }
    // A fade still running from an earlier event would change the opacity alongside the new one.
    m_connectingPanel->stopAllActions();
    m_connectingPanel->setOpacity(0);
    m_connectingPanel->runAction(engine::FadeIn::create(kConnectingFadeIn));
}

void SceneLogon::hideNetworkConnecting() {
    if (!m_connectingPanel) return;
    m_connectingPanel->removeFromParent();
    // The pointer must be cleared once the panel has left its parent; the next
    // showNetworkConnecting then loads a new one.
    m_connectingPanel = nullptr;
}

// ---- events ----

void SceneLogon::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    ViewController* view = ViewController::getInstance();
    switch (event) {
    case NetConnecting:
        // A new connection makes waits from the previous one pointless; left running, they could
        // time out and close the new link.
        endReplyWaits();
        view->removeAllDialogs();
        showNetworkConnecting();
        engine::log("Start Connect");
        break;
    case NetConnected:
        view->removeAllDialogs();
        // With the flag set, the login follows only after onVersionReply accepts the version;
        // without it, the login goes out directly.
        if (account()->isCheckVersion()) {
            checkVersion();
        } else {
            sendLoginRequest();
        }
        break;
    case NetClosed: {
        engine::log("Connect Closed");
        // Leaves before the lookup below, so an aborted connection neither hides the panel nor
        // asks for the server.
        if (args.getInt(0) == kCloseReasonAborted) break;
        endReplyWaits();
        // Ask the account server whether the server moved or is down.
        account()->setIsCheckVersion(true);
        hideNetworkConnecting();
        socket()->close();
        GameController::getInstance()->addResponseEventListener("Http", "getServerById", this,
                                                                &SceneLogon::onResponse, true,
                                                                kServerListenerTimeout);
        // The reply goes to onServerReply, which compares the named address with the one in
        // LoginInfo to tell a moved server from one that is down.
        NetHttpManager::getInstance()->getServerById(account()->getLoginInfo().serverId);
        break;
    }
    case ResponseTimeOut: {
        hideNetworkConnecting();
        const std::string type = args.getString(0);
        const std::string action = args.getString(1);
        // Every listener is gone, the version check's and the login's among them.
        const bool waiting = isWaitingForReply();
        // Decides whether the time-out concerns the login. Besides the listed actions, a login or
        // version reply still being awaited counts too, whatever request the event names, since
        // its listener is gone and it could not be handled any more.
        const bool loginRoad = (type == "Http" && (action == "getDefaultServer" || action == "getServerById")) ||
                               (type == "User" && (action == "doLogin" || action == "loginByEmail" ||
                                                   action == "loginByFacebook" || action == "getServerVersion")) ||
                               waiting;
        if (waiting) socket()->close();
        // Must come after waiting was read, because ending the waits would make it false.
        endReplyWaits();
        if (loginRoad) showConnectFail();
        break;
    }
    default:
        break;
    }
}

// Requests from the fail and login dialogs start a road again. Each sets the version check first,
// because the client may be outdated for the server it reaches this time; the flag is read when
// NetConnected arrives.
void SceneLogon::onDialogTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    switch (event) {
    case LoginRetryRequested:
        account()->setIsCheckVersion(true);
        loginOldAccount();
        break;
    case NewAccountRequested:
        account()->setIsCheckVersion(true);
        createNewAccount();
        break;
    case EmailLoginRequested:
        account()->setIsCheckVersion(true);
        loginByEmail(args.getString(0), args.getString(1));
        break;
    case SocialLoginRequested:
        account()->setIsCheckVersion(true);
        loginByFacebook(args.getString(0), args.getString(1));
        break;
    default:
        break;
    }
}

// ---- replies ----

void SceneLogon::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (!message) return;
    // The reply may switch the sub-scene away from under us.
    retain();
    // These references point into the message, which the shared pointer parameter keeps alive
    // until the handlers are done.
    const std::string& type = message->typeRef();
    const std::string& action = message->actionRef();
    if (type == "User" && action == "getServerVersion") {
        // The wait ends before the handler runs, so a slow handler or a scene switch cannot leave
        // it to time out. The handler may begin the login wait, which has a key of its own.
        ReplyWait::end(this, kVersionWait);
        onVersionReply(isError, message.get());
    } else if (type == "User" && (action == "doLogin" || action == "loginByFacebook" || action == "loginByEmail")) {
        ReplyWait::end(this, kLoginWait);
        onLoginReply(isError, message.get());
    } else if (type == "Http") {
        onServerReply(isError, message.get());
    }
    // Balances retain and may destroy the scene, so no member may be used after it.
    release();
}

void SceneLogon::onVersionReply(bool isError, AppMessage* message) {
    auto* reply = dynamic_cast<Protocol::User::GetServerVersionResponse*>(message);
    // An error and a reply of an unexpected type are treated alike: without a version number the
    // login cannot go on.
    if (isError || !reply) {
        socket()->close();
        showNew<CommonLoginFailDialog>();
        return;
    }
    const int serverVersion = reply->version;
    const int client = clientVersion();
    // An equal or newer client carries on over the open connection. The login is sent from here
    // because the version check took its place in onTriggerEvent.
    if (serverVersion <= client) {
        sendLoginRequest();
        return;
    }
    socket()->close();
    ViewController::getInstance()->removeAllDialogs();
    if (auto* dialog = RequireUpgradeDialog::create()) {
        // The upgrade is forced from 100 versions ahead. For client 100, server 200 gives 101 >
        // 100 and is forced, while server 199 gives 100 > 100, which is false, so the upgrade
        // stays optional.
        const bool forced = serverVersion - kForcedUpgradeDistance > client;
        dialog->prepareShow(forced ? AppUpgradeRequireForced : AppUpgradeRequireOptional, reply->marketApkUrl);
        ViewController::getInstance()->showDialog(dialog);
    }
}

void SceneLogon::showLoginFailDialog(bool passwordInvalid) {
    if (passwordInvalid) {
        showNew<LoginPasswordInvalidDialog>();
    } else {
        showNew<CommonLoginFailDialog>();
    }
}

// A refusal closes the link before the dialog appears, so a retry from there starts with a new
// connection.
void SceneLogon::onLoginReply(bool isError, AppMessage* message) {
    if (!isError) {
        onLoginSuccess(message);
        return;
    }
    socket()->close();
    bool passwordInvalid = false;
    if (message->actionRef() == "loginByEmail") {
        auto* error = dynamic_cast<Protocol::ErrorResponse*>(message);
        // Only an e-mail login carries a password, so only there is the code examined. 3021 and
        // 3023 lead to the password dialog; other codes, such as 3022, and a message that is no
        // ErrorResponse, which counts as 0, lead to the common one.
        const int code = error ? error->getRetCode() : 0;
        passwordInvalid = code == 3021 || code == 3023;
    }
    showLoginFailDialog(passwordInvalid);
}

void SceneLogon::onLoginSuccess(AppMessage* message) {
    const Json::Value* data = loginReplyData(message);
    // A reply without data counts as state 0, which is not the missing role state, so it leads to
    // the city.
    const int state = data ? JsonRead::getInt(JsonRead::member(*data, "user"), "state") : 0;
    if (state == kRoleMissingState) {
        ViewController::getInstance()->gotoCreateRoleScene();
        return;
    }
    // Turned on only on the way to the city; a player without a role leaves above, before it is
    // reached.
    GameController::getInstance()->getResourceIncreaseController()->toggleNetSync(true);
    ViewController::getInstance()->gotoCurrentCityScene();
}

// Continues the road that asked the account server. An error and an unusable address both become a
// null server, so each action needs just one fallback: a fail dialog, the maintenance dialog or
// the address already in LoginInfo.
void SceneLogon::onServerReply(bool isError, AppMessage* message) {
    const std::string& action = message->actionRef();
    const ServerItem* server = isError ? nullptr : usableServerOf(message);
    const LoginInfo& info = account()->getLoginInfo();
    if (action == "getDefaultServer") {
        if (!server) {
            socket()->close();
            showNew<CommonLoginFailDialog>();
            return;
        }
        // The default server is asked for only when a new account is made, hence the fresh
        // passport.
        account()->setPassportLoginInfo(server->ip, server->port, server->serverId, AccountManager::createPassport());
        connectTo(server->ip, server->port);
    } else if (action == "getServerById") {
        // No server, or the same one that just closed on us: it is down.
        if (!server || (server->ip == info.host && server->port == info.port)) {
            showMaintenance(info.serverId);
            return;
        }
        // Host or port differs, so the server has moved: the same host with port 9001 instead of
        // 9000 is enough. Only the server part of LoginInfo is replaced, and the login type stays
        // for sendLoginRequest.
        account()->changeLoginInfoServer(server->ip, server->port, server->serverId);
        connectTo(server->ip, server->port);
    } else if (action == "getServerLastLogin") {
        if (!server) {
            // No earlier login is known for this name, so the server stored by loginByEmail or
            // loginByFacebook is used.
            connectTo(info.host, info.port);
            return;
        }
        account()->changeLoginInfoServer(server->ip, server->port, server->serverId);
        connectTo(server->ip, server->port);
    }
}
