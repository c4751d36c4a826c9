/*
 * Drives a ScrollView with simulated touches and frames, then checks where its inner container
 * ends up and which events it raised. Positions follow one rule: the container's y runs from the
 * view's height minus the content's, which shows the top, up to 0, which shows the bottom. The
 * fixture's make builds the view and records its events, so a test calls it before anything else
 * that uses the view. Dragging, flinging, bouncing, timed scrolls and jumps each have tests, and a
 * subclass at the end tunes the fling and bounce settings.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/WidgetInput.h"
#include "ui/ScrollView.h"
#include "support/CaseName.h"

using namespace engine;
using namespace engine::ui;

namespace {

using E = ScrollviewEventType;

// A 200 × 200 vertical view at (100, 100) over content 200 × contentHeight, shown at its top.
class ScrollViewFixture : public varnhelm::test::WidgetFixture {
protected:
    // Must run before y(), x() or a touch, since view is null until then. The listener is added
    // after the sizes and direction are set, so nothing those calls might raise lands in events.
    void make(float contentHeight, bool bounce = false, ScrollViewDir dir = ScrollViewDir::VERTICAL,
              float contentWidth = 200) {
        view = ScrollView::create();
        view->setSize(Size(200, 200));
        view->setPosition(Point(100, 100));
        view->setDirection(dir);
        view->setInnerContainerSize(Size(contentWidth, contentHeight));
        view->setBounceEnabled(bounce);
        view->setTouchEnabled(true);
        view->addEventListenerScrollView([this](Ref*, ScrollviewEventType type) { events.push_back(type); });
        addWidget(view);
    }
    float y() const { return view->getInnerContainer()->getPositionY(); }
    float x() const { return view->getInnerContainer()->getPositionX(); }
    int count(E type) const {
        int n = 0;
        for (E e : events) n += e == type;
        // The comparison yields 0 or 1, so this adds one per match.
        return n;
    }

    ScrollView* view = nullptr;
    std::vector<E> events;
};

TEST_F(ScrollViewFixture, StartsAtTheTopAndClampsTheContainerRange) {
    make(600);
    // 200 - 600 = -400 is the lowest y, with the top of the content in view.
    EXPECT_FLOAT_EQ(y(), -400);
    view->jumpToBottom();
    EXPECT_FLOAT_EQ(y(), 0);
}

TEST_F(ScrollViewFixture, DragReportsEveryMoveAndTheArrivalOnce) {
    make(300);  // y in [-100, 0]
    // Without this, the release could start a fling and add events of its own.
    view->setInertiaScrollEnabled(false);
    down(Point(200, 150));
    move(Point(200, 200));   // -50
    move(Point(200, 260));   // 0, reaches the bottom
    move(Point(200, 300));   // stays: no move, no event
    up(Point(200, 300));
    // The second drag asks for 60 but is cut to the 50 that remain; it reports the move first and
    // the arrival after it.
    EXPECT_EQ(events, (std::vector<E>{E::SCROLLING, E::SCROLLING, E::SCROLL_TO_BOTTOM}));
    EXPECT_FLOAT_EQ(y(), 0);
    EXPECT_FALSE(view->isPressed());
}

TEST_F(ScrollViewFixture, PressedFromBeganToEnded) {
    make(600);
    down(Point(200, 150));
    EXPECT_TRUE(view->isPressed());
    up(Point(200, 150));
    EXPECT_FALSE(view->isPressed());
}

TEST_F(ScrollViewFixture, FlingTravelsSpeedSquaredOverTwiceTheDeceleration) {
    make(2000);  // y from -1800
    down(Point(200, 150));
    // Gives the touch a duration of one frame; a release after 0 s would not fling.
    step();
    move(Point(200, 250));  // 100 points in one frame: speed capped at 1000
    up(Point(200, 250));
    EXPECT_TRUE(view->isAutoScrolling());
    stepFor(1.5);
    EXPECT_FALSE(view->isAutoScrolling());
    // The drag itself brings y to -1700. The fling then covers 1000² / (2 × 1000) = 500 and lasts
    // 1000 / 1000 = 1 s, so 1.5 s is enough for it to end.
    EXPECT_NEAR(y(), -1700 + 500, 0.5);
}

TEST_F(ScrollViewFixture, InertiaEndsAtTheBound) {
    make(500);  // y in [-300, 0]
    down(Point(200, 150));
    step();
    move(Point(200, 250));  // -200, then a 500-point fling
    up(Point(200, 250));
    stepFor(1.5);
    // From -200 the full 500 would lead to 300, so the bound cuts it short at 0, where the arrival
    // is reported once and last.
    EXPECT_FLOAT_EQ(y(), 0);
    EXPECT_FALSE(view->isAutoScrolling());
    EXPECT_EQ(count(E::SCROLL_TO_BOTTOM), 1);
    EXPECT_EQ(events.back(), E::SCROLL_TO_BOTTOM);
}

TEST_F(ScrollViewFixture, QuickReleaseDoesNotFling) {
    make(2000);
    down(Point(200, 150));
    move(Point(200, 250));  // no frame in between: the touch lasted 0 s
    up(Point(200, 250));
    EXPECT_FALSE(view->isAutoScrolling());
}

TEST_F(ScrollViewFixture, BouncePassesTheEndByAThirdAndReturnsInAThirdOfASecond) {
    make(600, true);
    down(Point(200, 300));
    // This point lies below the view, yet the drag still counts: the touch stays with the view
    // where it began.
    move(Point(200, 0));  // pulls the top down by 300; the zone is 200 / 3
    EXPECT_NEAR(y(), -400 - 200.0f / 3, 1e-3);
    up(Point(200, 0));
    EXPECT_EQ(count(E::BOUNCE_TOP), 1);
    EXPECT_TRUE(view->isAutoScrolling());
    stepFor(0.3);
    // Back at the exact end rather than near it, and the return doesn't report a second bounce.
    EXPECT_FLOAT_EQ(y(), -400);
    EXPECT_FALSE(view->isAutoScrolling());
    EXPECT_EQ(count(E::BOUNCE_TOP), 1);
}

TEST_F(ScrollViewFixture, WithoutBounceTheContentStopsAtTheEnd) {
    make(600);
    down(Point(200, 300));
    move(Point(200, 0));
    up(Point(200, 0));
    EXPECT_FLOAT_EQ(y(), -400);
    EXPECT_EQ(count(E::BOUNCE_TOP), 0);
}

// expectedAtHalf is y after 30 of the 60 frames, on the way from -400 to 0.
struct TimedCase {
    bool attenuated;
    float expectedAtHalf;
};

class ScrollViewTimed : public ScrollViewFixture, public ::testing::WithParamInterface<TimedCase> {};

TEST_P(ScrollViewTimed, TimedScrollFollowsItsCurve) {
    make(600);
    view->scrollToBottom(1.0f, GetParam().attenuated);
    step(30);
    EXPECT_NEAR(y(), GetParam().expectedAtHalf, 0.05);
    step(30);
    // The curves differ on the way but both must land exactly on 0, with one SCROLLING per frame
    // and a single arrival.
    EXPECT_FLOAT_EQ(y(), 0);
    EXPECT_FALSE(view->isAutoScrolling());
    EXPECT_EQ(count(E::SCROLLING), 60);
    EXPECT_EQ(count(E::SCROLL_TO_BOTTOM), 1);
}

// Attenuated: s + (d − s)(2u − u²) at u = ½ is three quarters of the way.
INSTANTIATE_TEST_SUITE_P(Curve, ScrollViewTimed,
                         ::testing::Values(TimedCase{true, -100}, TimedCase{false, -200}),
                         ::varnhelm::test::CaseNameFrom(
                             [](const TimedCase& c) { return c.attenuated ? "Attenuated" : "NotAttenuated"; }));

TEST_F(ScrollViewFixture, TouchStopsATimedScroll) {
    make(600);
    view->scrollToBottom(1.0f, false);
    step(10);
    down(Point(200, 150));
    EXPECT_FALSE(view->isAutoScrolling());
    // Ten frames of the linear scroll have moved y about 67 of its 400, so a scroll that went on
    // would show up in the comparison below.
    const float held = y();
    step(10);
    EXPECT_FLOAT_EQ(y(), held);
    up(Point(200, 150));
}

TEST_F(ScrollViewFixture, ZeroTimeScrollJumpsAtOnce) {
    make(600);
    view->jumpToBottom();
    view->scrollToTop(0, true);
    EXPECT_FLOAT_EQ(y(), -400);
}

struct PercentCase {
    float vertical;
    float horizontal;
    Point expected;
};

class ScrollViewPercent : public ScrollViewFixture, public ::testing::WithParamInterface<PercentCase> {};

TEST_P(ScrollViewPercent, PercentZeroIsTheTopOrTheLeft) {
    make(600, false, ScrollViewDir::BOTH, 400);
    // Point takes the horizontal share first, while PercentCase lists the vertical one first.
    view->jumpToPercentBothDirection(Point(GetParam().horizontal, GetParam().vertical));
    EXPECT_FLOAT_EQ(x(), GetParam().expected.x);
    EXPECT_FLOAT_EQ(y(), GetParam().expected.y);
}

// The content is 400 × 600, so x runs from 0 to -200 and y from -400 to 0. For 50 and 25, y is
// -400 + 0.5 × 400 = -200 and x is -0.25 × 200 = -50.
INSTANTIATE_TEST_SUITE_P(Percent, ScrollViewPercent,
                         ::testing::Values(PercentCase{0, 0, Point(0, -400)}, PercentCase{100, 100, Point(-200, 0)},
                                           PercentCase{50, 25, Point(-50, -200)}),
                         ::varnhelm::test::CaseNameFrom([](const PercentCase& c) {
                             return ::varnhelm::test::caseName("Vertical", c.vertical, "Horizontal", c.horizontal);
                         }));

TEST_F(ScrollViewFixture, JumpsReportAMoveAndEachNewArrival) {
    make(600, false, ScrollViewDir::BOTH, 400);
    events.clear();
    view->jumpToBottomRight();
    EXPECT_EQ(events, (std::vector<E>{E::SCROLLING, E::SCROLL_TO_BOTTOM, E::SCROLL_TO_RIGHT}));
    events.clear();
    view->jumpToBottomRight();
    // A jump reports SCROLLING even when the position stays the same, unlike a drag; the arrivals
    // are left out because the view was already there.
    EXPECT_EQ(events, (std::vector<E>{E::SCROLLING}));
    events.clear();
    view->jumpToTopLeft();
    EXPECT_EQ(events, (std::vector<E>{E::SCROLLING, E::SCROLL_TO_TOP, E::SCROLL_TO_LEFT}));
}

TEST_F(ScrollViewFixture, InnerSizeKeepsTheTopLeftAndRaisesNothing) {
    make(600);
    view->jumpToPercentVertical(50);  // y -200: the top edge at 400 above the view's bottom
    events.clear();
    view->setInnerContainerSize(Size(100, 800));
    EXPECT_TRUE(events.empty());
    EXPECT_FLOAT_EQ(view->getInnerContainerSize().width, 200);  // never below the view
    // The top edge stays at 400, so the new height gives y = 400 - 800 = -400.
    EXPECT_FLOAT_EQ(y(), -400);
    // Shrinking below the view gives the view's size, at 0.
    view->setInnerContainerSize(Size(10, 10));
    EXPECT_EQ(view->getInnerContainerSize(), Size(200, 200));
    EXPECT_FLOAT_EQ(y(), 0);
}

struct SwipeCase {
    const char* name;
    Point end;
    // An int rather than the enum, so that -1 can stand for no event; other values are cast back
    // to ScrollviewEventType.
    int expectedEvent;  // -1 for none
};

class ScrollViewSwipe : public ScrollViewFixture, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(ScrollViewSwipe, ReportsAFlatFingerSwipeAfterRelease) {
    make(600);
    view->setInertiaScrollEnabled(false);
    down(Point(200, 200));
    move(GetParam().end);
    up(GetParam().end);
    const bool left = count(E::SWIPE_FINGER_LEFT) == 1;
    const bool right = count(E::SWIPE_FINGER_RIGHT) == 1;
    if (GetParam().expectedEvent == -1) {
        EXPECT_FALSE(left || right);
    } else {
        // The swipe is reported after the drag's own events, so it has to be the last one.
        EXPECT_EQ(events.back(), static_cast<E>(GetParam().expectedEvent));
        EXPECT_EQ(left + right, 1);
    }
}

// The accepted rows move 60 sideways and 10 up or down. A sideways move of 40 is too short, and 60
// with a rise of 40 is too steep.
INSTANTIATE_TEST_SUITE_P(
    Swipe, ScrollViewSwipe,
    ::testing::Values(SwipeCase{"FingerLeft", Point(140, 210), 10}, SwipeCase{"FingerRight", Point(260, 190), 9},
                      SwipeCase{"TooShort", Point(160, 200), -1}, SwipeCase{"TooSteep", Point(140, 240), -1}),
    [](const ::testing::TestParamInfo<SwipeCase>& info) { return std::string(info.param.name); });

TEST_F(ScrollViewFixture, WidgetsGoToTheContainerAndNodesStayOnTheView) {
    make(600);
    Widget* row = Widget::create();
    row->setName("row");
    view->addChild(row);
    Node* marker = Node::create();
    marker->setTag(100);
    view->addNode(marker);
    EXPECT_EQ(row->getParent(), view->getInnerContainer());
    EXPECT_EQ(view->getChildByName("row"), row);
    // addChild passed the row on to the inner container, and getChildren lists that container's
    // widgets; the marker, a direct child of the view, is not among them.
    ASSERT_EQ(view->getChildren().size(), 1u);
    EXPECT_EQ(marker->getParent(), view);
    EXPECT_EQ(view->getNodeByTag(100), marker);
    view->removeChild(row);
    EXPECT_TRUE(view->getChildren().empty());
}

// A chat-style view tunes the protected fling settings and the bounce zones.
class TunedScrollView : public ScrollView {
public:
    ENGINE_CREATE_FUNC(TunedScrollView)
    int bounceChecks = 0;
    bool init() override {
        if (!ScrollView::init()) return false;
        // Set after the base init has succeeded, so its defaults can't overwrite these values.
        m_flingMaxSpeed = 2000;
        m_flingDeceleration = 2000;
        return true;
    }

protected:
    void onSizeChanged() override {
        // The base goes first, so the zones set below have the last word. They follow the height:
        // 200 gives 20.
        ScrollView::onSizeChanged();
        m_bounceTopZone = m_bounceBottomZone = m_size.height / 10;
    }
    void checkBounceBoundary() override {
        ++bounceChecks;
        ScrollView::checkBounceBoundary();
    }
};

TEST_F(ScrollViewFixture, SubclassTunesFlingAndBounceThroughTheHooks) {
    TunedScrollView* tuned = TunedScrollView::create();
    tuned->setSize(Size(200, 200));
    tuned->setInnerContainerSize(Size(200, 4000));
    tuned->setTouchEnabled(true);
    tuned->setBounceEnabled(true);
    addWidget(tuned);
    down(Point(100, 100));
    step();
    move(Point(100, 200));  // capped at 2000 pt/s: 2000² / (2 × 2000) = 1000 more
    up(Point(100, 200));
    // 2000 / 2000 = 1 s of travel, so the fling is over before the check.
    stepFor(1.5);
    EXPECT_NEAR(tuned->getInnerContainer()->getPositionY(), -3800 + 100 + 1000, 1.0);
    // Shows that the view's own code reaches the override.
    EXPECT_GT(tuned->bounceChecks, 0);

    tuned->jumpToBottom();
    down(Point(100, 100));
    move(Point(100, 300));  // pushes past the bottom by at most a tenth of the view
    // The drag asks for 200 from y = 0 and is held at the 20 of the bottom zone.
    EXPECT_NEAR(tuned->getInnerContainer()->getPositionY(), 20, 1e-3);
    up(Point(100, 300));
}

} // namespace
