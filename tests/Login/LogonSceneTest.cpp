// The logon scene's decisions: version check, login refusals, connection events and what it
// makes of unsafe account-server replies. Replies go through the real message controller.
#include <functional>

#include <gtest/gtest.h>

#include "Base/AudioManager.h"
#include "Core/GameController.h"
#include "Core/GameScene.h"
#include "Base/LocalStoreManager.h"
#include "Http/FakeTransport.h"
#include "Http/HttpClient.h"
#include "Login/LoginFixture.h"
#include "Model/DataManager.h"
#include "Net/NetSocketManager.h"
#include "Service/AccountManager.h"
#include "View/Login/LoginDialog.h"
#include "View/Login/LoginFailDialogs.h"
#include "View/Login/RequireUpgradeDialog.h"
#include "View/Login/SceneCreateRole.h"
#include "View/Login/SceneLoading.h"
#include "View/Login/SceneLogon.h"
#include "View/Login/ServerInMaintenanceDialog.h"
#include "Core/Overlay/ToastManager.h"
#include "common/ReplyFeeder.h"
#include "ui/Button.h"
#include "support/CaseName.h"

namespace varnhelm::test {
namespace {

// Each test starts with a logon scene on screen, no dialog open and a passport login for server s7
// in the account manager. The parameterised suites below derive from it, so they share that start.
class LogonScene : public LoginFixture {
protected:
    // The base SetUp has to come first, as startLogon builds on what it prepares. A null scene
    // fails fatally here, and gtest then skips the test body, so tests may use the scene pointer
    // unchecked.
    void SetUp() override {
        LoginFixture::SetUp();
        // The login dialog road: nothing connects until the test says so.
        BundleData relogin;
        relogin.addBool(SceneLogon::kBundleRelogin, true);
        scene = startLogon(relogin);
        ASSERT_NE(scene, nullptr);
        // Many tests compare dialogTypes() with an exact list, so a dialog left from the start
        // would break them.
        view()->removeAllDialogs();
        // Later expectations rest on these values: s7 in the server queries, game.test with port
        // 4100 as the address just tried, and pp-1 as the passport sent.
        AccountManager::getInstance()->setPassportLoginInfo("game.test", 4100, "s7", "pp-1");
    }

    // Builds a successful reply in which only the version varies. The upgrade dialog is expected
    // to hand on the URL set here unchanged.
    Json::Value versionReply(int version) {
        Json::Value reply = parseJson(R"({"type":"User","action":"getServerVersion","ret":0})");
        reply["version"] = version;
        reply["marketApkUrl"] = "https://store.test/app";
        return reply;
    }

    // Frames until the predicate holds; the account server answers on the HTTP worker, so each
    // frame first lets a request in flight finish, or a loaded machine runs out of frames first.
    bool settle(const std::function<bool()>& predicate, int maxFrames = 600) {
        // The predicate is tried before each frame, so a condition that already holds costs no
        // frame and no wait.
        for (int i = 0; i < maxFrames; ++i) {
            if (predicate()) return true;
            engine::network::HttpClient::getInstance()->waitIdle(100);
            director()->stepFrame(kFrame);
        }
        // The last frame may be the one that fulfils the predicate, so it is asked once more
        // before giving up.
        return predicate();
    }

    // Points to the scene that SetUp started. A test that starts another scene must fetch the
    // pointer again before using it, as the music test does.
    SceneLogon* scene = nullptr;
};

// ---- version check ----

struct VersionCase {
    // The version the server reports, then whether the upgrade dialog is expected, then whether
    // the player is denied the choice to upgrade later. The last one matters only when an upgrade
    // is expected.
    int serverVersion;
    bool upgrade;
    bool forced;
};

class LogonVersion : public LogonScene, public ::testing::WithParamInterface<VersionCase> {};

// The client's own version is 1100, as the login requests below show. An equal or older server
// version leads straight to the login, a newer one to the upgrade dialog. That dialog leaves the
// "later" button usable for 1101 and 1199 but not for 1200.
TEST_P(LogonVersion, ComparesTheServerVersionWithTheClient) {
    const VersionCase& c = GetParam();
    scene->checkVersion();
    // The exact list shows that the login waits: until the version reply arrives, nothing but the
    // version question may go out.
    EXPECT_EQ(sentPairs(), (std::vector<std::string>{"User.getServerVersion"}));
    EXPECT_EQ(lastSent("User.getServerVersion")["marketId"].asInt(), 0);
    feedReply(versionReply(c.serverVersion));
    auto* upgrade = dialog<RequireUpgradeDialog>(LoginDialogTypeRequireUpgrade);
    if (!c.upgrade) {
        EXPECT_EQ(upgrade, nullptr);
        EXPECT_EQ(sentPairs().back(), "User.doLogin");
        return;
    }
    // Fatal on purpose, since the lines below use the dialog's pointer.
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->getUpgradeUrl(), "https://store.test/app");
    EXPECT_EQ(sentPairs().size(), 1u) << "no login after an upgrade demand";
    EXPECT_TRUE(upgrade->getUpgradeButton()->isTouchEnabled());
    // A forced upgrade must turn the button off both for touch and in its look, so the two states
    // are checked separately.
    EXPECT_EQ(upgrade->getUpgradeLaterButton()->isTouchEnabled(), !c.forced);
    EXPECT_EQ(upgrade->getUpgradeLaterButton()->isBright(), !c.forced);
}

// The values sit on the borders: 1099 and 1100 around equality with the client, 1101 as the first
// newer version, and 1199 beside 1200, where an optional upgrade turns into a forced one.
INSTANTIATE_TEST_SUITE_P(Versions, LogonVersion,
                         ::testing::Values(VersionCase{1100, false, false}, VersionCase{1099, false, false},
                                           VersionCase{1101, true, false}, VersionCase{1199, true, false},
                                           VersionCase{1200, true, true}),
                         CaseNameFrom([](const VersionCase& c) { return caseName("Server", c.serverVersion); }));

// A refusal is no version answer, so it must neither open the upgrade dialog nor be passed over in
// silence.
TEST_F(LogonScene, RefusedVersionCheckShowsTheCommonFailure) {
    scene->checkVersion();
    refuse("User", "getServerVersion", 1);
    EXPECT_EQ(dialogTypes(), (std::vector<int>{LoginDialogTypeCommonLoginFail}));
}

// ---- login requests and refusals ----

TEST_F(LogonScene, EachLoginTypeSendsItsRequestAndOnlyTheSocialOneKeepsTheLastServer) {
    AccountManager* account = AccountManager::getInstance();
    struct Case {
        int type;
        const char* request;
        bool savesServer;
    };
    // Server and passport are the same for the three types, so differences in the outcome come
    // from the login type alone.
    for (const Case& c : {Case{LoginTypePassport, "User.doLogin", true}, Case{LoginTypeEmail, "User.loginByEmail", true},
                          Case{LoginTypeFacebook, "User.loginByFacebook", false}}) {
        SCOPED_TRACE(c.request);
        // Puts the stored server back to s1 in each round. Without this the s7 saved by the
        // passport round would still be there in the Facebook round, and its check for s1 would
        // fail.
        storeLastServer("old.test", 1, "s1");
        if (c.type == LoginTypeEmail) account->setEmailLoginInfo("game.test", 4100, "s7", "pp-1", "a@b.co", "pw");
        if (c.type == LoginTypeFacebook) account->setFacebookLoginInfo("game.test", 4100, "s7", "pp-1", "fb-1");
        if (c.type == LoginTypePassport) account->setPassportLoginInfo("game.test", 4100, "s7", "pp-1");
        scene->sendLoginRequest();
        EXPECT_EQ(sentPairs().back(), c.request);
        EXPECT_EQ(lastSent(c.request)["passport"].asString(), "pp-1");
        EXPECT_EQ(lastSent(c.request)["version"].asInt(), 1100);
        // Passport and email logins overwrite s1 with s7 as soon as the request is sent, as no
        // reply is fed here. The Facebook login leaves s1 in place.
        EXPECT_EQ(pref(StoreKey::LAST_SERVER_ID), c.savesServer ? "s7" : "s1");
    }
    // These fields belong to one login type each. They can be checked after the loop because
    // lastSent looks a request up by its name, not by its position.
    EXPECT_EQ(lastSent("User.loginByEmail")["email"].asString(), "a@b.co");
    EXPECT_EQ(lastSent("User.loginByFacebook")["username"].asString(), "fb-1");
}

// Pairs a refusal code with the one dialog it must open.
struct RefusalCase {
    int code;
    int dialogType;
};

class EmailRefusal : public LogonScene, public ::testing::WithParamInterface<RefusalCase> {};

// The email login starts without a passport, and the refusal code alone then picks the dialog.
TEST_P(EmailRefusal, ShowsTheDialogOfTheCode) {
    AccountManager::getInstance()->setEmailLoginInfo("game.test", 4100, "s7", "", "a@b.co", "pw");
    scene->sendLoginRequest();
    refuse("User", "loginByEmail", GetParam().code);
    EXPECT_EQ(dialogTypes(), (std::vector<int>{GetParam().dialogType}));
}

// 3021 and 3023 lead to the password dialog. 3022 lies between them and leads to the common
// failure, so a check for the range 3021 to 3023 would be wrong.
INSTANTIATE_TEST_SUITE_P(Codes, EmailRefusal,
                         ::testing::Values(RefusalCase{3021, LoginDialogTypePasswordInvalid},
                                           RefusalCase{3023, LoginDialogTypePasswordInvalid},
                                           RefusalCase{3022, LoginDialogTypeCommonLoginFail}),
                         CaseNameFrom([](const RefusalCase& c) { return caseName("Code", c.code); }));

// The code 3021 opens the password dialog after an email login. A passport login involves no typed
// password, so the same code must end in the common failure here.
TEST_F(LogonScene, RefusedPassportLoginShowsTheCommonFailureWhateverTheCode) {
    scene->sendLoginRequest();
    refuse("User", "doLogin", 3021);
    EXPECT_EQ(dialogTypes(), (std::vector<int>{LoginDialogTypeCommonLoginFail}));
}

// The login itself succeeds with ret 0, yet the next scene is role creation and not the city. The
// change of scene is waited for over several frames instead of being expected at once.
TEST_F(LogonScene, EmailLoginOfAnAccountWithoutRoleGoesToRoleCreation) {
    AccountManager::getInstance()->setEmailLoginInfo("game.test", 4100, "s7", "", "a@b.co", "pw");
    scene->sendLoginRequest();
    feedReply(parseJson(R"({"type":"User","action":"loginByEmail","ret":0,"serverTime":1700000000,
        "gameTime":1699990000,"user":{"uid":9,"passport":"pp-9","state":3}})"));
    ASSERT_TRUE(settle([&] { return subSceneType() == SubSceneTypeCreateRole; }));
}

// Besides the change of scene, the login must switch on the network sync of the resource
// controller, which is checked once the city is reached.
TEST_F(LogonScene, LoginOfAnAccountWithRoleGoesToTheCity) {
    scene->sendLoginRequest();
    feedLoginFixture();
    ASSERT_TRUE(settle([&] { return subSceneType() == SubSceneTypeCity; }));
    EXPECT_TRUE(controller()->getResourceIncreaseController()->isNetSyncEnabled());
}

// ---- connection events ----

TEST_F(LogonScene, ConnectingShowsThePanelAndClearsTheDialogs) {
    // Opened first so that the empty list below proves the event closed a dialog, and not merely
    // that none was there.
    view()->showDialog(CommonLoginFailDialog::create());
    bus()->trigger(NetConnecting);
    EXPECT_TRUE(dialogTypes().empty());
    ASSERT_NE(scene->getConnectingPanel(), nullptr);
    // The panel exists at once but starts fully transparent, and half a second of frames brings it
    // to full opacity. A check of the opacity right after the event must therefore expect 0.
    EXPECT_EQ(scene->getConnectingPanel()->getOpacity(), 0);
    stepFor(0.5);
    EXPECT_EQ(scene->getConnectingPanel()->getOpacity(), 255);
}

// The account manager's version flag decides what a new connection does. It is still set after
// SetUp, so the first event asks for the version; once it is cleared, the second event sends the
// login directly.
TEST_F(LogonScene, ConnectedChecksTheVersionOrLogsInStraightAway) {
    bus()->trigger(NetConnected);
    EXPECT_EQ(sentPairs(), (std::vector<std::string>{"User.getServerVersion"}));
    AccountManager::getInstance()->setIsCheckVersion(false);
    bus()->trigger(NetConnected);
    EXPECT_EQ(sentPairs().back(), "User.doLogin");
}

// Close reason 2 is the exception to the reasons 0 and 1 tested below: no server query, the panel
// stays and the version flag keeps its value.
TEST_F(LogonScene, CloseWhileAbortedChangesNothing) {
    bus()->trigger(NetConnecting);
    // Cleared so that a close handler that sets the flag again would be noticed at the end.
    AccountManager::getInstance()->setIsCheckVersion(false);
    bus()->trigger(NetClosed, {2});
    // Requests run on the HTTP worker. Waiting for it first keeps a late request from slipping
    // past the check for an empty list.
    engine::network::HttpClient::getInstance()->waitIdle(1000);
    EXPECT_TRUE(engine::network::FakeTransport::current()->urls().empty());
    EXPECT_NE(scene->getConnectingPanel(), nullptr);
    EXPECT_FALSE(AccountManager::getInstance()->isCheckVersion());
}

class CloseReason : public LogonScene, public ::testing::WithParamInterface<int> {};

// For these reasons the scene removes the panel, sets the version flag again, so that the next
// connection starts with the version check, and asks the account server where the server of the
// current login is.
TEST_P(CloseReason, AsksTheAccountServerForTheServerById) {
    bus()->trigger(NetConnecting);
    AccountManager::getInstance()->setIsCheckVersion(false);
    bus()->trigger(NetClosed, {GetParam()});
    EXPECT_EQ(scene->getConnectingPanel(), nullptr);
    EXPECT_TRUE(AccountManager::getInstance()->isCheckVersion());
    engine::network::HttpClient::getInstance()->waitIdle(1000);
    const std::vector<std::string> urls = engine::network::FakeTransport::current()->urls();
    ASSERT_FALSE(urls.empty());
    // rfind with start position 0 can match only at the very beginning, so this is a prefix test:
    // account server address first, then the action's path.
    EXPECT_EQ(urls.front().rfind(std::string(kTestAccountServer) + "/server!getServer.action", 0), 0u) << urls.front();
    EXPECT_NE(urls.front().find("s7"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Reasons, CloseReason, ::testing::Values(0, 1), ::varnhelm::test::CaseName());

// The answer repeats host and port of the login that was just closed. Connecting there again would
// lead nowhere new, so the scene reports maintenance for s7.
TEST_F(LogonScene, ServerByIdAtTheSameAddressMeansMaintenance) {
    answerAccountServer("/server!getServer.action",
                        R"({"serverId":"s7","ip":"game.test","port":4100,"name":"Seven"})");
    bus()->trigger(NetClosed, {0});
    ASSERT_TRUE(settle([&] { return !dialogTypes().empty(); }, 600));
    auto* maintenance = dialog<ServerInMaintenanceDialog>(LoginDialogTypeServerInMaintenance);
    ASSERT_NE(maintenance, nullptr);
    EXPECT_EQ(maintenance->getServerId(), "s7");
}

// Only the port differs from the login's address, 4200 instead of 4100, and that alone counts as a
// move. The new port must reach both the login info and the socket manager, without any dialog.
TEST_F(LogonScene, ServerByIdOnAnotherPortReconnectsThere) {
    answerAccountServer("/server!getServer.action",
                        R"({"serverId":"s7","ip":"game.test","port":4200,"name":"Seven"})");
    bus()->trigger(NetClosed, {0});
    ASSERT_TRUE(settle([&] { return AccountManager::getInstance()->getLoginInfo().port == 4200; }, 600));
    EXPECT_EQ(NetSocketManager::getInstance()->getHostname(), "game.test");
    EXPECT_EQ(NetSocketManager::getInstance()->getPort(), 4200);
    EXPECT_TRUE(dialogTypes().empty());
}

// No answer is arranged for the account server, so the query fails. The player sees the same
// maintenance dialog as when the server has not moved.
TEST_F(LogonScene, FailedServerByIdMeansMaintenance) {
    bus()->trigger(NetClosed, {1});
    ASSERT_TRUE(settle([&] { return !dialogTypes().empty(); }, 600));
    EXPECT_EQ(dialogTypes(), (std::vector<int>{LoginDialogTypeServerInMaintenance}));
}

// A request named by type and action, and whether its timeout must bring up the connect failure.
struct TimeoutCase {
    const char* type;
    const char* action;
    bool failDialog;
};

class LogonTimeout : public LogonScene, public ::testing::WithParamInterface<TimeoutCase> {};

// The panel goes away for each pair. The dialog opened beforehand tells the two outcomes apart:
// the connect failure replaces it, while a timeout that the scene does not treat as a failed login
// leaves it standing.
TEST_P(LogonTimeout, ShowsTheConnectFailureOnlyForTheLoginRoad) {
    bus()->trigger(NetConnecting);
    view()->showDialog(CommonLoginFailDialog::create());
    bus()->trigger(ResponseTimeOut, {GetParam().type, GetParam().action});
    EXPECT_EQ(scene->getConnectingPanel(), nullptr);
    if (GetParam().failDialog) {
        EXPECT_EQ(dialogTypes(), (std::vector<int>{LoginDialogTypeConnectFail}));
    } else {
        EXPECT_EQ(dialogTypes(), (std::vector<int>{LoginDialogTypeCommonLoginFail}));
    }
}

// getServerLastLogin is the odd one out: when that question fails, the logon goes on with the
// server stored on the device, so its timeout is no reason for a failure dialog.
INSTANTIATE_TEST_SUITE_P(Pairs, LogonTimeout,
                         ::testing::Values(TimeoutCase{"Http", "getDefaultServer", true},
                                           TimeoutCase{"Http", "getServerById", true},
                                           TimeoutCase{"User", "doLogin", true},
                                           TimeoutCase{"User", "loginByEmail", true},
                                           TimeoutCase{"User", "getServerVersion", true},
                                           TimeoutCase{"Http", "getServerLastLogin", false}),
                         CaseNameFrom([](const TimeoutCase& c) { return caseName(c.type, c.action); }));

TEST_F(LogonScene, NoNetworkShowsTheConnectFailureInsteadOfConnecting) {
    // The switch belongs to the fixture and has to be set before the connect, which then must end
    // in the dialog without an event from the socket.
    network = false;
    scene->startNetworkConnect();
    EXPECT_EQ(dialogTypes(), (std::vector<int>{LoginDialogTypeConnectFail}));
}

// ---- login events from the dialogs ----

TEST_F(LogonScene, EmailEventAsksForTheLastServerOfThatAccount) {
    // Cleared first, so that finding it set afterwards is the work of the event.
    AccountManager::getInstance()->setIsCheckVersion(false);
    bus()->trigger(EmailLoginRequested, {"a@b.co", "pw"});
    EXPECT_TRUE(AccountManager::getInstance()->isCheckVersion());
    const LoginInfo& info = AccountManager::getInstance()->getLoginInfo();
    EXPECT_EQ(info.loginType, LoginTypeEmail);
    EXPECT_EQ(info.email, "a@b.co");
    // SetUp stored pp-1, which belongs to the earlier login. The event must drop it, or the email
    // login would carry a foreign passport.
    EXPECT_EQ(info.passport, "");
    engine::network::HttpClient::getInstance()->waitIdle(1000);
    const std::vector<std::string> urls = engine::network::FakeTransport::current()->urls();
    ASSERT_FALSE(urls.empty());
    EXPECT_NE(urls.front().find("/user!getLastLoginServer.action"), std::string::npos);
}

// With no answer arranged the query fails, and the scene falls back to the server stored on the
// device, here old.test with port 4300.
TEST_F(LogonScene, FailedLastServerQueryConnectsToTheDeviceServer) {
    storeLastServer("old.test", 4300, "s3");
    bus()->trigger(EmailLoginRequested, {"a@b.co", "pw"});
    ASSERT_TRUE(settle([&] { return NetSocketManager::getInstance()->getHostname() == "old.test"; }, 600));
    EXPECT_EQ(NetSocketManager::getInstance()->getPort(), 4300);
}

// The mail and Facebook bindings of the logged-in player, and the login type and Facebook user
// name that a change of server must derive from them.
struct BindingCase {
    const char* email;
    const char* facebook;
    int loginType;
    const char* facebookUserName;
};

class ChangeServer : public LogonScene, public ::testing::WithParamInterface<BindingCase> {};

// A change of server logs in without asking the player. A bound mail address gives a passport
// login even if Facebook is bound too; Facebook is used only when it is the sole binding; with no
// binding the passport serves again.
TEST_P(ChangeServer, LogsInOnTheNewServerWithTheCachedPassport) {
    Json::Value login = loadReply("store/login_replies.json", "login");
    login["mailBinding"]["email"] = GetParam().email;
    login["mailBinding"]["facebook"] = GetParam().facebook;
    // The bindings are player data, so the login reply has to be fed before the change of server
    // reads them.
    feedReply(login);
    storePassport("pp-cached");
    // The passport is left empty here, so the pp-cached expected below can only come from the
    // device's store.
    AccountManager::getInstance()->setPassportLoginInfo("old.test", 1, "s1", "");
    scene->changeToServer("new.test", 4400, "s8");
    const LoginInfo& info = AccountManager::getInstance()->getLoginInfo();
    EXPECT_EQ(info.loginType, GetParam().loginType);
    EXPECT_EQ(info.passport, "pp-cached");
    EXPECT_EQ(info.password, "") << "no password is kept or sent again";
    EXPECT_EQ(info.host, "new.test");
    EXPECT_EQ(info.serverId, "s8");
    // The user name has a meaning only for the Facebook login, so the other cases leave it
    // unchecked.
    if (GetParam().loginType == LoginTypeFacebook) {
        EXPECT_EQ(info.facebookUserName, GetParam().facebookUserName);
    }
    EXPECT_EQ(NetSocketManager::getInstance()->getHostname(), "new.test");
    EXPECT_EQ(NetSocketManager::getInstance()->getPort(), 4400);
}

INSTANTIATE_TEST_SUITE_P(Bindings, ChangeServer,
                         ::testing::Values(BindingCase{"ann@example.test", "", LoginTypePassport, ""},
                                           BindingCase{"ann@example.test", "fb-ann", LoginTypePassport, ""},
                                           BindingCase{"", "fb-ann", LoginTypeFacebook, "fb-ann"},
                                           BindingCase{"", "", LoginTypePassport, ""}),
                         CaseNameFrom([](const BindingCase& c) {
                             // Names a case by which bindings are empty: the third one, with no
                             // mail and fb-ann, is built from NoMail and Facebook.
                             return caseName(*c.email ? "Mail" : "NoMail", *c.facebook ? "Facebook" : "NoFacebook");
                         }));

// The same change of server, requested through the start bundle instead of a direct call. It needs
// the flag as well as address, port and server id.
TEST_F(LogonScene, ChangeServerBundleTakesTheNewServer) {
    BundleData bundle;
    bundle.addBool(SceneLogon::kBundleChangeServer, true);
    bundle.addString(SceneLogon::kBundleIp, "moved.test");
    bundle.addInt(SceneLogon::kBundlePort, 4500);
    bundle.addString(SceneLogon::kBundleServerId, "s9");
    ASSERT_NE(startLogon(bundle), nullptr);
    EXPECT_EQ(AccountManager::getInstance()->getLoginInfo().serverId, "s9");
    EXPECT_EQ(NetSocketManager::getInstance()->getPort(), 4500);
}

// The bundle carries no server id, so the dialog takes s7 from the login info that SetUp stored.
// Nothing may be sent to the game server on this road.
TEST_F(LogonScene, MaintenanceBundleShowsTheDialogOfTheCurrentServer) {
    BundleData bundle;
    bundle.addBool(SceneLogon::kBundleMaintenance, true);
    ASSERT_NE(startLogon(bundle), nullptr);
    auto* maintenance = dialog<ServerInMaintenanceDialog>(LoginDialogTypeServerInMaintenance);
    ASSERT_NE(maintenance, nullptr);
    EXPECT_EQ(maintenance->getServerId(), "s7");
    EXPECT_TRUE(sentPairs().empty());
}

// ---- unsafe account-server replies ----

struct UnsafeServerCase {
    const char* action;
    const char* ip;
    int port;
    int dialogType;    // 0: none
    const char* host;  // where the socket points afterwards
};

class UnsafeServerReply : public LogonScene, public ::testing::WithParamInterface<UnsafeServerCase> {};

// A reply with an unusable address counts as a failed query: its server id must not enter the
// login info, its host must not reach the socket, and each question then follows its usual failure
// road.
TEST_P(UnsafeServerReply, TakesTheErrorRoad) {
    const UnsafeServerCase& c = GetParam();
    // This question falls back to the device's last server, so there has to be one to fall back
    // to.
    if (std::string(c.action) == "getServerLastLogin") storeLastServer("old.test", 4300, "s3");
    // A known host set beforehand makes an unwanted change visible: where no fallback exists,
    // before.test must still be there at the end.
    NetSocketManager::getInstance()->setHost("before.test", 1);
    // The scene's listener for the pair.
    if (std::string(c.action) == "getDefaultServer") scene->createNewAccount();
    if (std::string(c.action) == "getServerById") bus()->trigger(NetClosed, {0});
    if (std::string(c.action) == "getServerLastLogin") bus()->trigger(EmailLoginRequested, {"a@b.co", "pw"});
    // The id s9 appears nowhere else in this test, so finding it in the login info would mean that
    // the reply had been taken over.
    serverReply(c.action, c.ip, c.port, "s9");
    EXPECT_NE(AccountManager::getInstance()->getLoginInfo().serverId, "s9");
    EXPECT_EQ(NetSocketManager::getInstance()->getHostname(), c.host);
    if (c.dialogType != 0) {
        EXPECT_EQ(dialogTypes(), (std::vector<int>{c.dialogType}));
    }
}

// The addresses fail for different reasons: port 0, an empty host, and port 70000, which is above
// the highest port number 65535.
INSTANTIATE_TEST_SUITE_P(
    Replies, UnsafeServerReply,
    ::testing::Values(
        UnsafeServerCase{"getDefaultServer", "evil.test", 0, LoginDialogTypeCommonLoginFail, "before.test"},
        UnsafeServerCase{"getDefaultServer", "", 4100, LoginDialogTypeCommonLoginFail, "before.test"},
        UnsafeServerCase{"getDefaultServer", "evil.test", 70000, LoginDialogTypeCommonLoginFail, "before.test"},
        UnsafeServerCase{"getServerById", "evil.test", 0, LoginDialogTypeServerInMaintenance, "before.test"},
        // The last-login question failing leaves the device's own last server.
        UnsafeServerCase{"getServerLastLogin", "", 4100, 0, "old.test"}),
    CaseNameFrom([](const UnsafeServerCase& c) {
        return caseName(c.action, *c.ip ? "Host" : "NoHost", "Port", c.port);
    }));

// Here the body comes from the account server through the HTTP worker, so the refusal of port 0 is
// tested over the whole way and not only for a reply handed to the scene.
TEST_F(LogonScene, AccountServerBodyWithPortZeroNeverReachesTheSocket) {
    answerAccountServer("/server!one.action", R"({"serverId":"s9","ip":"evil.test","port":0,"name":"Nine"})");
    NetSocketManager::getInstance()->setHost("before.test", 1);
    scene->createNewAccount();
    ASSERT_TRUE(settle([&] { return !dialogTypes().empty(); }, 600));
    EXPECT_EQ(dialogTypes(), (std::vector<int>{LoginDialogTypeCommonLoginFail}));
    EXPECT_EQ(NetSocketManager::getInstance()->getHostname(), "before.test");
}

// ---- registration and music ----

TEST_F(LogonScene, RegistersTheThreeSubScenesAndTheLogonSheet) {
    EXPECT_NE(dynamic_cast<SceneLogon*>(BaseSubScene::createSubSceneByType(SubSceneTypeLogon)), nullptr);
    EXPECT_NE(dynamic_cast<SceneLoading*>(BaseSubScene::createSubSceneByType(SubSceneTypeLoading)), nullptr);
    EXPECT_NE(dynamic_cast<SceneCreateRole*>(BaseSubScene::createSubSceneByType(SubSceneTypeCreateRole)), nullptr);
    ResourceSetting setting;
    BaseSubScene::getResourceSettingByType(SubSceneTypeLogon, setting);
    // Fatal, because the next check reads the first resource and needs it to exist.
    ASSERT_EQ(setting.size(), 1u);
    EXPECT_EQ(setting.getResources()[0]->getResIdentifier(), "Images/common_misc.plist");
}

TEST_F(LogonScene, PlaysTheLoadingMusicOnceCreated) {
    // The audio manager has to be ready before the scene starts. The scene made by SetUp came too
    // early for that, so a second one is started below.
    ASSERT_TRUE(AudioManager::getInstance()->init());
    BundleData relogin;
    relogin.addBool(SceneLogon::kBundleRelogin, true);
    ASSERT_NE(startLogon(relogin), nullptr);
    EXPECT_TRUE(AudioManager::getInstance()->isBackgroundMusicPlaying("music/loading_bgm.ogg"));
    // The pointer from SetUp refers to the earlier scene, so the running one is fetched before it
    // is told to stop the music.
    scene = dynamic_cast<SceneLogon*>(subScene());
    scene->stopBgm();
    EXPECT_FALSE(AudioManager::getInstance()->isBackgroundMusicPlaying("music/loading_bgm.ogg"));
}

// ---- leaving ----

TEST_F(LogonScene, LeavingDropsEveryListenerAndSubscription) {
    // The two calls leave one open request each, which accounts for the two listeners asserted
    // below.
    scene->checkVersion();
    scene->createNewAccount();
    const std::vector<LogicTriggerEvent> events = {NetConnecting,       NetConnected,        NetClosed,
                                                   ResponseTimeOut,     LoginRetryRequested, NewAccountRequested,
                                                   EmailLoginRequested, SocialLoginRequested};
    std::vector<std::size_t> before;
    // Others may subscribe to the same events, so the counts are compared with these values and
    // not with zero: each must fall by exactly one, the scene's own.
    for (LogicTriggerEvent event : events) before.push_back(bus()->getDelegateCount(event));
    ASSERT_EQ(controller()->getNetMessageController()->getListenerCount(), 2u);
    view()->getRunningScene()->forceReplaceScene(SubSceneTypeCity);
    for (std::size_t i = 0; i < events.size(); ++i)
        EXPECT_EQ(bus()->getDelegateCount(events[i]), before[i] - 1) << events[i];
    EXPECT_EQ(controller()->getNetMessageController()->getListenerCount(), 0u);
}

} // namespace
} // namespace varnhelm::test
