// The private tab: partners pruned of never-confirmed sends, new partners while it is open, the
// row's last message and badge, the conversation's twelve and older pulls, notes to oneself and
// where the unread count of a partner is cleared.

#include <memory>
#include <string>
#include <vector>

#include "Social/ChatDialogFixture.h"
#include "View/Social/ChatMessageInputPanel.h"
#include "View/Social/MainChatDialog.h"
#include "View/Social/MainChatPrivatePanel.h"
#include "View/Social/PrivateChatDialog.h"
#include "View/Social/PrivateChatSendDialog.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "sprites/Sprite.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

class PrivateChatTest : public ChatDialogFixture {
protected:
    // Files count lines straight into the data store, without a server reply. The text is the
    // prefix plus an index from 0, so a count of 10 with prefix "in" gives in0 to in9.
    void talk(const std::string& from, const std::string& to, int count, const std::string& prefix = "m") {
        for (int i = 0; i < count; ++i)
            data()->addPrivateChatItem(privateLine(from, to, prefix + std::to_string(i)), false);
    }
    MainChatPrivatePanel* openPrivate() {
        MainChatDialog* dialog = openChat(ChatTabPrivate);
        return dialog ? dynamic_cast<MainChatPrivatePanel*>(dialog->getCurrentPanel()) : nullptr;
    }
    // Builds a separate row on the stage rather than fetching the one in the panel's list, so
    // tests can hold on to it and tap it. It still follows the partner's messages and unread
    // count.
    PrivatePanelItem* rowFor(const std::string& name) {
        PrivatePanelItem* row = stage(PrivatePanelItem::create());
        if (row) row->prepareShow(name);
        return row;
    }
    // Finds the conversation by its tag among the panel's children; the result is null when none
    // is open, which the tests use to see that it has closed.
    PrivateChatDialog* conversationIn(MainChatPrivatePanel* panel) {
        return dynamic_cast<PrivateChatDialog*>(panel->getChildByTag(MainChatDialog::kConversationTag));
    }
    // Folds visibility and text into one string, so a hidden badge with an old number left in its
    // label can't pass for a shown one.
    static std::string badge(PrivatePanelItem* row) {
        return row->getBadge()->isVisible() ? row->getBadgeLabel()->getStringValue() : "hidden";
    }
};

// Three partners cover the cases: Bob has received lines, Zed has nothing but two unconfirmed
// copies, and Cy has one confirmed line and one pending.
TEST_F(PrivateChatTest, PartnersWithOnlyUnconfirmedSendsAreDroppedWhenTheTabIsBuilt) {
    talk("Bob", "Ann", 2);
    for (const char* text : {"x", "y"}) {
        MemChatMessageItem* copy = privateLine("Ann", "Zed", text);
        // storeLocally set to false marks the copy as not yet confirmed by the server; the id is
        // emptied as well.
        copy->storeLocally = false;
        copy->id.clear();
        data()->addPrivateChatItem(copy, false);
    }
    // One confirmed line keeps the whole conversation, unsent copies included.
    data()->addPrivateChatItem(privateLine("Ann", "Cy", "sent"), false);
    MemChatMessageItem* pending = privateLine("Ann", "Cy", "pending");
    pending->storeLocally = false;
    data()->addPrivateChatItem(pending, false);

    MainChatPrivatePanel* panel = openPrivate();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getPartnerNames(), (std::vector<std::string>{"Bob", "Cy"}));
    EXPECT_EQ(panel->getListView()->getItemCount(), 2);
    // Zed is gone from the data store too, not merely left out of the list, while Cy keeps both
    // lines.
    EXPECT_EQ(data()->getPrivateChatListByName("Zed"), nullptr);
    ASSERT_NE(data()->getPrivateChatListByName("Cy"), nullptr);
    EXPECT_EQ(data()->getPrivateChatListByName("Cy")->size(), 2u);
}

TEST_F(PrivateChatTest, NewPartnersWhileTheTabIsOpenGetARowAtTheEnd) {
    talk("Bob", "Ann", 1);
    MainChatPrivatePanel* panel = openPrivate();
    ASSERT_NE(panel, nullptr);
    PrivatePanelItem* bob = rowFor("Bob");
    ASSERT_NE(bob, nullptr);
    EXPECT_EQ(bob->getTitleLabel()->getStringValue(), "Talk with Bob");
    EXPECT_EQ(bob->getMessageLabel()->getStringValue(), "[Bob]: m0");

    // Bob already has a row, so his new line must not move him or add another: the order stays
    // Bob, Dan, Eve.
    arrive("PrivateChat", "Dan", "hello");
    arrive("PrivateChat", "Bob", "again");
    // The player's own message to a new partner, confirmed by the server.
    data()->addPrivateChatItem(privateLine("Ann", "Eve", "hi Eve"), false);
    // The line is filed first and then echoed as the server would do it, with Eve as the target,
    // so the row goes to the recipient and not to the sender Ann.
    echo("PrivateChat", "hi Eve", "e1", "Eve");
    EXPECT_EQ(panel->getPartnerNames(), (std::vector<std::string>{"Bob", "Dan", "Eve"}));
    EXPECT_EQ(panel->getListView()->getItemCount(), 3);
    EXPECT_EQ(bob->getMessageLabel()->getStringValue(), "[Bob]: again") << "the known partner's row follows";
    // Both m0 and "again" are unread, because showing a row doesn't count as reading the
    // conversation.
    EXPECT_EQ(badge(bob), "2");
}

TEST_F(PrivateChatTest, TheRowShowsTheLastMessageByShareTypeAndCapsItsBadge) {
    struct Case {
        int unread;
        const char* badge;
    };
    // The cap lies between 99, still shown as a number, and 100, the first count shown as "99+".
    for (const Case& c : {Case{0, "hidden"}, Case{1, "1"}, Case{99, "99"}, Case{100, "99+"}, Case{150, "99+"}}) {
        data()->getPrivateChatMap().clear();
        // The unread count is reset apart from the chat map, so that one case's count doesn't add
        // to the next.
        data()->readMessage("Bob");
        talk("Bob", "Ann", c.unread);
        // With no unread lines Bob would have no conversation at all, so one of Ann's own lines
        // creates it; own lines don't raise the count.
        if (c.unread == 0) talk("Ann", "Bob", 1);
        EXPECT_EQ(badge(rowFor("Bob")), c.badge) << c.unread;
    }

    PrivatePanelItem* row = rowFor("Bob");
    // privateLine hands back a heap object that the caller owns here; the temporary unique_ptr
    // frees it once the copy is made.
    MemChatMessageItem shared = *std::unique_ptr<MemChatMessageItem>(privateLine("Bob", "Ann", ""));
    shared.shareType = ChatShareCity;
    shared.sharedX = 4;
    shared.sharedY = 9;
    row->addNewMessage(&shared);
    EXPECT_EQ(row->getMessageLabel()->getStringValue(), "Bob shared city 4,9");
    EXPECT_FALSE(row->getEmotion()->isVisible());
    MemChatMessageItem smile = *std::unique_ptr<MemChatMessageItem>(privateLine("Bob", "Ann", "[smile]"));
    row->addNewMessage(&smile);
    // A text that is just an emotion code leaves the sender's prefix in the label and shows the
    // picture in the emotion widget instead.
    EXPECT_EQ(row->getMessageLabel()->getStringValue(), "[Bob]: ");
    EXPECT_TRUE(row->getEmotion()->isVisible());
    // A share type the row doesn't know gives an empty label, and the text of the previous message
    // must not stay behind.
    shared.shareType = 42;
    row->addNewMessage(&shared);
    EXPECT_EQ(row->getMessageLabel()->getStringValue(), "");
}

TEST_F(PrivateChatTest, TheNewMessageBarOpensThePrivateMessageDialogWithNoName) {
    MainChatPrivatePanel* panel = openPrivate();
    ASSERT_NE(panel, nullptr);
    tap(panel, panel->getNewMessageButton());
    auto* send = view()->getDialogOf<PrivateChatSendDialog>(PrivateChatSendDialog::kDialogType);
    ASSERT_NE(send, nullptr);
    EXPECT_EQ(send->getRecipient(), "");
}

TEST_F(PrivateChatTest, AConversationOpensWithTheNewestTwelveAndPullsTheRest) {
    talk("Bob", "Ann", 10, "in");
    talk("Ann", "Bob", 10, "out");
    MainChatPrivatePanel* panel = openPrivate();
    ASSERT_NE(panel, nullptr);
    PrivatePanelItem* row = rowFor("Bob");
    // The conversation holds 20 lines, but the badge counts just the ten that came from Bob.
    EXPECT_EQ(badge(row), "10");
    tap(row, row->getCheckButton());
    PrivateChatDialog* conversation = conversationIn(panel);
    ASSERT_NE(conversation, nullptr);
    EXPECT_EQ(conversation->getPartnerName(), "Bob");
    EXPECT_EQ(conversation->getShownMessages().size(), 12u);
    EXPECT_EQ(conversation->getShownMessages().back().message().chatMessage, "out9");
    EXPECT_EQ(data()->getUnreadNumberByName("Bob"), 0);
    EXPECT_EQ(badge(row), "hidden");
    for (std::size_t left : {2u, 0u, 0u}) {
        conversation->showTopLeftMessage();
        EXPECT_EQ(conversation->getPendingOlderCount(), left);
    }

    // A second tap while one is open opens no second conversation.
    tap(row, row->getCheckButton());
    int open = 0;
    // Counts by type over the panel's children, since a lookup by tag would return one
    // conversation even if two were open.
    for (engine::Node* child : panel->getChildren()) open += dynamic_cast<PrivateChatDialog*>(child) ? 1 : 0;
    EXPECT_EQ(open, 1);
}

TEST_F(PrivateChatTest, TheUnreadCountIsClearedWhereTheConversationShowsIt) {
    talk("Bob", "Ann", 3);
    MainChatPrivatePanel* panel = openPrivate();
    PrivatePanelItem* row = rowFor("Bob");
    tap(row, row->getCheckButton());
    PrivateChatDialog* conversation = conversationIn(panel);
    ASSERT_NE(conversation, nullptr);

    // Shown as it comes: read at once; another partner's line is not shown and stays unread.
    arrive("PrivateChat", "Bob", "now");
    // Cy's line goes to the store while Bob's conversation is in front, so the last shown message
    // stays "now" and Cy's count becomes 1.
    arrive("PrivateChat", "Cy", "other");
    EXPECT_EQ(conversation->getShownMessages().back().message().chatMessage, "now");
    EXPECT_EQ(data()->getUnreadNumberByName("Bob"), 0);
    EXPECT_EQ(data()->getUnreadNumberByName("Cy"), 1);

    // Counted again while the row is not looking, then read on the way back.
    data()->addUnreadMessage("Bob");
    // The count was raised without a message, so the badge is shown by hand; the way back must
    // then clear the count and hide the badge.
    row->getBadge()->setVisible(true);
    tap(conversation, conversation->getBackButton());
    EXPECT_EQ(conversationIn(panel), nullptr);
    EXPECT_EQ(data()->getUnreadNumberByName("Bob"), 0);
    EXPECT_FALSE(row->getBadge()->isVisible());

    // Closing the whole dialog with a conversation open reads it too.
    tap(row, row->getCheckButton());
    data()->addUnreadMessage("Bob");
    view()->removeAllDialogs();
    // The count is checked after some steps of the engine, which gives the closing of the dialogs
    // time to finish.
    step(60);
    EXPECT_EQ(data()->getUnreadNumberByName("Bob"), 0);
}

TEST_F(PrivateChatTest, AConversationShowsOnlyItsPartnersMessages) {
    struct Case {
        const char* partner;
        std::vector<std::pair<std::string, std::string>> accepted; // from, to
        std::vector<std::pair<std::string, std::string>> refused;
    };
    // When the player is her own partner, just lines from Ann to Ann belong. In Bob's conversation
    // the same line is refused, although one of its ends is the player.
    const Case cases[] = {
        {"Bob", {{"Bob", "Ann"}, {"Ann", "Bob"}}, {{"Cy", "Ann"}, {"Ann", "Cy"}, {"Ann", "Ann"}}},
        {"Ann", {{"Ann", "Ann"}}, {{"Bob", "Ann"}, {"Ann", "Bob"}}},
    };
    for (const Case& c : cases) {
        PrivateChatDialog* conversation = stage(PrivateChatDialog::create());
        ASSERT_NE(conversation, nullptr);
        conversation->prepareShow(c.partner, nullptr, nullptr);
        // Owns the messages while the conversation may still refer to them, since they never enter
        // the data store.
        std::vector<std::unique_ptr<MemChatMessageItem>> held;
        // The refused lines go in first, so the empty check isn't disturbed by accepted ones.
        for (const auto& [from, to] : c.refused) {
            held.emplace_back(privateLine(from, to, from + ">" + to));
            conversation->addMessage(held.back().get(), true);
        }
        EXPECT_TRUE(conversation->getShownMessages().empty()) << c.partner;
        for (const auto& [from, to] : c.accepted) {
            held.emplace_back(privateLine(from, to, from + ">" + to));
            conversation->addMessage(held.back().get(), true);
        }
        EXPECT_EQ(conversation->getShownMessages().size(), c.accepted.size()) << c.partner;
        // The conversation leaves the stage before held goes out of scope and frees its messages.
        conversation->removeFromParent();
    }
}

TEST_F(PrivateChatTest, SendingToThePartnerFilesAnUnconfirmedCopyUnderItsName) {
    // A forbid record left in the store could block the send, so the test starts from a default
    // one.
    data()->getForbidInfo() = MemForbidInfo();
    talk("Bob", "Ann", 1);
    MainChatPrivatePanel* panel = openPrivate();
    PrivatePanelItem* row = rowFor("Bob");
    tap(row, row->getCheckButton());
    PrivateChatDialog* conversation = conversationIn(panel);
    ASSERT_NE(conversation, nullptr);
    sent->take();
    // The sequence "]]>" ends a CDATA section in XML, so the dialog splits it with a space. The
    // request, the stored copy and the shown line must carry the same changed text.
    conversation->onSendMessage(nullptr, "x]]>");
    EXPECT_EQ(sentOf("Chat.PrivateChat"),
              (std::vector<std::string>{R"(Chat.PrivateChat {"message":"x] ]>","targetName":"Bob"})"}));
    const DataManager::ChatList* list = data()->getPrivateChatListByName("Bob");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->back()->chatMessage, "x] ]>");
    EXPECT_FALSE(list->back()->storeLocally);
    EXPECT_EQ(conversation->getShownMessages().back().message().chatMessage, "x] ]>");

    // No event is raised for the change; the open conversation picks it up from the store as the
    // engine steps.
    data()->getForbidInfo().private1 = 1;
    step(60);
    EXPECT_TRUE(conversation->getInputPanel()->isForbid());
}

} // namespace
} // namespace varnhelm::test
