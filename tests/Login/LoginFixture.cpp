/*
 * Sets up a running game scene for logon tests and gives them ways to seed stored logins, inject
 * replies and read back what was sent. Until startPeers is called, HTTP stays on the test
 * transport, and replies come from direct dispatch or answerAccountServer. After it, real HTTP and
 * socket traffic goes to two loopback peers, and runUntil keeps frames moving while their threads
 * work. Requests handed to the socket manager are recorded by an observer that points into the
 * fixture, so teardown has to detach it while the fixture still exists.
 */
#include "Login/LoginFixture.h"

#include <chrono>
#include <thread>

#include "Core/GameController.h"
#include "Core/GameScene.h"
#include "Base/LocalStoreManager.h"
#include "Core/SubSceneFactory.h"
#include "Http/CurlTransport.h"
#include "Http/FakeTransport.h"
#include "Http/HttpClient.h"
#include "Java/JavaCallHelper.h"
#include "Java/JavaClasses.h"
#include "Net/AccountServerSettings.h"
#include "Protocol/HttpResponses.h"
#include "Service/NetHttpManager.h"
#include "Net/NetSettings.h"
#include "Net/NetSocketManager.h"
#include "Protocol/ErrorResponse.h"
#include "Scene/SceneFixture.h"
#include "Util/LocalizationManager.h"
#include "Service/AccountManager.h"
#include "View/Login/LoginSubScenes.h"
#include "View/Login/SceneLogon.h"
#include "base/GameThreadQueue.h"
#include "common/ReplyFeeder.h"

namespace varnhelm::test {

namespace {

const char* const kStrings = R"({
  "toast_message_invalid_emailpassword": "Bad e-mail",
  "toast_message_login_facebook_fail": "Facebook failed",
  "toast_message_network_unavailable": "No network",
  "ui_login_txt_input_mail": "E-mail",
  "ui_login_txt_input_password": "Password",
  "ui_login_txt_forget_password_mail_title": "Forgot my password",
  "loading_ui_txt_contact_us": "Contact us",
  "loading_ui_txt_current_progress": "Loading <0>%",
  "loading_ui_txt_tips": ["Tip one", "Tip two"]
})";

} // namespace

const char* const LoginFixture::kTestAccountServer = "https://accounts.test";

void LoginFixture::SetUp() {
    GameFixture::SetUp();
    layoutPaths.start();
    LocalizationManager::getInstance()->loadData(kStrings);
    // The lambda reads the flag at each call, so a test can switch the network off or on after
    // SetUp and the next query sees it.
    JavaCallHelper::registerStatic(java::kDeviceUtilClass, "isNetworkAvailable", "()Z",
                                   [this](const JavaCall&) { return JavaValue(network); });
    AccountManager::getInstance()->init();
    // The test transport answers the account servers; nothing reaches the network.
    AccountServerSettings::setBaseAddresses({kTestAccountServer});
    NetHttpManager::getInstance()->init();
    startController();
    installHandlers();
    // Name and fields are pushed together for each request, so the same index in both lists means
    // the same request. lastSent depends on that pairing.
    NetSocketManager::getInstance()->setSendObserver([this](const std::shared_ptr<AppMessage>& request) {
        m_sentPairs.push_back(request->getType() + "." + request->getAction());
        Json::Value fields(Json::objectValue);
        request->encode(fields);
        m_sentFields.push_back(fields);
    });
    // A neutral first sub-scene, so that each test chooses the logon scene's road itself.
    SubSceneFactory::registerSubScene(SubSceneTypeLogon,
                                      []() -> BaseSubScene* { return TestSubScene::create(SubSceneTypeLogon); });
    SubSceneFactory::registerSubScene(SubSceneTypeCity, []() -> BaseSubScene* { return TestCityScene::create(); });
    view()->init();
    step();
    // Registered only after the first frame: the neutral scene is already up by then, and the next
    // logon scene, made by startLogon, is the real one.
    LoginSubScenes::registerAll();
}

// The observer captures this fixture and goes first, then the socket is closed and its threads
// joined before the base class takes the game down. The peers stop last and are null in tests that
// never called startPeers.
void LoginFixture::TearDown() {
    layoutPaths.finish();
    if (NetSocketManager::hasInstance()) {
        NetSocketManager::getInstance()->setSendObserver(nullptr);
        NetSocketManager::getInstance()->close();
        NetSocketManager::getInstance()->joinNetworkThreads();
    }
    GameFixture::TearDown();
    if (gamePeer) gamePeer->stop();
    if (accountPeer) accountPeer->stop();
    // These settings are reached through static calls and would otherwise carry over into the next
    // test.
    AccountServerSettings::setBaseAddresses({});
    NetSettings::setScrambleKey("");
}

// Gives null when the scene now running is not a SceneLogon, so callers assert on the result
// before going on.
SceneLogon* LoginFixture::startLogon(const BundleData& bundle) {
    return dynamic_cast<SceneLogon*>(view()->getRunningScene()->forceReplaceScene(SubSceneTypeLogon, bundle));
}

// Saves through the account manager, the same store that pref reads with the LAST_SERVER keys.
// Call it before startLogon, so that the scene finds the server there.
void LoginFixture::storeLastServer(const std::string& host, int port, const std::string& serverId) {
    LoginInfo info;
    info.host = host;
    info.port = port;
    info.serverId = serverId;
    AccountManager::getInstance()->saveSuccessLoginServer(info);
}

void LoginFixture::storePassport(const std::string& passport) {
    LocalStoreManager::getInstance()->setSecureString(StoreKey::CACHED_PASSPORT, passport);
}

// The port is kept as an integer and the passport as a secure string, so each needs its own
// getter. A missing port reads as "0", any other missing key as an empty string.
std::string LoginFixture::pref(const std::string& key) const {
    LocalStoreManager* store = LocalStoreManager::getInstance();
    if (key == StoreKey::LAST_SERVER_PORT) return std::to_string(store->getInt(key, 0));
    if (key == StoreKey::CACHED_PASSPORT) return store->getSecureString(key, "");
    return store->getString(key, "");
}

std::vector<int> LoginFixture::dialogTypes() {
    std::vector<int> types;
    for (int i = 0; i < view()->getDialogCount(); ++i) types.push_back(view()->getDialogAtIndex(i)->getDialogType());
    return types;
}

void LoginFixture::dispatch(std::shared_ptr<AppMessage> message) {
    controller()->getNetMessageController()->dispatch(std::move(message));
}

// An "Http" refusal is dispatched as a ready ErrorResponse carrying only the code. Other types go
// through feedReply as JSON, and only there does the "refused" text travel.
void LoginFixture::refuse(const std::string& type, const std::string& action, int ret) {
    Json::Value reply(Json::objectValue);
    reply["type"] = type;
    reply["action"] = action;
    reply["ret"] = ret;
    reply["msg"] = "refused";
    if (type == "Http") {
        auto error = std::make_shared<Protocol::ErrorResponse>(type, action);
        error->setRetCode(ret);
        dispatch(error);
        return;
    }
    feedReply(reply);
}

// Any action other than the two named ones produces the last-login reply.
void LoginFixture::serverReply(const std::string& action, const std::string& ip, int port,
                               const std::string& serverId) {
    ServerItem item;
    item.ip = ip;
    item.port = port;
    item.serverId = serverId;
    std::shared_ptr<AppMessage> message;
    if (action == "getDefaultServer") {
        auto reply = std::make_shared<Protocol::Http::GetDefaultServerResponse>();
        reply->serverItem = item;
        message = reply;
    } else if (action == "getServerById") {
        auto reply = std::make_shared<Protocol::Http::GetServerByIdResponse>();
        reply->serverItem = item;
        message = reply;
    } else {
        auto reply = std::make_shared<Protocol::Http::GetServerLastLoginResponse>();
        reply->serverItem = item;
        message = reply;
    }
    dispatch(message);
}

// The part may match anywhere in the URL, query included. A URL without it gets a
// default-constructed reply. The strings are captured by copy, so the caller's may go away.
void LoginFixture::answerAccountServer(const std::string& pathPart, const std::string& body) {
    engine::network::FakeTransport::current()->setResponder([pathPart, body](const std::string& url) {
        engine::network::FakeTransport::Reply reply;
        if (url.find(pathPart) != std::string::npos) {
            reply.status = 200;
            reply.body = body;
        }
        return reply;
    });
}

std::vector<std::string> LoginFixture::sentPairs() const {
    return m_sentPairs;
}

Json::Value LoginFixture::lastSent(const std::string& typeAndAction) const {
    // The test comes before the decrement, so the unsigned index never wraps: three entries give
    // 2, 1, 0, and an empty list skips the loop. Searching from the end finds the newest request.
    for (size_t i = m_sentPairs.size(); i-- > 0;)
        if (m_sentPairs[i] == typeAndAction) return m_sentFields[i];
    return Json::Value();
}

peer::PeerScriptAddress LoginFixture::peerAddress() const {
    peer::PeerScriptAddress address;
    address.gamePort = gamePeer ? gamePeer->port() : 0;
    return address;
}

// The asserts leave only this function, not the calling test, so a failed start is recorded while
// the caller carries on.
void LoginFixture::startPeers(const std::string& scriptFile) {
    NetSettings::setScrambleKey(peer::kTestScrambleKey);
    gamePeer = std::make_unique<peer::GamePeer>();
    accountPeer = std::make_unique<peer::AccountPeer>();
    ASSERT_NE(gamePeer->start(), 0);
    ASSERT_NE(accountPeer->start(), 0);
    // The peer's address is known only once it has started, so it replaces the SetUp address here,
    // before any request is made.
    AccountServerSettings::setBaseAddresses({accountPeer->baseUrl()});
    engine::network::HttpClient::getInstance()->setTransport(std::make_shared<engine::network::CurlTransport>());
    NetHttpManager::getInstance()->init();
    NetSocketManager::getInstance()->init();
    if (scriptFile.empty()) return;
    peer::PeerScript script;
    std::string error;
    ASSERT_TRUE(script.loadFile(std::string(VARNHELM_FIXTURES_DIR) + "/peer/" + scriptFile, &error)) << error;
    // Applied after the start because the script is given the game peer's real port, which
    // peerAddress would report as 0 without a peer.
    script.applyTo(*gamePeer, peerAddress());
    script.applyTo(*accountPeer, peerAddress());
}

// The predicate is checked before each frame and once more after the last, so a limit of 0 still
// checks once without stepping. The default 1200 frames also sleep for at least 1.2 seconds of
// real time.
bool LoginFixture::runUntil(const std::function<bool()>& predicate, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate()) return true;
        // The peers and the HTTP worker run in real time, the frames in test time.
        engine::network::HttpClient::getInstance()->waitIdle(5);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        step();
    }
    return predicate();
}

} // namespace varnhelm::test
