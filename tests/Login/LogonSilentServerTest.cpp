// The logon against a game server that takes the connection and then says nothing: the version
// check and each kind of login give up after their time on the monotonic clock and show the
// connect failure, whose retry reconnects.
#include <gtest/gtest.h>

#include "Core/GameController.h"
#include "Login/LoginFixture.h"
#include "View/Login/LoginDialog.h"
#include "View/Login/LoginDialogTypes.h"
#include "View/Login/LoginFailDialogs.h"
#include "View/Login/SceneLogon.h"
#include "base/Clock.h"
#include "peer/PeerScript.h"

namespace varnhelm::test {
namespace {

enum class Kind { Passport, Email, Facebook };

// One wait of the logon: the login type that leads to it, the request that stays unanswered, and
// the time until the scene must give up.
struct SilentCase {
    const char* name;
    Kind kind;
    const char* silentAction; // the request the peer never answers
    int64_t waitMillis;
};

// Uses a scripted game peer over a real connection, so a request counts as sent only once the peer
// has received it.
class LogonSilentServer : public LoginFixture, public ::testing::WithParamInterface<SilentCase> {
protected:
    bool received(const std::string& action) { return !gamePeer->requestsWith(action).empty(); }
    bool failureShown() { return dialog<LoginConnectFailDialog>(LoginDialogTypeConnectFail) != nullptr; }
};

// The clock is moved by hand to one millisecond before the limit and then onto it, which pins the
// timeout exactly without waiting for it in real time.
TEST_P(LogonSilentServer, ShowsTheConnectFailureWhenTheReplyTakesTooLong) {
    const SilentCase& c = GetParam();
    startPeers("returning_player.json");
    peer::PeerScript silence;
    // An empty replies list makes the peer accept the action and stay silent. The rest of the
    // returning player's script still answers, so the logon gets as far as the request under test.
    ASSERT_TRUE(silence.parse(std::string(R"({"game":[{"type":"User","action":")") + c.silentAction +
                              R"(","replies":[]}]})"));
    silence.applyTo(*gamePeer, peerAddress());
    storeLastServer("127.0.0.1", gamePeer->port(), "s7");
    storePassport("11111111-2222-4333-8444-555555555555");
    // The passport login starts by itself from the stored server and passport. The other two need
    // the relogin road, where the login waits for an event from a dialog.
    if (c.kind == Kind::Passport) {
        ASSERT_NE(startLogon(), nullptr);
    } else {
        BundleData relogin;
        relogin.addBool(SceneLogon::kBundleRelogin, true);
        ASSERT_NE(startLogon(relogin), nullptr);
        if (c.kind == Kind::Email)
            bus()->trigger(EmailLoginRequested, {"vera@mail.test", "secret"});
        else
            bus()->trigger(SocialConnectSucceeded, {1, "fb-vera", "fb-token"});
    }
    // Frames move no time from here: only the clock advanced below counts.
    engine::ManualClock::setAdvanceWithFrames(false);
    // The clock may move only after the request has arrived; moved earlier, it could run out for a
    // different wait.
    ASSERT_TRUE(runUntil([&] { return received(c.silentAction); }));
    // The predicate never holds, so this simply lets frames pass. They must not bring the failure
    // nearer, as the clock stands still.
    runUntil([] { return false; }, 30);
    ASSERT_NE(dynamic_cast<SceneLogon*>(subScene())->getConnectingPanel(), nullptr);
    EXPECT_FALSE(failureShown());

    engine::ManualClock::advance(c.waitMillis - 1);
    step(3);
    EXPECT_FALSE(failureShown()) << "not before its time";
    engine::ManualClock::advance(1);
    step();
    ASSERT_TRUE(failureShown());
    EXPECT_EQ(dialogTypes(), (std::vector<int>{LoginDialogTypeConnectFail}));
    EXPECT_EQ(dynamic_cast<SceneLogon*>(subScene())->getConnectingPanel(), nullptr);
    // The timed-out request must also give up its listener, or a late reply would still be
    // handled.
    EXPECT_EQ(controller()->getNetMessageController()->getListenerCount(), 0u);
    // A further minute shows that the timeout does not fire a second time.
    engine::ManualClock::advance(60000);
    step(2);
    EXPECT_EQ(dialogTypes(), (std::vector<int>{LoginDialogTypeConnectFail})) << "one failure, shown once";

    // The retry connects again and asks anew.
    const size_t before = gamePeer->received().size();
    // Any new frame at the peer proves the retry, whichever request it carries.
    bus()->trigger(LoginRetryRequested, {});
    EXPECT_TRUE(runUntil([&] { return gamePeer->received().size() > before; }));
}

// The version check has its own limit, while the three logins share one. The values come from the
// scene's constants, so a changed timeout needs no change here.
const SilentCase kSilentCases[] = {
    {"VersionCheck", Kind::Passport, "getServerVersion", SceneLogon::kServerListenerTimeout},
    {"PassportLogin", Kind::Passport, "doLogin", SceneLogon::kLoginListenerTimeout},
    {"EmailLogin", Kind::Email, "loginByEmail", SceneLogon::kLoginListenerTimeout},
    {"FacebookLogin", Kind::Facebook, "loginByFacebook", SceneLogon::kLoginListenerTimeout},
};

INSTANTIATE_TEST_SUITE_P(Waits, LogonSilentServer, ::testing::ValuesIn(kSilentCases),
                         [](const ::testing::TestParamInfo<SilentCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace varnhelm::test
