// The peers' JSON scripts: their shape checks, placeholders and answer sequences.
#include <gtest/gtest.h>

#include "Login/LoginFixture.h"
#include "View/Login/LoginDialogTypes.h"
#include "View/Login/RequireUpgradeDialog.h"
#include "common/ReplyFeeder.h"
#include "peer/PeerScript.h"

namespace varnhelm::test {
namespace {

using peer::PeerScript;
using peer::PeerScriptAddress;

// The texts go from outside to inside: no JSON, a wrong top level, wrong sections, then an entry
// without action or with malformed replies. Each must be refused with an error text.
TEST(PeerScriptShape, RejectsWhatIsNotAScript) {
    const char* const bad[] = {
        "not json",
        "[]",
        R"({"account": []})",
        R"({"account": {"/server!one.action": 5}})",
        R"({"game": {}})",
        R"({"game": [{"type": "User"}]})",
        R"({"game": [{"type": "User", "action": "doLogin", "replies": {}}]})",
        R"({"game": [{"type": "User", "action": "doLogin", "replies": [3]}]})",
    };
    for (const char* text : bad) {
        PeerScript script;
        std::string error;
        EXPECT_FALSE(script.parse(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    PeerScript script;
    // An empty object is a valid script, so both the account and the game section may be left out.
    // A file that cannot be opened is a failure, not an empty script.
    EXPECT_TRUE(script.parse("{}"));
    EXPECT_FALSE(script.loadFile("/nonexistent/script.json"));
}

// Catches a slip in the fixture files here, where the message names the file, instead of in a
// logon test that merely gets no answer.
TEST(PeerScriptShape, TheShippedScriptsLoad) {
    for (const char* name : {"first_start.json", "returning_player.json"}) {
        PeerScript script;
        std::string error;
        EXPECT_TRUE(script.loadFile(std::string(VARNHELM_FIXTURES_DIR) + "/peer/" + name, &error)) << name << error;
    }
}

// Placeholders are replaced at any depth, in objects and in lists. A port placeholder that fills
// the whole string becomes the number 4100, a host inside a longer text is replaced in place, and
// a request field that is absent, like name, gives null.
TEST(PeerScriptShape, ReplacesThePlaceholders) {
    PeerScriptAddress address;
    address.gameHost = "10.0.0.5";
    address.gamePort = 4100;
    const Json::Value request = parseJson(R"({"passport": "pp-1"})");
    const Json::Value out = PeerScript::substitute(
        parseJson(R"({"ip": "${GAME_HOST}", "port": "${GAME_PORT}", "url": "http://${GAME_HOST}/x",
                      "list": ["${GAME_PORT}"], "user": {"passport": "${REQUEST.passport}",
                      "name": "${REQUEST.name}"}, "keep": 7})"),
        address, &request);
    EXPECT_EQ(out["ip"].asString(), "10.0.0.5");
    EXPECT_EQ(out["port"].asInt(), 4100);
    EXPECT_EQ(out["url"].asString(), "http://10.0.0.5/x");
    EXPECT_EQ(out["list"][0].asInt(), 4100);
    EXPECT_EQ(out["user"]["passport"].asString(), "pp-1");
    EXPECT_TRUE(out["user"]["name"].isNull());
    EXPECT_EQ(out["keep"].asInt(), 7);
    // Without a request the request placeholders stay as they are.
    EXPECT_EQ(PeerScript::substitute(Json::Value("${REQUEST.passport}"), address).asString(), "${REQUEST.passport}");
}

class PeerScriptRoad : public LoginFixture {};

// Two answers are queued for one action. 1150 is newer than the client's 1100, so the first opens
// the upgrade dialog; the retry gets 1100 and the logon runs through to the city.
TEST_F(PeerScriptRoad, LaterRequestsGetTheLaterAnswersAndTheLastRepeats) {
    startPeers("returning_player.json");
    // A newer server first; after the player's retry the server matches the client.
    PeerScript script;
    ASSERT_TRUE(script.parse(R"({"game": [{"type": "User", "action": "getServerVersion",
        "replies": [{"version": 1150, "marketApkUrl": ""}, {"version": 1100}]}]})"));
    // Applied after startPeers, so that it changes only the version answers and leaves the
    // remaining script to serve the login.
    script.applyTo(*gamePeer, peerAddress());
    storeLastServer("127.0.0.1", gamePeer->port(), "s7");
    storePassport("11111111-2222-4333-8444-555555555555");
    ASSERT_NE(startLogon(), nullptr);
    ASSERT_TRUE(runUntil([&] { return dialog<RequireUpgradeDialog>(LoginDialogTypeRequireUpgrade) != nullptr; }));
    bus()->trigger(LoginRetryRequested);
    ASSERT_TRUE(runUntil([&] { return subSceneType() == SubSceneTypeCity; }));
    size_t versionChecks = 0;
    for (const peer::ReceivedFrame& frame : gamePeer->received())
        if (frame.isJson && frame.action() == "getServerVersion") ++versionChecks;
    // Exactly two checks: one that led to the dialog and one from the retry.
    EXPECT_EQ(versionChecks, 2u);
}

} // namespace
} // namespace varnhelm::test
