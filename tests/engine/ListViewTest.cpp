/*
 * Fills a ListView with rows of fixed size, changes it by inserting, removing, resizing and
 * hiding, and checks where the rows land. The fixture puts one 300 × 200 list in place before each
 * test; row() makes the items and names() reads their order back. In the vertical tests y runs
 * upwards, so item 0 has the highest y and the last row of a list taller than the view ends at 0.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/WidgetInput.h"
#include "ui/ListView.h"
#include "support/CaseName.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A 300 × 200 vertical list with rows of the given sizes (anchor (0, 0), as layouts have).
class ListViewFixture : public varnhelm::test::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        list = ListView::create();
        list->setSize(Size(300, 200));
        addWidget(list);
    }
    Layout* row(const char* name, float w, float h) {
        Layout* r = Layout::create();
        r->setName(name);
        r->setSize(Size(w, h));
        return r;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (Widget* item : list->getItems()) out.push_back(item->getName());
        return out;
    }
    ListView* list = nullptr;
};

// The height is 100 + 80 + 120 plus two gaps of 10, so 320. Working down from there, a lies at 320
// − 100 = 220, b at 220 − 10 − 80 = 130 and c at 130 − 10 − 120 = 0.
TEST_F(ListViewFixture, StacksItemsFromTheTopByTheirHeightsAndMargins) {
    list->setItemsMargin(10);
    list->pushBackCustomItem(row("a", 300, 100));
    list->pushBackCustomItem(row("b", 200, 80));
    list->pushBackCustomItem(row("c", 100, 120));
    EXPECT_FLOAT_EQ(list->getInnerContainerSize().height, 320);
    EXPECT_EQ(list->getItem(0)->getPosition(), Point(0, 220));
    EXPECT_EQ(list->getItem(1)->getPosition(), Point(50, 130));   // centred: (300 − 200) / 2
    EXPECT_EQ(list->getItem(2)->getPosition(), Point(100, 0));
}

// One row of 50 leaves the inner container at the view's 200, not 50, and the row is placed from
// that height: 200 − 50 = 150.
TEST_F(ListViewFixture, ShortContentFillsTheViewWithItemZeroAtTheTop) {
    list->pushBackCustomItem(row("a", 300, 50));
    EXPECT_FLOAT_EQ(list->getInnerContainerSize().height, 200);
    EXPECT_FLOAT_EQ(list->getItem(0)->getPositionY(), 150);
}

TEST_F(ListViewFixture, InsertAndRemoveRestackAtOnce) {
    list->pushBackCustomItem(row("a", 300, 100));
    list->pushBackCustomItem(row("c", 300, 100));
    list->insertCustomItem(row("b", 300, 100), 1);
    list->insertCustomItem(row("z", 300, 100), 99);  // past the end appends
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "b", "c", "z"}));
    EXPECT_FLOAT_EQ(list->getItem(1)->getPositionY(), 200);
    Widget* c = list->getItem(2);
    EXPECT_EQ(list->getIndex(c), 2);

    // Dropping a shrinks the container from 400 to 300: b keeps y 200 under its new index 0, and
    // c, read through the pointer taken above, goes from index 2 to 1 and stays at 100.
    list->removeItem(0);
    EXPECT_EQ(names(), (std::vector<std::string>{"b", "c", "z"}));
    EXPECT_FLOAT_EQ(list->getInnerContainerSize().height, 300);
    EXPECT_FLOAT_EQ(list->getItem(0)->getPositionY(), 200);
    EXPECT_FLOAT_EQ(c->getPositionY(), 100);

    list->removeLastItem();
    EXPECT_EQ(names(), (std::vector<std::string>{"b", "c"}));
    list->removeItem(7);  // out of range: nothing
    EXPECT_EQ(list->getItems().size(), 2u);
    EXPECT_EQ(list->getItem(-1), nullptr);

    list->removeAllItems();
    EXPECT_TRUE(list->getItems().empty());
    EXPECT_TRUE(list->getChildren().empty());
    EXPECT_FLOAT_EQ(list->getInnerContainerSize().height, 200);
}

// A fill under a hold leaves the rows where they were until the last hold ends, then places
// them as the unheld fill would; removals from the end come through the same way.
TEST_F(ListViewFixture, HeldFillLaysOutOnceWhenTheLastHoldEnds) {
    // Laid out before any hold, a sits at 200 − 100 = 100, the value read again below while the
    // outer hold is still open.
    list->pushBackCustomItem(row("a", 300, 100));
    {
        ListView::LayoutHold outer(list);
        {
            ListView::LayoutHold inner(list);
            list->pushBackCustomItem(row("b", 300, 100));
            list->pushBackCustomItem(row("c", 300, 100));
            list->pushBackCustomItem(row("d", 300, 100));
            list->removeLastItem();
        }
        EXPECT_FLOAT_EQ(list->getItem(0)->getPositionY(), 100) << "still laid out for one row";
    }
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FLOAT_EQ(list->getInnerContainerSize().height, 300);
    EXPECT_FLOAT_EQ(list->getItem(0)->getPositionY(), 200);
    EXPECT_FLOAT_EQ(list->getItem(2)->getPositionY(), 0);
}

TEST_F(ListViewFixture, ItemRemovedDirectlyLeavesTheList) {
    list->pushBackCustomItem(row("a", 300, 100));
    Widget* b = row("b", 300, 100);
    list->pushBackCustomItem(b);
    // Goes through the child, not through the list's own removal calls, and the list still has to
    // drop it from its items. b can be read afterwards because the pool keeps the reference from
    // create() until it is emptied.
    b->removeFromParent();
    EXPECT_EQ(names(), (std::vector<std::string>{"a"}));
    EXPECT_EQ(list->getIndex(b), -1);
}

TEST_F(ListViewFixture, ResizedItemMovesWithTheNextChange) {
    list->pushBackCustomItem(row("a", 300, 100));
    list->pushBackCustomItem(row("b", 300, 100));
    // b is at 0 before and after, so the new height, 150 + 100 = 250, is what shows that the
    // resize was taken in.
    list->getItem(0)->setSize(Size(300, 150));
    list->refreshView();
    EXPECT_FLOAT_EQ(list->getItem(1)->getPositionY(), 0);
    EXPECT_FLOAT_EQ(list->getInnerContainerSize().height, 250);
}

TEST_F(ListViewFixture, HiddenItemsKeepTheirPlace) {
    list->pushBackCustomItem(row("a", 300, 100));
    list->pushBackCustomItem(row("b", 300, 100));
    list->pushBackCustomItem(row("c", 300, 100));
    list->getItem(1)->setVisible(false);
    list->refreshView();
    EXPECT_FLOAT_EQ(list->getItem(2)->getPositionY(), 0);
}

struct GravityCase {
    ListViewGravity gravity;
    float expectedX;
};

class ListViewGravityTable : public ListViewFixture, public ::testing::WithParamInterface<GravityCase> {};

// expectedX is where the anchor goes, not the left edge. The item is 100 wide with a centred
// anchor, so LEFT gives 0 + 50, RIGHT 200 + 50 and CENTER_HORIZONTAL 100 + 50. The y is 200 − 50 +
// 25 = 175 for each of them.
TEST_P(ListViewGravityTable, PlacesAnItemByItsAnchor) {
    Layout* item = row("a", 100, 50);
    item->setAnchorPoint(Point(0.5f, 0.5f));
    list->setGravity(GetParam().gravity);
    list->pushBackCustomItem(item);
    EXPECT_FLOAT_EQ(item->getPositionX(), GetParam().expectedX);
    EXPECT_FLOAT_EQ(item->getPositionY(), 175);
}

INSTANTIATE_TEST_SUITE_P(Gravity, ListViewGravityTable,
                         ::testing::Values(GravityCase{ListViewGravity::LEFT, 50}, GravityCase{ListViewGravity::RIGHT, 250},
                                           GravityCase{ListViewGravity::CENTER_HORIZONTAL, 150}),
                         ::varnhelm::test::CaseNameFrom([](const GravityCase& c) {
                             // GoogleTest needs a distinct name of letters, digits or underscores
                             // for each case; a gravity without a word here falls back to its
                             // number.
                             return c.gravity == ListViewGravity::LEFT ? "Left"
                                    : c.gravity == ListViewGravity::RIGHT ? "Right"
                                    : c.gravity == ListViewGravity::CENTER_HORIZONTAL ? "CenterHorizontal"
                                    : ::varnhelm::test::caseName("Gravity", static_cast<int>(c.gravity));
                         }));

// Gravity now settles y: the rows are pushed to the top of the 200 high view, at 200 − 100 = 100
// and 200 − 50 = 150. Along x, b starts after a and the margin, at 200 + 5, and the width is 200 +
// 5 + 200 = 405.
TEST_F(ListViewFixture, HorizontalListRunsLeftToRight) {
    list->setDirection(ScrollViewDir::HORIZONTAL);
    list->setGravity(ListViewGravity::TOP);
    list->setItemsMargin(5);
    list->pushBackCustomItem(row("a", 200, 100));
    list->pushBackCustomItem(row("b", 200, 50));
    EXPECT_FLOAT_EQ(list->getInnerContainerSize().width, 405);
    EXPECT_EQ(list->getItem(0)->getPosition(), Point(0, 100));
    EXPECT_EQ(list->getItem(1)->getPosition(), Point(205, 150));
}

TEST_F(ListViewFixture, ListSwipesLikeAVerticalScrollView) {
    std::vector<ScrollviewEventType> events;
    list->addEventListenerScrollView([&](Ref*, ScrollviewEventType type) { events.push_back(type); });
    list->setTouchEnabled(true);
    list->setInertiaScrollEnabled(false);
    down(Point(200, 100));
    move(Point(100, 110));
    up(Point(100, 110));
    // Stops the test if no event came, since back() on an empty vector is undefined.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), ScrollviewEventType::SWIPE_FINGER_LEFT);
}

} // namespace
