// The private message and report dialogs: the empty-recipient toast first, the local copy filed
// unconfirmed, the send button held until the reply for this recipient, a complaint sent once
// per tap with blanks as a reason, and both buttons given back on an error or a time-out.

#include "Social/MessageDialogsFixture.h"

#include "Core/Overlay/EditText.h"
#include "Model/ChatRecords.h"
#include "View/Social/PrivateChatSendDialog.h"
#include "View/Social/ReportUserDialog.h"
#include "View/Widget/DialogTypes.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

class PrivateMessageDialogsTest : public MessageDialogsFixture {
protected:
    // Shows the dialog first and then fills in the recipient and text; null means that the dialog
    // could not be created.
    PrivateChatSendDialog* openPrivate(const std::string& name, const std::string& text) {
        auto* dialog = open<PrivateChatSendDialog>();
        if (!dialog) return nullptr;
        dialog->prepareShow(name);
        dialog->getMessageInput()->setText(text);
        return dialog;
    }
    // Plays the server's confirmation of a message from Ann, uid 501. The target decides whether a
    // waiting dialog takes it as its own.
    void answerPrivate(const std::string& target) {
        reply("Chat", "PrivateChat",
              R"({"userName":"Ann","targetName":")" + target + R"(","chatMessage":"hi","uid":501,"chatTime":5})");
    }
    // Passes uid 77, the name and the reason through the bundle keys, the way a dialog opened by
    // its type gets its arguments.
    ReportUserDialog* openReport(const std::string& reason) {
        auto* dialog = open<ReportUserDialog>();
        if (!dialog) return nullptr;
        BundleData args;
        args.addInt(DialogTypes::kReportUserUidKey, 77);
        args.addString(DialogTypes::kReportUserNameKey, "Bo");
        args.addString(DialogTypes::kReportUserTextKey, reason);
        dialog->prepareShowWith(args);
        return dialog;
    }
};

TEST_F(PrivateMessageDialogsTest, AnEmptyRecipientIsToastedFirst) {
    struct Case {
        const char* name;
        const char* text;
        const char* toast;
    };
    // The first case lacks both name and text and must complain about the name, which shows that
    // the recipient is checked before the message.
    for (const Case& c : {Case{"", "", "No name"}, Case{"", "hi", "No name"}, Case{"Bo", "", "No message"}}) {
        SCOPED_TRACE(c.toast);
        view()->removeAllDialogs();
        // A toast left from the case before would otherwise satisfy the check, as two cases expect
        // the same text.
        clearToasts();
        PrivateChatSendDialog* dialog = openPrivate(c.name, c.text);
        ASSERT_NE(dialog, nullptr);
        tap(dialog, dialog->getSendButton());
        EXPECT_EQ(lastToast(), c.toast);
        EXPECT_TRUE(sentOf("Chat.").empty());
        EXPECT_TRUE(touchable(dialog->getSendButton()));
    }
}

TEST_F(PrivateMessageDialogsTest, TheDialogWaitsForTheReplyOfItsOwnRecipient) {
    PrivateChatSendDialog* dialog = openPrivate("Bo", "hello");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getNameInput()->getMaxLength(), 15);
    EXPECT_EQ(dialog->getMessageInput()->getMaxLength(), 140);
    tap(dialog, dialog->getSendButton());
    EXPECT_EQ(sentOf("Chat."), std::vector<std::string>{R"(Chat.PrivateChat {"message":"hello","targetName":"Bo"})"});
    EXPECT_FALSE(touchable(dialog->getSendButton()));
    const auto* lines = data()->getPrivateChatListByName("Bo");
    ASSERT_NE(lines, nullptr);
    ASSERT_FALSE(lines->empty());
    const MemChatMessageItem& copy = *lines->back();
    // The copy is in the store before a reply has come, so the player sees the line at once and
    // storeLocally tells it from a confirmed one.
    EXPECT_FALSE(copy.storeLocally) << "filed unconfirmed";
    EXPECT_EQ(copy.channel, ChatChannelPrivate);
    EXPECT_EQ(copy.userName, "Ann");
    EXPECT_EQ(copy.uid, 501);
    EXPECT_EQ(copy.chatMessage, "hello");

    // The reply has the right action but the wrong target. Button and closing follow different
    // rules: a reply for Cy frees the button, and just the one for Bo closes the dialog.
    answerPrivate("Cy");
    EXPECT_TRUE(touchable(dialog->getSendButton())) << "another recipient's reply gives the button back";
    EXPECT_FALSE(closing(dialog)) << "but the dialog keeps waiting";
    answerPrivate("Bo");
    EXPECT_TRUE(closing(dialog));
}

TEST_F(PrivateMessageDialogsTest, AnErrorOrATimeOutGivesTheSendButtonBack) {
    PrivateChatSendDialog* dialog = openPrivate("Bo", "hello");
    ASSERT_NE(dialog, nullptr);
    tap(dialog, dialog->getSendButton());
    refuse("Chat", "PrivateChat");
    EXPECT_TRUE(touchable(dialog->getSendButton()));
    EXPECT_FALSE(closing(dialog));
    // The second send also shows that the button freed by the error really works, before the
    // time-out is tried on it.
    tap(dialog, dialog->getSendButton());
    EXPECT_FALSE(touchable(dialog->getSendButton()));
    timeOut("Chat", "PrivateChat");
    EXPECT_TRUE(touchable(dialog->getSendButton()));
    EXPECT_FALSE(closing(dialog));
}

TEST_F(PrivateMessageDialogsTest, AReplyThatNeverComesGivesTheSendButtonBackAndALateOneStillCloses) {
    // Records the game's time-out event so the test can prove at the end that it was never raised.
    EventRecorder timeOuts(bus());
    timeOuts.listen({ResponseTimeOut});
    PrivateChatSendDialog* dialog = openPrivate("Bo", "hello");
    ASSERT_NE(dialog, nullptr);
    tap(dialog, dialog->getSendButton());
    stepFor(10.0);
    refuse("Chat", "PrivateChat");
    tap(dialog, dialog->getSendButton());
    // The first send is at 0 s and the second at 10 s, so this stops at 29.9 s. A wait counted
    // from the first send would have ended at about 20 s; counted from the second it ends near 30
    // s, between this step and the next.
    stepFor(19.9);
    EXPECT_FALSE(touchable(dialog->getSendButton())) << "the wait counts from the latest send";
    stepFor(0.2);
    EXPECT_TRUE(touchable(dialog->getSendButton()));
    EXPECT_TRUE(timeOuts.events().empty()) << "nothing but the dialog's own wait gave it back";
    // Giving the button back doesn't end the wait for the reply: a late one for Bo still closes
    // the dialog.
    answerPrivate("Bo");
    EXPECT_TRUE(closing(dialog));
}

TEST_F(PrivateMessageDialogsTest, ThePickAndTheClearButtonSetTheRecipient) {
    PrivateChatSendDialog* dialog = openPrivate("Bo", "");
    ASSERT_NE(dialog, nullptr);
    pickFriend("Cy");
    EXPECT_EQ(dialog->getRecipient(), "Cy");
    tap(dialog, dialog->getClearButton());
    EXPECT_EQ(dialog->getRecipient(), "");
    // The choose button opens the picker, a dialog of type -70, and requests the friend list
    // without parameters.
    tap(dialog, dialog->getChooseButton());
    EXPECT_EQ(topDialogType(), -70);
    EXPECT_EQ(sentOf("Friend."), std::vector<std::string>{"Friend.getUserRelation"});
}

TEST_F(PrivateMessageDialogsTest, TwoQuickTapsSendOneComplaintAndBlanksAreAReason) {
    // Three blanks pass as a reason and are sent untrimmed; an empty text is refused, as the next
    // test shows.
    ReportUserDialog* dialog = openReport("   ");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getUid(), 77);
    EXPECT_EQ(dialog->getNameLabel()->getStringValue(), "Bo");
    EXPECT_EQ(dialog->getReasonInput()->getMaxLength(), 500);
    tap(dialog, dialog->getReportButton());
    // tap calls the click handler directly and bypasses the widget's touch flag, so the dialog
    // itself has to ignore the second tap.
    tap(dialog, dialog->getReportButton());
    EXPECT_EQ(sentOf("Mail."), std::vector<std::string>{R"(Mail.complainSomeOne {"reason":"   ","toUid":77})"});
    EXPECT_FALSE(touchable(dialog->getReportButton()));
    // The reply has no body; its arrival is enough to close the dialog.
    reply("Mail", "complainSomeOne", "");
    EXPECT_TRUE(closing(dialog));
}

TEST_F(PrivateMessageDialogsTest, AnEmptyReasonIsRefusedAndAnErrorOrTimeOutAllowsAnotherTry) {
    ReportUserDialog* dialog = openReport("");
    ASSERT_NE(dialog, nullptr);
    tap(dialog, dialog->getReportButton());
    EXPECT_EQ(lastToast(), "No reason");
    EXPECT_TRUE(sentOf("Mail.").empty());

    dialog->getReasonInput()->setText("cheats");
    tap(dialog, dialog->getReportButton());
    refuse("Mail", "complainSomeOne");
    EXPECT_TRUE(touchable(dialog->getReportButton()));
    EXPECT_FALSE(closing(dialog));
    tap(dialog, dialog->getReportButton());
    timeOut("Mail", "complainSomeOne");
    EXPECT_TRUE(touchable(dialog->getReportButton()));
    // The earlier sentOf call emptied the recorder, so this counts the two tries made since: one
    // ended by an error, one by a time-out.
    EXPECT_EQ(sentOf("Mail.complainSomeOne").size(), 2u);
    tap(dialog, dialog->getCancelButton());
    EXPECT_TRUE(closing(dialog));
}

TEST_F(PrivateMessageDialogsTest, NoListenerOrSubscriptionStaysAfterClose) {
    // Both counts are taken before a dialog exists and serve as the baseline for the end of the
    // test.
    const std::size_t subscriptions = bus()->getDelegateCount();
    const std::size_t listeners = listenerCount();
    PrivateChatSendDialog* chat = openPrivate("Bo", "hello");
    ReportUserDialog* report = openReport("cheats");
    ASSERT_NE(chat, nullptr);
    ASSERT_NE(report, nullptr);
    tap(chat, chat->getSendButton());
    tap(report, report->getReportButton());
    // Makes sure that something was registered; without it the final comparison would hold even if
    // the dialogs never listened.
    EXPECT_GT(listenerCount(), listeners);
    // Both dialogs go away while their replies are still outstanding, so closing alone must remove
    // what they registered.
    view()->removeAllDialogs();
    EXPECT_EQ(bus()->getDelegateCount(), subscriptions);
    EXPECT_EQ(listenerCount(), listeners);
}

} // namespace
} // namespace varnhelm::test
