// The logon road end to end: the real scenes against the loopback account and game servers.
#include <gtest/gtest.h>

#include <regex>

#include "Core/GameController.h"
#include "Base/LocalStoreManager.h"
#include "Login/LoginFixture.h"
#include "View/Login/LoginDialog.h"
#include "View/Login/SceneCreateRole.h"
#include "View/Login/SceneLogon.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/TextField.h"

namespace varnhelm::test {
namespace {

// Has the version 4 form that isUuid4 accepts: the third group starts with 4, the fourth with 8.
const char* const kStoredPassport = "11111111-2222-4333-8444-555555555555";

// Accepts lower-case hex only, with 4 opening the third group and 8, 9, a or b the fourth. The
// pattern is static, so it is compiled once.
bool isUuid4(const std::string& text) {
    static const std::regex pattern("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    return std::regex_match(text, pattern);
}

// The two passport cases differ only in the stored server id, s7 or s3; host and port are the same
// loopback peer.
enum class Stored { Nothing, ServerOnly, ServerAndPassport, OtherServerAndPassport };
enum class Start { Launch, FacebookLogin };

// Filled by position in kRoads, so the order of the fields matters.
struct Road {
    const char* name;
    const char* script;
    Stored stored;
    Start start;
    std::vector<std::string> accountPaths; // asked of the account peer, in order
    std::vector<std::string> requests;     // reaching the game peer, in order
    int finalType;
};

class LogonRoad : public LoginFixture, public ::testing::WithParamInterface<Road> {
protected:
    std::vector<std::string> accountPaths() {
        std::vector<std::string> paths;
        // Cuts the query off: "/a?x=1" becomes "/a". Without a question mark find returns npos and
        // the whole target is kept.
        for (const std::string& target : accountPeer->targets()) paths.push_back(target.substr(0, target.find('?')));
        return paths;
    }
    // Frames that are not JSON are skipped. Repeats are kept, so a request sent twice shows up in
    // the comparison.
    std::vector<std::string> gameRequests() {
        std::vector<std::string> pairs;
        for (const peer::ReceivedFrame& frame : gamePeer->received())
            if (frame.isJson) pairs.push_back(frame.type() + "." + frame.action());
        return pairs;
    }
    // The first request with the action; null when none came.
    Json::Value receivedRequest(const std::string& action) {
        // The copy stays valid while the peer goes on receiving. Tests wait for a non-null result
        // before they read fields from it.
        const std::vector<Json::Value> found = gamePeer->requestsWith(action);
        return found.empty() ? Json::Value() : found.front();
    }
    // The create-role scene's form, filled and confirmed by a tap.
    void createRole() {
        // The cast fails unless the create-role scene is already current, so wait for that
        // sub-scene type before calling.
        auto* scene = dynamic_cast<SceneCreateRole*>(subScene());
        ASSERT_NE(scene, nullptr);
        scene->getFlagField()->setText("V");
        scene->getPlayerNameField()->setText("Vera");
        scene->getCityNameField()->setText("Holt");
        tapWidget(scene->getConfirmButton());
    }
};

// Seeds the store, starts the scene, drives the road to its last sub-scene and only then compares
// the traffic. The peers start first because the stored server needs the game peer's port.
TEST_P(LogonRoad, ReachesTheSceneItsRoadLeadsTo) {
    const Road& road = GetParam();
    startPeers(road.script);
    const int port = gamePeer->port();
    if (road.stored != Stored::Nothing) {
        storeLastServer("127.0.0.1", port, road.stored == Stored::OtherServerAndPassport ? "s3" : "s7");
    }
    if (road.stored == Stored::ServerAndPassport || road.stored == Stored::OtherServerAndPassport)
        storePassport(kStoredPassport);

    if (road.start == Start::Launch) {
        ASSERT_NE(startLogon(), nullptr);
    } else {
        BundleData relogin;
        relogin.addBool(SceneLogon::kBundleRelogin, true);
        ASSERT_NE(startLogon(relogin), nullptr);
        // The relogin bundle has to bring up the login dialog before the Facebook event is sent,
        // as a player would connect from there.
        ASSERT_NE(dialog<LoginDialog>(LoginDialogTypeLogin), nullptr);
        // The second and third values come out as username and accessToken in the loginByFacebook
        // request.
        bus()->trigger(SocialConnectSucceeded, {1, "fb-vera", "fb-token"});
    }

    // A road whose last expected request is createRole needs the form filled in on the way.
    // Calling back() requires a non-empty request list, which each row in kRoads has.
    if (road.finalType == SubSceneTypeCity && road.requests.back() == "User.createRole") {
        ASSERT_TRUE(runUntil([&] { return subSceneType() == SubSceneTypeCreateRole; })) << "type " << subSceneType();
        createRole();
    }
    ASSERT_TRUE(runUntil([&] { return subSceneType() == road.finalType; })) << "type " << subSceneType();

    // Whole lists are compared, so a missing, extra or reordered request fails. An empty
    // accountPaths means the road must not ask the account server at all.
    EXPECT_EQ(accountPaths(), road.accountPaths);
    EXPECT_EQ(gameRequests(), road.requests);
    // On the Facebook road this also checks that the login dialog opened earlier has gone.
    EXPECT_TRUE(dialogTypes().empty());
}

// With nothing stored the default server is asked for, and with a stored server a launch asks for
// none. The Facebook road asks for the last-login server even though one is stored.
const Road kRoads[] = {
    {"FirstStart", "first_start.json", Stored::Nothing, Start::Launch, {peer::kDefaultServerPath},
     {"User.getServerVersion", "User.doLogin", "User.createRole"}, SubSceneTypeCity},
    {"ReturningPlayer", "returning_player.json", Stored::ServerAndPassport, Start::Launch, {},
     {"User.getServerVersion", "User.doLogin"}, SubSceneTypeCity},
    {"StoredServerWithoutPassport", "returning_player.json", Stored::ServerOnly, Start::Launch, {},
     {"User.getServerVersion", "User.doLogin"}, SubSceneTypeCity},
    {"FacebookLogin", "returning_player.json", Stored::OtherServerAndPassport, Start::FacebookLogin,
     {peer::kLastLoginPath}, {"User.getServerVersion", "User.loginByFacebook"}, SubSceneTypeCity},
};

// The row name ends the test name, as in Roads/LogonRoad.ReachesTheSceneItsRoadLeadsTo/FirstStart,
// so names must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Roads, LogonRoad, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });

// What each road leaves in the store and sends, beyond the scenes it passes.
class LogonRoadDetails : public LogonRoad {};

// Run with TEST_F, so no Road is set here and GetParam must not be used; the same holds for the
// other detail tests.
TEST_F(LogonRoadDetails, FirstStartLogsInWithANewPassportCachedOnlyAfterTheReply) {
    startPeers("first_start.json");
    ASSERT_NE(startLogon(), nullptr);
    ASSERT_TRUE(runUntil([&] { return !receivedRequest("doLogin").isNull(); }));
    const std::string passport = receivedRequest("doLogin")["passport"].asString();
    EXPECT_TRUE(isUuid4(passport)) << passport;
    EXPECT_EQ(receivedRequest("doLogin")["password"].asString(), "");
    EXPECT_EQ(receivedRequest("doLogin")["version"].asInt(), 1100);
    // The server saved on sending, the passport on the reply.
    EXPECT_EQ(pref(StoreKey::LAST_SERVER_ID), "s7");
    // Nothing was stored beforehand, so this port can only have come through the account peer's
    // answer.
    EXPECT_EQ(pref(StoreKey::LAST_SERVER_PORT), std::to_string(gamePeer->port()));
    // The create-role scene follows the login reply, so the passport is read from the store only
    // once that scene is up.
    ASSERT_TRUE(runUntil([&] { return subSceneType() == SubSceneTypeCreateRole; }));
    EXPECT_EQ(pref(StoreKey::CACHED_PASSPORT), passport);
    createRole();
    ASSERT_TRUE(runUntil([&] { return !receivedRequest("createRole").isNull(); }));
    const Json::Value request = receivedRequest("createRole");
    EXPECT_EQ(request["flagChar"].asString(), "V");
    EXPECT_EQ(request["userName"].asString(), "Vera");
    EXPECT_EQ(request["cityName"].asString(), "Holt");
    // The form helper never sets a province, so 1 is what the scene sends by itself.
    EXPECT_EQ(request["province"].asInt(), 1);
}

// Waits for the city scene, not just the login request, because the resource sync is checked in
// its state after login.
TEST_F(LogonRoadDetails, ReturningPlayerUsesTheCachedPassportAndSwitchesTheSyncOn) {
    startPeers("returning_player.json");
    storeLastServer("127.0.0.1", gamePeer->port(), "s7");
    storePassport(kStoredPassport);
    ASSERT_NE(startLogon(), nullptr);
    ASSERT_TRUE(runUntil([&] { return subSceneType() == SubSceneTypeCity; }));
    EXPECT_EQ(receivedRequest("doLogin")["passport"].asString(), kStoredPassport);
    EXPECT_TRUE(controller()->getResourceIncreaseController()->isNetSyncEnabled());
}

TEST_F(LogonRoadDetails, StoredServerWithoutPassportMakesANewOneOnThatServer) {
    startPeers("returning_player.json");
    storeLastServer("127.0.0.1", gamePeer->port(), "s7");
    ASSERT_NE(startLogon(), nullptr);
    ASSERT_TRUE(runUntil([&] { return !receivedRequest("doLogin").isNull(); }));
    const std::string passport = receivedRequest("doLogin")["passport"].asString();
    EXPECT_TRUE(isUuid4(passport)) << passport;
    // No account request was made, so the server came from the store and only the passport is new.
    EXPECT_TRUE(accountPeer->targets().empty());
}

TEST_F(LogonRoadDetails, FacebookLoginSendsTheTokenAndLeavesTheLastServerAlone) {
    startPeers("returning_player.json");
    // Stored under s3 but at the game peer's own port, so the port would match even if the entry
    // were rewritten for that peer. The id check at the end is the telling one.
    storeLastServer("127.0.0.1", gamePeer->port(), "s3");
    BundleData relogin;
    relogin.addBool(SceneLogon::kBundleRelogin, true);
    ASSERT_NE(startLogon(relogin), nullptr);
    bus()->trigger(SocialConnectSucceeded, {1, "fb-vera", "fb-token"});
    ASSERT_TRUE(runUntil([&] { return subSceneType() == SubSceneTypeCity; }));
    const Json::Value request = receivedRequest("loginByFacebook");
    EXPECT_EQ(request["username"].asString(), "fb-vera");
    EXPECT_EQ(request["accessToken"].asString(), "fb-token");
    EXPECT_EQ(pref(StoreKey::LAST_SERVER_IP), "127.0.0.1");
    EXPECT_EQ(pref(StoreKey::LAST_SERVER_PORT), std::to_string(gamePeer->port()));
    EXPECT_EQ(pref(StoreKey::LAST_SERVER_ID), "s3");
}

} // namespace
} // namespace varnhelm::test
