// The share pop-up and the private share form: the request each share kind sends, the channel
// boxes (union without a union keeps the channel in force), the hand-over to the private form
// with the words typed, and long descriptions kept whole.

#include "Social/MessageDialogsFixture.h"

#include "Core/Overlay/EditText.h"
#include "Model/MemUser.h"
#include "View/Social/ChatSharePrivateDialog.h"
#include "View/Social/MainChatShareDialog.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

using engine::ui::CheckBoxEventType;

// The helpers act on one open MainChatShareDialog. Tests that go on to the private form fetch or
// open that form themselves.
class ShareDialogsTest : public MessageDialogsFixture {
protected:
    // Gives back null, with prepareShow() skipped, when the dialog did not open, so a caller
    // asserts on the result before using it.
    MainChatShareDialog* openShare(int shareType, int shareId, const std::string& text) {
        auto* dialog = open<MainChatShareDialog>();
        if (dialog) dialog->prepareShow(shareType, shareId, text, true);
        return dialog;
    }
    // Calls the dialog's handler directly and leaves the box's own state alone, so what boxes()
    // reads afterwards is the state the dialog gave its boxes.
    static void check(MainChatShareDialog* dialog, engine::ui::CheckBox* box) {
        dialog->onCheckBoxEvent(box, CheckBoxEventType::SELECTED);
    }
    // World, union and person boxes as "wup" with "-" for an unchecked one.
    static std::string boxes(MainChatShareDialog* d) {
        // The std::string around the first part makes the joins string concatenation instead of
        // pointer arithmetic. A dialog on the world channel reads "w--".
        return std::string(d->getWorldBox()->getSelectedState() ? "w" : "-") +
               (d->getUnionBox()->getSelectedState() ? "u" : "-") + (d->getPersonBox()->getSelectedState() ? "p" : "-");
    }
};

// Takes one dialog per kind through a send, a refusal, a second send and a success reply. The
// dialog must stay open until that success reply.
TEST_F(ShareDialogsTest, EachShareKindSendsItsIdWordsAndChannel) {
    struct Case {
        int shareType;
        int shareId;
        // The whole recorded text is compared, so the keys have to stand in the alphabetical order
        // written here.
        const char* request;
    };
    const Case cases[] = {
        {1, 9001, R"(Chat.ShareSth {"channel":0,"inviteContent":"look","shareId":9001,"shareType":1,"targetName":""})"},
        {2, 33, R"(Chat.ShareSth {"channel":0,"inviteContent":"look","shareId":33,"shareType":2,"targetName":""})"},
        {3, 12, R"(Chat.ShareSth {"channel":0,"inviteContent":"look","shareId":12,"shareType":3,"targetName":""})"},
        // A city at x 30, y 205: y * 1000 + x.
        {4, 205030, R"(Chat.ShareSth {"channel":0,"inviteContent":"look","shareId":205030,"shareType":4,"targetName":""})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shareType);
        view()->removeAllDialogs();
        // "desc" is the description shown in the pop-up. It does not appear in the expected
        // requests, which carry the typed "look" as inviteContent.
        MainChatShareDialog* dialog = openShare(c.shareType, c.shareId, "desc");
        ASSERT_NE(dialog, nullptr);
        dialog->getWordsInput()->setText("look");
        tap(dialog, dialog->getSendButton());
        EXPECT_EQ(sentOf("Chat."), std::vector<std::string>{c.request});
        EXPECT_FALSE(closing(dialog));
        refuse("Chat", "ShareSth");
        EXPECT_FALSE(closing(dialog)) << "a refusal leaves it open for another try";
        tap(dialog, dialog->getSendButton());
        // Two sends were made by now but one is expected: sentOf() hands over what was recorded
        // since it was last asked, and the first send was taken by the check above.
        EXPECT_EQ(sentOf("Chat.").size(), 1u);
        // For kind 1 the spliced text is {"shareType":1,"channel":0}.
        reply("Chat", "ShareSth", R"({"shareType":)" + std::to_string(c.shareType) + R"(,"channel":0})");
        EXPECT_TRUE(closing(dialog));
    }
}

TEST_F(ShareDialogsTest, TheChannelBoxesAndTheUnionWithoutAUnion) {
    struct Case {
        int unionId;
        int before; // 0 world, 2 person
        int channel;
        const char* boxes;
        const char* toast;
    };
    // With union 12 the union box moves the channel from 0 to 1. Without a union the box is turned
    // down and the earlier channel stays, once from world (0) and once from person (2), so a fall
    // back to world would fail the third case.
    for (const Case& c : {Case{12, 0, 1, "-u-", ""}, Case{0, 0, 0, "w--", "No union"}, Case{0, 2, 2, "--p", "No union"}}) {
        SCOPED_TRACE(std::to_string(c.unionId) + "/" + std::to_string(c.before));
        view()->removeAllDialogs();
        // Two cases in a row expect "No union". Without the clearing, the toast of the second
        // could satisfy the third.
        clearToasts();
        data()->getUser()->unionId = c.unionId;
        MainChatShareDialog* dialog = openShare(2, 33, "desc");
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(boxes(dialog), "w--") << "opens on the world channel";
        // A before of 0 needs no step, since the dialog opens on the world channel.
        if (c.before == 2) check(dialog, dialog->getPersonBox());
        check(dialog, dialog->getUnionBox());
        EXPECT_EQ(dialog->getChannel(), c.channel);
        EXPECT_EQ(boxes(dialog), c.boxes);
        EXPECT_EQ(lastToast(), c.toast);
    }
    data()->getUser()->unionId = 0;
    MainChatShareDialog* dialog = openShare(2, 33, "desc");
    check(dialog, dialog->getUnionBox());
    // Nothing was typed into the words box here, and the request still goes out.
    tap(dialog, dialog->getSendButton());
    EXPECT_EQ(sentOf("Chat.").size(), 1u) << "sends to the channel still in force";
}

// On the person channel the send button makes no request itself: it closes the pop-up and opens
// the private form, which sends once a receiver is picked.
TEST_F(ShareDialogsTest, APersonHandsOverToThePrivateFormWithTheWordsTyped) {
    MainChatShareDialog* dialog = openShare(2, 33, "desc");
    ASSERT_NE(dialog, nullptr);
    check(dialog, dialog->getPersonBox());
    dialog->getWordsInput()->setText("a fine hero");
    tap(dialog, dialog->getSendButton());
    EXPECT_TRUE(sentOf("Chat.").empty());
    EXPECT_TRUE(closing(dialog));
    // The pop-up opened this form on its own, so the test has to look it up by its dialog type.
    auto* form = view()->getDialogOf<ChatSharePrivateDialog>(ChatSharePrivateDialog::kDialogType);
    ASSERT_NE(form, nullptr);
    // The mode is the same 2 that the form's request carries as its channel further down.
    EXPECT_EQ(form->getMode(), 2);
    EXPECT_EQ(form->getWordsInput()->getStringValue(), "a fine hero");
    // Just the prefix for kind 2 shows. The pop-up's "desc" is not carried over, while the typed
    // words are.
    EXPECT_EQ(form->getDescriptionLabel()->getStringValue(), "Hero ");

    tap(form, form->getSendButton());
    EXPECT_TRUE(sentOf("Chat.").empty()) << "no receiver, nothing sent";
    // The pick supplies the targetName of the request. The failed attempt before it must leave the
    // form usable.
    pickFriend("Bo");
    tap(form, form->getSendButton());
    EXPECT_EQ(sentOf("Chat."), std::vector<std::string>{
                                   R"(Chat.ShareSth {"channel":2,"inviteContent":"a fine hero","shareId":33,"shareType":2,"targetName":"Bo"})"});
    reply("Chat", "ShareSth", R"({"shareType":2,"channel":2})");
    EXPECT_TRUE(closing(form));
}

TEST_F(ShareDialogsTest, TheCityLineKeepsItsCoordinates) {
    auto* form = open<ChatSharePrivateDialog>();
    ASSERT_NE(form, nullptr);
    // The id alone gives the line for kind 4, as the description passed is empty: 205030 / 1000 is
    // y 205 and the remainder 30 is x, shown x first.
    form->prepareShow(2, 4, 205030, "", "");
    EXPECT_EQ(form->getDescriptionLabel()->getStringValue(), "City 30,205");
    // The same form is prepared a second time, so the city line must be replaced and not added to.
    form->prepareShow(2, 1, 9001, "", "");
    EXPECT_EQ(form->getDescriptionLabel()->getStringValue(), "Report ");
}

TEST_F(ShareDialogsTest, ALongDescriptionIsNeitherOverflowedNorCutMidCharacter) {
    // Grows by one two-byte character a turn and ends at exactly 2000 bytes, which is 1000
    // characters. A cut at an odd byte count would leave half a character at the end.
    std::string text;
    while (text.size() < 2000) text += "\xC3\xA9"; // é, two bytes
    MainChatShareDialog* dialog = openShare(2, 33, text);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getDescriptionLabel()->getStringValue(), text);
    auto* form = open<ChatSharePrivateDialog>();
    ASSERT_NE(form, nullptr);
    form->prepareShow(2, 2, 33, text, "");
    // The private form puts its kind prefix in front of the text, while the pop-up above shows the
    // text alone.
    EXPECT_EQ(form->getDescriptionLabel()->getStringValue(), "Hero " + text);
}

TEST_F(ShareDialogsTest, NamesAreEscapedInTheMarkupLabels) {
    MainChatShareDialog* dialog = openShare(2, 33, "<b>Bo</b>");
    ASSERT_NE(dialog, nullptr);
    // Checks that the raw tag is gone and leaves open which escaped form replaces it.
    EXPECT_EQ(dialog->getDescriptionLabel()->getStringValue().find("<b>"), std::string::npos);
}

TEST_F(ShareDialogsTest, NoListenerOrSubscriptionStaysAfterClose) {
    // Both counts are taken before the first dialog opens, so they are the level to return to.
    const std::size_t subscriptions = bus()->getDelegateCount();
    const std::size_t listeners = listenerCount();
    MainChatShareDialog* dialog = openShare(2, 33, "desc");
    ASSERT_NE(dialog, nullptr);
    tap(dialog, dialog->getSendButton());
    auto* form = open<ChatSharePrivateDialog>();
    form->prepareShow(2, 2, 33, "", "x");
    pickFriend("Bo");
    tap(form, form->getSendButton());
    // Shows that the open dialogs do add listeners. Without this the equal counts at the end would
    // prove nothing.
    EXPECT_GT(listenerCount(), listeners);
    // Neither request has been answered at this point, so the removal must also release what a
    // waiting dialog holds.
    view()->removeAllDialogs();
    EXPECT_EQ(bus()->getDelegateCount(), subscriptions);
    EXPECT_EQ(listenerCount(), listeners);
}

TEST_F(ShareDialogsTest, ARotatedPopUpIsTurnedAndCentred) {
    MainChatShareDialog* dialog = MainChatShareDialog::create(true);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isRotated());
    EXPECT_FLOAT_EQ(dialog->getRotation(), -90.f);
    const engine::Size size = dialog->getSize();
    // A size of 600 by 400 gives x = 720 - 160 = 560 and y = 640 - 300 = 340. Turned by a quarter,
    // the dialog spans 160 to 560 across, centred on 360, and 340 to 940 upwards, centred on 640.
    EXPECT_FLOAT_EQ(dialog->getPositionX(), 720 - (720 - size.height) / 2);
    EXPECT_FLOAT_EQ(dialog->getPositionY(), 640 - size.width / 2);
}

} // namespace
} // namespace varnhelm::test
