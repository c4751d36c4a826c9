// The chat dialog and its world and union channels: the newest twelve and the older ones six at
// a time, the sent copy, the badges, the tab switch, the no-union panel, the mute poll and the
// black list button.

#include <string>
#include <vector>

#include "Core/Layout/UISoundButton.h"
#include "Social/ChatDialogFixture.h"
#include "View/Social/BlackListDialog.h"
#include "View/Social/ChatDialogBase.h"
#include "View/Social/ChatMessageInputPanel.h"
#include "View/Social/ChatMessageListView.h"
#include "View/Social/ChatMessagePanel.h"
#include "View/Social/MainChatChannelPanels.h"
#include "View/Social/MainChatDialog.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "View/Widget/GeneralTabGroups.h"
#include "View/Widget/GeneralTitleBar.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

class MainChatDialogTest : public ChatDialogFixture {
protected:
    static std::vector<std::string> shownTexts(const ChatDialogBase* panel) {
        std::vector<std::string> texts;
        for (const ChatMessageHandle& h : panel->getShownMessages()) texts.push_back(h.message().chatMessage);
        return texts;
    }
    // Rows are kept bottom first, the reverse of the shown messages: back() is the oldest line
    // here and the newest one in getShownMessages().
    static std::string topRowText(ChatDialogBase* panel) {
        const auto& rows = panel->getListView()->getRows();
        return rows.empty() ? std::string() : rows.back()->getMessage().chatMessage;
    }
    // The shown messages change at once, but their row widgets are built over later frames. Call
    // this before reading the rows.
    void makeRows() { step(40); }
    std::string badge(MainChatDialog* dialog, int channel) {
        return dialog->getBadge(channel)->isVisible() ? dialog->getBadgeLabel(channel)->getStringValue() : "hidden";
    }
};

// Of 30 messages the dialog opens with w18 to w29 and holds back 18. Each pull takes six more, so
// w12, w6 and w0 reach the top, and a last pull with nothing pending changes nothing. With 12
// messages or fewer there is nothing to pull from the start.
TEST_F(MainChatDialogTest, OpensWithTheNewestTwelveAndPullsSixOlderAtATime) {
    struct Case {
        int messages;
        std::vector<int> pendingAfterPulls; // before the first pull, then after each
        std::vector<std::string> topRowAfterPulls;
    };
    const Case cases[] = {
        {30, {18, 12, 6, 0, 0}, {"w18", "w12", "w6", "w0", "w0"}},
        {12, {0, 0}, {"w0", "w0"}},
        {5, {0, 0}, {"w0", "w0"}},
    };
    for (const Case& c : cases) {
        data()->getGlobalChatList().clear();
        fillList(data()->getGlobalChatList(), c.messages, "w", ChatChannelWorld);
        MainChatDialog* dialog = openChat(ChatTabWorld);
        ASSERT_NE(dialog, nullptr);
        auto* world = dynamic_cast<MainChatWorldPanel*>(dialog->getCurrentPanel());
        ASSERT_NE(world, nullptr);
        const std::vector<std::string> shown = shownTexts(world);
        ASSERT_EQ(shown.size(), static_cast<std::size_t>(std::min(c.messages, 12))) << c.messages;
        EXPECT_EQ(shown.back(), "w" + std::to_string(c.messages - 1)) << "newest at the bottom";
        // Round 0 checks the state on opening and each later round pulls first. Two scroll events
        // are sent per round but only one may count: if both did, the first pull would take the
        // pending count from 18 to 6 instead of 12.
        for (std::size_t pull = 0; pull < c.pendingAfterPulls.size(); ++pull) {
            if (pull > 0) {
                // Only a bounce at the top pulls.
                world->onScrollEvent(world->getListView(), engine::ui::ScrollviewEventType::SCROLL_TO_TOP);
                world->onScrollEvent(world->getListView(), engine::ui::ScrollviewEventType::BOUNCE_TOP);
            }
            makeRows();
            EXPECT_EQ(world->getPendingOlderCount(), static_cast<std::size_t>(c.pendingAfterPulls[pull]))
                << c.messages << " pull " << pull;
            EXPECT_EQ(topRowText(world), c.topRowAfterPulls[pull]) << c.messages << " pull " << pull;
        }
        view()->removeAllDialogs();
        step(60);
    }
}

// Each end mark of a CDATA section in the typed text is broken by a blank, so it can no longer
// close the section a chat line is put in. The server, the store and the dialog get the same
// filtered text. The filed copy has no id and is not stored locally yet, and its row shows as
// loading.
TEST_F(MainChatDialogTest, ASentTextIsFilteredShownAtOnceFiledUnconfirmedAndSent) {
    MainChatDialog* dialog = openChat(ChatTabWorld);
    ChatDialogBase* world = channelPanel(dialog);
    ASSERT_NE(world, nullptr);
    sent->take();
    world->getInputPanel()->getField()->setText("a]]>b]]>");
    tap(world->getInputPanel(), world->getInputPanel()->getSendButton());

    EXPECT_EQ(sentOf("Chat.GlobalChat"), (std::vector<std::string>{R"(Chat.GlobalChat {"message":"a] ]>b] ]>"})"}));
    ASSERT_EQ(data()->getGlobalChatList().size(), 1u);
    const MemChatMessageItem& filed = *data()->getGlobalChatList().back();
    EXPECT_EQ(filed.chatMessage, "a] ]>b] ]>");
    EXPECT_FALSE(filed.storeLocally);
    EXPECT_TRUE(filed.id.empty());
    EXPECT_EQ(filed.userName, "Ann");
    EXPECT_EQ(shownTexts(world), (std::vector<std::string>{"a] ]>b] ]>"}));
    makeRows();
    ASSERT_EQ(world->getListView()->getRows().size(), 1u);
    EXPECT_TRUE(world->getListView()->getRows()[0]->isLoading());
}

// The length is counted in characters, not bytes: three accented letters take six bytes in UTF-8
// and still pass. A tag of another length drops the union id as well, so the copy goes out as if
// the sender had no union.
TEST_F(MainChatDialogTest, TheCopyCarriesATagOfOneToThreeLettersOnly) {
    struct Case {
        const char* tag;
        const char* expectTag;
        int expectUnionId;
    };
    for (const Case& c : {Case{"WLF", "WLF", 12}, Case{"W", "W", 12}, Case{"WOLF", "", 0}, Case{"", "", 0},
                          Case{"\xc3\xa9\xc3\xa9\xc3\xa9", "\xc3\xa9\xc3\xa9\xc3\xa9", 12}}) {
        data()->getUnionInfo()->tag = c.tag;
        data()->getUnionInfo()->id = 12;
        // createMyMessage returns a new object that the caller owns.
        std::unique_ptr<MemChatMessageItem> copy(ChatDialogBase::createMyMessage("hi", ChatChannelUnion, ""));
        EXPECT_EQ(copy->unionTag, c.expectTag) << c.tag;
        EXPECT_EQ(copy->unionId, c.expectUnionId) << c.tag;
        EXPECT_EQ(copy->channel, ChatChannelUnion);
        EXPECT_FALSE(copy->storeLocally);
    }
}

TEST_F(MainChatDialogTest, BadgesCountOtherChannelsAndNeverTheOpenOne) {
    MainChatDialog* dialog = openChat(ChatTabUnion);
    ASSERT_NE(dialog, nullptr);
    arrive("UnionChat", "Bob", "u1", 12);
    arrive("UnionChat", "Bob", "u2", 12);
    arrive("GlobalChat", "Bob", "w1");
    step();
    EXPECT_EQ(badge(dialog, ChatTabUnion), "hidden");
    EXPECT_EQ(data()->getUnreadUnionMessageCount(), 0);
    EXPECT_EQ(shownTexts(channelPanel(dialog)), (std::vector<std::string>{"u1", "u2"})) << "world lines stay out";
    EXPECT_EQ(badge(dialog, ChatTabWorld), "1");

    for (const auto& [count, text] : std::vector<std::pair<int, std::string>>{{99, "99"}, {100, "99+"}, {0, "hidden"}}) {
        // addUnreadGlobalMessage adds to the count, so it is reset first. One world message is
        // already unread here, and 1 + 99 would show 99+ instead of 99.
        data()->readGlobalMessage();
        data()->addUnreadGlobalMessage(count);
        step();
        EXPECT_EQ(badge(dialog, ChatTabWorld), text) << count;
    }
    // The index expression itself creates Bob's entry in the map; its value is not needed.
    data()->getPrivateChatMap()["Bob"];
    for (int i = 0; i < 3; ++i) data()->addPrivateChatItem(privateLine("Bob", "Ann", "p"), false);
    step();
    EXPECT_EQ(badge(dialog, ChatTabPrivate), "3");
}

// Opening a tab reads its channel: the 4 unread messages drop to 0 and one event is raised.
// Choosing that tab again, by switchToTab or by the tab group's callback, must keep the same panel
// and stay silent. Tab 7 does not exist and is ignored, so the private tab stays current.
TEST_F(MainChatDialogTest, ChoosingTheShownTabRebuildsNothingAndRaisesNoReadEvent) {
    EventRecorder reads(bus());
    reads.listen({GlobalChatRead, UnionChatRead, PrivateChatRead});
    data()->addUnreadGlobalMessage(4);
    MainChatDialog* dialog = openChat(ChatTabWorld);
    EXPECT_EQ(reads.take(), (std::vector<std::string>{"GlobalChatRead()"}));
    EXPECT_EQ(data()->getUnreadGlobalMessageCount(), 0);
    engine::ui::Widget* world = dialog->getCurrentPanel();
    dialog->switchToTab(ChatTabWorld);
    dialog->onTabSwitch(nullptr, ChatTabWorld, ChatTabWorld);
    EXPECT_EQ(dialog->getCurrentPanel(), world);
    EXPECT_TRUE(reads.take().empty());

    dialog->onTabSwitch(nullptr, ChatTabWorld, ChatTabUnion);
    EXPECT_NE(dynamic_cast<MainChatUnionPanel*>(dialog->getCurrentPanel()), nullptr);
    EXPECT_EQ(world->getParent(), nullptr) << "one channel panel at a time";
    dialog->switchToTab(ChatTabPrivate);
    dialog->switchToTab(7);
    EXPECT_EQ(reads.take(), (std::vector<std::string>{"UnionChatRead()", "PrivateChatRead()"}));
    EXPECT_EQ(dialog->getCurrentTab(), ChatTabPrivate);
}

// Old union lines are still in the store, but without a union none of them is shown. Sending is
// refused with a toast before anything is filed or sent, so the store keeps its 3 lines.
TEST_F(MainChatDialogTest, WithoutAUnionTheUnionTabShowsTheEmptyPanelAndRefusesToSend) {
    data()->getUser()->unionId = 0;
    fillList(data()->getUnionChatList(), 3, "old", ChatChannelUnion);
    MainChatDialog* dialog = openChat(ChatTabUnion);
    auto* unionPanel = dynamic_cast<MainChatUnionPanel*>(dialog->getCurrentPanel());
    ASSERT_NE(unionPanel, nullptr);
    ASSERT_NE(unionPanel->getNoUnionPanel(), nullptr);
    EXPECT_EQ(unionPanel->getNoUnionPanel()->getTitleLabel()->getStringValue(), "No union");
    EXPECT_TRUE(unionPanel->getShownMessages().empty());
    sent->take();
    clearToasts();
    unionPanel->onSendMessage(nullptr, "hello");
    EXPECT_EQ(lastToast(), "Join a union first");
    EXPECT_TRUE(sentOf("Chat.UnionChat").empty());
    EXPECT_EQ(data()->getUnionChatList().size(), 3u);

    // A union reply (the player joined meanwhile) takes the empty panel away.
    arrive("UnionChat", "Bob", "welcome", 12);
    EXPECT_EQ(unionPanel->getNoUnionPanel(), nullptr);
}

// Opening the dialog asks for the mute values once. After that the input follows the stored values
// with no event to tell it, so each change needs some frames before it is checked. Only 1 mutes: 2
// leaves the input open just as 0 does.
TEST_F(MainChatDialogTest, TheInputIsMutedExactlyWhileTheChannelsValueIsOne) {
    struct Case {
        int tab;
        int MemForbidInfo::*field;
    };
    for (const Case& c : {Case{ChatTabWorld, &MemForbidInfo::public1}, Case{ChatTabUnion, &MemForbidInfo::union_}}) {
        // The values live in the shared data and outlast the dialog, so what the tab before left
        // behind, such as its private mute, has to be cleared.
        data()->getForbidInfo() = MemForbidInfo();
        sent->take();
        MainChatDialog* dialog = openChat(c.tab);
        EXPECT_EQ(sentOf("Chat.getForbidInfo").size(), 1u);
        ChatMessageInputPanel* input = channelPanel(dialog)->getInputPanel();
        for (const auto& [value, muted] : std::vector<std::pair<int, bool>>{{1, true}, {2, false}, {1, true}, {0, false}}) {
            data()->getForbidInfo().*c.field = value;
            step(60);
            EXPECT_EQ(input->isForbid(), muted) << c.tab << " value " << value;
        }
        // The other channel's value does not count.
        data()->getForbidInfo().private1 = 1;
        // The channel's own value was left at 0 by the last pair above, so a muted input could
        // only come from the private value.
        step(60);
        EXPECT_FALSE(input->isForbid());
        view()->removeAllDialogs();
        step(60);
    }
}

// Comparing listener counts shows a dialog that forgets to unsubscribe: opening adds exactly one
// and closing must give it back. A listener left behind would still be called for later union
// messages.
TEST_F(MainChatDialogTest, TheBlackListButtonOpensTheBlackListAndClosingLeavesNoListener) {
    const std::size_t before = listenerCount();
    MainChatDialog* dialog = openChat(ChatTabUnion);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(listenerCount(), before + 1) << "the union reply listener";
    sent->take();
    tap(dialog, dialog->getBlackListButton());
    EXPECT_NE(view()->getDialogOf<BlackListDialog>(BlackListDialog::kDialogType), nullptr);
    EXPECT_EQ(sentOf("Friend.getUserRelation").size(), 1u);

    view()->removeDialog(BlackListDialog::kDialogType);
    tap(dialog, static_cast<engine::ui::Widget*>(dialog->getTitleBar()->getButtonBack()));
    // The back button only starts the closing. The dialog stays on the stack until the frames
    // below have run, so the stack and the listeners are checked after them.
    EXPECT_TRUE(closing(dialog));
    step(60);
    EXPECT_EQ(view()->getDialog(MainChatDialog::kDialogType), nullptr);
    EXPECT_EQ(listenerCount(), before);
}

} // namespace
} // namespace varnhelm::test
