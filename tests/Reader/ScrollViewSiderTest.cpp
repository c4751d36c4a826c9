/*
 * Checks the scroll bar that a ScrollViewSider draws on a scroll view: where it sits, how long it
 * is and when it shows. The fixture builds a view with content of a chosen height, and the tests
 * then move the inner container by hand instead of sending touches. The bar reacts only as frames
 * pass, so each move is followed by stepped frames before anything is read.
 */
#include <gtest/gtest.h>

#include "Core/Layout/ScrollViewSider.h"
#include "support/WidgetInput.h"
#include "ui/ScrollView.h"

namespace varnhelm::test {
namespace {

using engine::ui::ScrollView;

// A 300 × 400 view; long content is 800 tall, short content as tall as the view.
class Sider : public WidgetFixture {
protected:
    static constexpr float kView = 400;

    // The inner size is set before the sider is attached, and the view joins the scene last. A
    // failed ASSERT in here returns from build() only, not from the calling test.
    void build(float contentHeight) {
        view = ScrollView::create();
        view->setSize(engine::Size(300, kView));
        view->setInnerContainerSize(engine::Size(300, contentHeight));
        sider = ScrollViewSider::create();
        ASSERT_NE(sider, nullptr);
        sider->setScrollView(view);
        addWidget(view);
    }
    // The container hangs by its bottom edge: 800 of content in a 400 view shows its top at y =
    // -400 and its bottom at y = 0. Values outside that range are a pull past an end.
    void setContentY(float y) { view->getInnerContainer()->setPositionY(y); }
    float top() const { return sider->getPositionY() + sider->getLength() / 2; }
    float bottom() const { return sider->getPositionY() - sider->getLength() / 2; }
    int opacity() const { return sider->getOpacity(); }

    ScrollView* view = nullptr;
    ScrollViewSider* sider = nullptr;
};

TEST_F(Sider, SitsAtTheRightEdgeAsAPlainNode) {
    build(800);
    EXPECT_EQ(view->getNodeByTag(ScrollViewSider::kTag), sider);
    EXPECT_EQ(sider->getLocalZOrder(), 100);
    // Half the bar's width of 6, which puts its right edge flush with the view's.
    EXPECT_FLOAT_EQ(sider->getPositionX(), 300 - 3);
    EXPECT_EQ(view->getInnerContainer()->getChildrenCount(), 0u);
    EXPECT_EQ(sider->getCapInsets(), engine::Rect(3, 3, 8, 34));
    // This is the length before any frame has run; the geometry cases expect 200 for the same
    // content after one step.
    EXPECT_FLOAT_EQ(sider->getLength(), 120);
}

struct GeometryCase {
    const char* name;
    float content;
    float y;
    float length;
    float top;
};

class SiderGeometry : public Sider, public ::testing::WithParamInterface<GeometryCase> {};

// Half way, the 200 long bar has 200 of free travel and has used half of it, so its top is at 400
// - 100 = 300.
TEST_P(SiderGeometry, LengthAndPlaceFollowTheContent) {
    const GeometryCase& c = GetParam();
    build(c.content);
    setContentY(c.y);
    step();
    EXPECT_NEAR(sider->getLength(), c.length, 1e-3) << c.name;
    EXPECT_NEAR(top(), c.top, 1e-3) << c.name;
    EXPECT_FLOAT_EQ(sider->getPreferredSize().height, sider->getLength());
    EXPECT_FLOAT_EQ(sider->getPreferredSize().width, 6);
}

// Long content: full length 400·400/800 = 200, stretch unit 2/3 of it, pull zone 400/3.
INSTANTIATE_TEST_SUITE_P(
    Sider, SiderGeometry,
    ::testing::Values(GeometryCase{"AtTheTop", 800, -400, 200, 400},
                      GeometryCase{"AtTheBottom", 800, 0, 200, 200},
                      GeometryCase{"HalfWay", 800, -200, 200, 300},
                      // 40 past an end: 400/3 − 0.3 · 400/3 + 200/3 = 160, still touching that end.
                      GeometryCase{"PulledPastTheBottom", 800, 40, 160, 160},
                      GeometryCase{"PulledPastTheTop", 800, -440, 160, 400},
                      // Content as tall as the view counts as short: view − 10, centred.
                      GeometryCase{"ShortContent", 400, 0, 390, 395}),
    [](const auto& info) { return std::string(info.param.name); });

// Being placed for the first time must not count as movement, or every newly opened list would
// flash its bar.
TEST_F(Sider, JustBuiltShowsNothing) {
    build(800);
    for (int i = 0; i < 60; ++i) {
        step();
        ASSERT_EQ(opacity(), 0) << "frame " << i + 1;
    }
    EXPECT_EQ(sider->getAppliedState(), ScrollViewSider::State::Hidden);
}

TEST_F(Sider, FadesInOnMovementAndOutAfterItStops) {
    build(800);
    stepFor(1.0);
    ASSERT_EQ(opacity(), 0);

    // Twenty frames of scrolling: the fade-in (0.2 s) completes while the content moves.
    for (int i = 1; i <= 20; ++i) {
        // The position has to differ on every frame, because a frame without movement starts the
        // wait for the fade-out.
        setContentY(-10.f * i);
        step();
    }
    EXPECT_EQ(opacity(), 255);
    EXPECT_EQ(sider->getAppliedState(), ScrollViewSider::State::FadeIn);

    stepFor(0.25);
    EXPECT_EQ(opacity(), 255) << "still within 0.3 s of the last movement";
    // Now 0.45 s after the last movement: the 0.3 s wait is over and the fade has run about 0.15
    // s, so the opacity lies strictly between its ends.
    stepFor(0.2);
    EXPECT_EQ(sider->getAppliedState(), ScrollViewSider::State::FadeOut);
    EXPECT_GT(opacity(), 0);
    EXPECT_LT(opacity(), 255);
    stepFor(0.4);
    EXPECT_EQ(opacity(), 0);
    EXPECT_EQ(sider->getAppliedState(), ScrollViewSider::State::Hidden);

    // And again on the next movement.
    setContentY(-300);
    stepFor(0.25);
    EXPECT_EQ(opacity(), 255);
}

TEST_F(Sider, ShortContentShowsOnlyWhilePulledBeyondFivePoints) {
    build(400);
    stepFor(1.0);
    setContentY(4);
    stepFor(0.1);
    EXPECT_EQ(opacity(), 0) << "a pull of 4 points is rest";
    setContentY(20);
    stepFor(0.25);
    EXPECT_EQ(opacity(), 255);
    // Unlike long content, short content keeps its full bar length of 390 while pulled.
    EXPECT_FLOAT_EQ(sider->getLength(), 390);
    setContentY(0);
    stepFor(1.0);
    EXPECT_EQ(opacity(), 0);
}

} // namespace
} // namespace varnhelm::test
