// The member card: the change and dismissal buttons by the player's own position and the
// member's, the leader's and the player's own card with the contact buttons stacked, names
// escaped before they enter markup, the friend reply's texts, and what each button sends or
// opens.

#include "Union/UnionFixture.h"
#include "common/ReplyFeeder.h"
#include "ui/ImageView.h"
#include "Util/MarkupEscape.h"
#include "Util/UnionUtil.h"
#include "View/Social/PrivateChatSendDialog.h"
#include "View/Social/UserRankInfoDialog.h"
#include "View/Social/WriteMailDialog.h"
#include "View/Union/UnionDialog.h"
#include "View/Union/UnionMemberInfoDialog.h"
#include "View/Union/UnionMemberPanel.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

using engine::ui::TouchEventType;

// Opens the member card as a row of the member tab does, sets the player's own position first, and
// checks which buttons are offered, dimmed or taken away. A card gets its name and position from
// the caller at once and asks for the details, which a test answers by hand when it needs them.
// Changes and dismissals leave the card as requests; for a dismissal the member tab has to be
// open, and the reply to a change makes that tab load its list again.
class UnionMemberInfoDialogTest : public UnionFixture {
protected:
    // The card of a member as a row opens it, with the player at his own position.
    UnionMemberInfoDialog* openCard(int own, const std::string& name, int position, int uid = 77) {
        // The player's position is set before the card exists, because the card's buttons are
        // decided from it.
        data()->getUser()->unionPos = own;
        UnionMemberInfoDialog* card = UnionMemberInfoDialog::create();
        if (!card) return nullptr;
        // This sends the request for the details, so a test that checks later requests empties the
        // record first. The name and position given next let the card work before the reply
        // arrives.
        card->prepareShow(uid);
        card->dealChangePositionOption(name, position);
        view()->showDialog(card, nullptr);
        return card;
    }
    // The caller passes just the fields inside the user object; the braces around them are added
    // here.
    void answerDetail(const std::string& user) { reply("User", "loadUserDetail", R"({"user":{)" + user + "}}"); }
    // A dimmed button is neither bright nor touchable but is still enabled. A button taken off the
    // card is not enabled at all, and the tests check that separately.
    static bool lit(const engine::ui::Widget* w) { return w->isBright() && w->isTouchEnabled(); }
    void tap(UnionMemberInfoDialog* card, engine::ui::Widget* button) {
        card->onButtonClick(button, TouchEventType::ENDED);
    }
};

// Positions are 1 leader, 2 vice leader, 3 elder, 4 officer and 0 plain member. The numbers do not
// follow rank: 0 is the lowest, so rank cannot be compared by the plain number. The three change
// flags go by button index, not by position.
struct MatrixCase {
    const char* name;
    int own;
    int member;
    bool change[3];
    bool fire;
};

TEST_F(UnionMemberInfoDialogTest, ChangesAreOfferedOnlyBelowOnesOwnRank) {
    // The flags follow from each button's target. For a plain member the targets are 2, 3 and 4: a
    // vice leader may give 3 and 4 but not his own rank, and an officer none of them, though he
    // may still dismiss. For an officer the targets are 2, 3 and 0, and an elder may give only 0.
    const MatrixCase cases[] = {
        {"vice leader on a member: elder and officer, not vice leader", 2, 0, {false, true, true}, true},
        {"officer on a member: nobody changed, dismissal allowed", 4, 0, {false, false, false}, true},
        {"elder on a vice leader: everything dimmed", 3, 2, {false, false, false}, false},
        {"leader on an elder: all three", 1, 3, {true, true, true}, true},
        {"elder on an officer: only to member", 3, 4, {false, false, true}, true},
        {"member on a member: nothing", 0, 0, {false, false, false}, false},
        {"officer on an officer: nothing", 4, 4, {false, false, false}, false},
    };
    for (const MatrixCase& c : cases) {
        SCOPED_TRACE(c.name);
        view()->removeAllDialogs();
        UnionMemberInfoDialog* card = openCard(c.own, "Bo", c.member);
        ASSERT_NE(card, nullptr);
        for (int i = 0; i < 3; ++i) {
            // Dimming leaves the button in place, so it is enabled even where its flag is false.
            EXPECT_TRUE(card->getChangeButton(i)->isEnabled());
            EXPECT_EQ(lit(card->getChangeButton(i)), c.change[i]) << "button " << i;
        }
        EXPECT_EQ(lit(card->getFireButton()), c.fire);
        EXPECT_TRUE(lit(card->getWhisperButton()));
    }
}

TEST_F(UnionMemberInfoDialogTest, TheButtonsTargetsAndTitlesFollowTheMembersPosition) {
    // The targets are the positions 2, 3, 4 and 0 in that order, without the member's own. The
    // leader's position is not among them. For an elder (3) that leaves 2, 4 and 0, and the title
    // says promote for 2 and demote for the other two.
    const struct {
        int member;
        int targets[3];
        const char* firstTitle;
    } cases[] = {
        {0, {2, 3, 4}, "Promote to Vice"},
        {2, {3, 4, 0}, "Demote to Elder"},
        {3, {2, 4, 0}, "Promote to Vice"},
        {4, {2, 3, 0}, "Promote to Vice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        UnionMemberInfoDialog* card = openCard(1, "Bo", c.member);
        ASSERT_NE(card, nullptr);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(card->getChangeTarget(i), c.targets[i]);
        EXPECT_EQ(card->getChangeButton(0)->getTitleText(), c.firstTitle);
    }
    // The last target of an officer is 0, which is a step down although a plain member's buttons
    // start from there.
    UnionMemberInfoDialog* card = openCard(1, "Bo", 4);
    EXPECT_EQ(card->getChangeButton(2)->getTitleText(), "Demote to Member");
}

TEST_F(UnionMemberInfoDialogTest, TheLeadersAndTheOwnCardStackTheContactButtons) {
    // Zed is the leader; Ann is the player's own name. Ann is given as an elder, whom a vice
    // leader could otherwise change, so it is the name and not the rank that takes the buttons
    // away.
    for (const auto& [name, position] : {std::pair<std::string, int>{"Zed", 1}, {"Ann", 3}}) {
        SCOPED_TRACE(name);
        view()->removeAllDialogs();
        UnionMemberInfoDialog* card = openCard(2, name, position);
        ASSERT_NE(card, nullptr);
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(card->getChangeButton(i)->isEnabled());
        EXPECT_FALSE(card->getFireButton()->isEnabled());
        engine::ui::Button* stacked[] = {card->getFriendButton(), card->getMailButton(), card->getWhisperButton()};
        // The buttons stand 102 apart from the top down. At a height of 80 that leaves a gap of
        // 22.
        const float ys[] = {-70, -172, -274};
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(stacked[i]->getPositionY(), ys[i]);
            EXPECT_FLOAT_EQ(stacked[i]->getPositionX(), 0);
            EXPECT_FLOAT_EQ(stacked[i]->getSize().width, 404);
            EXPECT_FLOAT_EQ(stacked[i]->getSize().height, 80);
        }
        EXPECT_EQ(lit(card->getWhisperButton()), name != "Ann") << "no private message to oneself";
    }
}

TEST_F(UnionMemberInfoDialogTest, TheDetailIsDrawnWithTheUnionNameEscaped) {
    UnionMemberInfoDialog* card = openCard(1, "Bo", 0);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(User.loadUserDetail {"uid":77})"});
    const std::string unionName = "<font color='#f00'>x";
    // The card was opened for a plain member, but the reply says elder; the label below must
    // follow the reply.
    answerDetail(R"("name":"Bo","unionName":"<font color='#f00'>x","unionPos":3,"rank":1234,"prestige":5678901,)"
                 R"("cityCount":3,"heroCount":12,"nobilityName":"Baron","nobilityId":40,"face":2)");
    EXPECT_EQ(card->getUserLabel()->getStringValue(), "Bo");
    // The label reads markup, so a name put in as it came could change how the card is drawn.
    // Escaping has to happen before the text is set.
    EXPECT_TRUE(card->getUnionLabel()->isHtmlEnabled());
    EXPECT_EQ(card->getUnionLabel()->getStringValue(), MarkupEscape::escape(unionName));
    EXPECT_EQ(card->getUnionLabel()->getStringValue().find('<'), std::string::npos) << "shown literally";
    EXPECT_EQ(card->getPositionLabel()->getStringValue(), "Elder");
    EXPECT_EQ(card->getNobilityIcon()->getTextureFile().find("nobility_ui_icon_40"), std::string::npos)
        << "a nobility outside 0..11 draws icon 0";
    EXPECT_EQ(card->getChangeTarget(0), 2) << "the reply's position decides again";

    // No new request was sent, so nobody waits for this second reply and the empty union name must
    // not reach the label.
    answerDetail(R"("name":"Bo","unionName":"")");
    EXPECT_EQ(card->getUnionLabel()->getStringValue(), MarkupEscape::escape(unionName)) << "a listener answers once";
}

TEST_F(UnionMemberInfoDialogTest, AFriendReplyOfTypeOneShowsTheBlackListText) {
    UnionMemberInfoDialog* card = openCard(1, "Bo", 0);
    sent->take();
    // The same card is used twice. The request is the same both times; only the type in the reply
    // chooses the text.
    for (const auto& [type, text] : {std::pair<int, std::string>{0, "Friend added"}, {1, "Black-listed"}}) {
        SCOPED_TRACE(type);
        tap(card, card->getFriendButton());
        EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Friend.addUserRelation {"friendType":0,"tName":"Bo"})"});
        reply("Friend", "addUserRelation", R"({"friend":{"tname":"Bo","type":)" + std::to_string(type) + "}}");
        EXPECT_EQ(lastToast(), text);
    }
}

TEST_F(UnionMemberInfoDialogTest, MailAndPrivateMessageOpenTheSocialDialogsByType) {
    UnionMemberInfoDialog* card = openCard(1, "Bo", 0);
    tap(card, card->getMailButton());
    auto* mail = view()->getDialogOf<WriteMailDialog>(-44);
    ASSERT_NE(mail, nullptr);
    EXPECT_FALSE(mail->isUnionMail());
    EXPECT_EQ(mail->getTarget(), "Bo");
    tap(card, card->getWhisperButton());
    auto* chat = view()->getDialogOf<PrivateChatSendDialog>(-142);
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->getRecipient(), "Bo");
    // The member card is found under -139 too, so the class asked for decides here. Null means
    // that what lies under that number is not the player card.
    EXPECT_EQ(view()->getDialogOf<UserRankInfoDialog>(-139), nullptr) << "the union card is not the player card";
}

TEST_F(UnionMemberInfoDialogTest, DismissalIsOnlyOfAPlainMemberThroughTheMemberTab) {
    // The card sends no dismissal of its own accord without this tab: the request goes through the
    // panel opened here.
    UnionMemberPanel* members = openMemberTab();
    ASSERT_NE(members, nullptr);
    UnionMemberInfoDialog* elder = openCard(1, "El", 3);
    sent->take();
    // The button is lit for a leader looking at an elder, so the press is accepted; the position
    // is checked again here and ends in a toast.
    tap(elder, elder->getFireButton());
    EXPECT_EQ(lastToast(), "Only plain members");
    EXPECT_TRUE(sentOf("Union.kickMember").empty());

    UnionMemberInfoDialog* plain = openCard(1, "Bo", 0);
    tap(plain, plain->getFireButton());
    // Opening the second card also sent a request for details, so the record is filtered by name
    // instead of compared whole.
    EXPECT_EQ(sentOf("Union.kickMember"), std::vector<std::string>{R"(Union.kickMember {"username":"Bo"})"});
    EXPECT_GE(plain->getDialogShowState(), DialogShowHiding) << "the card goes";
}

TEST_F(UnionMemberInfoDialogTest, AChangeSendsTheTargetAndItsReplyReloadsTheMemberTab) {
    UnionMemberPanel* members = openMemberTab();
    ASSERT_NE(members, nullptr);
    UnionMemberInfoDialog* card = openCard(1, "El", 3, 88);
    sent->take();
    // The targets of an elder are 2, 4 and 0, so button 1 asks for position 4.
    tap(card, card->getChangeButton(1));
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Union.setUnionProvicy {"position":4,"targetUid":88})"});
    // A ret other than 0 is a refusal. It must neither close the card nor stop the button from
    // sending again, which the next press relies on.
    feedReply(parseJson(R"({"type":"Union","action":"setUnionProvicy","ret":5,"msg":"no"})"));
    EXPECT_LT(card->getDialogShowState(), DialogShowHiding) << "a refused change leaves the card open";
    tap(card, card->getChangeButton(1));
    // This drops the second request for the change, so that the list request below stands alone.
    sent->take();
    unionReply("setUnionProvicy", "{}");
    EXPECT_EQ(sent->take(), std::vector<std::string>{"Union.loadUnionMemberList"});
    EXPECT_GE(card->getDialogShowState(), DialogShowHiding);
}

} // namespace
} // namespace varnhelm::test
