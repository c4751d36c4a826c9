/*
 * Checks the vertical list that builds its row widgets over time: pushing, inserting or scrolling
 * only changes what is needed, and later ticks create or reuse one widget after another. The tests
 * therefore step the engine between an action and the check on its widgets. Item counts, content
 * height and the mapping from index to widget change at once and are read without a step. A
 * listener records the index of each row shown, which tells new rows from rows that merely moved.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Lists/ListsFixture.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/EmptyListViewPanel.h"

namespace varnhelm::test {
namespace {

// In a view of 480, rows 0 to 3 take 400 and row 4 fills the last 80.
constexpr float kRowHeight = 100;
// Shows rows 0 to 4 whole or in part.
constexpr float kViewHeight = 480;

class DynamicAnimateVList : public ListsFixture {
protected:
    // With the default zeros there is no wait between ticks, no fade and no move animation, so one
    // engine step is one tick.
    DynamicAnimateVListView* makeList(int items, float moveDuration = 0, DAVListStickType stick = DAVListStickTop,
                                      float fadeIn = 0, float interval = 0) {
        // The order here is interval, fade, move, stick, which differs from the order of this
        // helper's own parameters.
        DynamicAnimateVListView* list = DynamicAnimateVListView::createWithConfig(interval, fadeIn, moveDuration, stick);
        list->setSize(engine::Size(720, kViewHeight));
        // Must come before the pushes, since a list without a model ignores them.
        list->setItemModel(makeRow(720, kRowHeight));
        list->addItemShowEventListener([this](DynamicAnimateVListView*, int index, engine::ui::Widget*) {
            shown.push_back(index);
        });
        addWidget(list);
        for (int i = 0; i < items; ++i) list->pushBackItem();
        return list;
    }
    // Indexes in the order they were shown. Tests clear it to look only at what follows.
    std::vector<int> shown;
};

TEST_F(DynamicAnimateVList, TenPushesOntoFiveRowsCreateOneWidgetPerTick) {
    DynamicAnimateVListView* list = makeList(10);
    EXPECT_EQ(list->getCreatedWidgetCount(), 0u);
    for (std::size_t tick = 1; tick <= 5; ++tick) {
        step();
        EXPECT_EQ(list->getCreatedWidgetCount(), tick);
    }
    // Further ticks add nothing once the five rows that reach into the view have widgets.
    step(5);
    EXPECT_EQ(list->getCreatedWidgetCount(), 5u);
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4}));
    // The content has the height of all ten rows, not just of those with widgets. Positions count
    // up from its bottom, so row 0 is at 900 and row 4 at 500.
    const float contentHeight = list->getInnerContainer()->getSize().height;
    EXPECT_FLOAT_EQ(contentHeight, 10 * kRowHeight);
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(list->getCreatedWidgetAt(i)->getPositionY(), contentHeight - (i + 1) * kRowHeight);
}

TEST_F(DynamicAnimateVList, DefaultConfigTicksEveryTenthOfASecondWithFades) {
    DynamicAnimateVListView* list = DynamicAnimateVListView::create();
    ASSERT_NE(list, nullptr);
    EXPECT_FLOAT_EQ(list->getUpdateInterval(), 0.1f);
    EXPECT_FLOAT_EQ(list->getFadeInDuration(), 0.5f);
    EXPECT_FLOAT_EQ(list->getMoveDuration(), 0.1f);
    EXPECT_EQ(list->getStickType(), DAVListStickTop);
    EXPECT_FLOAT_EQ(list->getScrollSpeed(), 50);
}

TEST_F(DynamicAnimateVList, FadeInStartsTransparent) {
    DynamicAnimateVListView* list = makeList(1, 0, DAVListStickTop, 0.25f);
    step();
    engine::ui::Widget* row = list->getCreatedWidgetAt(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getOpacity(), 0);
    // Longer than the 0.25 s fade, so the row must be fully opaque.
    stepFor(0.3);
    EXPECT_EQ(row->getOpacity(), 255);
}

TEST_F(DynamicAnimateVList, ScrolledRowsReuseTheWidgetsThatLeft) {
    DynamicAnimateVListView* list = makeList(10000);
    step(10);
    EXPECT_EQ(list->getCreatedWidgetCount(), 5u);
    // Moving the content up by 300 puts the stretch from 300 to 780 in view. Row 2 ends exactly at
    // 300 and still counts. Rows 0 and 1 give up their widgets, rows 5, 6 and 7 need one each, so
    // two are reused and one is created.
    list->getInnerContainer()->setPositionY(list->getInnerContainer()->getPositionY() + 3 * kRowHeight);
    step(10);
    // Rows 2 to 7 touch the view (edges count), so one widget more is made; the rest move over.
    EXPECT_EQ(list->getCreatedWidgetCount(), 6u);
    for (int i = 2; i <= 7; ++i) EXPECT_NE(list->getCreatedWidgetAt(i), nullptr) << "row " << i;
    // No widget that has left its row stays behind in the container.
    EXPECT_EQ(list->getInnerContainer()->getChildrenCount(), 6u);
}

TEST_F(DynamicAnimateVList, StickToBottomKeepsAShortListAtTheBottom) {
    DynamicAnimateVListView* list = makeList(3, 0, DAVListStickBottom);
    step(3);
    ASSERT_EQ(list->getCreatedWidgetCount(), 3u);
    // The rows take 300 of the 480, and the free space is above them: the last row is at 0 and the
    // first at 200.
    EXPECT_FLOAT_EQ(list->getCreatedWidgetAt(2)->getPositionY(), 0);
    EXPECT_FLOAT_EQ(list->getCreatedWidgetAt(0)->getPositionY(), 2 * kRowHeight);
    // An index past the last row gives 0.
    EXPECT_FLOAT_EQ(list->getItemPosYAt(5), 0);
}

TEST_F(DynamicAnimateVList, ScrollToTopWithoutSpeedArrivesOnTheNextTick) {
    DynamicAnimateVListView* list = makeList(20);
    step(6);
    list->jumpToBottom();
    // Content position 0 shows the bottom of the list; the top is at 480 - 2000 = -1520.
    ASSERT_FLOAT_EQ(list->getInnerContainer()->getPositionY(), 0);

    list->jumpToTop();
    // The call only marks the list as scrolling. The content moves on the next tick, and the mark
    // is gone within a few more.
    EXPECT_TRUE(list->isScrollingToTop());
    step();
    EXPECT_FLOAT_EQ(list->getInnerContainer()->getPositionY(), kViewHeight - 20 * kRowHeight);
    step(6);
    EXPECT_FALSE(list->isScrollingToTop());
}

TEST_F(DynamicAnimateVList, ScrollToTopWithSpeedMovesStepByStep) {
    DynamicAnimateVListView* list = makeList(20);
    step(6);
    list->jumpToBottom();
    list->scrollToTop(600);
    step(2);
    const float y = list->getInnerContainer()->getPositionY();
    // Strictly between both ends, so the list is under way and did not jump.
    EXPECT_LT(y, 0);
    EXPECT_GT(y, kViewHeight - 20 * kRowHeight);
    EXPECT_TRUE(stepUntil([&] { return !list->isScrollingToTop(); }, 600));
    // It has to stop exactly at the top, without running past it.
    EXPECT_FLOAT_EQ(list->getInnerContainer()->getPositionY(), kViewHeight - 20 * kRowHeight);
}

TEST_F(DynamicAnimateVList, RemovingAVisibleRowMovesTheLaterOnesUpWithoutNewWidgets) {
    // A tick every 0.1 s and a move of 0.1 s: each move ends as the next tick begins.
    DynamicAnimateVListView* list = makeList(4, 0.1f, DAVListStickTop, 0, 0.1f);
    // Time for four ticks, one for each row.
    stepFor(0.45);
    engine::ui::Widget* third = list->getCreatedWidgetAt(2);
    ASSERT_NE(third, nullptr);
    shown.clear();

    list->removeItemAt(1);
    EXPECT_EQ(list->getCreatedWidgetCount(), 3u);
    // The index mapping is updated by the call itself, before the widget has moved.
    EXPECT_EQ(list->getCreatedWidgetAt(1), third);
    stepFor(0.1);
    // Animated: on its way, not there yet.
    EXPECT_GT(third->getPositionY(), kViewHeight - 3 * kRowHeight);
    // Four rows are shorter than the view, so places count from 480: the widget travels from 180
    // to 280.
    EXPECT_LT(third->getPositionY(), kViewHeight - 2 * kRowHeight);
    stepFor(0.2);
    EXPECT_FLOAT_EQ(third->getPositionY(), kViewHeight - 2 * kRowHeight);
    // A row that only changes its place is not shown again.
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(list->getInnerContainer()->getChildrenCount(), 3u);
}

TEST_F(DynamicAnimateVList, InsertShiftsTheCreatedRowsAndFillsTheGapOnALaterTick) {
    DynamicAnimateVListView* list = makeList(3);
    step(3);
    engine::ui::Widget* first = list->getCreatedWidgetAt(0);
    list->insertItemAt(-5);  // a negative index inserts at the front
    EXPECT_EQ(list->getItemCount(), 4);
    EXPECT_EQ(list->getCreatedWidgetAt(1), first);
    // Row 0 exists as an item but has no widget until a tick creates it.
    EXPECT_EQ(list->getCreatedWidgetAt(0), nullptr);
    shown.clear();
    step();
    EXPECT_EQ(shown, (std::vector<int>{0}));
}

TEST_F(DynamicAnimateVList, HeightChangesResizeTheContentOnlyWhenDifferent) {
    DynamicAnimateVListView* list = makeList(8);
    // The same height as before, so the content must stay at 800.
    list->notifyItemHeightChange(2, kRowHeight);
    EXPECT_FLOAT_EQ(list->getInnerContainer()->getSize().height, 8 * kRowHeight);
    list->notifyItemHeightChange(2, 250);
    EXPECT_FLOAT_EQ(list->getInnerContainer()->getSize().height, 7 * kRowHeight + 250);
    // Rows 0 to 2 now take 100 + 100 + 250 = 450 of 950, which puts row 2 at 500.
    EXPECT_FLOAT_EQ(list->getItemPosYAt(2), 7 * kRowHeight + 250 - 450);
    // Index 8 is one past the last row and is ignored.
    list->notifyItemHeightChange(8, 10);
    EXPECT_FLOAT_EQ(list->getInnerContainer()->getSize().height, 7 * kRowHeight + 250);
}

TEST_F(DynamicAnimateVList, PushWithoutModelIsLoggedAndIgnored) {
    DynamicAnimateVListView* list = DynamicAnimateVListView::createWithConfig(0, 0, 0, DAVListStickTop);
    list->pushBackItem();
    EXPECT_EQ(list->getItemCount(), 0);
    EXPECT_TRUE(logs().contains("no item model"));
}

TEST_F(DynamicAnimateVList, EmptyPanelFollowsTheItemCount) {
    DynamicAnimateVListView* list = makeList(1);
    list->setEmptyPanelEnabled(true);
    EXPECT_FALSE(list->getEmptyPanel()->isVisible());
    // The panel reacts within the call; no tick is needed.
    list->removeLastItem();
    EXPECT_TRUE(list->getEmptyPanel()->isVisible());
}

} // namespace
} // namespace varnhelm::test
