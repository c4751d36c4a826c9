// An open chat list holds what the store keeps: older messages shown on demand end where the
// store's list does, the echo of a sent line whose copy left comes back as a new row, and rows,
// the bottom strip and a dialog opened from a row keep showing what the store let go.

#include <string>
#include <vector>

#include "Model/ServerItem.h"
#include "Service/TriggerArgs.h"
#include "Social/ChatDialogFixture.h"
#include "support/CaseName.h"
#include "View/Social/ChatDialogBase.h"
#include "View/Social/ChatMessageListView.h"
#include "View/Social/ChatMessagePanel.h"
#include "View/Social/MainChatBar.h"
#include "View/Social/MainChatDialog.h"
#include "View/Social/MainChatPrivatePanel.h"
#include "View/Social/PrivateChatDialog.h"
#include "View/Social/ReportDetailDialog.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// The tests take the list's own row limit and also expect the store to stop at it. If the two
// limits drifted apart, the size checks on the store would fail.
constexpr std::size_t kMost = ChatMessageListView::kMostRows;

// The chat tab to open, and the name of the server action that delivers messages for that channel.
struct ChannelCase {
    int tab;
    const char* action;
};

// Runs every test once for each channel. The helpers hide how the channels differ, so a test body
// fills, opens and reads a chat the same way for all three.
class ChatOpenListBound : public ChatDialogFixture, public ::testing::WithParamInterface<ChannelCase> {
protected:
    // Returns the store's list itself by reference, so that a test can fill it and later see what
    // arrivals did to it.
    DataManager::ChatList& storeList() {
        if (GetParam().tab == ChatTabWorld) return data()->getGlobalChatList();
        if (GetParam().tab == ChatTabUnion) return data()->getUnionChatList();
        return data()->getPrivateChatMap()["Bob"];
    }
    // The channel's panel, or the conversation with Bob opened from his row.
    ChatDialogBase* openChannel() {
        // The world and union tabs show their messages directly. The private tab lists partners
        // first, so a row for Bob is made and tapped, and the conversation is then looked up by
        // its tag below the partner panel. The result is null if a step on the way fails.
        MainChatDialog* dialog = openChat(GetParam().tab);
        if (!dialog || GetParam().tab != ChatTabPrivate) return dialog ? channelPanel(dialog) : nullptr;
        auto* partners = dynamic_cast<MainChatPrivatePanel*>(dialog->getCurrentPanel());
        PrivatePanelItem* row = stage(PrivatePanelItem::create());
        if (!partners || !row) return nullptr;
        row->prepareShow("Bob");
        tap(row, row->getCheckButton());
        return dynamic_cast<PrivateChatDialog*>(partners->getChildByTag(MainChatDialog::kConversationTag));
    }
    // Texts are numbered from 0: five messages with the prefix "new" are new0 to new4, and new4 is
    // the newest.
    void arriveMany(int count, const std::string& prefix) {
        for (int i = 0; i < count; ++i) arrive(GetParam().action, "Bob", prefix + std::to_string(i), 12);
    }
    // Gives the texts in the list's row order, which starts at the bottom: the first is the newest
    // message and the last the oldest.
    static std::vector<std::string> rowTexts(ChatDialogBase* panel) {
        std::vector<std::string> texts;
        for (ChatMessagePanel* row : panel->getListView()->getRows()) texts.push_back(row->getMessage().chatMessage);
        return texts;
    }
    // Pulls past the top until nothing older comes.
    void pullAll(ChatDialogBase* panel) {
        // One pull more than the list can have rows, so this is enough even if each pull brought a
        // single row. Pulls after the oldest message must change nothing.
        for (std::size_t pull = 0; pull <= kMost; ++pull) {
            panel->onScrollEvent(panel->getListView(), engine::ui::ScrollviewEventType::BOUNCE_TOP);
            step(8);
        }
    }
};

TEST_P(ChatOpenListBound, OlderMessagesShownOnDemandEndWhereTheStoresListDoes) {
    // The store is full before the panel opens, so each later arrival has to push out one old
    // message.
    fillList(storeList(), static_cast<int>(kMost), "old", GetParam().tab);
    ChatDialogBase* panel = openChannel();
    ASSERT_NE(panel, nullptr);
    step(20);
    EXPECT_EQ(panel->getPendingOlderCount(), kMost - ChatDialogBase::kShownAtOpen);
    // Five arrivals remove old0 to old4 from the store. Those were still waiting to be shown, so
    // the waiting count has to drop by five too, or pulling would bring back messages the store no
    // longer has.
    arriveMany(5, "new");
    step(10);
    ASSERT_EQ(storeList().size(), kMost);
    EXPECT_EQ(storeList().front()->chatMessage, "old5");
    EXPECT_EQ(panel->getPendingOlderCount(), kMost - ChatDialogBase::kShownAtOpen - 5) << "the oldest waiting went";

    pullAll(panel);
    const std::vector<std::string> texts = rowTexts(panel);
    ASSERT_EQ(texts.size(), kMost);
    EXPECT_EQ(texts.back(), "old5") << "the top row is the store's oldest";
    EXPECT_EQ(texts.front(), "new4") << "newest at the bottom";
    for (std::size_t i = 1; i < texts.size(); ++i)
        ASSERT_NE(texts[i], texts[i - 1]) << "each message once, at " << i;
    // The 12 from opening and the 5 that arrived make 17. Rows fetched by pulling are not counted
    // here.
    EXPECT_EQ(panel->getShownMessages().size(), 12u + 5u);
}

TEST_P(ChatOpenListBound, AMessageAtTheBottomOfAFullListLetsTheOldestRowGo) {
    ChatDialogBase* panel = openChannel();
    ASSERT_NE(panel, nullptr);
    // Fills the list through arrivals this time, so the rows are added at the bottom one after
    // another until the limit is reached.
    arriveMany(static_cast<int>(kMost), "m");
    step(static_cast<int>(kMost) + 10);
    ASSERT_EQ(panel->getListView()->getRows().size(), kMost);
    // Remembered to show that a row pushed out also leaves the container. Comparing the row list
    // alone would miss widgets left behind there.
    const std::size_t nodes = panel->getListView()->getInnerContainer()->getChildrenCount();

    arriveMany(3, "more");
    // Three rows, then the 0.3 s scroll to the newest.
    step(40);
    const std::vector<std::string> texts = rowTexts(panel);
    ASSERT_EQ(texts.size(), kMost);
    EXPECT_EQ(texts.front(), "more2");
    // Three new rows push out m0, m1 and m2, so m3 becomes the oldest.
    EXPECT_EQ(texts.back(), "m3");
    EXPECT_EQ(panel->getListView()->getInnerContainer()->getChildrenCount(), nodes);
    EXPECT_EQ(panel->getShownMessages().size(), kMost);
    EXPECT_FLOAT_EQ(panel->getListView()->getInnerContainer()->getPositionY(), 0) << "still at the newest";
}

TEST_P(ChatOpenListBound, TheEchoOfASentLineWhoseCopyLeftIsANewRow) {
    ChatDialogBase* panel = openChannel();
    ASSERT_NE(panel, nullptr);
    panel->onSendMessage(nullptr, "mine");
    step(5);
    ASSERT_TRUE(panel->getListView()->getRows().front()->isLoading());
    // The sent line was the oldest entry, so this many arrivals push it out of the store while it
    // still waits for confirmation.
    arriveMany(static_cast<int>(kMost), "m");
    step(static_cast<int>(kMost) + 10);
    std::vector<std::string> texts = rowTexts(panel);
    ASSERT_EQ(texts.size(), kMost);
    EXPECT_EQ(texts.back(), "m0") << "the copy's row left with the copy";

    // A private echo names the partner, as it has to find the conversation with Bob. The other
    // channels have no target. With no waiting copy to confirm, the line must come in as a
    // finished row carrying the server's id, and m0 makes room for it.
    echo(GetParam().action, "mine", "srv-1", GetParam().tab == ChatTabPrivate ? "Bob" : "");
    step(70);
    texts = rowTexts(panel);
    ASSERT_EQ(texts.size(), kMost);
    EXPECT_EQ(texts.front(), "mine");
    ChatMessagePanel* row = panel->getListView()->getRows().front();
    EXPECT_FALSE(row->isLoading());
    EXPECT_EQ(row->getMessage().id, "srv-1");
    EXPECT_EQ(storeList().back()->chatMessage, "mine");
    EXPECT_EQ(storeList().size(), kMost);
}

INSTANTIATE_TEST_SUITE_P(Channels, ChatOpenListBound,
                         ::testing::Values(ChannelCase{ChatTabWorld, "GlobalChat"}, ChannelCase{ChatTabUnion, "UnionChat"},
                                           ChannelCase{ChatTabPrivate, "PrivateChat"}),
                         CaseNameFrom([](const ChannelCase& c) { return caseName(c.action); }));

using ChatDroppedRecords = ChatDialogFixture;

// Under the address sanitizer: nothing here may read a record the store freed.
TEST_F(ChatDroppedRecords, RowsTheStripAndADialogOpenedFromARowShowWhatTheStoreLetGo) {
    MainChatBar* bar = addChatStrip();
    ASSERT_NE(bar, nullptr);
    MainChatDialog* dialog = openChat(ChatTabWorld);
    ChatDialogBase* world = channelPanel(dialog);
    ASSERT_NE(world, nullptr);
    MemChatMessageItem report = message(kBobUid, "Bob", "", ChatShareReport);
    report.channel = ChatChannelWorld;
    report.sharedReport.id = 9001;
    report.inviteContent = "look";
    // The store takes over this pointer. The arrival event is raised by hand, because adding to
    // the store does not by itself tell the open list.
    auto* shared = new MemChatMessageItem(report);
    data()->addGlobalChatItem(shared);
    raise(GlobalChatArrived, TriggerArgs{shared});
    arrive("GlobalChat", "Bob", "hej");
    world->onSendMessage(nullptr, "pending");
    step(10);
    // From the bottom up the rows are the pending line, "hej" and the report, so they are rows 0,
    // 1 and 2 below.
    ASSERT_EQ(world->getListView()->getRows().size(), 3u);
    const std::string stripLine = bar->getBottomLabel()->getStringValue();

    // The store lets every one of them go without the open list hearing of it.
    for (std::size_t i = 0; i < kMost; ++i) {
        // Added without an arrival event, so the store turns over completely while the list and
        // the strip stay as they were. That q0 is now the oldest proves the three earlier records
        // are gone.
        auto* quiet = new MemChatMessageItem(message(kBobUid, "Cy", "q" + std::to_string(i)));
        quiet->channel = ChatChannelWorld;
        data()->addGlobalChatItem(quiet);
    }
    ASSERT_EQ(data()->getGlobalChatList().front()->chatMessage, "q0");
    const std::vector<ChatMessagePanel*> rows = world->getListView()->getRows();
    for (ChatMessagePanel* row : rows) row->update(1.0f);
    EXPECT_TRUE(rows[0]->isLoading()) << "the copy is no longer there to be confirmed";
    // The id matches the row showing "hej", whose store record is gone. The translation must land
    // in the row's own copy.
    ChatTranslateItem translated;
    translated.retCode = 0;
    translated.id = "in-hej";
    translated.text = "hello";
    raise(ChatShowTranslation, TriggerArgs{&translated});
    EXPECT_EQ(rows[1]->getMessage().extraText, "hello");
    // Switching away and back makes the strip set its line again. It must still show the line from
    // before, though the store now holds other messages.
    bar->switchToChannel(ChatChannelUnion);
    bar->switchToChannel(ChatChannelWorld);
    EXPECT_EQ(bar->getBottomLabel()->getStringValue(), stripLine);

    // A dialog opened from a row outlives the row, which a full list lets go.
    rows[2]->onButtonClick(rows[2]->getOptionButton(), engine::ui::TouchEventType::ENDED);
    auto* detail = dynamic_cast<ReportDetailDialog*>(topDialog());
    ASSERT_NE(detail, nullptr);
    // Enough arrivals to replace every row, including the one that opened the dialog. The pointers
    // in rows must not be used after this. The dialog still knows report 9001, so it cannot depend
    // on the row.
    for (std::size_t i = 0; i < kMost; ++i) arrive("GlobalChat", "Bob", "r" + std::to_string(i));
    step(static_cast<int>(kMost) + 10);
    EXPECT_EQ(world->getListView()->getRows().back()->getMessage().chatMessage, "r0");
    EXPECT_EQ(detail->getReport().id, 9001);
}

} // namespace
} // namespace varnhelm::test
