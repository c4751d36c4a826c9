// The chat list with the deterministic scroll model: one row a frame, bottom first; short
// content hanging from the top; when a new message scrolls to the bottom and when it does not;
// older rows above without moving what is on screen; a row that grows; the one-ended bounce.

#include "Social/ChatRowsFixture.h"

#include <list>
#include <memory>

#include "Model/DataManager.h"
#include "Model/ServerItem.h"
#include "Service/TriggerArgs.h"
#include "View/Social/ChatMessageListView.h"
#include "View/Social/ChatMessagePanel.h"

namespace varnhelm::test {
namespace {

// With the container at 0 the list shows its newest row; a long list reaches its oldest at 600
// minus the content height, a negative position.
constexpr float kViewHeight = 600;

// The list with the touch steps the engine drives, for the tests.
class TouchedList : public ChatMessageListView {
public:
    // Two-step creation as in the engine: a list whose init fails is deleted and null is returned,
    // otherwise the caller gets an autoreleased object and must have it retained, here by staging
    // it.
    static TouchedList* make() {
        auto* list = new TouchedList();
        if (!list->init()) {
            delete list;
            return nullptr;
        }
        list->autorelease();
        return list;
    }
    void press() { handlePressLogic(engine::Point(0, 0)); }
    // Moves the content by dy directly, without touch-move events. A positive dy pushes the
    // container up, towards older-than-bottom space that must not open; a negative one pulls older
    // rows into view.
    void drag(float dy) { scrollChildren(0, dy); }
    void release() { handleReleaseLogic(m_touchMovedPoint); }
    float bounceTopZone() const { return m_bounceTopZone; }
};

class ChatMessageListViewTest : public ChatRowsFixture {
protected:
    void SetUp() override {
        ChatRowsFixture::SetUp();
        list = stage(TouchedList::make());
        ASSERT_NE(list, nullptr);
        list->setSize(engine::Size(720, kViewHeight));
        list->addEventListenerScrollView([this](engine::Ref*, engine::ui::ScrollviewEventType type) {
            if (type == engine::ui::ScrollviewEventType::BOUNCE_TOP) ++bounceTops;
        });
    }
    // Messages kept alive here, as the store keeps them.
    std::list<MemChatMessageItem*> messages(int count, int uid, const std::string& prefix) {
        // Texts are the prefix plus 0, 1, 2 and so on. A bottom batch reads oldest first, while a
        // top batch reads newest first, so its item 0 ends up nearest to the rows already there.
        std::list<MemChatMessageItem*> out;
        for (int i = 0; i < count; ++i) {
            // Each message has its own allocation, so the raw pointers handed out stay valid when
            // the vector grows.
            held.push_back(std::make_unique<MemChatMessageItem>(
                message(uid, uid == kAnnUidRows ? "Ann" : "Bob", prefix + std::to_string(i))));
            out.push_back(held.back().get());
        }
        return out;
    }
    void frames(int n) {
        // Steps the row building only by explicit frames, which lets a test look at the list
        // between two rows.
        for (int i = 0; i < n; ++i) list->updatePerFrame(0.016f);
    }
    void settle(float seconds) {
        // Runs a little past the given time, so a scroll of exactly that length has ended: 0.3
        // seconds takes 22 steps, or 0.352 seconds.
        for (float t = 0; t < seconds + 0.05f; t += 0.016f) list->update(0.016f);
    }
    float containerY() { return list->getInnerContainer()->getPositionY(); }
    // Rows are placed inside the container, so a row at 500 in a container at -300 stands at 200
    // on screen.
    float screenY(ChatMessagePanel* row) { return containerY() + row->getPositionY(); }
    // A long list with the player at the container position y.
    void longListAt(float y) {
        list->addBtmMessages(messages(10, kBobUid, "m"));
        frames(10);
        // Lets the scroll started by the new rows finish first; otherwise it would go on and pull
        // the container away from y.
        settle(0.3f);
        list->getInnerContainer()->setPositionY(y);
    }

    TouchedList* list = nullptr;
    std::vector<std::unique_ptr<MemChatMessageItem>> held;
    int bounceTops = 0;
};

TEST_F(ChatMessageListViewTest, OneRowAFrameBottomFirst) {
    // The older rows are queued first on purpose: the bottom queue must still be emptied before
    // them.
    list->addTopMessages(messages(2, kBobUid, "old"));
    list->addBtmMessages(messages(2, kBobUid, "new"));
    std::vector<std::string> made;
    for (int i = 0; i < 4; ++i) {
        frames(1);
        ASSERT_EQ(list->getRows().size(), static_cast<std::size_t>(i + 1));
    }
    for (ChatMessagePanel* row : list->getRows()) made.push_back(row->getMessage().chatMessage);
    // Lowest first: the newest of the bottom queue, then the older ones above.
    EXPECT_EQ(made, (std::vector<std::string>{"new1", "new0", "old0", "old1"}));
    // With both queues empty a further frame adds nothing.
    frames(1);
    EXPECT_EQ(list->getRows().size(), 4u);
}

TEST_F(ChatMessageListViewTest, ShortContentHangsFromTheTopNewestLowest) {
    list->addBtmMessages(messages(3, kBobUid, "m"));
    frames(3);
    ASSERT_EQ(list->getRows().size(), 3u);
    float above = 0;
    // Rows are stored lowest first, so the reverse walk starts at the oldest. With rows 100 high
    // the positions would be 500, 400 and 300.
    for (auto it = list->getRows().rbegin(); it != list->getRows().rend(); ++it) {
        above += (*it)->getSize().height;
        EXPECT_FLOAT_EQ((*it)->getPositionY(), kViewHeight - above);
    }
    EXPECT_LT(list->getContentHeight(), kViewHeight);
    EXPECT_FALSE(list->isAutoScrolling());
    EXPECT_FLOAT_EQ(containerY(), 0);
}

TEST_F(ChatMessageListViewTest, ANewMessageScrollsToTheBottomOnlyNearItOrWhenOwn) {
    struct Case {
        const char* name;
        float at;
        int uid;
        bool touched;
        bool scrolls;
    };
    // The second value is the container position: -900 is one and a half views above the newest
    // message, -300 is half a view.
    const Case cases[] = {
        {"several screens up", -900, kBobUid, false, false},
        {"within one screen", -300, kBobUid, false, true},
        {"own message far up", -900, kAnnUidRows, false, true},
        {"touched", -300, kBobUid, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case a fresh list. The first TearDown pairs with the framework's SetUp, and
        // the last SetUp with its TearDown.
        TearDown();
        SetUp();
        longListAt(c.at);
        ChatMessagePanel* watched = list->getRows()[4];
        const float before = screenY(watched);
        // Never released within the case, so the finger is still down when the row is made.
        if (c.touched) list->press();
        list->addBtmMessages(messages(1, c.uid, "x"));
        frames(1);
        // The new row pushes the others up inside the container, which has to drop by the same
        // amount. For a row of 80, the watched one goes from 400 to 480 while the container goes
        // from -300 to -380, and both sums are 100.
        EXPECT_FLOAT_EQ(screenY(watched), before) << "growing never jumps";
        EXPECT_EQ(list->isAutoScrolling(), c.scrolls);
        if (c.scrolls) {
            settle(ChatMessageListView::kScrollToBottomSeconds);
            EXPECT_FLOAT_EQ(containerY(), 0);
        }
    }
}

TEST_F(ChatMessageListViewTest, OlderRowsGoAboveWithoutMovingTheVisibleOnes) {
    longListAt(-300);
    std::vector<float> before;
    for (ChatMessagePanel* row : list->getRows()) before.push_back(screenY(row));
    list->addTopMessages(messages(6, kBobUid, "old"));
    frames(6);
    ASSERT_EQ(list->getRows().size(), 16u);
    // Older rows are appended at the end of the vector, so index i still names the same row as
    // before.
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_FLOAT_EQ(screenY(list->getRows()[i]), before[i]) << i;
    // The culled band: only rows that touch the view are shown.
    for (ChatMessagePanel* row : list->getRows()) {
        const float y = screenY(row);
        // Both edges count as touching: a row starting exactly at 600 or ending exactly at 0 is
        // shown.
        EXPECT_EQ(row->isVisible(), y <= kViewHeight && y + row->getSize().height >= 0);
    }
}

TEST_F(ChatMessageListViewTest, ARowThatGrowsMovesTheRowsAboveIt) {
    longListAt(0);
    ChatMessagePanel* grown = list->getRows()[2];
    std::vector<float> before;
    for (ChatMessagePanel* row : list->getRows()) before.push_back(row->getPositionY());
    const float height = grown->getRowHeight();
    ChatTranslateItem item;
    item.retCode = 0;
    // The translation carries the id of the row's own message, which ties the event to that row.
    item.id = grown->getMessage().id;
    item.text = std::string(600, 'w');
    raise(ChatShowTranslation, {&item});
    const float delta = grown->getRowHeight() - height;
    // Without real growth the position checks below would pass even if the list never moved a row.
    ASSERT_GT(delta, 0);
    // A row grows upwards from its lower edge, so rows 0 to 2, the grown one included, keep their
    // positions and only those above shift.
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_FLOAT_EQ(list->getRows()[i]->getPositionY(), before[i] + (i > 2 ? delta : 0)) << i;

    // A fixed +40 moves everything above by 40.
    longListAt(0);
    ChatMessagePanel* row = list->getRows()[1];
    const float above = list->getRows()[5]->getPositionY();
    // The row gets its new size before the list is told of the difference, so both agree when the
    // rows are placed again.
    row->setSize(engine::Size(row->getSize().width, row->getSize().height + 40));
    list->onChildrenHeightChanged(40);
    EXPECT_FLOAT_EQ(list->getRows()[5]->getPositionY(), above + 40);
}

TEST_F(ChatMessageListViewTest, QueuedMessagesOutliveTheStoreThatHeldThem) {
    DataManager::ChatList& world = data()->getUnionChatList();
    world.clear();
    std::list<MemChatMessageItem*> queued;
    for (const char* text : {"a", "b"}) {
        world.emplace_back(new MemChatMessageItem(message(kBobUid, "Bob", text)));
        queued.push_back(world.back().get());
    }
    list->addBtmMessages(queued);
    // Makes the row for b, the newest, and leaves a in the queue.
    frames(1);
    // A relogin frees the lines while one still waits for its row.
    world.clear();
    // The row for a is made after its source is gone, so the list must have kept its own data when
    // the message was queued.
    frames(1);
    ASSERT_EQ(list->getRows().size(), 2u);
    EXPECT_EQ(list->getRows()[0]->getMessage().chatMessage, "b");
    // Rows already made must not reach back to the freed lines when they update.
    for (ChatMessagePanel* row : list->getRows()) row->update(1.0f);
    EXPECT_EQ(list->getRows()[1]->getMessage().chatMessage, "a");
}

TEST_F(ChatMessageListViewTest, AtTheBoundTheOldestGoesAndTheRowsOnScreenStayPut) {
    constexpr std::size_t kMost = ChatMessageListView::kMostRows;
    list->addBtmMessages(messages(static_cast<int>(kMost), kBobUid, "m"));
    frames(static_cast<int>(kMost));
    settle(0.3f);
    ASSERT_EQ(list->getRows().size(), kMost);
    // The player reads the middle of the list.
    list->getInnerContainer()->setPositionY(-list->getContentHeight() / 2);
    ChatMessagePanel* watched = list->getRows()[kMost / 2];
    const float before = screenY(watched);

    list->addBtmMessages(messages(2, kBobUid, "n"));
    // The held count covers rows and queued messages together, so m0 and m1 make room when n0 and
    // n1 are queued, before either has a row.
    EXPECT_EQ(list->getHeldCount(), kMost) << "the top rows left at once";
    frames(2);
    ASSERT_EQ(list->getRows().size(), kMost);
    EXPECT_EQ(list->getRows().front()->getMessage().chatMessage, "n1");
    EXPECT_EQ(list->getRows().back()->getMessage().chatMessage, "m2");
    // Dropped rows must leave the container as well as the vector, or hidden children would pile
    // up.
    EXPECT_EQ(list->getInnerContainer()->getChildrenCount(), kMost);
    // Two rows came in below and two left above; only the ones below call for a shift of the
    // container, and the removal must not add another.
    EXPECT_FLOAT_EQ(screenY(watched), before);
    float sum = 0;
    for (ChatMessagePanel* row : list->getRows()) sum += row->getSize().height;
    EXPECT_FLOAT_EQ(list->getContentHeight(), sum);
    EXPECT_FLOAT_EQ(list->getInnerContainerSize().height, sum);

    // Nothing older is taken at the bound; a burst keeps its newest.
    list->addTopMessages(messages(3, kBobUid, "older"));
    EXPECT_EQ(list->getPendingCount(), 0u);
    // Five more than fit, so burst0 to burst4 are dropped from the batch itself and every earlier
    // row goes too.
    list->addBtmMessages(messages(static_cast<int>(kMost) + 5, kBobUid, "burst"));
    EXPECT_EQ(list->getHeldCount(), kMost);
    frames(static_cast<int>(kMost));
    EXPECT_EQ(list->getRows().back()->getMessage().chatMessage, "burst5");
    EXPECT_EQ(list->getRows().front()->getMessage().chatMessage, "burst" + std::to_string(kMost + 4));
}

TEST_F(ChatMessageListViewTest, AQueuedOlderMessageGoesBeforeAnyRow) {
    constexpr std::size_t kMost = ChatMessageListView::kMostRows;
    list->addBtmMessages(messages(static_cast<int>(kMost) - 2, kBobUid, "m"));
    // Two frames more than there are messages, so the queue is surely empty and exactly two places
    // are free.
    frames(static_cast<int>(kMost));
    list->addTopMessages(messages(2, kBobUid, "older"));
    // The two older messages fill the last places, so this one is over by one. older1, the oldest
    // and still without a row, is given up instead of m0.
    list->addBtmMessages(messages(1, kBobUid, "new"));
    frames(3);
    ASSERT_EQ(list->getRows().size(), kMost);
    EXPECT_EQ(list->getRows().back()->getMessage().chatMessage, "older0") << "the older of the two went";
    // The new row and the kMost - 2 earlier ones fill indexes 0 to kMost - 2, which puts m0 just
    // below older0.
    EXPECT_EQ(list->getRows()[kMost - 2]->getMessage().chatMessage, "m0");
}

TEST_F(ChatMessageListViewTest, OnlyTheTopEndBounces) {
    longListAt(0);
    EXPECT_FLOAT_EQ(list->bounceTopZone(), kViewHeight / 10);
    list->press();
    list->drag(200);
    EXPECT_FLOAT_EQ(containerY(), 0) << "a hard stop below the newest message";
    list->release();
    EXPECT_EQ(bounceTops, 0);

    // The container position at which the oldest row's upper edge meets the top of the view.
    const float top = kViewHeight - list->getInnerContainerSize().height;
    list->getInnerContainer()->setPositionY(top);
    list->press();
    list->drag(-500);
    // Of the 500 dragged only the bounce zone of 60 is given.
    EXPECT_FLOAT_EQ(containerY(), top - kViewHeight / 10) << "elastic past the oldest";
    list->release();
    EXPECT_EQ(bounceTops, 1);
    // Leaves time for the list to spring back to its top position after the release.
    settle(0.5f);
    EXPECT_FLOAT_EQ(containerY(), top);
}

} // namespace
} // namespace varnhelm::test
