// Logging out and changing the server end to end: the city's dialogs against the loopback
// account and game servers, back through the logon scene.
#include <gtest/gtest.h>

#include "Base/LocalStoreManager.h"
#include "Login/LoginFixture.h"
#include "Model/DataManager.h"
#include "Model/SocialRecords.h"
#include "Service/AccountManager.h"
#include "Service/ScrollNewsManager.h"
#include "View/Login/LoginDialog.h"
#include "View/Login/LogoutConfirmDialog.h"
#include "View/Login/MainSettingDialog.h"
#include "View/Login/SceneLogon.h"
#include "View/Login/SelectServerDialog.h"
#include "View/Login/ServerSelectItem.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "ui/Button.h"
#include "ui/Layout.h"

namespace varnhelm::test {
namespace {

// Both game peers are loaded from this one script, so the second server answers a login as the
// first does.
const char* const kScript = "account_servers.json";
const char* const kPassport = "11111111-2222-4333-8444-555555555555";

// Runs on LoginFixture with real loopback connections instead of AccountFixture's fake transport,
// and so has its own show() and setBinding().
class AccountRoad : public LoginFixture {
protected:
    // The client side goes down first and the second peer stops after it. Only the server change
    // test makes that peer; elsewhere the pointer is null.
    void TearDown() override {
        LoginFixture::TearDown();
        if (secondPeer) secondPeer->stop();
    }
    // A returning player on server s7 of the game peer, in the city.
    void enterCity() {
        // The peers start first because the stored server needs the port the game peer listens on.
        startPeers(kScript);
        storeLastServer("127.0.0.1", gamePeer->port(), "s7");
        storePassport(kPassport);
        // A failed ASSERT leaves only this method, not the test, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(startLogon(), nullptr);
        ASSERT_TRUE(runUntil([&] { return subSceneType() == SubSceneTypeCity; })) << subSceneType();
    }
    template <class T> T* show() {
        T* dialog = T::create();
        if (!dialog) return nullptr;
        view()->showDialog(dialog);
        step(40);
        return dialog;
    }
    // Replaces whatever binding the login left in the store, so it belongs after enterCity().
    void setBinding(bool mail, bool facebook) {
        MemAccountBinding* binding = DataManager::getInstance()->getAccountBinding();
        binding->emailBound = mail;
        binding->email = mail ? "vera@example.test" : "";
        binding->facebookBound = facebook;
        binding->facebook = facebook ? "fb-vera" : "";
    }
    // News the idle ticker has not shown yet.
    static void queueNews() {
        MemAnnounceContent news;
        news.content = "Your army reached the border";
        news.round = 1;
        // Fills both queues, the player's own and the system one, so that a later zero shows that
        // both were emptied.
        for (int i = 0; i < 3; ++i) ScrollNewsManager::getInstance()->pushMyAnnounce(news);
        ScrollNewsManager::getInstance()->pushSysAnnounce(news);
    }
    static int newsWaiting() {
        return ScrollNewsManager::getInstance()->getMyAnnounceCount() +
               ScrollNewsManager::getInstance()->getSysAnnounceCount();
    }

    std::unique_ptr<peer::GamePeer> secondPeer;
};

TEST_F(AccountRoad, ServerRowTapLogsInToThatServerThroughTheLogonScene) {
    ASSERT_NO_FATAL_FAILURE(enterCity());
    // Server s8 lives on a second game peer.
    secondPeer = std::make_unique<peer::GamePeer>();
    ASSERT_NE(secondPeer->start(), 0);
    peer::PeerScript script;
    ASSERT_TRUE(script.loadFile(std::string(VARNHELM_FIXTURES_DIR) + "/peer/" + kScript));
    // Only the game port is set; the account server remains the one the first peers provide.
    peer::PeerScriptAddress second;
    second.gamePort = secondPeer->port();
    script.applyTo(*secondPeer, second);
    // The scripted list is filled in with the first peers' address, then the s8 entry alone is
    // moved to the second peer's port. That port is what makes the row lead to another server.
    Json::Value list =
        peer::PeerScript::substitute(script.root()["account"][peer::kServerListPath]["body"], peerAddress());
    for (Json::Value& entry : list)
        if (entry["serverId"].asString() == "s8") entry["port"] = secondPeer->port();
    // Must be in place before the dialog opens and asks for the list.
    accountPeer->answerJson(peer::kServerListPath, list);

    auto* dialog = show<SelectServerDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->prepareShow();
    // The list arrives over HTTP, so its rows appear some frames later. Three are expected because
    // the current server, s7, stands in its own panel and not among them.
    ASSERT_TRUE(runUntil([&] { return dialog->getListView()->getCreatedWidgetCount() == 3; }));
    std::vector<std::string> names;
    for (const ServerItem& s : dialog->getListedServers()) names.push_back(s.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Tarnholt 8", "TEST_a", "Tarnholt 9"}));
    ASSERT_EQ(dialog->getCurrentServerPanel()->getChildrenCount(), 1u);
    auto* current = dynamic_cast<ServerSelectItem*>(dialog->getCurrentServerPanel()->getChildren().front());
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->getServerItem().serverId, "s7");
    // The row of the server in use takes no touch, so it cannot start a login to where the player
    // already is.
    EXPECT_FALSE(current->isTouchEnabled());

    auto* row = dynamic_cast<ServerSelectItem*>(dialog->getListView()->getCreatedWidgetAt(0));
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->getServerItem().serverId, "s8");
    // Queued right before the tap, which leaves the ticker little time to show the items itself.
    queueNews();
    tapWidget(row);
    EXPECT_EQ(newsWaiting(), 0) << "news of s7 are not shown on s8";
    EXPECT_TRUE(gamePeer->waitForDisconnect()) << "the game connection is closed first";
    // Which login request is sent depends on the account, so any of the three counts as having
    // reached the second peer.
    ASSERT_TRUE(runUntil([&] {
        return secondPeer->requestsWith("doLogin").size() + secondPeer->requestsWith("loginByEmail").size() +
                   secondPeer->requestsWith("loginByFacebook").size() >= 1;
    }));
    const LoginInfo& info = AccountManager::getInstance()->getLoginInfo();
    EXPECT_EQ(info.host, "127.0.0.1");
    EXPECT_EQ(info.port, secondPeer->port());
    EXPECT_EQ(info.serverId, "s8");
    ASSERT_TRUE(runUntil([&] { return subSceneType() == SubSceneTypeCity; })) << subSceneType();
    // The change is also stored, so the next start would find s8 as the last server.
    EXPECT_EQ(pref(StoreKey::LAST_SERVER_ID), "s8");
}

// With mail and Facebook both bound, logout goes straight through; with mail alone, the warning
// comes first and its own logout button must be tapped.
struct LogoutCase {
    const char* name;
    bool mail, facebook;
    bool warned; // through the logout warning
};

class AccountLogout : public AccountRoad, public ::testing::WithParamInterface<LogoutCase> {};

TEST_P(AccountLogout, ShowsTheLoginDialogWithoutConnecting) {
    const LogoutCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(enterCity());
    setBinding(c.mail, c.facebook);
    auto* hub = show<MainSettingDialog>();
    ASSERT_NE(hub, nullptr);
    hub->prepareShow();
    queueNews();
    tapWidget(hub->getButton("panel_account/btn_logout_mail"));
    if (c.warned) {
        // The warning needs frames to open before its button can be tapped.
        step(40);
        auto* warning = dialog<LogoutConfirmDialog>(-58);
        ASSERT_NE(warning, nullptr);
        tapWidget(warning->getLogoutButton());
    }
    EXPECT_EQ(newsWaiting(), 0) << "the account's news go with it";
    EXPECT_TRUE(gamePeer->waitForDisconnect());
    ASSERT_TRUE(runUntil([&] { return subSceneType() == SubSceneTypeLogon; })) << subSceneType();
    ASSERT_TRUE(runUntil([&] { return dialog<LoginDialog>(-54) != nullptr; }));
    // Extra frames give an automatic reconnect time to show up. The one connection counted is that
    // of enterCity().
    step(60);
    EXPECT_EQ(gamePeer->connectionCount(), 1u) << "nothing connects until the player acts";
}

// The case names become part of the test names, so GoogleTest needs them unique and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(Bindings, AccountLogout,
                         ::testing::Values(LogoutCase{"BothBound", true, true, false},
                                           LogoutCase{"MailOnly", true, false, true}),
                         [](const ::testing::TestParamInfo<LogoutCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace varnhelm::test
