// The settings hub and its simple pages: account, logout, server name, sound, language,
// feedback and the web pages.
#include <gtest/gtest.h>

#include "Account/AccountFixture.h"
#include "Base/AudioManager.h"
#include "Base/LocalStoreManager.h"
#include "Java/JavaCallHelper.h"
#include "Model/DataManager.h"
#include "Net/AccountServerSettings.h"
#include "Scene/SceneFixture.h"
#include "Util/LocalizationManager.h"
#include "Service/AccountManager.h"
#include "View/Login/AccountSettings.h"
#include "View/Login/ChatRuleDialog.h"
#include "View/Login/FeedbackDialog.h"
#include "View/Login/FeedbackSelectItem.h"
#include "View/Login/HelpDialog.h"
#include "View/Login/LoginSettings.h"
#include "View/Widget/LanguageSelectItem.h"
#include "View/Login/MainSettingDialog.h"
#include "View/Widget/SelectLanguageDialog.h"
#include "View/Login/ServiceTermDialog.h"
#include "View/Login/SetTagDialog.h"
#include "common/ReplyFeeder.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Drives the settings hub and the pages behind it by tapping their widgets, then reads the result
// from the dialog on top, the recorded events, the Java call log or the stored values. Loops that
// open several dialogs remove them and step once before the next round, so topDialogType() and the
// lookups by type see only the current one.
class Settings : public AccountFixture {
protected:
    MainSettingDialog* openHub() {
        auto* hub = show<MainSettingDialog>();
        if (hub) hub->prepareShow();
        return hub;
    }
    // Where the game is headed after leaving the city: the loading scene's target.
    TestLoadingScene* leaving() { return dynamic_cast<TestLoadingScene*>(subScene()); }
};

// An unconfigured build reaches no host anybody chose: every address setting defaults to a name
// under the reserved ".example" domain.
TEST(AddressSettingDefaults, AreExampleNames) {
    // Empty values bring each setting back to its default, so an address set by another test, such
    // as terms.test in the web page tests, cannot decide the result.
    AccountServerSettings::setBaseAddresses({});
    LoginSettings::setMaintenanceWebServer("");
    AccountSettings::setTermsWebServerHost("");
    std::vector<std::pair<std::string, std::string>> defaults = {
        {"maintenance web server", LoginSettings::maintenanceWebServer()},
        {"terms web server", AccountSettings::termsWebServerHost()},
    };
    // There may be several account servers; each gets its own entry so that a failure prints the
    // address concerned.
    for (const std::string& address : AccountServerSettings::baseAddresses())
        defaults.emplace_back("account server", address);
    for (const auto& [setting, address] : defaults) {
        const std::string suffix = ".example";
        // The size test comes first because the subtraction is unsigned: for a two-letter address,
        // 2 - 8 would wrap around to a huge position and compare() would throw. Being strictly
        // greater also rejects a bare ".example" with no name before it.
        EXPECT_TRUE(address.size() > suffix.size() &&
                    address.compare(address.size() - suffix.size(), suffix.size(), suffix) == 0)
            << setting << ": " << address;
    }
}

TEST_F(Settings, LogoutWarnsUnlessBothWaysAreBound) {
    struct Case {
        bool mail, facebook;
        bool atOnce;
    };
    // One binding alone still brings up the warning, dialog -58; only both together let the logout
    // go ahead. That case stands last because it leaves the city and the loop does no clean-up
    // after it.
    for (const Case& c : {Case{true, false, false}, Case{false, true, false}, Case{false, false, false},
                          Case{true, true, true}}) {
        setBinding(c.mail, c.facebook);
        MainSettingDialog* hub = openHub();
        ASSERT_NE(hub, nullptr);
        tapWidget(hub->getButton("panel_account/btn_logout_mail"));
        if (!c.atOnce) {
            EXPECT_EQ(topDialogType(), -58) << c.mail << c.facebook;
            view()->removeAllDialogs();
            step();
            continue;
        }
        TestLoadingScene* loading = leaving();
        ASSERT_NE(loading, nullptr) << "left the city at once";
        EXPECT_EQ(loading->toType, 3);
        // The relogin flag travels in the loading scene's target, so the scene type alone would
        // not prove a logout.
        EXPECT_EQ(loading->target.getInt("relogin"), 1);
    }
}

TEST_F(Settings, AccountLineShowsTheBoundMailOrThePlayersName) {
    struct Case {
        bool mail, facebook;
        const char* shown;
        const char* bindTitle;
    };
    // The two widgets follow different rules: either binding turns the button to "Bound", but only
    // a mail replaces the player's name. With Facebook alone the line therefore still reads "Ann".
    for (const Case& c : {Case{false, false, "Ann", "Bind"}, Case{false, true, "Ann", "Bound"},
                          Case{true, false, "ann@example.test", "Bound"}}) {
        setBinding(c.mail, c.facebook);
        MainSettingDialog* hub = openHub();
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(hub->getEmailText()->getStringValue(), c.shown);
        EXPECT_EQ(hub->getButton("panel_account/btn_bind")->getTitleText(), c.bindTitle);
        view()->removeAllDialogs();
        step();
    }
}

TEST_F(Settings, BindingEventsRefreshTheAccountLine) {
    MainSettingDialog* hub = openHub();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->getEmailText()->getStringValue(), "Ann");
    // The hub is not prepared again after this reply, so the new text can only come from the open
    // hub reacting to the binding.
    reply("User", "bindEmail", R"({"mailBinding":{"email":"new@example.test"}})");
    EXPECT_EQ(hub->getEmailText()->getStringValue(), "new@example.test");
    EXPECT_EQ(hub->getButton("panel_account/btn_bind")->getTitleText(), "Bound");
}

TEST_F(Settings, ServerNameComesFromTheListEntryOfTheLastServer) {
    LoginInfo last;
    last.host = "127.0.0.1";
    last.port = 9002;
    last.serverId = "s2";
    AccountManager::getInstance()->saveSuccessLoginServer(last);
    // Gives the hub a known name to show until a list arrives that contains s2, the last server
    // saved above.
    DataManager::getInstance()->setServerName("Before");
    MainSettingDialog* hub = openHub();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->getServerNameText()->getStringValue(), "Before");
    serverListReply({server("s1", "Other")});
    EXPECT_EQ(hub->getServerNameText()->getStringValue(), "Before") << "a list without the server changes nothing";
    hub->prepareShow();
    serverListReply({server("s1", "Other"), server("s2", "Home")});
    EXPECT_EQ(hub->getServerNameText()->getStringValue(), "Home");
    // The name found in the list is written back to the shared data as well as to the label.
    EXPECT_EQ(DataManager::getInstance()->getServerName(), "Home");
}

TEST_F(Settings, SoundSwitchesApplyAtOnceAndAreStoredOnLeaving) {
    AudioManager* audio = AudioManager::getInstance();
    // The two start out opposite, music heard and effects muted, so a box wired to the wrong
    // channel would show. A selected box means sound is on, the reverse of the mute flag, and each
    // tap below flips its own channel only.
    audio->toggleMusicMute(false);
    audio->toggleEffectMute(true);
    MainSettingDialog* hub = openHub();
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->getMusicCheckBox()->getSelectedState());
    EXPECT_FALSE(hub->getSoundCheckBox()->getSelectedState());
    tapWidget(hub->getMusicCheckBox());
    tapWidget(hub->getSoundCheckBox());
    EXPECT_TRUE(audio->isMusicMute());
    EXPECT_FALSE(audio->isEffectMute());
    LocalStoreManager* store = LocalStoreManager::getInstance();
    EXPECT_EQ(store->getFloat(StoreKey::IS_MUSIC_MUTE, 0.f), 0.f) << "not stored while open";
    view()->removeAllDialogs();
    step();
    // The fallbacks are the opposite of the expected values, 0 against 1 and 1 against 0, so a key
    // that was never stored fails the check instead of passing by default.
    EXPECT_EQ(store->getFloat(StoreKey::IS_MUSIC_MUTE, 0.f), 1.f);
    EXPECT_EQ(store->getFloat(StoreKey::IS_EFFECT_MUTE, 1.f), 0.f);
}

TEST_F(Settings, HubButtonsOpenTheirPages) {
    struct Case {
        const char* path;
        int type;
    };
    // Language and tag both give -51, so this table cannot notice if those two buttons were
    // swapped; the next test tells them apart by class.
    const Case cases[] = {
        {"panel_account/btn_bind", -57},          {"panel_feedback/btn_feedback", -204},
        {"panel_language/btn_change_language", -51}, {"panel_servers/btn_change_server", -52},
        {"panel_chatrule/btn_chatrule", -191},    {"panel_chatrule/btn_serviceterms", -192},
        {"panel_notifications/btn_personalize", -196}, {"panel_tag/btn_tag", -51},
    };
    for (const Case& c : cases) {
        MainSettingDialog* hub = openHub();
        ASSERT_NE(hub, nullptr);
        tapWidget(hub->getButton(c.path));
        EXPECT_EQ(topDialogType(), c.type) << c.path;
        view()->removeAllDialogs();
        step();
    }
    MainSettingDialog* hub = openHub();
    ASSERT_NE(hub, nullptr);
    // The forum is handed to the Java side and not opened as a dialog, so it is checked through
    // the call log, outside the table.
    tapWidget(hub->getButton("panel_forum/btn_forum"));
    EXPECT_EQ(javaCalls("openForum"), 1u);
}

TEST_F(Settings, TheTwoPagesOfTypeMinus51AreToldApartByClass) {
    struct Case {
        const char* path;
        bool tagPage;
    };
    for (const Case& c : {Case{"panel_tag/btn_tag", true}, Case{"panel_language/btn_change_language", false}}) {
        MainSettingDialog* hub = openHub();
        ASSERT_NE(hub, nullptr);
        tapWidget(hub->getButton(c.path));
        // Both classes are looked up for each button: the right one must be found and the other
        // must come back null, although the type number fits both.
        EXPECT_EQ(view()->getDialogOf<SetTagDialog>(-51) != nullptr, c.tagPage) << c.path;
        EXPECT_EQ(view()->getDialogOf<SelectLanguageDialog>(-51) != nullptr, !c.tagPage) << c.path;
        view()->removeAllDialogs();
        step();
    }
}

// ---- language ----

TEST_F(Settings, LanguagePageMarksTheLanguageInUseAndConfirmAnnouncesIt) {
    struct Case {
        LanguageZoneType inUse;
        std::vector<bool> selected;
        std::vector<std::string> events;
    };
    // The page offers two languages, Chinese in row 0 and English in row 1. German is in use in
    // the last case but has no row, so nothing is marked and confirming announces nothing. The
    // number in each event is the language's own value, not its row: English is row 1 but
    // announces 2.
    const Case cases[] = {
        {LanguageZoneEnglish, {false, true}, {"LanguageChanged(2)"}},
        {LanguageZoneZhCn, {true, false}, {"LanguageChanged(0)"}},
        {LanguageZoneGerman, {false, false}, {}},
    };
    for (const Case& c : cases) {
        LocalizationManager::getInstance()->setLocale(c.inUse);
        auto* page = show<SelectLanguageDialog>();
        ASSERT_NE(page, nullptr);
        page->prepareShow();
        ASSERT_EQ(page->getRows().size(), 2u);
        EXPECT_EQ(page->getRows()[0]->getLanguageZoneType(), LanguageZoneZhCn);
        EXPECT_EQ(page->getRows()[1]->getLanguageZoneType(), LanguageZoneEnglish);
        EXPECT_EQ(page->getRows()[1]->getNameText()->getStringValue(), "English");
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(page->getRows()[i]->isSelected(), c.selected[i]) << c.inUse << " row " << i;
            EXPECT_EQ(page->getRows()[i]->getSelectMark()->isVisible(), c.selected[i]);
        }
        // Discards what changing the locale and opening the page may have announced, leaving only
        // the events caused by confirming.
        events->take();
        tapWidget(page->getConfirmButton());
        EXPECT_EQ(events->take(), c.events) << c.inUse;
        EXPECT_EQ(topDialog(), page) << "the page stays open";
        view()->removeAllDialogs();
        step();
    }
}

TEST_F(Settings, TouchingALanguageRowSelectsItAlone) {
    LocalizationManager::getInstance()->setLocale(LanguageZoneEnglish);
    auto* page = show<SelectLanguageDialog>();
    ASSERT_NE(page, nullptr);
    page->prepareShow();
    stepFor(0.2);
    // Row 1 starts out marked because English is in use. Touching row 0 must move the mark, not
    // add a second one, and confirming then announces 0.
    tapWidget(page->getRows()[0]->getPressArea());
    EXPECT_TRUE(page->getRows()[0]->isSelected());
    EXPECT_FALSE(page->getRows()[1]->isSelected());
    events->take();
    tapWidget(page->getConfirmButton());
    EXPECT_EQ(events->take(), std::vector<std::string>{"LanguageChanged(0)"});
}

// ---- feedback ----

TEST_F(Settings, FeedbackSubjectIsTheFirstKindUntilAnotherIsTouched) {
    auto* page = show<FeedbackDialog>();
    ASSERT_NE(page, nullptr);
    page->prepareShow();
    ASSERT_EQ(page->getRows().size(), 4u);
    EXPECT_TRUE(page->getRows()[0]->isSelected());
    // Confirmed before any row is touched, so the subject has to come from the kind selected by
    // default.
    tapWidget(page->getConfirmButton());
    std::vector<JavaCallRecord> mails = JavaCallHelper::callsTo("sendEmail");
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].args.at(4).asString(), "Purchases");

    stepFor(0.2);
    tapWidget(page->getRows()[2]->getPressArea());
    EXPECT_EQ(page->getSubject(), "Bug");
    EXPECT_FALSE(page->getRows()[0]->isSelected());
    tapWidget(page->getConfirmButton());
    mails = JavaCallHelper::callsTo("sendEmail");
    // The log keeps the first mail, so the second one is at index 1. Argument 4 of the call is the
    // subject.
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[1].args.at(4).asString(), "Bug");
}

// ---- web pages ----

struct WebCase {
    // Becomes the last part of the test's name, so it must be unique in the suite and hold only
    // letters, digits or underscores.
    const char* name;
    const char* url;
    // A function pointer lets each case build its own dialog class while the test handles them all
    // through the common base.
    WebPageDialog* (*open)();
};

// Gives every page class the one signature that WebCase::open takes; D must derive from
// WebPageDialog. As a free function it cannot use the fixture's show(), so it goes to the
// ViewController directly. A failed create() shows nothing and returns null.
template <class D> WebPageDialog* makeAndShow() {
    D* dialog = D::create();
    if (dialog) ViewController::getInstance()->showDialog(dialog);
    return dialog;
}

class WebPages : public Settings, public ::testing::WithParamInterface<WebCase> {};

TEST_P(WebPages, EachShowPutsThePageUpAndClosingRemovesIt) {
    AccountSettings::setTermsWebServerHost("terms.test");
    // The second round proves that closing leaves the page usable. The call log is not cleared
    // between rounds, so the counts add up: in round 2 updateURL stands at 1 before the opening
    // ends and at 2 after it.
    for (int opening = 1; opening <= 2; ++opening) {
        WebPageDialog* dialog = GetParam().open();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(javaCalls("updateURL"), static_cast<size_t>(opening - 1)) << "not before the opening ends";
        stepFor(0.5);
        EXPECT_EQ(javaCalls("resumeWebView"), static_cast<size_t>(opening));
        const std::vector<JavaCallRecord> pages = JavaCallHelper::callsTo("updateURL");
        ASSERT_EQ(pages.size(), static_cast<size_t>(opening));
        EXPECT_EQ(pages.back().args.at(0).asString(), GetParam().url);
        // Taken just before the tap, because removeWebView may already have been called in the
        // earlier round; only a rise is required, not an exact number.
        const size_t removedBefore = javaCalls("removeWebView");
        // Closed at once, while the page may still be loading.
        tapWidget(dialog->getCloseButton());
        EXPECT_GT(javaCalls("removeWebView"), removedBefore);
        // Closing needs time of its own, so the dialog list is checked only after these frames.
        // The dialog pointer must not be used from here on.
        stepFor(0.5);
        EXPECT_TRUE(dialogTypes().empty());
    }
    // The host is static and outlives the fixture, so it goes back to its default for the tests
    // that run later.
    AccountSettings::setTermsWebServerHost("");
}

// The first two addresses are built from the terms host set in the test. Help has a full address
// of its own, which comes from the login reply, and is not affected by that host.
INSTANTIATE_TEST_SUITE_P(
    AllPages, WebPages,
    ::testing::Values(WebCase{"ChatRules", "http://terms.test:8080/term/en/chatrule.html", makeAndShow<ChatRuleDialog>},
                      WebCase{"Terms", "http://terms.test:8080/term/en/serviceterm.html", makeAndShow<ServiceTermDialog>},
                      WebCase{"Help", "https://help.example.test/faq", makeAndShow<HelpDialog>}),
    [](const ::testing::TestParamInfo<WebCase>& info) { return std::string(info.param.name); });

TEST_F(Settings, HelpRecordsItsOpeningEachTime) {
    for (int opening = 1; opening <= 2; ++opening) {
        ASSERT_NE(show<HelpDialog>(), nullptr);
        // Read without stepping any frames: the event is recorded by showing the dialog, not by
        // the end of its opening. Records add up over the two rounds, so back() is the newest.
        const std::vector<JavaCallRecord> records = JavaCallHelper::callsTo("recordEvent");
        ASSERT_EQ(records.size(), static_cast<size_t>(opening));
        EXPECT_EQ(records.back().args.at(0).asString(), "CLICK_HELP");
        view()->removeAllDialogs();
        step();
    }
}

TEST_F(Settings, HelpAddressThatIsNotHttpsShowsNoPage) {
    // Plain http, an empty address and a script address are all refused, so the scheme itself is
    // what counts, not merely having some address.
    for (const char* address : {"http://help.example.test/faq", "", "javascript:alert(1)"}) {
        Json::Value login = loadReply("store/login_replies.json", "login");
        login["helpUrl"] = address;
        // The address reaches the dialog through the login data, so an altered login reply has to
        // be fed in before the dialog is created.
        ASSERT_NE(feedReply(login), nullptr);
        // Feeding the login and the round before may have left Java calls behind; clearing here
        // makes the zeros below speak for this dialog alone.
        JavaCallHelper::clearCallLog();
        auto* help = show<HelpDialog>();
        ASSERT_NE(help, nullptr);
        // The dialog itself still opens; only the web page inside it is withheld.
        EXPECT_FALSE(help->isPageShown()) << address;
        EXPECT_EQ(javaCalls("displayWebView"), 0u) << address;
        EXPECT_EQ(javaCalls("updateURL"), 0u) << address;
        view()->removeAllDialogs();
        step();
    }
}

} // namespace
} // namespace varnhelm::test
