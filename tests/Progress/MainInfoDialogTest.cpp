// The player's profile and the avatar choice: the union text, faces beyond the twelve pictures,
// the three protection states with their time left, the events that redraw it, the warning it
// explains, and the avatar dialog's choice, free first change and reply.

#include "Core/Dialog/PopupDialog.h"
#include "Model/DataManager.h"
#include "Model/MemCity.h"
#include "Progress/ProgressFixture.h"
#include "Util/ResourceUtil.h"
#include "Util/TimeUtil.h"
#include "View/Progress/ChangUserAvatarDialog.h"
#include "View/Progress/MainInfoDialog.h"
#include "View/Widget/FaceBase.h"
#include "View/World/SwitchCityWarningDialog.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Shared helpers for the profile tests. Each test writes the player's state straight into the
// shared data, then opens the dialog or raises an event to make it read that state.
class MainInfo : public ProgressFixture {
protected:
    // The live record the dialog reads, not a copy, so a test changes the player by writing
    // through this pointer. An open dialog follows only once the matching event is raised.
    MemUser* user() { return DataManager::getInstance()->getUser(); }
    static std::string label(MainInfoDialog* dialog, const char* path) { return dialog->getLabel(path)->getStringValue(); }
    // Closes whatever is open and runs a step, so that the next open starts from a fresh dialog.
    // Fetch the dialog pointer again afterwards.
    void reopen() {
        view()->removeAllDialogs();
        step();
    }
};

TEST_F(MainInfo, ShowsThePlayerWithTheUnionTagOrDashes) {
    struct Case {
        const char* tag;
        const char* name;
        const char* shown;
    };
    // Rank 0 stands for no rank and must read as dashes, while the prestige must get its thousands
    // separators.
    user()->rank = 0;
    user()->prestige = 1234567;
    // The union's name decides: a tag with an empty name still gives dashes, not a bare "[ABC]".
    for (const Case& c : {Case{"ABC", "Wolves", "[ABC]Wolves"}, Case{"ABC", "", "--"}}) {
        MemUnionIntro* intro = DataManager::getInstance()->getUnionInfo();
        ASSERT_NE(intro, nullptr);
        intro->tag = c.tag;
        intro->name = c.name;
        MainInfoDialog* dialog = open<MainInfoDialog>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(label(dialog, "text_union_name"), c.shown);
        EXPECT_EQ(label(dialog, "imageview_name_bg/text_user_name"), "Ann");
        EXPECT_EQ(label(dialog, "text_rank"), "--");
        EXPECT_EQ(label(dialog, "text_prestige"), "1,234,567");
        EXPECT_EQ(label(dialog, "text_city_count"), std::to_string(DataManager::getInstance()->getCityList().size()));
        reopen();
    }
}

// Pictures exist for faces 1 to 12. The test enters with 15 and later sends 13, the first number
// past the end; both must fall back to picture 1.
TEST_F(MainInfo, FacesBeyondTheTwelvePicturesShowTheFirst) {
    user()->face = 15;
    MainInfoDialog* dialog = open<MainInfoDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getAvatar()->getTextureFile(), ResourceUtil::getAvatarIcon(1));
    // The new face travels in the event's argument. The test itself leaves the user record at 15,
    // so picture 7 can't come from that value.
    raise(UserFaceChanged, {7});
    EXPECT_EQ(dialog->getAvatar()->getTextureFile(), ResourceUtil::getAvatarIcon(7));
    raise(UserFaceChanged, {13});
    EXPECT_EQ(dialog->getAvatar()->getTextureFile(), ResourceUtil::getAvatarIcon(1));
    // The name works the other way round: it is written to the record first, and the event only
    // tells the dialog to read it.
    user()->name = "Bea";
    raise(UserNameChanged, {1});
    EXPECT_EQ(label(dialog, "imageview_name_bg/text_user_name"), "Bea");

    tapWidget(dialog->getAvatar());
    auto* avatar = dynamic_cast<ChangUserAvatarDialog*>(topDialog());
    ASSERT_NE(avatar, nullptr);
    // The avatar dialog starts from the picture shown, 1, and not from the face numbers 13 or 15
    // that lie behind it.
    EXPECT_EQ(avatar->getCurrentFace(), 1);
    EXPECT_EQ(avatar->getChosenFace(), 1);
    // The chosen face keeps its full colour (white tint) and the others are darkened to 100.
    EXPECT_EQ(avatar->getFace(1)->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(avatar->getFace(2)->getColor(), engine::Color3B(100, 100, 100));
}

TEST_F(MainInfo, ProtectionStatesShowTheirTextTimeAndWarning) {
    // New-player protection registered three days ago: about four days left, no token to use.
    user()->state = 1;
    user()->regtime = second() - 3 * 86400;
    MainInfoDialog* dialog = open<MainInfoDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getProtectKind(), MainInfoDialog::ProtectNewPlayer);
    EXPECT_EQ(label(dialog, "text_state"), "Protected");
    EXPECT_FALSE(dialog->getNoWarButton()->isTouchEnabled());
    EXPECT_FALSE(dialog->getNoWarButton()->isBright());
    // One second takes the time just under four days, to 3d23h59m and some seconds. Only the start
    // of the text is compared, so the seconds may differ.
    stepFor(1.0);
    EXPECT_EQ(label(dialog, "text_state_left_time").rfind("3d23h59m", 0), 0u) << label(dialog, "text_state_left_time");
    EXPECT_EQ(dialog->getWarningDialogType(), 2);
    tapWidget(dialog->getWarningButton());
    auto* warning = dynamic_cast<SwitchCityWarningDialog*>(topDialog());
    ASSERT_NE(warning, nullptr);
    // The warning must grow out of the button that opened it, so its start point is the button's
    // world position.
    EXPECT_EQ(warning->getEnterAnimateOriginPosition(), dialog->getWarningButton()->getWorldPosition());
    reopen();

    // A token: the time comes from the buffer, and dashes stay without one.
    user()->state = 2;
    dialog = open<MainInfoDialog>();
    ASSERT_NE(dialog, nullptr);
    // The end of a token isn't in the user record, so opening in state 2 has to ask the server for
    // it.
    EXPECT_EQ(sent->take(), std::vector<std::string>{"Buffer.getMianzhanpaiBuffer"});
    // An empty reply means no buffer. The label must still be dashes after a second of updates.
    reply("Buffer", "getMianzhanpaiBuffer", "{}");
    stepFor(1.0);
    EXPECT_EQ(label(dialog, "text_state_left_time"), "--");
    EXPECT_EQ(dialog->getWarningDialogType(), 1);
    // The state is still 2, yet the event makes the dialog ask for the buffer again, and the next
    // reply answers that request.
    raise(UserStateChanged, {});
    // 91 seconds less the one stepped below leaves about 90, which is 1m30s, so the text starts
    // with "1m" with half a minute to spare.
    reply("Buffer", "getMianzhanpaiBuffer", "{\"mianzhanBuffer\":{\"endtime\":" + std::to_string(second() + 91) + "}}");
    EXPECT_EQ(dialog->getProtectEndTime(), second() + 91);
    stepFor(1.0);
    EXPECT_EQ(label(dialog, "text_state_left_time").rfind("1m", 0), 0u) << label(dialog, "text_state_left_time");

    // Back to normal.
    user()->state = 0;
    raise(UserStateChanged, {});
    EXPECT_EQ(label(dialog, "text_state"), "Normal");
    EXPECT_EQ(label(dialog, "text_state_left_time"), "--");
    EXPECT_EQ(dialog->getProtectKind(), MainInfoDialog::ProtectNone);
    // The warning type follows the protection: 2 for a new player, 1 for a token, 3 for none.
    EXPECT_EQ(dialog->getWarningDialogType(), 3);
}

TEST_F(MainInfo, TheEndOfNewPlayerProtectionGivesTheNoWarButtonBackWhileOpen) {
    // Protection can end in the normal state (0) or pass straight into a token (2); the button has
    // to come back in both.
    for (int after : {0, 2}) {
        SCOPED_TRACE(after);
        reopen();
        user()->state = 1;
        MainInfoDialog* dialog = open<MainInfoDialog>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_FALSE(dialog->getNoWarButton()->isTouchEnabled());
        // The dialog stays open here, so the button can only recover through the event.
        user()->state = after;
        raise(UserStateChanged, {});
        EXPECT_TRUE(dialog->getNoWarButton()->isTouchEnabled());
        EXPECT_TRUE(dialog->getNoWarButton()->isBright());
    }
}

TEST_F(MainInfo, TheCurrentAvatarOnlyClosesAndAnotherIsAskedFor) {
    // The flag decides the price: false makes the change free. It is set here because the data
    // manager is shared, and the accepted change below turns it to true.
    DataManager::getInstance()->setFaceChanged(false);
    ChangUserAvatarDialog* avatar = ChangUserAvatarDialog::create();
    ASSERT_NE(avatar, nullptr);
    view()->showDialog(avatar);
    // The caller passes in the current face, here 4, and it starts as the choice.
    avatar->prepareShow(4);
    stepFor(0.6);
    EXPECT_EQ(avatar->getPriceLabel()->getStringValue(), "Free");
    // Measured from face 1, so the check holds wherever the grid starts.
    EXPECT_EQ(avatar->getFace(12)->getPosition(), engine::Point(404, avatar->getFace(1)->getPosition().y - 540));
    // The two buttons take turns: another face enables the paying one, and going back to the
    // current face enables the one that only closes.
    tapWidget(avatar->getFace(7));
    EXPECT_TRUE(avatar->getOkButton()->isEnabled());
    EXPECT_FALSE(avatar->getNoGoldButton()->isEnabled());
    tapWidget(avatar->getFace(4));
    EXPECT_TRUE(avatar->getNoGoldButton()->isEnabled()) << "the current avatar again";
    EXPECT_FALSE(avatar->getOkButton()->isEnabled());
    EXPECT_EQ(avatar->getFace(4)->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(avatar->getFace(7)->getColor(), engine::Color3B(100, 100, 100));

    tapWidget(avatar->getFace(9));
    tapWidget(avatar->getOkButton());
    EXPECT_EQ(sent->take(), std::vector<std::string>{"User.changeUserFace {\"face\":9}"});
    refuse("User", "changeUserFace");
    EXPECT_EQ(topDialog(), avatar) << "a refusal leaves the choice open";
    // The choice of 9 survives the refusal, so the same request can go out again without another
    // pick.
    tapWidget(avatar->getOkButton());
    reply("User", "changeUserFace", "{\"face\":9,\"money\":50}");
    EXPECT_TRUE(DataManager::getInstance()->getFaceChanged());
    // Only leaving the shown state is checked, since the dialog may still be closing.
    EXPECT_NE(avatar->getDialogShowState(), DialogShowShown);
    EXPECT_EQ(sent->take(), std::vector<std::string>{"User.changeUserFace {\"face\":9}"});

    ChangUserAvatarDialog* again = ChangUserAvatarDialog::create();
    ASSERT_NE(again, nullptr);
    view()->showDialog(again);
    again->prepareShow(2);
    stepFor(0.6);
    EXPECT_EQ(again->getPriceLabel()->getStringValue(), "200") << "later changes keep the price";
    // Nothing was picked, so the current avatar 2 is still chosen and the tap closes without a
    // request.
    tapWidget(again->getNoGoldButton());
    EXPECT_TRUE(sent->take().empty());
    EXPECT_NE(again->getDialogShowState(), DialogShowShown);
}

} // namespace
} // namespace varnhelm::test
