// The bind offers, the e-mail form and the Facebook binding.
#include <gtest/gtest.h>

#include "Account/AccountFixture.h"
#include "Core/GameController.h"
#include "View/Login/BindChooseDialog.h"
#include "View/Login/BindMailDialog.h"
#include "View/Login/LogoutConfirmDialog.h"
#include "View/Login/MainBindBenefitDialog.h"
#include "Core/Overlay/EditText.h"
#include "ui/Button.h"
#include "support/CaseName.h"

namespace varnhelm::test {
namespace {

class Binding : public AccountFixture {
protected:
    // GoogleTest's ASSERT macros work only in functions returning void, so a failed show() comes
    // back as null and each caller checks it.
    BindMailDialog* fillForm(const std::string& mail, const std::string& password, const std::string& again) {
        auto* form = show<BindMailDialog>();
        if (!form) return nullptr;
        form->getMailInput()->setText(mail);
        form->getPasswordInput()->setText(password);
        form->getPasswordConfirmInput()->setText(again);
        return form;
    }
};

TEST_F(Binding, ChooseButtonsFollowTheAccountBinding) {
    struct Case {
        bool mail, facebook;
    };
    // All four combinations, so that a button following the other account's flag would be caught.
    // The binding is set before prepareShow(), which brings the buttons in line with it.
    for (const Case& c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        setBinding(c.mail, c.facebook);
        auto* dialog = show<BindChooseDialog>();
        ASSERT_NE(dialog, nullptr);
        dialog->prepareShow();
        EXPECT_EQ(dialog->getMailButton()->isTouchEnabled(), !c.mail);
        EXPECT_EQ(dialog->getMailButton()->isBright(), !c.mail);
        EXPECT_EQ(dialog->getMailButton()->getTitleText(), c.mail ? "E-mail bound" : "Bind e-mail");
        EXPECT_EQ(dialog->getFacebookButton()->isTouchEnabled(), !c.facebook);
        EXPECT_EQ(dialog->getFacebookButton()->getTitleText(), c.facebook ? "Facebook bound" : "Bind Facebook");
        // Empties the stack and lets a frame pass, so the next case does not open over this
        // dialog.
        view()->removeAllDialogs();
        step();
    }
}

TEST_F(Binding, MailFormChecksBeforeSending) {
    struct Case {
        const char* mail;
        const char* password;
        const char* again;
        const char* toast; // "" for none
        const char* sent;  // "" for nothing
    };
    // Each refused row breaks one rule only: the first has matching passwords and a bad address,
    // the second a good address and differing passwords. "Password Mismatch!" is not among the
    // fixture's strings, so a change to those does not affect it.
    const Case cases[] = {
        {"not-an-address", "pw", "pw", "Bad e-mail", ""},
        {"ann@example.test", "secret1", "secret2", "Password Mismatch!", ""},
        {"ann@example.test", "", "", "", R"(User.bindEmail {"email":"ann@example.test","password":""})"},
        {"ann@example.test", "s3", "s3", "", R"(User.bindEmail {"email":"ann@example.test","password":"s3"})"},
    };
    for (const Case& c : cases) {
        BindMailDialog* form = fillForm(c.mail, c.password, c.again);
        ASSERT_NE(form, nullptr);
        // Drops requests recorded so far; what take() returns after the tap was sent by the tap.
        sent->take();
        // A toast of an earlier case may still be on screen, so the check is for one more than
        // before, not for exactly one.
        const size_t before = toasts().size();
        tapWidget(form->getSubmitButton());
        const std::vector<std::string> shown = toasts();
        // Tests the first character, which is the terminator in an empty string.
        if (*c.toast) {
            ASSERT_EQ(shown.size(), before + 1) << c.mail;
            EXPECT_EQ(shown.front(), c.toast) << "the newest toast";
            EXPECT_EQ(newestToastType(), 2) << "a warning";
        } else {
            EXPECT_EQ(shown.size(), before) << c.mail;
        }
        const std::vector<std::string> requests = sent->take();
        if (*c.sent) {
            EXPECT_EQ(requests, std::vector<std::string>{c.sent});
        } else {
            // GoogleTest evaluates the streamed message only when the check fails, so front() is
            // never called on an empty list.
            EXPECT_TRUE(requests.empty()) << requests.front();
        }
        view()->removeAllDialogs();
        step();
    }
}

TEST_F(Binding, MailSuccessClosesTheFormAndTheBindOffer) {
    auto* offer = show<MainBindBenefitDialog>();
    ASSERT_NE(offer, nullptr);
    // Opens the form from the offer rather than directly, because the test is about both closing
    // together.
    tapWidget(offer->getMailButton());
    stepFor(0.6);
    EXPECT_EQ(dialogTypes(), (std::vector<int>{-216, -53})) << "the offer stays below the form";
    auto* form = view()->getDialogOf<BindMailDialog>(-53);
    ASSERT_NE(form, nullptr);
    form->getMailInput()->setText("ann@example.test");
    form->getPasswordInput()->setText("pw");
    form->getPasswordConfirmInput()->setText("pw");
    tapWidget(form->getSubmitButton());
    // The server's answer, not the tap, is what closes the dialogs; the toast is checked at once
    // and the stack only after the closing animations.
    reply("User", "bindEmail", R"({"mailBinding":{"email":"ann@example.test"}})");
    ASSERT_FALSE(toasts().empty());
    EXPECT_EQ(toasts().front(), "Bind Success!");
    EXPECT_EQ(newestToastType(), 1);
    stepFor(1.0);
    EXPECT_TRUE(dialogTypes().empty());
}

TEST_F(Binding, MailRefusalKeepsTheForm) {
    BindMailDialog* form = fillForm("ann@example.test", "pw", "pw");
    ASSERT_NE(form, nullptr);
    tapWidget(form->getSubmitButton());
    refuse("User", "bindEmail");
    // As long as the success test waits for its dialogs to go, so a form that closed by mistake
    // would be gone by now.
    stepFor(1.0);
    EXPECT_EQ(dialogTypes(), std::vector<int>{-53});
}

TEST_F(Binding, ChooseMailButtonSwapsToTheForm) {
    auto* dialog = show<BindChooseDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->prepareShow();
    tapWidget(dialog->getMailButton());
    // Checked without stepping any frames after the tap, unlike the offer above, which stays below
    // the form.
    EXPECT_EQ(dialogTypes(), std::vector<int>{-53}) << "the choice is gone at once";
}

// Both bind offers bind Facebook the same way.
class FacebookBinding : public Binding, public ::testing::WithParamInterface<const char*> {
protected:
    // The two offers share the base FacebookBindDialog, through which the tests reach the button.
    // Only the choice dialog is prepared here.
    FacebookBindDialog* open() {
        // The parameter is a char pointer; without the std::string, == would compare addresses
        // instead of text.
        if (std::string(GetParam()) == "choose") {
            auto* dialog = show<BindChooseDialog>();
            if (dialog) dialog->prepareShow();
            return dialog;
        }
        return show<MainBindBenefitDialog>();
    }
};

TEST_P(FacebookBinding, ConnectSendsTheIdWithItsTokenAndSuccessDimsTheButton) {
    FacebookBindDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    // Clears what opening the dialog may have sent, so the later take() holds the bind request
    // alone.
    sent->take();
    tapWidget(dialog->getFacebookButton());
    EXPECT_EQ(javaCalls("connectFacebook"), 1u);
    // The Java handler does nothing, so the test plays Facebook's answer itself. The second value,
    // "fb-42", must arrive as the username and the third, "token-xyz", as the accessToken.
    bus()->trigger(SocialConnectSucceeded, {0, std::string("fb-42"), std::string("token-xyz")});
    EXPECT_EQ(sent->take(),
              std::vector<std::string>{R"(User.bindFacebook {"accessToken":"token-xyz","username":"fb-42"})"});
    reply("User", "bindFacebook", R"({"username":"fb-42"})");
    EXPECT_FALSE(dialog->getFacebookButton()->isTouchEnabled());
    EXPECT_FALSE(dialog->getFacebookButton()->isBright());
    // This title is the general "Bound", not the "Facebook bound" that a choice dialog shows when
    // it is prepared with the account already bound.
    EXPECT_EQ(dialog->getFacebookButton()->getTitleText(), "Bound");
    EXPECT_EQ(topDialog(), dialog) << "a Facebook binding leaves the dialog open";
}

TEST_P(FacebookBinding, FailedConnectOrRefusalToastsAndKeepsTheButton) {
    FacebookBindDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    // First way to fail: the connection itself breaks, before there is an id to send.
    bus()->trigger(SocialConnectFailed, {0});
    ASSERT_EQ(toasts().size(), 1u);
    EXPECT_EQ(toasts().front(), "Facebook bind failed");
    // Second way: the connection succeeds but the game server refuses the binding. The player sees
    // the same text for both.
    bus()->trigger(SocialConnectSucceeded, {0, std::string("fb-42"), std::string("t")});
    refuse("User", "bindFacebook");
    EXPECT_EQ(toasts().front(), "Facebook bind failed");
    // The button must stay usable so the player can try again.
    EXPECT_TRUE(dialog->getFacebookButton()->isTouchEnabled());
}

INSTANTIATE_TEST_SUITE_P(BothOffers, FacebookBinding, ::testing::Values("choose", "benefit"), ::varnhelm::test::CaseName());

TEST_F(Binding, LogoutWarningOffersTheBindChoice) {
    // Mail is bound and Facebook is not, the same state in which logging out leads to the warning.
    setBinding(true, false);
    auto* warning = show<LogoutConfirmDialog>();
    ASSERT_NE(warning, nullptr);
    tapWidget(warning->getBindButton());
    stepFor(0.6);
    auto* choose = view()->getDialogOf<BindChooseDialog>(-57);
    ASSERT_NE(choose, nullptr);
    EXPECT_FALSE(choose->getMailButton()->isTouchEnabled()) << "prepared from the binding";
    // The warning has given way to the choice instead of staying below it.
    EXPECT_EQ(dialogTypes(), std::vector<int>{-57});
}

} // namespace
} // namespace varnhelm::test
