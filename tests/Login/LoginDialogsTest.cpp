// The dialogs of the logon road: what their buttons raise or reconnect, and their safe forms.
#include <gtest/gtest.h>

#include "Core/GameController.h"
#include "Base/WebView.h"
#include "Java/JavaCallHelper.h"
#include "Java/JavaClasses.h"
#include "Login/LoginFixture.h"
#include "Net/NetSocketManager.h"
#include "Service/AccountManager.h"
#include "View/Login/ContactUsPanel.h"
#include "View/Login/LoginDialog.h"
#include "View/Login/LoginFailDialogs.h"
#include "View/Login/LoginSettings.h"
#include "View/Login/RequireUpgradeDialog.h"
#include "View/Login/SceneLogon.h"
#include "View/Login/ServerInMaintenanceDialog.h"
#include "Core/Overlay/EditText.h"
#include "Core/Overlay/ToastManager.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"
#include "support/CaseName.h"

namespace varnhelm::test {
namespace {

// Shared by all the dialog tests. It watches both ways out of a dialog: the events raised on the
// bus, kept by the recorder, and the calls to the Java side, kept in the call log.
class LoginDialogs : public LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        // The recorder needs the bus, so it comes after the base set-up, and it listens before any
        // dialog exists so that no event is missed.
        recorder = std::make_unique<EventRecorder>(bus());
        recorder->listen({LoginRetryRequested, NewAccountRequested, EmailLoginRequested, SocialLoginRequested});
        // The Java side of the calls these dialogs make, each doing nothing.
        const JavaHandler nothing = [](const JavaCall&) { return JavaValue(); };
        // Name and signature together identify a Java method, so both have to match what the
        // dialogs call.
        JavaCallHelper::registerStatic(java::kSupportUtilClass, "sendEmail",
                                       "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                                       "Ljava/lang/String;I)V",
                                       nothing);
        JavaCallHelper::registerStatic(java::kSupportUtilClass, "openLinkInBrowser", "(Ljava/lang/String;)V", nothing);
        JavaCallHelper::registerStatic(java::kSupportUtilClass, "openMarketLink", "()V", nothing);
        JavaCallHelper::registerSingleton(java::kFacebookManagerClass);
        JavaCallHelper::registerInstance(java::kFacebookManagerClass, "connectFacebook", "(I)V", nothing);
        JavaCallHelper::registerSingleton(java::kActivityClass, "getJavaActivity", "()Ljava/lang/Object;");
        JavaCallHelper::registerInstance(java::kActivityClass, "displayWebView", "(IIIIZ)V", nothing);
        JavaCallHelper::registerInstance(java::kActivityClass, "updateURL", "(Ljava/lang/String;)V", nothing);
        // The log starts empty after the registrations, so the counts in the tests hold only what
        // the test itself caused.
        JavaCallHelper::clearCallLog();
    }
    void TearDown() override {
        // The recorder listens on the bus, so it goes before the base fixture takes its world
        // down.
        recorder.reset();
        LoginFixture::TearDown();
    }

    // Creates a dialog, shows it and waits until it can be tapped. The result is null when the
    // creation failed, and it is up to the test to check that.
    template <class T> T* show() {
        T* dialog = T::create();
        if (dialog) view()->showDialog(dialog);
        stepFor(0.6); // past the opening animation
        return dialog;
    }

    // Returns the texts in the manager's order; a toast without a label still takes its place, as
    // an empty string, so the number of toasts stays right.
    std::vector<std::string> toasts() {
        std::vector<std::string> texts;
        for (Toast* toast : ToastManager::getInstance()->getToasts())
            texts.push_back(toast->getTextLabel() ? toast->getTextLabel()->getStringValue() : "");
        return texts;
    }

    size_t javaCalls(const std::string& method) { return JavaCallHelper::callsTo(method).size(); }

    std::unique_ptr<EventRecorder> recorder;
};

// ---- the login dialog ----

TEST_F(LoginDialogs, LoginDialogSetsUpBothInputs) {
    auto* dialog = show<LoginDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isBackable());
    EXPECT_FALSE(dialog->isNeedMask());
    EXPECT_EQ(dialog->getSlideDirection(), SlideFromBottom);
    EXPECT_EQ(dialog->getEmailInput()->getMaxLength(), 50);
    EXPECT_EQ(dialog->getEmailInput()->getFilter(), 0);
    EXPECT_EQ(dialog->getPasswordInput()->getFilter(), 4);
    EXPECT_EQ(dialog->getEmailInput()->getOption(), 1);
    EXPECT_EQ(dialog->getEmailInput()->getPlaceholder(), "E-mail");
    EXPECT_EQ(dialog->getPasswordInput()->getPlaceholder(), "Password");
}

TEST_F(LoginDialogs, InvalidEmailToastsAndRaisesNothing) {
    auto* dialog = show<LoginDialog>();
    dialog->getEmailInput()->setText("not-an-address");
    tapWidget(dialog->getLoginButton());
    EXPECT_TRUE(recorder->events().empty());
    EXPECT_EQ(toasts(), (std::vector<std::string>{"Bad e-mail"}));
    // Nothing was sent, so no answer will come to free the button; it has to stay usable for the
    // next try.
    EXPECT_TRUE(dialog->getLoginButton()->isTouchEnabled());
}

TEST_F(LoginDialogs, ValidEmailWithEmptyPasswordIsSentOn) {
    auto* dialog = show<LoginDialog>();
    dialog->getEmailInput()->setText("vera@holt.test");
    tapWidget(dialog->getLoginButton());
    // Only the form of the address is checked before the event is raised. Nothing follows the
    // comma because the password was left empty.
    EXPECT_EQ(recorder->take(), (std::vector<std::string>{"EmailLoginRequested(vera@holt.test, )"}));
    // All three ways to sign in are locked together, so that a second one cannot start while the
    // first is waiting.
    for (engine::ui::Button* button :
         {dialog->getLoginButton(), dialog->getFacebookButton(), dialog->getNewGameButton()}) {
        EXPECT_FALSE(button->isTouchEnabled());
        EXPECT_FALSE(button->isBright());
    }
}

TEST_F(LoginDialogs, NewGameRaisesItsEventAndFacebookAsksTheSocialSignIn) {
    auto* dialog = show<LoginDialog>();
    tapWidget(dialog->getNewGameButton());
    EXPECT_EQ(recorder->take(), (std::vector<std::string>{"NewAccountRequested()"}));
    // The tap above locked every button and nothing in the test answers the event, so they are
    // freed by hand before the next tap.
    dialog->enableButtons();
    tapWidget(dialog->getFacebookButton());
    // The registered handler does nothing, so the sign-in has no outcome here and the buttons stay
    // locked.
    EXPECT_EQ(javaCalls("connectFacebook"), 1u);
    EXPECT_FALSE(dialog->getNewGameButton()->isTouchEnabled());
}

TEST_F(LoginDialogs, SocialConnectOutcomesReachTheDialog) {
    auto* dialog = show<LoginDialog>();
    // Puts the dialog in the state it has after a tap, so that the check below shows the outcome
    // itself freeing the buttons.
    dialog->disableButtons();
    bus()->trigger(SocialConnectSucceeded, {0, "fb-vera", "fb-token"}); // even when started for binding
    // Take also empties the recorder, which lets the end of the test show that the failure raised
    // no event of its own.
    EXPECT_EQ(recorder->take(), (std::vector<std::string>{"SocialLoginRequested(fb-vera, fb-token)"}));
    EXPECT_TRUE(dialog->getLoginButton()->isTouchEnabled());
    dialog->disableButtons();
    bus()->trigger(SocialConnectFailed, {1});
    EXPECT_EQ(toasts(), (std::vector<std::string>{"Facebook failed"}));
    EXPECT_TRUE(dialog->getLoginButton()->isTouchEnabled());
    EXPECT_TRUE(recorder->events().empty());
}

TEST_F(LoginDialogs, ConnectionEventsGiveTheButtonsBack) {
    auto* dialog = show<LoginDialog>();
    for (LogicTriggerEvent event : {NetConnected, NetClosed, ResponseTimeOut}) {
        // Locked again in every round, so each of the three events has to free the buttons by
        // itself.
        dialog->disableButtons();
        bus()->trigger(event, {0});
        EXPECT_TRUE(dialog->getFacebookButton()->isTouchEnabled()) << event;
    }
}

TEST_F(LoginDialogs, LeavingLoginDialogUnsubscribes) {
    // Others may be listening to this event as well, so the test compares with the count before
    // the dialog instead of with fixed numbers.
    const std::size_t before = bus()->getDelegateCount(SocialConnectSucceeded);
    auto* dialog = show<LoginDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(bus()->getDelegateCount(SocialConnectSucceeded), before + 1);
    // A delegate left behind would let the bus call into a dialog that is gone.
    view()->removeAllDialogs();
    EXPECT_EQ(bus()->getDelegateCount(SocialConnectSucceeded), before);
}

// ---- the failure dialogs ----

TEST_F(LoginDialogs, CommonFailureRetryReconnectsWithTheCurrentLogin) {
    // With a stored login the retry connects straight to its host and port, and no event is
    // raised.
    AccountManager::getInstance()->setPassportLoginInfo("game.test", 4100, "s7", "pp-1");
    auto* dialog = show<CommonLoginFailDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isBackable());
    // This dialog tries to reconnect even when offline, unlike the connect-failure dialog, which
    // asks for the network first.
    network = false; // not looked at here
    tapWidget(dialog->getRetryButton());
    EXPECT_EQ(NetSocketManager::getInstance()->getHostname(), "game.test");
    EXPECT_EQ(NetSocketManager::getInstance()->getPort(), 4100);
    EXPECT_TRUE(recorder->events().empty());
    stepFor(0.5);
    EXPECT_TRUE(dialogTypes().empty());
}

TEST_F(LoginDialogs, CommonFailureRetryWithoutLoginAsksForTheOldAccount) {
    // No login was stored in this test, so there is no address to connect to and the retry passes
    // the decision on as an event.
    auto* dialog = show<CommonLoginFailDialog>();
    tapWidget(dialog->getRetryButton());
    EXPECT_EQ(recorder->take(), (std::vector<std::string>{"LoginRetryRequested()"}));
}

TEST_F(LoginDialogs, ConnectFailureRetryOfflineToastsAndStays) {
    AccountManager::getInstance()->setPassportLoginInfo("game.test", 4100, "s7", "pp-1");
    auto* dialog = show<LoginConnectFailDialog>();
    network = false;
    tapWidget(dialog->getRetryButton());
    EXPECT_EQ(toasts(), (std::vector<std::string>{"No network"}));
    // Long enough for a closing dialog to be gone, so finding it still in the list means that it
    // never began to close.
    stepFor(0.5);
    EXPECT_EQ(dialogTypes(), (std::vector<int>{LoginDialogTypeConnectFail}));
    EXPECT_NE(NetSocketManager::getInstance()->getHostname(), "game.test");

    // The same dialog is used again: a retry without a network must leave its button working for a
    // later one.
    network = true;
    tapWidget(dialog->getRetryButton());
    EXPECT_EQ(NetSocketManager::getInstance()->getHostname(), "game.test");
    stepFor(0.5);
    EXPECT_TRUE(dialogTypes().empty());
}

TEST_F(LoginDialogs, WrongPasswordRetryOpensAFreshLoginDialog) {
    // Another failure dialog lies underneath, to show that the retry clears that one too. Only the
    // new login dialog is left, without waiting for any closing animation.
    view()->showDialog(CommonLoginFailDialog::create());
    auto* dialog = show<LoginPasswordInvalidDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isBackable());
    tapWidget(dialog->getRetryButton());
    EXPECT_EQ(dialogTypes(), (std::vector<int>{LoginDialogTypeLogin}));
}

TEST_F(LoginDialogs, ForgottenPasswordWritesToSupport) {
    auto* dialog = show<LoginPasswordInvalidDialog>();
    tapWidget(dialog->getForgetPasswordButton());
    const std::vector<JavaCallRecord> mails = JavaCallHelper::callsTo("sendEmail");
    ASSERT_EQ(mails.size(), 1u);
    // The texts of the mail are passed by position; index 4 is the last of the five strings, ahead
    // of the number.
    EXPECT_EQ(mails[0].args.at(4).asString(), "Forgot my password");
}

// ---- the upgrade dialog ----

struct UpgradeCase {
    // Whether the player may put the upgrade off; this decides where the buttons stand and whether
    // the second one can be used.
    AppUpgradeRequire kind;
    const char* url;
    const char* opens; // the Java call the upgrade button makes
};

class UpgradeDialog : public LoginDialogs, public ::testing::WithParamInterface<UpgradeCase> {};

// Runs through both kinds of upgrade and several addresses, and checks first the layout of the
// buttons and then where the upgrade button leads.
TEST_P(UpgradeDialog, OpensOnlyHttpsAddressesElseTheStorePage) {
    auto* dialog = show<RequireUpgradeDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->prepareShow(GetParam().kind, GetParam().url);
    const float width = dialog->getSize().width;
    if (GetParam().kind == AppUpgradeRequireForced) {
        EXPECT_FALSE(dialog->getUpgradeLaterButton()->isTouchEnabled());
        // A forced upgrade leaves one usable button, which stands in the middle. With two they
        // stand at a quarter and three quarters, so on a width of 400 at 100 and 300.
        EXPECT_FLOAT_EQ(dialog->getUpgradeButton()->getPositionX(), width / 2);
    } else {
        EXPECT_TRUE(dialog->getUpgradeLaterButton()->isTouchEnabled());
        EXPECT_FLOAT_EQ(dialog->getUpgradeButton()->getPositionX(), width / 4);
        EXPECT_FLOAT_EQ(dialog->getUpgradeLaterButton()->getPositionX(), width * 3 / 4);
    }
    ASSERT_TRUE(dialog->getUpgradeButton()->isTouchEnabled());
    tapWidget(dialog->getUpgradeButton());
    const bool browser = std::string(GetParam().opens) == "openLinkInBrowser";
    // Both calls are counted, since exactly one may be made: an https address goes to the browser,
    // while plain http, another scheme or no address at all opens the store page.
    EXPECT_EQ(javaCalls("openLinkInBrowser"), browser ? 1u : 0u);
    EXPECT_EQ(javaCalls("openMarketLink"), browser ? 0u : 1u);
    if (browser) {
        EXPECT_EQ(JavaCallHelper::callsTo("openLinkInBrowser")[0].args.at(0).asString(), GetParam().url);
    }
    stepFor(0.5);
    // Opening the browser or the store does not upgrade anything yet, so the dialog is still there
    // when the player comes back.
    EXPECT_EQ(dialogTypes(), (std::vector<int>{LoginDialogTypeRequireUpgrade})) << "the dialog stays";
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, UpgradeDialog,
    ::testing::Values(UpgradeCase{AppUpgradeRequireForced, "https://store.test/app", "openLinkInBrowser"},
                      UpgradeCase{AppUpgradeRequireForced, "http://store.test/app", "openMarketLink"},
                      UpgradeCase{AppUpgradeRequireOptional, "", "openMarketLink"},
                      UpgradeCase{AppUpgradeRequireOptional, "javascript:alert(1)", "openMarketLink"}),
    CaseNameFrom([](const UpgradeCase& c) {
        // A missing address gets a word of its own in the test name, as there is no text to build
        // the name from.
        return caseName(c.kind == AppUpgradeRequireForced ? "Forced" : "Optional", *c.url ? c.url : "NoAddress");
    }));

TEST_F(LoginDialogs, UpgradeLaterSkipsTheVersionCheckAndReconnects) {
    AccountManager::getInstance()->setPassportLoginInfo("game.test", 4100, "s7", "pp-1");
    auto* dialog = show<RequireUpgradeDialog>();
    dialog->prepareShow(AppUpgradeRequireOptional, "");
    tapWidget(dialog->getUpgradeLaterButton());
    // Putting the upgrade off switches the version check off and then uses the stored login to
    // connect, as the retry of a failed login does.
    EXPECT_FALSE(AccountManager::getInstance()->isCheckVersion());
    EXPECT_EQ(NetSocketManager::getInstance()->getHostname(), "game.test");
}

// ---- the maintenance dialog ----

struct MaintenanceCase {
    // The id becomes part of the address of the maintenance page, so its characters decide whether
    // a page is shown.
    const char* serverId;
    bool page;
};

class MaintenanceDialog : public LoginDialogs, public ::testing::WithParamInterface<MaintenanceCase> {};

// Ids of letters, digits, underscores and hyphens lead to the page. An empty id, or one with a
// dot, slash or question mark, which could change the path or add a query, leads to the plain text
// instead.
TEST_P(MaintenanceDialog, ShowsThePageOnlyForASafeServerId) {
    auto* dialog = ServerInMaintenanceDialog::create();
    ASSERT_NE(dialog, nullptr);
    // The id is given before the dialog is shown, which is why this test does not use the show
    // helper: that one shows the dialog first.
    dialog->prepareShow(GetParam().serverId);
    view()->showDialog(dialog);
    stepFor(0.6);
    // The page and the text with its icon exclude each other, so one flag settles all three and
    // also the number of calls to display the page.
    EXPECT_EQ(dialog->isWebViewShown(), GetParam().page);
    EXPECT_EQ(dialog->getContentText()->isVisible(), !GetParam().page);
    EXPECT_EQ(dialog->getIcon()->isVisible(), !GetParam().page);
    EXPECT_EQ(javaCalls("displayWebView"), GetParam().page ? 1u : 0u);
    if (GetParam().page) {
        const engine::Rect rect = WebView::getShowRect();
        // The page is drawn over the place of the hidden text and so has the same size.
        EXPECT_FLOAT_EQ(rect.size.width, dialog->getContentText()->getSize().width);
        EXPECT_FLOAT_EQ(rect.size.height, dialog->getContentText()->getSize().height);
        const std::vector<JavaCallRecord> pages = JavaCallHelper::callsTo("updateURL");
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(pages[0].args.at(0).asString(),
                  ServerInMaintenanceDialog::maintenancePageUrl(GetParam().serverId));
    }
}

INSTANTIATE_TEST_SUITE_P(ServerIds, MaintenanceDialog,
                         ::testing::Values(MaintenanceCase{"s7", true}, MaintenanceCase{"east_2-b", true},
                                           MaintenanceCase{"", false}, MaintenanceCase{"../x", false},
                                           MaintenanceCase{"s7/../../admin", false},
                                           MaintenanceCase{"s7?q=1", false}),
                         CaseNameFrom([](const MaintenanceCase& c) {
                             // The empty id is called "None", and the expected view is added, so
                             // the name alone tells what went wrong.
                             return caseName("Server", *c.serverId ? c.serverId : "None",
                                             c.page ? "ShowsPage" : "ShowsText");
                         }));

TEST_F(LoginDialogs, MaintenancePageLiesOnTheMaintenanceServer) {
    LoginSettings::setMaintenanceWebServer("https://status.test");
    // The id stands between "/maintain/s_" and ".html", which turns "s7" into "s_s7.html".
    EXPECT_EQ(ServerInMaintenanceDialog::maintenancePageUrl("s7"), "https://status.test/maintain/s_s7.html");
    // A rejected id gives an empty address instead of a path that climbs out of the folder.
    EXPECT_EQ(ServerInMaintenanceDialog::maintenancePageUrl("../x"), "");
    // The server is a static setting that outlasts the fixture, so it is put back for the tests
    // that follow.
    LoginSettings::setMaintenanceWebServer("");
}

TEST_F(LoginDialogs, MaintenanceOffersOnlyQuittingOrWritingToSupport) {
    auto* dialog = show<ServerInMaintenanceDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isBackable());
    tapWidget(dialog->getContactButton());
    EXPECT_EQ(javaCalls("sendEmail"), 1u);
    // Time for a closing animation to end; writing to support must not close the dialog, as the
    // server is still in maintenance.
    stepFor(0.5);
    EXPECT_EQ(dialogTypes(), (std::vector<int>{LoginDialogTypeServerInMaintenance}));
}

TEST_F(LoginDialogs, ContactPanelWritesToSupport) {
    ContactUsPanel* panel = ContactUsPanel::create();
    ASSERT_NE(panel, nullptr);
    // The panel is a widget and not a dialog, so it is put on the UI layer of the current
    // sub-scene, where taps can reach it.
    view()->getCurrentSubScene()->getUILayer()->addWidget(panel);
    EXPECT_EQ(panel->getContactLabel()->getStringValue(), "Contact us");
    EXPECT_EQ(panel->getContactLabel()->getColor(), engine::Color3B(215, 215, 215));
    tapWidget(panel->getContactButton());
    const std::vector<JavaCallRecord> mails = JavaCallHelper::callsTo("sendEmail");
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].args.at(4).asString(), "");
}

} // namespace
} // namespace varnhelm::test
