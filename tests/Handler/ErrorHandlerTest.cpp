/*
 * Feeds refused replies through the controller and checks whether each one ends as a toast, as the
 * gold dialog or in silence. The table crosses reply types with return codes, because the type can
 * override what a code would otherwise do. A separate test checks that a refused login leaves the
 * session, the user and the clock untouched.
 */
#include "Handler/ErrorHandler.h"

#include <gtest/gtest.h>

#include "Handler/HandlerFixture.h"

namespace varnhelm::test {
namespace {

struct ErrorCase {
    const char* name;
    const char* type;
    const char* action;
    int ret;
    const char* msg; // null: the reply has no "msg"
    const char* toast; // null: no toast
    int goldDialogs;
};

class ErrorHandlerTest : public HandlerFixture, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ErrorHandlerTest, RefusalShowsWhatItsKindCallsFor) {
    const ErrorCase& c = GetParam();
    Json::Value reply;
    reply["type"] = c.type;
    reply["action"] = c.action;
    reply["ret"] = c.ret;
    // The key is left out instead of being set to null, so the handler meets a reply that has no
    // text at all.
    if (c.msg) reply["msg"] = c.msg;
    // This starts as false, so the final check passes only if the listener ran and was told of an
    // error.
    bool heardError = false;
    controller()->getNetMessageController()->addListener(
        c.type, c.action, this, [&heardError](bool isError, std::shared_ptr<AppMessage>) { heardError = isError; },
        false, 0);

    feedReply(reply);

    EXPECT_EQ(toasts, c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
    EXPECT_EQ(goldDialogs, c.goldDialogs);
    EXPECT_TRUE(heardError) << "the listener hears the refusal after the error handler";
}

// Code 900001 shows the order of the rules: a login still gets its toast, Http stays silent, and
// Shop opens the dialog. Login by name or email puts the code before the text, as in
// 2:1003,banned, while the social login shows the text alone. A missing text counts as empty,
// which leaves 2:8, for a login.
INSTANTIATE_TEST_SUITE_P(
    Cases, ErrorHandlerTest,
    ::testing::Values(ErrorCase{"DoLoginShowsCodeAndText", "User", "doLogin", 1003, "banned", "2:1003,banned", 0},
                      ErrorCase{"EmailLoginShowsCodeAndText", "User", "loginByEmail", 17, "wrong", "2:17,wrong", 0},
                      ErrorCase{"SocialLoginShowsTextOnly", "User", "loginByFacebook", 17, "wrong", "2:wrong", 0},
                      ErrorCase{"LoginGoldCodeIsStillALoginToast", "User", "doLogin", 900001, "gold", "2:900001,gold", 0},
                      ErrorCase{"HttpShowsNothing", "Http", "getServerList", 900001, "down", nullptr, 0},
                      ErrorCase{"NotEnoughGoldOpensTheDialog", "Shop", "buyGoods", 900001, "gold", nullptr, 1},
                      ErrorCase{"OrdinaryRefusalShowsText", "Building", "upgrade", 5, "busy", "2:busy", 0},
                      ErrorCase{"MissingMsgShowsEmptyText", "Building", "upgrade", 5, nullptr, "2:", 0},
                      ErrorCase{"MissingMsgOnLoginShowsCodeAndComma", "User", "doLogin", 8, nullptr, "2:8,", 0}),
    [](const auto& info) { return std::string(info.param.name); });

using LoginRefusalTest = HandlerFixture;

TEST_F(LoginRefusalTest, RefusedLoginRunsNoneOfTheLoginSteps) {
    // The refused reply still carries a user and a server time, so a handler that skipped the
    // check of ret would fill in the name and shift the clock.
    feed("User", "doLogin", R"({"ret": 3, "msg": "no", "user": {"name": "X", "passport": "p"}, "serverTime": 5})");
    EXPECT_EQ(controller()->getLoginState(), LoginStateNotLoggedIn);
    EXPECT_EQ(store()->getUser()->name, "");
    EXPECT_EQ(controller()->getTimeOffset(), 0);
}

} // namespace
} // namespace varnhelm::test
