// The player's rename: the free first one and the one that spends a rename card. The typed name
// arms confirm once sendable and is checked with the server.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Shop/GoodsFixture.h"
#include "View/Shop/ChangeAfterUserNameDialog.h"
#include "View/Shop/ChangeUserNameDialog.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// The rename dialogs both take their name through a UserNameInput, so the tests type into its
// field and then let time pass.
class UserRename : public GoodsFixture {
protected:
    std::vector<std::string> checks() {
        // Takes the whole record and keeps just the name checks; other requests made up to now are
        // lost. A test that wants to see those has to call sent->take() first.
        std::vector<std::string> picked;
        for (const std::string& line : sent->take())
            if (line.rfind("User.checkNameExist", 0) == 0) picked.push_back(line);
        return picked;
    }
};

TEST_F(UserRename, ANameArmsConfirmOnceLongEnoughAndNotTheCurrentOne) {
    ChangeUserNameDialog* dialog = open<ChangeUserNameDialog>();
    ASSERT_NE(dialog, nullptr);
    UserNameInput& name = dialog->getNameInput();
    // The field opens with the player's current name, which is no change and so leaves confirm
    // disabled.
    EXPECT_EQ(name.getName(), "Ann");
    EXPECT_FALSE(dialog->getConfirmButton()->isTouchEnabled());

    struct Case {
        const char* typed;
        bool armed;
    };
    // Two letters are too few and three are enough. Ann comes after Abe so that confirm has to be
    // disarmed again, and Åsa shows that a letter outside ASCII is accepted.
    for (const Case& c : {Case{"Al", false}, Case{"Abe", true}, Case{"Ann", false}, Case{"Åsa", true}}) {
        SCOPED_TRACE(c.typed);
        name.getInput()->setText(c.typed);
        stepFor(0.6);
        EXPECT_EQ(dialog->getConfirmButton()->isTouchEnabled(), c.armed);
        EXPECT_EQ(dialog->getConfirmButton()->isBright(), c.armed);
        // The hint beside the field goes with the button: it shows for a name that can be sent and
        // is hidden for one that cannot.
        EXPECT_EQ(name.getNotification()->isVisible(), c.armed);
    }
    click(dialog, name.getClearButton());
    EXPECT_EQ(name.getName(), "");
}

TEST_F(UserRename, TheFreeDialogChecksAtMostOncePerSecondAndADuplicateOnlyColoursTheHint) {
    ChangeUserNameDialog* dialog = open<ChangeUserNameDialog>();
    ASSERT_NE(dialog, nullptr);
    sent->take();
    UserNameInput& name = dialog->getNameInput();
    name.getInput()->setText("Bert");
    stepFor(0.6);
    EXPECT_EQ(checks(), std::vector<std::string>{R"(User.checkNameExist {"checkName":"Bert","checkType":1})"});
    // Berta is typed 0.6 seconds in and replaced by Bertil 0.5 later. Neither has been asked about
    // at 1.6 seconds, and when a check does go out it is for Bertil: Berta was overwritten before
    // its turn and is never sent.
    name.getInput()->setText("Berta");
    stepFor(0.5);
    name.getInput()->setText("Bertil");
    stepFor(0.5);
    EXPECT_TRUE(checks().empty()) << "within the second after the last check";
    stepFor(1.5);
    EXPECT_EQ(checks(), std::vector<std::string>{R"(User.checkNameExist {"checkName":"Bertil","checkType":1})"});
    stepFor(2.5);
    EXPECT_TRUE(checks().empty()) << "a name checked once is not asked again";

    // The answer changes the hint's text and colour and nothing else. Confirm stays armed, so it
    // is the server's reply to the rename itself that decides.
    reply("User", "checkNameExist", R"({"duplicate": 1, "checkType": 1})");
    EXPECT_EQ(name.getNotification()->getStringValue(), "Taken");
    EXPECT_EQ(name.getNotification()->getColor(), engine::Color3B(175, 5, 19));
    EXPECT_TRUE(dialog->getConfirmButton()->isTouchEnabled()) << "the rename can still be sent";
    click(dialog, dialog->getConfirmButton());
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(User.changeUserName {"newName":"Bertil"})"});
    reply("User", "changeUserName", R"({"newName": "Bertil"})");
    // The accepted rename closes the dialog, and the wait covers its closing.
    stepFor(0.6);
    EXPECT_EQ(topOf<ChangeUserNameDialog>(), nullptr);
}

TEST_F(UserRename, TheCardDialogChecksEachChangeAndBuysACardWhenNoneIsOwned) {
    ChangeAfterUserNameDialog* dialog = open<ChangeAfterUserNameDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(sent->take(), (std::vector<std::string>{R"(Goods.getSingleGoods {"gid":63})",
                                                      R"(Shop.getShopInfoByGids {"gids":"63"})"}));
    // No card owned. The shop's offer is not answered here, and the buy button shows all the same.
    reply("Goods", "getSingleGoods", "{\"goods\":" + goodsJson(63, 0) + "}");
    UserNameInput& name = dialog->getNameInput();
    name.getInput()->setText("Bert");
    stepFor(0.6);
    EXPECT_TRUE(dialog->getBuyButton()->isVisible());
    EXPECT_FALSE(dialog->getConfirmButton()->isVisible()) << "no card: only buying, whatever the name";
    name.getInput()->setText("Berta");
    stepFor(0.6);
    // Bert and Berta are typed 0.6 seconds apart and both are asked about, where the free dialog
    // would have held the second one back.
    EXPECT_EQ(checks().size(), 2u) << "each change is checked";

    dialog->prepareShow();
    // With one card confirm takes the place of buy, but starts disabled after prepareShow() until
    // a name is entered again.
    reply("Goods", "getSingleGoods", "{\"goods\":" + goodsJson(63, 1) + "}");
    EXPECT_TRUE(dialog->getConfirmButton()->isVisible());
    EXPECT_FALSE(dialog->getConfirmButton()->isTouchEnabled()) << "until the check arms it";
    // The same name as before: it arms confirm without a new request, so arming must not wait for
    // a reply that will not come.
    name.getInput()->setText("Berta");
    stepFor(0.6);
    EXPECT_TRUE(dialog->getConfirmButton()->isTouchEnabled());
    EXPECT_TRUE(checks().empty()) << "a name checked already is not asked again";
    sent->take();
    click(dialog, dialog->getConfirmButton());
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(User.changeUserName {"newName":"Berta"})"});
}

} // namespace
} // namespace varnhelm::test
