// Handing the leadership over, resigning and leaving: the drop-down of vice leaders and its
// open button, confirmations whose cancel sends nothing, and what leaving does to the player's
// state and to the dialogs.

#include "Union/UnionFixture.h"
#include "Core/Dialog/CommonWarningDialog.h"
#include "Core/Dialog/WarningDialogManager.h"
#include "Model/ChatRecords.h"
#include "Util/UnionUtil.h"
#include "View/Union/ChangeLeaderDialog.h"
#include "View/Union/LeaveUnionDialog.h"
#include "View/Union/PositionDemissionDialog.h"
#include "View/Union/UnionDialog.h"
#include "View/Union/UnionInfoPanel.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

using engine::ui::TouchEventType;

// Opens the dialogs for handing over, resigning and leaving, presses their buttons and feeds the
// replies by hand. Handing over and leaving go from the OK button to a confirmation on top, from
// its confirm button to the request, and from the reply to the closing of the dialog; resigning
// skips the confirmation. A test has to press OK before it asks for the confirmation, and to empty
// the request record before a step that must send nothing.
class UnionLeadershipTest : public UnionFixture {
protected:
    void SetUp() override {
        UnionFixture::SetUp();
        // The two pictures of the open button are registered before a test creates the dialog,
        // because the tests read the button's picture back to tell whether the list is open.
        for (const char* picture : {ChangeLeaderDialog::kOpenUp, ChangeLeaderDialog::kOpenDown})
            addPicture(picture, 40, 40);
    }
    template <class D> D* open() {
        D* dialog = D::create();
        if (!dialog) return nullptr;
        // Preparing comes before showing, and a dialog may already send its request here. The
        // change-leader dialog asks for the member list, so that request is in the record when
        // open returns.
        dialog->prepareShow();
        view()->showDialog(dialog, nullptr);
        stepFor(0.6);
        return dialog;
    }
    CommonWarningDialog* warning() {
        // Only the topmost dialog counts. Null means that no confirmation is on top, which the
        // tests also use to show that none was opened; time is stepped only when there is one,
        // before its buttons are tapped.
        auto* top = dynamic_cast<CommonWarningDialog*>(topDialog());
        if (top) stepFor(0.3);
        return top;
    }
};

TEST_F(UnionLeadershipTest, WithoutViceLeadersTheDropDownIs54HighAndNoChangeIsPossible) {
    ChangeLeaderDialog* dialog = open<ChangeLeaderDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(sent->take(), std::vector<std::string>{"Union.loadUnionMemberList"});
    EXPECT_FALSE(dialog->getCombo()->isVisible());
    // Ann is the leader (1) and Bo a plain member (0). Only position 2 makes a vice leader, so the
    // list stays empty.
    unionReply("loadUnionMemberList", memberList({member(501, "Ann", 1), member(9, "Bo", 0)}));
    EXPECT_TRUE(dialog->getEntries().empty());
    EXPECT_TRUE(dialog->getNoViceLeaderLabel()->isVisible());
    // 54 is the height of one row, kept for the text that stands in for the names.
    EXPECT_FLOAT_EQ(dialog->getCombo()->getSize().height, 54);
    // With no name chosen, OK stops at the toast: neither a confirmation nor a request follows.
    dialog->onButtonClick(dialog->getOkButton(), TouchEventType::ENDED);
    EXPECT_EQ(lastToast(), "Choose a vice leader");
    EXPECT_EQ(warning(), nullptr);
    EXPECT_TRUE(sent->take().empty());
}

TEST_F(UnionLeadershipTest, TheViceLeadersFillTheDropDownAndTheChosenOneIsConfirmed) {
    ChangeLeaderDialog* dialog = open<ChangeLeaderDialog>();
    ASSERT_NE(dialog, nullptr);
    unionReply("loadUnionMemberList", memberList({member(501, "Ann", 1), member(2, "Vi", 2), member(3, "El", 3),
                                                  member(4, "Vo", 2), member(5, "Va", 2)}));
    // El has position 3 and is left out; the others keep the order of the reply.
    EXPECT_EQ(dialog->getViceLeaders(), (std::vector<std::string>{"Vi", "Vo", "Va"}));
    ASSERT_EQ(dialog->getEntries().size(), 3u);
    EXPECT_FALSE(dialog->getNoViceLeaderLabel()->isVisible());
    // Three rows of 54 make 162. The upper edge stays at 624, so the list's own y is 462 and a
    // longer list grows downwards.
    EXPECT_FLOAT_EQ(dialog->getCombo()->getSize().height, 162);
    EXPECT_FLOAT_EQ(dialog->getCombo()->getPositionY(), 624 - 162);
    // Rows are placed from the top of the list down: 162 - 54 = 108 for the first, 54 for the
    // second and 0 for the last.
    EXPECT_FLOAT_EQ(dialog->getEntries()[0]->getPositionY(), 108);
    EXPECT_FLOAT_EQ(dialog->getEntries()[2]->getPositionY(), 0);

    dialog->onButtonClick(dialog->getOpenButton(), TouchEventType::ENDED);
    EXPECT_TRUE(dialog->getCombo()->isVisible());
    EXPECT_EQ(dialog->getOpenButton()->getNormalFile(), ChangeLeaderDialog::kOpenUp);
    dialog->onButtonClick(dialog->getOpenButton(), TouchEventType::ENDED);
    EXPECT_FALSE(dialog->getCombo()->isVisible());
    EXPECT_EQ(dialog->getOpenButton()->getNormalFile(), ChangeLeaderDialog::kOpenDown);

    dialog->onButtonClick(dialog->getOpenButton(), TouchEventType::ENDED);
    // Entry 1 is the second vice leader, Vo. Choosing it also closes the list and turns the
    // button's picture back, without another press of the open button.
    dialog->onButtonClick(dialog->getEntries()[1], TouchEventType::ENDED);
    EXPECT_EQ(dialog->getChosenName(), "Vo");
    EXPECT_EQ(dialog->getChosenLabel()->getStringValue(), "Vo");
    EXPECT_FALSE(dialog->getCombo()->isVisible());
    EXPECT_EQ(dialog->getOpenButton()->getNormalFile(), ChangeLeaderDialog::kOpenDown);

    // The request for the member list is still in the record and would spoil the check that
    // cancelling sends nothing.
    sent->take();
    dialog->onButtonClick(dialog->getOkButton(), TouchEventType::ENDED);
    CommonWarningDialog* confirm = warning();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getTitleLabel()->getStringValue(), "New leader");
    tapWidget(confirm->getCancelButton());
    EXPECT_TRUE(sent->take().empty()) << "cancel sends nothing";
    // The show states are ordered: a value below DialogShowHiding means the dialog is still up,
    // and that value or a higher one means it is going or gone.
    EXPECT_LT(dialog->getDialogShowState(), DialogShowHiding) << "and keeps the dialog";

    dialog->onButtonClick(dialog->getOkButton(), TouchEventType::ENDED);
    // The second press makes a new confirmation, so the pointer is fetched again; the cancelled
    // one must not be used.
    confirm = warning();
    ASSERT_NE(confirm, nullptr);
    tapWidget(confirm->getConfirmButton());
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Union.changeLeader {"username":"Vo"})"});
    unionReply("changeLeader", "{}");
    EXPECT_GE(dialog->getDialogShowState(), DialogShowHiding);
}

TEST_F(UnionLeadershipTest, ResigningSendsAtOnceAndReloadsTheInformationTab) {
    // The union dialog has to be open, since its information tab is what sends the reload after
    // the reply.
    UnionDialog* union_ = openUnionDialog();
    ASSERT_NE(union_, nullptr);
    PositionDemissionDialog* dialog = open<PositionDemissionDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isNeedMask());
    sent->take();
    dialog->onButtonClick(dialog->getCancelButton(), TouchEventType::ENDED);
    EXPECT_TRUE(sent->take().empty());
    // The cancelled dialog is not used again. OK on the new one sends the request straight away,
    // with no confirmation between.
    dialog = open<PositionDemissionDialog>();
    dialog->onButtonClick(dialog->getOkButton(), TouchEventType::ENDED);
    EXPECT_EQ(sent->take(), std::vector<std::string>{"Union.demissionUnion"});
    unionReply("demissionUnion", "{}");
    // The request to resign was taken above, so this one can only come from the reply.
    EXPECT_EQ(sent->take(), std::vector<std::string>{"Union.loadUnionInfo"}) << "the information tab reloads";
    EXPECT_GE(dialog->getDialogShowState(), DialogShowHiding);
}

TEST_F(UnionLeadershipTest, LeavingClearsTheUnionAndClosesBothDialogs) {
    // A position and a chat line are set first, so that the zero and the empty list at the end
    // show a real change.
    data()->getUser()->unionPos = UnionPositionElder;
    auto* chat = new MemChatMessageItem();
    chat->chatMessage = "hello";
    data()->addUnionChatItem(chat);
    UnionDialog* union_ = openUnionDialog();
    ASSERT_NE(union_, nullptr);
    LeaveUnionDialog* dialog = open<LeaveUnionDialog>();
    ASSERT_NE(dialog, nullptr);
    sent->take();

    dialog->onButtonClick(dialog->getOkButton(), TouchEventType::ENDED);
    CommonWarningDialog* confirm = warning();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getTitleLabel()->getStringValue(), "Leave");
    tapWidget(confirm->getCancelButton());
    EXPECT_TRUE(sent->take().empty()) << "cancel sends nothing";
    // The lookup asks for number and class together, so it proves that the leave dialog itself is
    // still on the view.
    EXPECT_NE(view()->getDialogOf<LeaveUnionDialog>(-169), nullptr) << "and keeps the dialog";

    dialog->onButtonClick(dialog->getOkButton(), TouchEventType::ENDED);
    confirm = warning();
    ASSERT_NE(confirm, nullptr);
    tapWidget(confirm->getConfirmButton());
    EXPECT_EQ(sent->take(), std::vector<std::string>{"Union.leaveUnion"});
    unionReply("leaveUnion", "{}");
    // Both dialogs need time to close before the lookups below can come back empty.
    stepFor(1.0);
    EXPECT_EQ(data()->getUser()->unionId, 0);
    EXPECT_EQ(data()->getUser()->unionPos, 0);
    EXPECT_TRUE(data()->getUnionChatList().empty());
    EXPECT_EQ(view()->getDialogOf<LeaveUnionDialog>(-169), nullptr);
    EXPECT_EQ(view()->getDialogOf<UnionDialog>(-126), nullptr);
    EXPECT_EQ(lastToast(), "You left the union");
}

TEST_F(UnionLeadershipTest, AConfirmationLeftOpenReachesNobodyOnceTheDialogIsGone) {
    LeaveUnionDialog* dialog = open<LeaveUnionDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->onButtonClick(dialog->getOkButton(), TouchEventType::ENDED);
    ASSERT_NE(warning(), nullptr);
    // The manager holds one entry for the dialog waiting on its confirmation. It has to go with
    // the dialog, or a later answer would be passed to a dialog that no longer exists.
    EXPECT_EQ(WarningDialogManager::getInstance()->getHolderCount(), 1u);
    // The dialog goes at once, while its confirmation is still unanswered.
    dialog->instantHideDialog();
    EXPECT_EQ(WarningDialogManager::getInstance()->getHolderCount(), 0u);
    EXPECT_EQ(dynamic_cast<CommonWarningDialog*>(topDialog()), nullptr) << "its confirmation went with it";
    // The record is emptied and time runs on, so a late answer from the confirmation would show up
    // as a request to leave.
    sent->take();
    stepFor(0.5);
    EXPECT_TRUE(sent->take().empty());
}

} // namespace
} // namespace varnhelm::test
