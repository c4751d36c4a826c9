/*
 * Drives two choosing widgets through simulated frames, taps and drags: a picker whose items run
 * round in a cycle, and a drop-down box. Listeners collect the reported indices in vectors, and
 * the tests compare these with the widgets' positions, sizes and scales. Both widgets finish part
 * of their work in later frames, so a test has to step the clock between an action and its check.
 * The picker creates only enough widgets to fill its view and reuses them for the remaining items.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Lists/ListsFixture.h"
#include "View/Widget/ComboBoxView.h"
#include "View/Widget/DynamicCycleListView.h"
#include "support/WidgetInput.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/ListView.h"

namespace varnhelm::test {
namespace {

// The expected numbers below follow from these two widths: the view's centre lies at 300, and
// neighbouring items are 100 apart.
constexpr float kViewWidth = 600;
constexpr float kItemWidth = 100;
constexpr const char* kClick = "music/click_button.ogg";

class CyclePicker : public ListsFixture {
protected:
    DynamicCycleListView* makePicker(int items) {
        DynamicCycleListView* picker = DynamicCycleListView::create();
        picker->setSize(engine::Size(kViewWidth, 120));
        // Set before the items are pushed, since pushBackItem() takes no widget of its own and the
        // picker builds its rows from this model.
        picker->setModelItem(makeRow(kItemWidth, 100));
        picker->addSelectEventListener([this](DynamicCycleListView*, int index) { selected.push_back(index); });
        picker->addItemShowEventListener([this](DynamicCycleListView*, int index, engine::ui::Widget*) {
            shown.push_back(index);
        });
        picker->setPosition(engine::Point(60, 600));
        picker->setTouchEnabled(true);
        addWidget(picker);
        for (int i = 0; i < items; ++i) picker->pushBackItem();
        return picker;
    }
    // How far the widget of an item lies from the view's centre.
    static float offsetFromCentre(DynamicCycleListView* picker, int index) {
        engine::ui::Widget* widget = picker->getCreatedWidgetAt(index);
        EXPECT_NE(widget, nullptr) << "item " << index;
        // An ASSERT macro cannot be used in a function that returns a value. NAN equals nothing
        // and is not near anything, so the caller's comparison fails too and there is no null
        // access.
        if (!widget) return NAN;
        return widget->getPositionX() + picker->getInnerContainer()->getPositionX() - kViewWidth / 2;
    }
    std::vector<int> selected;
    std::vector<int> shown;
};

TEST_F(CyclePicker, CreatesWidgetsForAboutOneViewOfItems) {
    EXPECT_EQ(makePicker(4)->getAllItems().size(), 4u);
    // The limit below works out to 7 if the count includes the item being pushed: 7 gives 500,
    // which is less than 600, while 8 gives 600, which is not.
    DynamicCycleListView* many = makePicker(20);
    // Pushed while (count - 2) * w < view width: 7 of the 20.
    EXPECT_EQ(many->getAllItems().size(), 7u);
    EXPECT_EQ(many->getItemCount(), 20);
    EXPECT_EQ(many->getLeftmostIndex(), 0);
    EXPECT_EQ(many->getRightmostIndex(), 6);
}

TEST_F(CyclePicker, ChoosingAnIndexCentresItOnTheNextFrame) {
    DynamicCycleListView* picker = makePicker(20);
    // With 20 items the valid indices are 0 to 19. Both 20 and -1 must be ignored, leaving the
    // picker at its starting position.
    picker->setChooseIndex(20);
    picker->setChooseIndex(-1);
    step();
    EXPECT_EQ(picker->getLeftmostIndex(), 0);
    // Item 4 starts at the centre and is the first choice.
    EXPECT_EQ(selected, (std::vector<int>{4}));

    picker->setChooseIndex(1);
    step();
    EXPECT_FLOAT_EQ(offsetFromCentre(picker, 1), 0);
    // Three widgets lie left of the centre, wrapping round the cycle.
    EXPECT_EQ(picker->getLeftmostIndex(), 18);
    // Seven widgets surround item 1, three on each side: 18, 19, 0, 1, 2, 3, 4. The right end is
    // therefore a smaller number than the left one.
    EXPECT_EQ(picker->getRightmostIndex(), 4);
    step();
    EXPECT_EQ(selected, (std::vector<int>{4, 1}));
    EXPECT_EQ(playedCount(kClick), 2);
}

// The index is chosen before the first frame, so item 4, which starts at the centre, is not
// reported here. Choosing 5 again must add neither a report nor a click sound.
TEST_F(CyclePicker, TheSameChoiceIsReportedOnce) {
    DynamicCycleListView* picker = makePicker(20);
    picker->setChooseIndex(5);
    step(3);
    picker->setChooseIndex(5);
    step(3);
    EXPECT_EQ(selected, (std::vector<int>{5}));
    EXPECT_EQ(playedCount(kClick), 1);
    EXPECT_EQ(picker->getReportedIndex(), 5);
}

TEST_F(CyclePicker, ReleasedThreePointsOffSnapsAtOnce) {
    DynamicCycleListView* picker = makePicker(20);
    picker->setChooseIndex(5);
    step(2);
    engine::ui::Layout* content = picker->getInnerContainer();
    // Moves the content directly, as if a finger had let go slightly off centre. An offset of 3 is
    // corrected within one frame, while the 30 in the next test starts a glide.
    content->setPositionX(content->getPositionX() + 3);
    step();
    EXPECT_FLOAT_EQ(offsetFromCentre(picker, 5), 0);
}

TEST_F(CyclePicker, ReleasedThirtyPointsOffGlidesForAThirdOfASecond) {
    DynamicCycleListView* picker = makePicker(20);
    picker->setChooseIndex(5);
    step(2);
    engine::ui::Layout* content = picker->getInnerContainer();
    content->setPositionX(content->getPositionX() + 30);
    step();
    EXPECT_TRUE(picker->isSnapping());
    step(9);
    // Taken while the glide is under way: the item must have left its starting offset of 30 but
    // not yet arrived, which rules out both a jump and a standstill.
    const float halfway = offsetFromCentre(picker, 5);
    EXPECT_GT(std::fabs(halfway), 0.5f);
    EXPECT_LT(std::fabs(halfway), 30);
    step(10);
    EXPECT_NEAR(offsetFromCentre(picker, 5), 0, 1e-3);
    EXPECT_EQ(selected, (std::vector<int>{5}));
}

// The scale is 1 minus the distance divided by the view width. Item 6 is 100 away and gets about
// 0.83; item 3 is 200 away and gets about 0.67.
TEST_F(CyclePicker, ItemsShrinkWithTheirDistanceFromTheCentre) {
    DynamicCycleListView* picker = makePicker(20);
    picker->setChooseIndex(5);
    step(2);
    EXPECT_FLOAT_EQ(picker->getCreatedWidgetAt(5)->getScaleX(), 1);
    EXPECT_FLOAT_EQ(picker->getCreatedWidgetAt(6)->getScaleX(), 1 - kItemWidth / kViewWidth);
    EXPECT_FLOAT_EQ(picker->getCreatedWidgetAt(3)->getScaleX(), 1 - 2 * kItemWidth / kViewWidth);
}

TEST_F(CyclePicker, DraggingLeftRecyclesTheLeftmostWidgetToTheRight) {
    DynamicCycleListView* picker = makePicker(20);
    picker->setChooseIndex(5);
    step(2);
    const int right = picker->getRightmostIndex();
    // Drops the reports from setting up, so the first entry afterwards comes from the drag.
    shown.clear();
    engine::ui::Widget* centre = picker->getCreatedWidgetAt(5);
    drag(widgetWorldCenter(centre), widgetWorldCenter(centre) + engine::Point(-150, 0), 10);
    EXPECT_FALSE(shown.empty());
    // With item 5 centred the right end is 8, so item 9 must appear first. The modulo keeps the
    // expectation valid at the end of the cycle, where 19 is followed by 0.
    EXPECT_EQ(shown.front(), (right + 1) % 20);
    EXPECT_EQ(picker->getAllItems().size(), 7u);
}

class ComboBox : public ListsFixture {
protected:
    ComboBoxView* makeBox(int entries, float entryHeight) {
        ComboBoxView* box = ComboBoxView::create();
        EXPECT_NE(box, nullptr);
        box->adjustSize(engine::Size(300, 50));
        box->setPosition(engine::Point(200, 900));
        box->addComboItemSelectEvebtListener([this](ComboBoxView*, int index) { chosen.push_back(index); });
        // The number and height of the entries decide how far the box unfolds, so each test picks
        // them to fall above or below the limit of 200.
        for (int i = 0; i < entries; ++i) box->pushBackItem(makeRow(300, entryHeight));
        addWidget(box);
        return box;
    }
    std::vector<int> chosen;
};

// Five entries of 60 need 300, more than the limit. The panel and list stop at 200, while the
// inner container keeps the full 300 and can be scrolled.
TEST_F(ComboBox, UnfoldsToAtMost200AndFoldsBack) {
    ComboBoxView* box = makeBox(5, 60);
    EXPECT_TRUE(box->isFolded());
    tapWidget(box->getShowButton());
    EXPECT_FALSE(box->isFolded());
    // isFolded() changes with the tap, but the panel reaches its final size only after the
    // animation, so sizes are checked after this wait.
    stepFor(0.3);
    EXPECT_FLOAT_EQ(box->getDropDownPanel()->getSize().height, 200);
    // The panel hangs 3 below the box, so its position is minus its height minus 3: -203 when
    // unfolded and -3 when folded.
    EXPECT_FLOAT_EQ(box->getDropDownPanel()->getPositionY(), -203);
    EXPECT_FLOAT_EQ(box->getListView()->getSize().height, 200);
    EXPECT_FLOAT_EQ(box->getListView()->getInnerContainerSize().height, 300);

    tapWidget(box->getBackImage());
    EXPECT_TRUE(box->isFolded());
    stepFor(0.3);
    EXPECT_FLOAT_EQ(box->getDropDownPanel()->getSize().height, 0);
    EXPECT_FLOAT_EQ(box->getDropDownPanel()->getPositionY(), -3);
}

// Two entries of 60 need 120, which is under the limit, so no empty space is shown below them.
TEST_F(ComboBox, ShortListsUnfoldToTheirHeight) {
    ComboBoxView* box = makeBox(2, 60);
    tapWidget(box->getShowButton());
    stepFor(0.3);
    EXPECT_FLOAT_EQ(box->getDropDownPanel()->getSize().height, 120);
}

TEST_F(ComboBox, ChoosingAnEntryReportsItsIndexAndFolds) {
    ComboBoxView* box = makeBox(3, 60);
    tapWidget(box->getShowButton());
    stepFor(0.3);
    step();
    // Indices start at 0, so this is the second of the three entries. The entry can be tapped only
    // once the list has unfolded.
    tapWidget(box->getItems()[1]);
    EXPECT_EQ(chosen, (std::vector<int>{1}));
    EXPECT_EQ(box->getCurrentIndex(), 1);
    EXPECT_TRUE(box->isFolded());
}

TEST_F(ComboBox, SelectViewTakesThePlaceOfTheOldOne) {
    ComboBoxView* box = makeBox(0, 60);
    engine::ui::Layout* first = makeRow(300, 50);
    box->setSelectView(first);
    // Moved after it was set, so the second view can only get this position by taking it over from
    // the view it replaces.
    first->setPosition(engine::Point(4, 6));
    engine::ui::Layout* second = makeRow(300, 50);
    box->setSelectView(second);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(box->getSelectView(), second);
    EXPECT_EQ(second->getPosition(), engine::Point(4, 6));
}

} // namespace
} // namespace varnhelm::test
