// The event list: running, coming and ended events in that order (an end at the current second
// still runs), the count, rows reused and trimmed under the spacer, rows that follow the clock,
// and the detail each event type opens.

#include "Progress/EventFixture.h"
#include "View/Progress/EventDetailDialogs.h"
#include "View/Progress/EventDialog.h"
#include "View/Progress/EventItem.h"
#include "ui/ListView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

using engine::ui::TouchEventType;
using EventListTest = EventFixture;

std::vector<int> idsOf(EventDialog* list) {
    std::vector<int> ids;
    for (const MemEventItem& e : list->getEvents()) ids.push_back(e.id);
    return ids;
}

// Index 0 is the spacer, which is no EventItem, so the cast gives null there. The event at
// position i of getEvents() is therefore in row i + 1.
EventItem* rowAt(EventDialog* list, int index) { return dynamic_cast<EventItem*>(list->getList()->getItem(index)); }

TEST_F(EventListTest, RunningThenComingThenEndedWithAnEndAtThisSecondRunning) {
    EventDialog* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(sent->take(), std::vector<std::string>{"Event.getEventList"});
    const long long s = second();
    // With s as the current second, 3 and 4 are running, 4 because its end equals s. Events 2 and
    // 5 start later, and 1 and 6 are over. Inside a group the reply's order stays: 2 comes before
    // 5 although 5 starts sooner.
    feedList({eventJson(1, 3, s - 100, s - 10), eventJson(2, 4, s + 100, s + 200), eventJson(3, 6, s - 100, s + 500),
              eventJson(4, 7, s - 100, s), eventJson(5, 9, s + 50, s + 300), eventJson(6, 5, s - 500, s - 400)});
    EXPECT_EQ(idsOf(list), (std::vector<int>{3, 4, 2, 5, 1, 6}));
    // Running events over all events: 3 and 4 out of six.
    EXPECT_EQ(list->getCount()->getStringValue(), "2/6");
    ASSERT_EQ(list->getList()->getItems().size(), 7u);
    EXPECT_EQ(rowAt(list, 0), nullptr) << "the spacer first";
    EXPECT_FLOAT_EQ(list->getList()->getItem(0)->getSize().height, 110.f);

    // Row 3 is the third event, id 2, the first of those to come. Row 5 is id 1, the first of the
    // ended ones, whose time title is hidden because "Ended" stands in the time label.
    EventItem* coming = rowAt(list, 3);
    ASSERT_NE(coming, nullptr);
    EXPECT_EQ(coming->getLabel("lbl_time_title")->getStringValue(), "Starts in");
    EXPECT_EQ(coming->getLabel("lbl_time")->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(coming->getLabel("lbl_title")->getStringValue(), "Event 2");
    EXPECT_EQ(rowAt(list, 5)->getLabel("lbl_time")->getStringValue(), "Ended");
    EXPECT_FALSE(rowAt(list, 5)->getLabel("lbl_time_title")->isVisible());

    // The row of the event ending at this second turns red once the clock passes, in place.
    EventItem* endingNow = rowAt(list, 2);
    // The event ends at s and still counts as running during that second, so the clock has to
    // reach s + 1. The extra 0.55 seconds leave the row time for its own refresh, as no new reply
    // comes to redraw it.
    ASSERT_TRUE(stepUntil([&] { return now() >= s + 1; }, 200));
    stepFor(0.55);
    EXPECT_EQ(endingNow->getLabel("lbl_time")->getStringValue(), "Ended");
    EXPECT_EQ(endingNow->getLabel("lbl_time")->getColor(), engine::Color3B(255, 0, 0));
    // The row turns to "Ended" where it is. The list is not sorted again, so the same object is
    // still at index 2.
    EXPECT_EQ(rowAt(list, 2), endingNow);
}

TEST_F(EventListTest, AnEmptyListCountsZeroAndAShorterReplyTrimsTheRows) {
    EventDialog* list = openList();
    ASSERT_NE(list, nullptr);
    // With no events only the spacer is left in the list.
    feedList({});
    EXPECT_EQ(list->getCount()->getStringValue(), "0/0");
    EXPECT_EQ(list->getList()->getItems().size(), 1u);

    const long long s = second();
    // The listener is one-shot: later replies are handed to the dialog as its next request would.
    list->onResponse(false, reply("Event", "getEventList",
                                  "{\"eventList\":[" + eventJson(1, 3, s - 1, s + 99) + "," + eventJson(2, 4, s - 1, s + 99) +
                                      "," + eventJson(3, 5, s - 1, s + 99) + "]}"));
    EventItem* first = rowAt(list, 1);
    ASSERT_EQ(list->getList()->getItems().size(), 4u);
    // Going from three events to one takes the list from four items to two. Trimming has to take
    // rows from the end, because the spacer at index 0 must stay, and the remaining row is filled
    // anew with event 7. That event has not started, hence "0/1".
    list->onResponse(false, reply("Event", "getEventList", "{\"eventList\":[" + eventJson(7, 6, s + 10, s + 99) + "]}"));
    ASSERT_EQ(list->getList()->getItems().size(), 2u);
    EXPECT_EQ(rowAt(list, 0), nullptr) << "the spacer stays first";
    EXPECT_EQ(rowAt(list, 1), first) << "rows are reused";
    EXPECT_EQ(first->getEvent().id, 7);
    EXPECT_EQ(list->getCount()->getStringValue(), "0/1");
}

TEST_F(EventListTest, EachTypeOpensItsDetailAndOthersOpenNothing) {
    // Zero, negative and unknown types all have to give null, since the type comes straight from
    // the reply.
    for (int type : {1, 2, 17, 0, -3}) EXPECT_EQ(EventDialog::createDetail(type), nullptr) << type;

    struct Case {
        int type;
        const char* request;
    };
    // Types 5, 8, 12 and 16 share one request and differ only in the group, which is the event's
    // own type.
    const Case cases[] = {
        {3, "Event.getSoldierKillInfo"},          {4, "Event.getNewComerRewardList"},
        {5, R"(Event.getKingdomRoadInfo {"group":5})"}, {6, "Event.getPayConsumeInfo"},
        {7, "Event.getUnionKillRank"},            {8, R"(Event.getKingdomRoadInfo {"group":8})"},
        {12, R"(Event.getKingdomRoadInfo {"group":12})"}, {16, R"(Event.getKingdomRoadInfo {"group":16})"},
    };
    EventDialog* list = openList();
    ASSERT_NE(list, nullptr);
    const long long s = second();
    // Types 1 and 17 have no detail and go first, into rows 1 and 2. All the events are running,
    // so the list keeps this order and the row numbers below can be computed.
    std::vector<std::string> events = {eventJson(1, 1, s - 1, s + 99), eventJson(2, 17, s - 1, s + 99)};
    for (const Case& c : cases) events.push_back(eventJson(100 + c.type, c.type, s - 1, s + 99));
    feedList(events);
    // Drops the list's own request, so that each take() below holds only what the opened detail
    // sent.
    sent->take();

    for (int index : {1, 2}) {
        rowAt(list, index)->onButtonClick(rowAt(list, index)->getCheckButton(), TouchEventType::ENDED);
        // The list itself stays on top: a type without a detail opens nothing over it.
        EXPECT_EQ(topDialogType(), -177) << "type " << rowAt(list, index)->getEvent().type;
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].type);
        // The spacer and the two rows without a detail come first, so case i sits in row i + 3.
        EventItem* row = rowAt(list, static_cast<int>(i) + 3);
        ASSERT_EQ(row->getEvent().type, cases[i].type);
        // The row itself reacts to the tap here, while the loop above used its check button.
        row->onButtonClick(row, TouchEventType::ENDED);
        auto* detail = dynamic_cast<EventBaseDetailDialog*>(topDialog());
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->getDialogType(), -198);
        EXPECT_EQ(detail->getEvent().id, 100 + cases[i].type);
        stepFor(0.6);
        EXPECT_EQ(sent->take(), std::vector<std::string>{cases[i].request});
        // Closes the detail at once so that the list is on top again for the next type.
        detail->instantHideDialog();
        step();
    }
}

TEST_F(EventListTest, KingdomRoadRepliesFillTheDetail) {
    auto* detail = dynamic_cast<EventDetailKingdomRoadPanel*>(openDetail(running(11)));
    ASSERT_NE(detail, nullptr);
    reply("Event", "getKingdomRoadInfo",
          R"({"myScore":250,"eventList":[{"description":"Gather","score":1},{"description":"Build","score":5}],)"
          R"("rewardList":[{"score":100,"goodsList":)" + goodsJson(2) + R"(},{"score":300,"goodsList":[]}]})");
    ASSERT_EQ(detail->getComponents().size(), 5u);
    auto* target = dynamic_cast<EventComponentTarget*>(detail->getComponents()[4]);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->getRows().size(), 2u);
    auto* mine = dynamic_cast<EventComponentMyRank*>(detail->getComponents()[3]);
    // The player's points stand in the single "lbl_rank" label, not in the "lbl_rank_1" and
    // "lbl_rank_2" pair that the kill contests fill.
    EXPECT_EQ(mine->getLabel("lbl_rank")->getStringValue(), "250");
    EXPECT_EQ(mine->getLabel("lbl_title")->getStringValue(), "My points");
    // This detail stacks its components with a margin of 25, so the content's height is 25 plus
    // the sum of theirs.
    const float total = 25 + [&] {
        float sum = 0;
        for (auto* c : detail->getComponents()) sum += c->getSize().height;
        return sum;
    }();
    // The inner container is never smaller than the view. If the content is shorter than the view,
    // the view's own height is expected.
    EXPECT_FLOAT_EQ(detail->getScrollView()->getInnerContainerSize().height,
                    std::max(total, detail->getScrollView()->getSize().height));
}

} // namespace
} // namespace varnhelm::test
