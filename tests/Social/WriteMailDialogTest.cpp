// The write-mail dialog and its target list: the empty-field toasts in their order, union mail
// passing the target check, a typed mail kept until the server takes it, the open mail box
// gaining the sent mail, and a pick from the friend and black lists.

#include "Social/MessageDialogsFixture.h"

#include "Core/Overlay/EditText.h"
#include "View/Social/MainMailDialog.h"
#include "View/Social/SelectMailTargetItem.h"
#include "View/Social/SelectMailTargetsDialog.h"
#include "View/Social/WriteMailDialog.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "ui/Button.h"

namespace varnhelm::test {
namespace {

class WriteMailDialogTest : public MessageDialogsFixture {
protected:
    // Gives back null without preparing when the dialog did not open, so tests assert on the
    // result.
    WriteMailDialog* openMail(const std::string& target, const std::string& subject, const std::string& content) {
        auto* mail = open<WriteMailDialog>();
        if (mail) mail->prepareShow(target, subject, content);
        return mail;
    }
    // Answers the pending relation request with one entry per name, joined by commas; no names
    // give an empty array. The key realtionList must keep this spelling, since the rows the tests
    // look for arrive under it.
    void answerRelations(const std::vector<std::string>& names) {
        std::string list;
        for (const std::string& n : names)
            list += std::string(list.empty() ? "" : ",") + R"({"tname":")" + n + R"(","unionName":"U","face":2,"type":0})";
        reply("Friend", "getUserRelation", R"({"realtionList":[)" + list + "]}");
    }
};

TEST_F(WriteMailDialogTest, EmptyFieldsToastInTheOrderTargetSubjectContent) {
    struct Case {
        const char* target;
        const char* subject;
        const char* content;
        const char* toast;
    };
    // The second case fills subject and content and still expects "No target", which shows that
    // the target is checked first. The third leaves both later fields empty and expects just the
    // subject toast.
    for (const Case& c : {Case{"", "", "", "No target"}, Case{"", "S", "C", "No target"}, Case{"Bo", "", "", "No subject"},
                          Case{"Bo", "S", "", "No content"}}) {
        SCOPED_TRACE(c.toast);
        view()->removeAllDialogs();
        WriteMailDialog* mail = openMail(c.target, c.subject, c.content);
        ASSERT_NE(mail, nullptr);
        // Cleared after the dialog is prepared, so a toast raised while opening cannot pass for
        // the one the tap must raise.
        clearToasts();
        tap(mail, mail->getSendButton());
        EXPECT_EQ(lastToast(), c.toast);
        EXPECT_TRUE(sentOf("Mail.").empty());
        EXPECT_FALSE(closing(mail));
    }
}

TEST_F(WriteMailDialogTest, UnionMailPassesTheTargetCheckAndSendsSubjectAndContent) {
    auto* mail = open<WriteMailDialog>();
    ASSERT_NE(mail, nullptr);
    // Union mail is asked for through an argument bundle, not through the three strings openMail()
    // passes.
    BundleData args;
    args.addInt("unionMail", 1);
    args.addString("unionName", "Wolves");
    mail->prepareShowWith(args);
    EXPECT_TRUE(mail->isUnionMail());
    EXPECT_EQ(mail->getTarget(), "Whole union");
    // The target box holds a fixed text here, so editing is off. The request below has no target
    // key either.
    EXPECT_FALSE(mail->getTargetInput()->isEditEnabled());
    mail->getSubjectInput()->setText("Muster");
    mail->getContentInput()->setText("At dawn");
    tap(mail, mail->getSendButton());
    EXPECT_EQ(sentOf("Mail."), std::vector<std::string>{R"(Mail.sendUnionMail {"content":"At dawn","title":"Muster"})"});
    // An empty reply body is enough to count as success and close the dialog.
    reply("Mail", "sendUnionMail", "");
    EXPECT_TRUE(closing(mail));
}

TEST_F(WriteMailDialogTest, ARefusalOrATimeOutKeepsTheTypedMailAndGivesTheButtonBack) {
    // Content of the full permitted length shows that a failed send gives back the text uncut.
    const std::string content(WriteMailDialog::kContentMost, 'x');
    WriteMailDialog* mail = openMail("Bo", "Hello", content);
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->getContentInput()->getMaxLength(), 1000);
    EXPECT_EQ(mail->getTargetInput()->getMaxLength(), 50);
    EXPECT_EQ(mail->getSubjectInput()->getMaxLength(), 50);

    tap(mail, mail->getSendButton());
    EXPECT_EQ(sentOf("Mail.sendPersonMail").size(), 1u);
    EXPECT_FALSE(touchable(mail->getSendButton())) << "waits for the reply";
    // The list was emptied by the check above, so an empty result here means this second tap sent
    // nothing.
    tap(mail, mail->getSendButton());
    EXPECT_TRUE(sentOf("Mail.").empty()) << "one send while waiting";

    refuse("Mail", "sendPersonMail");
    EXPECT_FALSE(closing(mail));
    EXPECT_TRUE(touchable(mail->getSendButton()));
    EXPECT_EQ(mail->getContentInput()->getStringValue(), content);
    EXPECT_EQ(mail->getSubjectInput()->getStringValue(), "Hello");

    // The button has to work again after the refusal, or there would be no request for the
    // time-out below to end.
    tap(mail, mail->getSendButton());
    timeOut("Mail", "sendPersonMail");
    EXPECT_FALSE(closing(mail));
    EXPECT_TRUE(touchable(mail->getSendButton()));
    EXPECT_EQ(mail->getContentInput()->getStringValue(), content);
}

// Sends one mail with no mail box open and one with it open. Both dialogs close, and just the
// second mail may reach the box.
TEST_F(WriteMailDialogTest, SuccessClosesAndTheMailBoxGainsTheMailOnlyWhileOpen) {
    WriteMailDialog* mail = openMail("Bo", "Hello", "Hi");
    ASSERT_NE(mail, nullptr);
    tap(mail, mail->getSendButton());
    reply("Mail", "sendPersonMail", R"({"mail":{"mid":7,"title":"Hello"}})");
    EXPECT_TRUE(closing(mail)) << "no mail box open: the dialog still closes";

    view()->removeAllDialogs();
    // The box is opened before the second mail is written, so it is there when the reply arrives.
    auto* box = open<MainMailDialog>();
    ASSERT_NE(box, nullptr);
    mail = openMail("Bo", "Again", "Hi");
    tap(mail, mail->getSendButton());
    reply("Mail", "sendPersonMail", R"({"mail":{"mid":8,"title":"Again"}})");
    EXPECT_TRUE(closing(mail));
    // One entry, not two: mail 7 was sent before this box existed and is not added afterwards.
    ASSERT_EQ(box->getSentMails().size(), 1u);
    EXPECT_EQ(box->getSentMails()[0].mid, 8);
    EXPECT_EQ(lastToast(), "Mail sent");
}

TEST_F(WriteMailDialogTest, APickFillsTheTargetAndKeepsSubjectAndContent) {
    WriteMailDialog* mail = openMail("", "Hello", "Hi");
    ASSERT_NE(mail, nullptr);
    tap(mail, mail->getFavoritesButton());
    auto* targets = view()->getDialogOf<SelectMailTargetsDialog>(SelectMailTargetsDialog::kDialogType);
    ASSERT_NE(targets, nullptr);
    // Opening the list through the button is what asks the server for the relations.
    EXPECT_EQ(sentOf("Friend."), std::vector<std::string>{"Friend.getUserRelation"});
    answerRelations({"Bo", "Cy", "Di"});

    // The row is made by hand and filled through onItemShow(), so the test does not depend on the
    // list laying out its own rows. Index 1 of Bo, Cy, Di is Cy.
    SelectMailTargetItem* row = SelectMailTargetItem::create();
    ASSERT_NE(row, nullptr);
    targets->onItemShow(targets->getList(), 1, row);
    EXPECT_EQ(row->getInfo().tname, "Cy");
    // The end of a touch on the row counts as the pick. It fills the waiting mail's target and
    // closes the list.
    row->onTouch(row, engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(mail->getTarget(), "Cy");
    EXPECT_EQ(mail->getSubjectInput()->getStringValue(), "Hello");
    EXPECT_EQ(mail->getContentInput()->getStringValue(), "Hi");
    EXPECT_TRUE(closing(targets));
}

TEST_F(WriteMailDialogTest, AShorterRelationListLeavesNoStaleRows) {
    auto* targets = open<SelectMailTargetsDialog>();
    ASSERT_NE(targets, nullptr);
    targets->prepareShow();
    // While the request is unanswered the empty panel stays off, so a list still loading does not
    // look like one without entries.
    EXPECT_FALSE(targets->getList()->isEmptyPanelEnabled());
    answerRelations({"Bo", "Cy", "Di"});
    EXPECT_EQ(targets->getList()->getItemCount(), 3);
    // Prepares the same dialog again. The second answer must replace the first, giving 1 row and
    // not 4.
    targets->prepareShow();
    answerRelations({"Ed"});
    EXPECT_EQ(targets->getList()->getItemCount(), 1);
    ASSERT_EQ(targets->getTargets().size(), 1u);
    EXPECT_EQ(targets->getTargets()[0].tname, "Ed");
    SelectMailTargetItem* row = SelectMailTargetItem::create();
    // Index 2 was Di in the old list of three and lies past the end of the new list of one, so a
    // row left over from before would show up here.
    targets->onItemShow(targets->getList(), 2, row);
    EXPECT_EQ(row->getInfo().tname, "") << "an index past the list shows nothing";
}

TEST_F(WriteMailDialogTest, NoListenerOrSubscriptionStaysAfterClose) {
    const std::size_t subscriptions = bus()->getDelegateCount();
    const std::size_t listeners = listenerCount();
    WriteMailDialog* mail = openMail("Bo", "Hello", "Hi");
    ASSERT_NE(mail, nullptr);
    tap(mail, mail->getSendButton());
    // The send is still unanswered, and a pick must reach the dialog even then. It also proves
    // that the dialog was subscribed, which gives the final counts their meaning.
    pickFriend("Cy");
    EXPECT_EQ(mail->getTarget(), "Cy");
    view()->removeAllDialogs();
    EXPECT_EQ(bus()->getDelegateCount(), subscriptions);
    EXPECT_EQ(listenerCount(), listeners);
}

} // namespace
} // namespace varnhelm::test
