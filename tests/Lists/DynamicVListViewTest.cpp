/*
 * Checks the vertical list that keeps widgets only for the rows near the view and reuses them as
 * rows come and go. Unlike the animated list, it does this inside the call that pushes, inserts,
 * removes or scrolls, so nothing here steps the engine. A listener records the index and the
 * widget of each row shown; comparing widget pointers from before and after a change tells reuse
 * from creation. The remaining tests cover header and footer, ignored arguments and the panel for
 * an empty list.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "Lists/ListsFixture.h"
#include "View/Widget/DynamicVListView.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "support/CaseName.h"

namespace varnhelm::test {
namespace {

constexpr float kRowHeight = 100;
// Ten rows fill the view and an eleventh touches its lower edge, hence the 11 widgets expected in
// many tests.
constexpr float kViewHeight = 1000;

// Exposes a finger's drag so a test can scroll by exact amounts.
class DraggableVList : public DynamicVListView {
public:
    // Gives the subclass a create() that returns its own type, so that dragBy() can be called on
    // the result. A positive distance moves the content up, towards later rows.
    ENGINE_CREATE_FUNC(DraggableVList)
    void dragBy(float dy) { scrollChildren(0, dy); }
};

// One call of the show listener. The pointer is kept only to compare identity.
struct Shown {
    int index;
    engine::ui::Widget* widget;
};

class DynamicVList : public ListsFixture {
protected:
    DraggableVList* makeList(int items, engine::Size viewSize = engine::Size(720, kViewHeight)) {
        DraggableVList* list = DraggableVList::create();
        // Size and model are set before the pushes, because each push may create widgets straight
        // away.
        list->setSize(viewSize);
        list->setItemModel(makeRow(720, kRowHeight));
        list->addItemShowEventListener([this](DynamicVListView*, int index, engine::ui::Widget* widget) {
            shown.push_back({index, widget});
        });
        addWidget(list);
        for (int i = 0; i < items; ++i) list->pushBackItem();
        return list;
    }
    // Created indexes must form one run ending around the visible rows.
    static void expectRowsInPlace(DynamicVListView* list, int first, int last) {
        // Read from the container and not computed from the item count, since content shorter than
        // the view is stretched to the view's height.
        const float contentHeight = list->getInnerContainer()->getSize().height;
        for (int i = first; i <= last; ++i) {
            engine::ui::Widget* widget = list->getCreatedWidgetAt(i);
            // A failed ASSERT leaves only this helper; the calling test goes on.
            ASSERT_NE(widget, nullptr) << "row " << i;
            EXPECT_FLOAT_EQ(widget->getPositionY(), contentHeight - (i + 1) * kRowHeight) << "row " << i;
        }
    }
    std::vector<Shown> shown;
};

TEST_F(DynamicVList, TenThousandRowsHoldAboutOneScreenOfWidgets) {
    DraggableVList* list = makeList(10000);
    EXPECT_EQ(list->getItemCount(), 10000);
    EXPECT_EQ(list->getCreatedWidgetCount(), 11u);
    EXPECT_FLOAT_EQ(list->getInnerContainer()->getSize().height, 10000 * kRowHeight);

    // The ten rows checked below fill the view at the bottom. The count shows that one more widget
    // is kept, and that the long jump created no extra ones.
    list->jumpToBottom();
    EXPECT_EQ(list->getCreatedWidgetCount(), 11u);
    EXPECT_EQ(list->getInnerContainer()->getChildrenCount(), 11u);
    expectRowsInPlace(list, 9990, 9999);
}

TEST_F(DynamicVList, ScrollingOneRowReusesTheWidgetThatLeftAndShowsOnce) {
    DraggableVList* list = makeList(50);
    engine::ui::Widget* topRow = list->getCreatedWidgetAt(0);
    ASSERT_NE(topRow, nullptr);
    shown.clear();

    list->dragBy(kRowHeight);

    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].index, 11);
    // Row 0 has left the view, and its widget now serves row 11.
    EXPECT_EQ(shown[0].widget, topRow);
    EXPECT_EQ(list->getCreatedWidgetAt(0), nullptr);
    EXPECT_EQ(list->getCreatedWidgetCount(), 11u);
    expectRowsInPlace(list, 1, 11);

    shown.clear();
    list->dragBy(-kRowHeight);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].index, 0);
    // On the way back the same widget returns from row 11 to row 0.
    EXPECT_EQ(shown[0].widget, topRow);
}

TEST_F(DynamicVList, InsertAtTopShowsRowZeroAndMovesTheOthersDown) {
    DraggableVList* list = makeList(50);
    std::vector<engine::ui::Widget*> before;
    for (int i = 0; i < 10; ++i) before.push_back(list->getCreatedWidgetAt(i));
    engine::ui::Widget* lastVisible = list->getCreatedWidgetAt(10);
    shown.clear();

    list->insertItemAt(0);

    EXPECT_EQ(list->getItemCount(), 51);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].index, 0);
    // The old row 10 is pushed to index 11, out of reach of the view, so its widget is free for
    // the new row 0.
    EXPECT_EQ(shown[0].widget, lastVisible);
    // The other ten rows keep their widgets under an index one higher, and the single show event
    // proves that they were not filled again.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(list->getCreatedWidgetAt(i + 1), before[i]) << "old row " << i;
    EXPECT_EQ(list->getCreatedWidgetCount(), 11u);
    expectRowsInPlace(list, 0, 10);
}

TEST_F(DynamicVList, ARunInsertedAtOnceMatchesRowByRowInserts) {
    struct Case {
        int index, count;
    };
    // The runs start at the top, start inside the view and reach beyond it, follow the last row,
    // and are far longer than the view.
    for (const Case c : {Case{0, 3}, Case{4, 20}, Case{50, 7}, Case{0, 5000}}) {
        SCOPED_TRACE(testing::Message() << "at " << c.index << " x" << c.count);
        DraggableVList* batch = makeList(50);
        DraggableVList* single = makeList(50);
        std::vector<engine::ui::Widget*> before;
        // Taken before the insert, while the pointers still belong to the old indexes.
        for (int i = 0; i <= 10; ++i) before.push_back(batch->getCreatedWidgetAt(i));

        batch->insertItemsAt(c.index, c.count);
        // The reference list inserts one row at a time, each behind the one before, which gives
        // the same order as the run.
        for (int i = 0; i < c.count; ++i) single->insertItemAt(c.index + i);

        ASSERT_EQ(batch->getItemCount(), 50 + c.count);
        EXPECT_EQ(single->getItemCount(), batch->getItemCount());
        EXPECT_EQ(batch->getCreatedWidgetCount(), single->getCreatedWidgetCount());
        EXPECT_FLOAT_EQ(batch->getInnerContainer()->getSize().height, (50 + c.count) * kRowHeight);
        expectRowsInPlace(batch, 0, 10);
        // Rows above the run keep their widgets.
        for (int i = 0; i < c.index && i <= 10; ++i) EXPECT_EQ(batch->getCreatedWidgetAt(i), before[i]) << i;
    }
}

TEST_F(DynamicVList, ARunOfNothingOrPastTheCountsRangeChangesNothing) {
    DraggableVList* list = makeList(5);
    // INT_MAX added to the five rows would overflow an int, so such a count has to be refused as a
    // whole, just like zero and negative counts.
    for (const int count : {0, -1, INT_MIN, INT_MAX}) {
        list->insertItemsAt(0, count);
        EXPECT_EQ(list->getItemCount(), 5) << count;
    }
    // Here the count is valid and the index alone makes the call do nothing.
    list->insertItemsAt(-1, 3);
    EXPECT_EQ(list->getItemCount(), 5);
}

TEST_F(DynamicVList, RemovingFromTheMiddleReusesTheWidgetForTheRowMovingIn) {
    DraggableVList* list = makeList(50);
    engine::ui::Widget* removed = list->getCreatedWidgetAt(5);
    engine::ui::Widget* sixth = list->getCreatedWidgetAt(6);
    shown.clear();

    list->removeItemAt(5);

    EXPECT_EQ(list->getItemCount(), 49);
    EXPECT_EQ(list->getCreatedWidgetAt(5), sixth);
    ASSERT_EQ(shown.size(), 1u);
    // Rows 6 to 10 move up one place with their widgets, so only index 10 is empty. The old row 11
    // takes it, with the widget of the removed row.
    EXPECT_EQ(shown[0].index, 10);
    EXPECT_EQ(shown[0].widget, removed);
    expectRowsInPlace(list, 0, 10);
}

TEST_F(DynamicVList, RemovingFromAShortListDropsTheWidget) {
    DraggableVList* list = makeList(4);
    shown.clear();

    list->removeItemAt(1);

    // No row waits below to move in, so nothing is shown and the spare widget leaves the
    // container.
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(list->getCreatedWidgetCount(), 3u);
    EXPECT_EQ(list->getInnerContainer()->getChildrenCount(), 3u);
    expectRowsInPlace(list, 0, 2);
}

TEST_F(DynamicVList, OutOfRangeIndexesChangeNothing) {
    DraggableVList* list = makeList(3);
    shown.clear();
    list->removeItemAt(3);
    list->removeItemAt(-1);
    // A negative index is ignored here, whereas the animated list inserts at the front.
    list->insertItemAt(-1);
    list->forceRefreshItem(7);
    // Null must not replace the model: the insert below still works and gives a row that can be
    // shown.
    list->setItemModel(nullptr);
    EXPECT_EQ(list->getItemCount(), 3);
    EXPECT_TRUE(shown.empty());

    list->insertItemAt(99);  // past the end appends
    EXPECT_EQ(list->getItemCount(), 4);
    list->forceRefreshItem(3);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().index, 3);
}

TEST_F(DynamicVList, ShortContentFillsTheViewAndStartsAtTheTop) {
    DraggableVList* list = makeList(3);
    // Three rows need 300, but the content is stretched to 1000. Row 0 therefore sits at 900, at
    // the top of the view.
    EXPECT_FLOAT_EQ(list->getInnerContainer()->getSize().height, kViewHeight);
    EXPECT_FLOAT_EQ(list->getInnerContainer()->getPositionY(), 0);
    expectRowsInPlace(list, 0, 2);
    EXPECT_FLOAT_EQ(list->getCreatedWidgetAt(0)->getPositionY(), kViewHeight - kRowHeight);
}

TEST_F(DynamicVList, HeaderAndFooterShiftTheRows) {
    DraggableVList* list = makeList(20);
    list->setHeaderView(makeRow(720, 50));
    list->setFooterView(makeRow(720, 30));
    const float contentHeight = list->getInnerContainer()->getSize().height;
    // 50 + 30 + 2000 = 2080. The header is then at 2030 and row 0 below it at 1930.
    EXPECT_FLOAT_EQ(contentHeight, 50 + 30 + 20 * kRowHeight);
    EXPECT_FLOAT_EQ(list->getHeaderView()->getPositionY(), contentHeight - 50);
    EXPECT_FLOAT_EQ(list->getCreatedWidgetAt(0)->getPositionY(), contentHeight - kRowHeight - 50);
    // The last row rests directly on the footer, which is 30 high.
    EXPECT_FLOAT_EQ(list->getWidgetPositionYAt(19), 30);

    list->removeFooterView();
    EXPECT_EQ(list->getFooterView(), nullptr);
    EXPECT_FLOAT_EQ(list->getInnerContainer()->getSize().height, 50 + 20 * kRowHeight);
}

TEST_F(DynamicVList, ModelLowerThanOneCreatesNothing) {
    DraggableVList* list = DraggableVList::create();
    list->setSize(engine::Size(720, kViewHeight));
    // Half a unit high, which is under the lowest height for which the list creates widgets.
    list->setItemModel(makeRow(720, 0.5f));
    addWidget(list);
    for (int i = 0; i < 5; ++i) list->pushBackItem();
    EXPECT_EQ(list->getCreatedWidgetCount(), 0u);
}

struct EmptyPanelCase {
    engine::Size view;
    int items;
    bool enabled;
    // The visibility expected after setEmptyPanelEnabled().
    bool shown;
};

class DynamicVListEmptyPanel : public DynamicVList, public ::testing::WithParamInterface<EmptyPanelCase> {};

TEST_P(DynamicVListEmptyPanel, ShowsOnlyForAnEnabledEmptyListOfAtLeast200By100) {
    const EmptyPanelCase& c = GetParam();
    DraggableVList* list = makeList(c.items, c.view);
    ASSERT_NE(list->getEmptyPanel(), nullptr);
    // The panel exists from the start but stays hidden until it is enabled, even if the list is
    // empty.
    EXPECT_FALSE(list->getEmptyPanel()->isVisible());
    list->setEmptyPanelEnabled(c.enabled);
    EXPECT_EQ(list->getEmptyPanel()->isVisible(), c.shown);
}

// The limits are tested one side at a time: 199 by 100 fails on width only and 200 by 99 on height
// only, while 200 by 100 just passes. The last two cases are large enough but are disabled or have
// rows.
INSTANTIATE_TEST_SUITE_P(Sizes, DynamicVListEmptyPanel,
                         ::testing::Values(EmptyPanelCase{{200, 100}, 0, true, true},
                                           EmptyPanelCase{{199, 100}, 0, true, false},
                                           EmptyPanelCase{{200, 99}, 0, true, false},
                                           EmptyPanelCase{{720, 1000}, 0, false, false},
                                           EmptyPanelCase{{720, 1000}, 2, true, false}),
                         CaseNameFrom([](const EmptyPanelCase& c) {
                             return caseName("View", c.view.width, "By", c.view.height, "Items", c.items,
                                             c.enabled ? "Enabled" : "Disabled");
                         }));

TEST_F(DynamicVList, EmptyPanelAppearsWhenTheLastRowGoesAndIsCentredAtMost105Percent) {
    DraggableVList* list = makeList(2);
    list->setEmptyPanelEnabled(true);
    EmptyListViewPanel* panel = list->getEmptyPanel();
    EXPECT_FALSE(panel->isVisible());
    list->removeAllItems();
    EXPECT_EQ(list->getItemCount(), 0);
    EXPECT_TRUE(panel->isVisible());
    // The panel is 400 x 300: a large view caps the scale, a small one shrinks it.
    EXPECT_FLOAT_EQ(panel->getScaleX(), 1.05f);
    // The view would allow 720 / 400 = 1.8, so the cap of 1.05 applies. The panel is then 420 wide
    // and starts at 360 - 210 = 150, which centres it.
    EXPECT_FLOAT_EQ(panel->getPositionX(), 360 - 400 * 1.05f / 2);
    // Both sides now give 0.5, from 200 / 400 and 150 / 300. The panel must be scaled and placed
    // again by setSize() itself, and its y becomes 75 - 75 = 0.
    list->setSize(engine::Size(200, 150));
    EXPECT_FLOAT_EQ(panel->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(panel->getPositionY(), 75 - 300 * 0.5f / 2);
    // It sits on the view, not on the scrolling content.
    EXPECT_EQ(panel->getParent(), list);
}

} // namespace
} // namespace varnhelm::test
