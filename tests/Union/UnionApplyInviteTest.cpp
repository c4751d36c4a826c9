// Applications and invitations: the paged application list (one page on its way, nothing past the
// last page, accept and reject replacing the list), the minimum-prestige rule and who may change
// it, the invitation list, the player search and inviting a found player.

#include "Union/UnionFixture.h"
#include "Core/Overlay/EditText.h"
#include "Service/LogicMessageController.h"
#include "Util/UnionUtil.h"
#include "View/Social/UserRankInfoDialog.h"
#include "View/Union/ManageUnionApplyDialog.h"
#include "View/Union/ManageUnionApplyItem.h"
#include "View/Union/UnionInviteDialog.h"
#include "View/Union/UnionInviteItem.h"
#include "View/Widget/DynamicVListView.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "common/ReplyFeeder.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

using engine::ui::TouchEventType;

// `count` players with uids first, first + 1, ...
std::string players(int first, int count) {
    std::string list;
    for (int i = 0; i < count; ++i) {
        // The comma goes before each player but the first. With `count` 0 the result is an empty
        // string, which the callers' brackets turn into an empty array.
        if (i) list += ",";
        // players(100, 2) gives uids 100 and 101 named P100 and P101. The other fields are the
        // same for each player, so only uid and name tell rows apart.
        list += R"({"uid":)" + std::to_string(first + i) + R"(,"name":"P)" + std::to_string(first + i) +
                R"(","rank":1200,"prestige":34567,"cityCount":2,"face":1,"nobilityName":"Knight"})";
    }
    return list;
}

// Pages count from 0 while `pageCount` is a number of pages, so the last page is pageCount - 1.
// For example, applyPage(1, 2, 200, 5) is the last page of two and holds uids 200 to 204.
std::string applyPage(int page, int pageCount, int first, int count) {
    return R"({"page":)" + std::to_string(page) + R"(,"pageCount":)" + std::to_string(pageCount) +
           R"(,"applyList":[)" + players(first, count) + "]}";
}

// Each test opens the dialog itself instead of in SetUp, because the user's position, the rule and
// the minimum differ from test to test.
class ManageUnionApplyDialogTest : public UnionFixture {
protected:
    // The position is set before the dialog is created, so whatever depends on the user's rights
    // finds it in place. prepareShow comes last and starts the list, which sends the request for
    // page 0. Returns null when the dialog can't be created.
    ManageUnionApplyDialog* open(int position, int ruleOn, int least) {
        data()->getUser()->unionPos = position;
        ManageUnionApplyDialog* dialog = ManageUnionApplyDialog::create();
        if (!dialog) return nullptr;
        view()->showDialog(dialog, nullptr);
        dialog->prepareShow(ruleOn, least);
        return dialog;
    }
    // Stands in for scrolling: the first created widget is filled with the application at `index`,
    // whichever that is. After show(dialog, 9) that widget therefore no longer holds application
    // 0, and a test that wants to press its buttons must show the wanted index again first.
    void show(ManageUnionApplyDialog* dialog, int index) {
        dialog->onListShowEvent(dialog->getList(), index, dialog->getList()->getCreatedWidgetAt(0));
    }
};

TEST_F(ManageUnionApplyDialogTest, NoApplicationShowsTheEmptyText) {
    ManageUnionApplyDialog* dialog = open(UnionPositionLeader, 0, 0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Union.getApplyList {"page":0})"});
    unionReply("getApplyList", applyPage(0, 1, 0, 0));
    EXPECT_TRUE(dialog->getList()->isEmptyPanelEnabled());
    EXPECT_EQ(dialog->getList()->getEmptyPanel()->getContentLabel()->getStringValue(), "No applications");
    EXPECT_FALSE(dialog->isNeedMask());
}

TEST_F(ManageUnionApplyDialogTest, PagesAreAskedOneAtATimeAndNeverPastTheLast) {
    ManageUnionApplyDialog* dialog = open(UnionPositionLeader, 0, 0);
    ASSERT_NE(dialog, nullptr);
    // Ten applications take indexes 0 to 9, so 9 is the row that asks for the next page and 8 must
    // stay silent.
    unionReply("getApplyList", applyPage(0, 2, 100, 10));
    sent->take();
    ASSERT_EQ(dialog->getApplications().size(), 10u);
    auto* row = dynamic_cast<ManageUnionApplyItem*>(dialog->getList()->getCreatedWidgetAt(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getNameLabel()->getStringValue(), "P100");
    EXPECT_EQ(row->getPrestigeLabel()->getStringValue(), "34,567");
    show(dialog, 8);
    EXPECT_TRUE(sent->take().empty()) << "only the last loaded row asks";
    show(dialog, 9);
    // The request from the first call has no answer yet, so this second call must not send
    // another.
    show(dialog, 9);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Union.getApplyList {"page":1})"})
        << "showing the paging row twice asks once";
    unionReply("getApplyList", applyPage(1, 2, 200, 5));
    ASSERT_EQ(dialog->getApplications().size(), 15u);
    // Index 10 is the first place after the ten of page 0. Finding uid 200 there shows that the
    // new page is appended and replaces nothing.
    EXPECT_EQ(dialog->getApplications()[10].uid, 200);
    // Index 14 is the last of 15 rows, but page 1 is already the last of 2 pages.
    show(dialog, 14);
    EXPECT_TRUE(sent->take().empty()) << "the last row of the last page asks nothing";
}

TEST_F(ManageUnionApplyDialogTest, APageOnItsWayWhenTheListStartsAgainIsDropped) {
    ManageUnionApplyDialog* dialog = open(UnionPositionLeader, 0, 0);
    unionReply("getApplyList", applyPage(0, 3, 100, 10));
    // Sends the request for page 1 and leaves it unanswered, while the restart below goes back to
    // wanting page 0.
    show(dialog, 9);
    dialog->prepareShow(0, 0);
    sent->take();
    // The late answer names page 1 while page 0 is expected. If it were taken, the restarted list
    // would begin with uid 200 and lack its first page.
    unionReply("getApplyList", applyPage(1, 3, 200, 10));
    EXPECT_TRUE(dialog->getApplications().empty()) << "page 1 is no longer wanted";
    unionReply("getApplyList", applyPage(0, 3, 300, 10));
    ASSERT_EQ(dialog->getApplications().size(), 10u);
    EXPECT_EQ(dialog->getApplications()[0].uid, 300);
}

TEST_F(ManageUnionApplyDialogTest, ARefusedOrTimedOutPageIsAskedAgain) {
    ManageUnionApplyDialog* dialog = open(UnionPositionLeader, 0, 0);
    unionReply("getApplyList", applyPage(0, 3, 100, 10));
    sent->take();
    show(dialog, 9);
    // A reply with a `ret` other than 0 and no page data. It has to end the wait for page 1, or
    // the list could never ask for that page again.
    feedReply(parseJson(R"({"type":"Union","action":"getApplyList","ret":5,"msg":"busy"})"));
    show(dialog, 9);
    // One request from before the refusal and one from after it.
    EXPECT_EQ(sentOf("Union.getApplyList").size(), 2u);
    // Here no reply comes at all; the timeout message alone must end the wait.
    GameController::getInstance()->getLogicMessageController()->trigger(ResponseTimeOut);
    show(dialog, 9);
    // The two requests counted above were taken out by that sentOf call, so only the one sent
    // after the timeout is left.
    EXPECT_EQ(sentOf("Union.getApplyList").size(), 1u);
}

TEST_F(ManageUnionApplyDialogTest, AcceptAndRejectSendThePageAndReplaceTheList) {
    ManageUnionApplyDialog* dialog = open(UnionPositionOfficer, 0, 0);
    unionReply("getApplyList", applyPage(0, 2, 100, 10));
    // Loading page 1 moves the dialog's current page on. That is why accepting player 100, who
    // came with page 0, sends page 1 below.
    show(dialog, 9);
    unionReply("getApplyList", applyPage(1, 2, 200, 10));
    sent->take();
    auto* row = dynamic_cast<ManageUnionApplyItem*>(dialog->getList()->getCreatedWidgetAt(0));
    ASSERT_NE(row, nullptr);
    // The call for index 9 reused this widget, so application 0 is put back before its accept
    // button is pressed. Otherwise the request would name another uid.
    show(dialog, 0);
    row->onButtonClick(row->getAcceptButton(), TouchEventType::ENDED);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Union.acceptApply {"applyUId":100,"page":1})"});
    // The reply is a complete first page, so its three players take the place of all twenty loaded
    // ones.
    unionReply("acceptApply", applyPage(0, 1, 300, 3));
    ASSERT_EQ(dialog->getApplications().size(), 3u);
    EXPECT_EQ(dialog->getApplications()[0].uid, 300);
    EXPECT_EQ(dialog->getList()->getItemCount(), 3);
    show(dialog, 1);
    // The widget is fetched again after the list was replaced, since the old pointer may not
    // belong to the new rows. It now shows index 1, which is uid 301.
    row = dynamic_cast<ManageUnionApplyItem*>(dialog->getList()->getCreatedWidgetAt(0));
    ASSERT_NE(row, nullptr);
    // The row itself is passed as the pressed widget, which means a tap beside the buttons.
    row->onButtonClick(row, TouchEventType::ENDED);
    auto* card = view()->getDialogOf<UserRankInfoDialog>(-139);
    ASSERT_NE(card, nullptr) << "a row opens the player card";
    EXPECT_EQ(card->getUid(), 301);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(User.loadUserDetail {"uid":301})"}) << "the card asks for the player";
    dialog->rejectApply(301);
    // The page is 0 now, because the reply to the accept above set the current page back.
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Union.rejectApply {"applyUId":301,"page":0})"});
    unionReply("rejectApply", applyPage(0, 1, 300, 0));
    EXPECT_TRUE(dialog->getApplications().empty());
}

TEST_F(ManageUnionApplyDialogTest, TurningTheRuleOnSendsTheValueThenTheSwitchAndOffOnlyTheSwitch) {
    ManageUnionApplyDialog* dialog = open(UnionPositionViceLeader, 0, 500);
    ASSERT_NE(dialog, nullptr);
    sent->take();
    EXPECT_TRUE(dialog->getRuleBox()->isTouchEnabled());
    // The rule is off, so the input is hidden, although the minimum of 500 is already filled in.
    EXPECT_FALSE(dialog->getInputBlock()->isVisible());
    EXPECT_EQ(dialog->getInput()->getStringValue(), "500");
    dialog->onCheckBoxEvent(dialog->getRuleBox(), engine::ui::CheckBoxEventType::SELECTED);
    // The order matters in this comparison: the minimum goes out first, so the rule is not
    // switched on with an older value. The switch request has no argument and reads the same for
    // on and off.
    EXPECT_EQ(sent->take(), (std::vector<std::string>{R"(Union.setLeastPresitige {"leastPresitige":500})",
                                                      "Union.changePresitigeSetting"}));
    // The input appears at once, before the server has answered.
    EXPECT_TRUE(dialog->getInputBlock()->isVisible());
    unionReply("changePresitigeSetting", R"({"presitigeSetting":1})");
    EXPECT_TRUE(dialog->getRuleBox()->getSelectedState());
    // The letter is dropped and the digits are joined, so "12a3" is sent as 123.
    dialog->getInput()->setText("12a3");
    dialog->onTextFieldEvent(dialog->getInput(), EditTextEventEditEnded);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Union.setLeastPresitige {"leastPresitige":123})"});
    dialog->onCheckBoxEvent(dialog->getRuleBox(), engine::ui::CheckBoxEventType::UNSELECTED);
    EXPECT_EQ(sent->take(), std::vector<std::string>{"Union.changePresitigeSetting"});
    EXPECT_FALSE(dialog->getInputBlock()->isVisible());
    // The value in the reply settles the state: 0 means the rule is off.
    unionReply("changePresitigeSetting", R"({"presitigeSetting":0})");
    EXPECT_FALSE(dialog->isRuleOn());
}

TEST_F(ManageUnionApplyDialogTest, WithoutRightEighteenTheRuleIsShownButNotChanged) {
    ManageUnionApplyDialog* dialog = open(UnionPositionElder, 1, 800);
    ASSERT_NE(dialog, nullptr);
    sent->take();
    EXPECT_TRUE(dialog->getInputBlock()->isVisible()) << "the rule is seen";
    EXPECT_TRUE(dialog->getRuleBox()->getSelectedState());
    EXPECT_EQ(dialog->getInput()->getStringValue(), "800");
    EXPECT_FALSE(dialog->getRuleBox()->isTouchEnabled());
    // The handlers are called directly, past the disabled touch, so this checks that they refuse
    // by themselves. Neither the box nor the edited number may send anything.
    dialog->onCheckBoxEvent(dialog->getRuleBox(), engine::ui::CheckBoxEventType::UNSELECTED);
    dialog->getInput()->setText("5");
    dialog->onTextFieldEvent(dialog->getInput(), EditTextEventEditEnded);
    EXPECT_TRUE(sent->take().empty());
    EXPECT_TRUE(dialog->getRuleBox()->getSelectedState()) << "the box keeps the rule";
}

// The leader opens the dialog in SetUp, so the request for the invitation list is already recorded
// when a test body starts.
class UnionInviteDialogTest : public UnionFixture {
protected:
    void SetUp() override {
        UnionFixture::SetUp();
        data()->getUser()->unionPos = UnionPositionLeader;
        dialog = UnionInviteDialog::create();
        ASSERT_NE(dialog, nullptr);
        view()->showDialog(dialog, nullptr);
        dialog->prepareShow();
    }
    // Looks the row up anew on each call, because a reply can rebuild the list. Gives null when
    // the first widget is missing or of another type.
    UnionInviteItem* row() { return dynamic_cast<UnionInviteItem*>(dialog->getList()->getCreatedWidgetAt(0)); }
    // Types and presses search as a player would, so the check for an empty keyword is run too.
    void search(const std::string& keyword) {
        dialog->getInput()->setText(keyword);
        dialog->onButtonClick(dialog->getSearchButton(), TouchEventType::ENDED);
    }

    UnionInviteDialog* dialog = nullptr;
};

TEST_F(UnionInviteDialogTest, NoInvitationShowsTheEmptyText) {
    EXPECT_EQ(sent->take(), std::vector<std::string>{"Union.getInviteList"});
    unionReply("getInviteList", R"({"inviteList":[]})");
    EXPECT_TRUE(dialog->getList()->isEmptyPanelEnabled());
    EXPECT_EQ(dialog->getList()->getEmptyPanel()->getContentLabel()->getStringValue(), "No invitations sent");
}

TEST_F(UnionInviteDialogTest, AnEmptyKeywordToastsAndSendsNothing) {
    // Drops the list request from SetUp; without this the check for no requests would fail.
    sent->take();
    search("");
    EXPECT_EQ(lastToast(), "Type a name");
    EXPECT_TRUE(sent->take().empty());
}

TEST_F(UnionInviteDialogTest, InvitingAFoundPlayerShowsTheRepliesInvitationList) {
    unionReply("getInviteList", R"({"inviteList":[)" + players(10, 2) + "]}");
    ASSERT_NE(row(), nullptr);
    EXPECT_TRUE(row()->isInvitation());
    EXPECT_TRUE(row()->getCancelButton()->isVisible());
    sent->take();
    search("Bo");
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Union.searchUser {"searchName":"Bo"})"});
    unionReply("searchUser", R"({"searchList":[)" + players(50, 3) + "]}");
    EXPECT_TRUE(dialog->isShowingResults());
    ASSERT_EQ(dialog->getList()->getItemCount(), 3);
    // Invitations and search results use the same row class. What differs is its mode, which
    // decides whether the cancel or the invite button is visible.
    UnionInviteItem* found = row();
    ASSERT_NE(found, nullptr);
    EXPECT_FALSE(found->isInvitation());
    EXPECT_TRUE(found->getInviteButton()->isVisible());
    EXPECT_FALSE(found->getCancelButton()->isVisible());
    found->onButtonClick(found->getInviteButton(), TouchEventType::ENDED);
    // An invitation goes out by name, here P50 for uid 50, while cancelling uses the uid.
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Union.inviteUser {"username":"P50"})"});
    // The reply holds the whole invitation list, uids 10 to 12, so the dialog shows it without
    // another request.
    unionReply("inviteUser", R"({"inviteList":[)" + players(10, 3) + "]}");
    EXPECT_FALSE(dialog->isShowingResults()) << "the search results give way to the invitations";
    EXPECT_EQ(dialog->getInvitations().size(), 3u);
    EXPECT_EQ(dialog->getList()->getItemCount(), 3);
    ASSERT_NE(row(), nullptr);
    EXPECT_TRUE(row()->isInvitation());
}

TEST_F(UnionInviteDialogTest, ASearchWithoutResultAndCancellingAnInvitation) {
    unionReply("getInviteList", R"({"inviteList":[)" + players(10, 1) + "]}");
    search("nobody");
    unionReply("searchUser", R"({"searchList":[]})");
    EXPECT_EQ(dialog->getList()->getEmptyPanel()->getContentLabel()->getStringValue(), "Nobody found");
    dialog->onButtonClick(dialog->getClearButton(), TouchEventType::ENDED);
    EXPECT_EQ(dialog->getInput()->getStringValue(), "");
    // Whatever clearing sent is thrown away here, so the cancel request can be compared alone. The
    // next reply brings the invitation back as a row.
    sent->take();
    unionReply("getInviteList", R"({"inviteList":[)" + players(10, 1) + "]}");
    ASSERT_NE(row(), nullptr);
    row()->onButtonClick(row()->getCancelButton(), TouchEventType::ENDED);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Union.cancelInvite {"targetUid":10})"});
    unionReply("cancelInvite", R"({"inviteList":[]})");
    EXPECT_TRUE(dialog->getInvitations().empty());
    // The empty text has to change back from "Nobody found", since both lists share one empty
    // panel.
    EXPECT_EQ(dialog->getList()->getEmptyPanel()->getContentLabel()->getStringValue(), "No invitations sent");
}

} // namespace
} // namespace varnhelm::test
