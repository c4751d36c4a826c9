// Pan and zoom: gestures on the stepped clock with synthetic touches, and the border clamp.

#include <cmath>
#include <functional>
#include <limits>

#include "CityGround/CityGroundFixture.h"
#include "Core/GameController.h"
#include "View/City/Ground/MoveScaleNode.h"
#include "View/Guide/GuideManager.h"
#include "base/TouchDispatcher.h"

namespace varnhelm::test {
namespace {

using engine::Point;

// The node under test is a child of the plain ground node and moves and scales that parent, so the
// tests read the result from ground and the reports from protocol.
class MoveScaleNodeTest : public CityGroundFixture {
protected:
    // A plain parent standing in for the ground, with the inner city's view and exten
    void makeGround(float scale) {
        // The old ground leaves the scene together with its MoveScaleNode. Otherwise two nodes
        // would stand in the scene and share one recorder.
        if (ground) ground->removeFromParent();
        protocol = RecordingProtocol();
        ground = engine::Node::create();
        scene()->addChild(ground);
        ground->setPosition(Point(360, 645));
        ground->setScale(scale);
        node = MoveScaleNode::create();
        node->setScaleRect(0.8f, 2.f);
        // The view is 720 x 860 around (360, 645), so it reaches from y 215 to 1075. The picture
        // is 1300 x 1144, and its anchor lies 655 units above its lower edge.
        node->setPositionRect(Point(360, 645), 1300, 1144, 720, 860, Point(0.5f, 0.57255244f));
        node->setProtocol(&protocol);
        ground->addChild(node);
        // The node ignores moves while the guide is on, so each ground starts with the guide off,
        // whatever ran before.
        GuideManager::getInstance()->setGuideState(false);
        step(1);
    }

    void touchesMoved(std::initializer_list<engine::TouchPoint> points) {
        director()->getTouchDispatcher()->touchesMoved(points);
    }

    unsigned int frame() const { return director()->getTotalFrames(); }

    engine::Node* ground = nullptr;
    MoveScaleNode* node = nullptr;
    RecordingProtocol protocol;
};

// NaN is unequal to everything, itself included, so the loop has to ask std::isnan() and cannot
// compare with kAny.
constexpr float kAny = std::numeric_limits<float>::quiet_NaN();

// The gesture is a function because it must run after makeGround() has built the ground it acts
// on. taps124 is the expected number of CityGroundTapped events.
struct GestureCase {
    const char* name;
    float startScale;
    std::function<void()> gesture;
    // Expected afterwards (after the gesture and 60 more frames).
    int clicks;
    int taps124;
    float scale;      // kAny: not checked
    bool groundMoved; // position differs from the start
};

// Most cases come in pairs on either side of a limit: 15 and 16 units of drag, 3 and 13 steps for
// two fingers (50 ms and about 217 ms), 19 and 20 units of pinch. Changing a limit in the node
// means moving both cases of its pair.
TEST_F(MoveScaleNodeTest, GesturesReportAndMoveAsTheirRulesSay) {
    EventRecorder taps(bus());
    taps.listen({CityGroundTapped});
    const Point a(260, 640), b(460, 640);
    const GestureCase cases[] = {
        {"tap", 1.f, [this] { tap(Point(360, 640)); }, 1, 0, 1.f, false},
        {"drag of 15 still clicks", 1.f,
         [this] {
             down(Point(360, 640));
             step();
             move(Point(375, 640));
             step();
             up(Point(375, 640));
         },
         1, 0, 1.f, true},
        {"drag of 16 never clicks", 1.f,
         [this] {
             down(Point(360, 640));
             step();
             move(Point(376, 640));
             step();
             up(Point(376, 640));
         },
         0, 0, 1.f, true},
        {"double tap at 1.0 zooms to 2", 1.f,
         [this] {
             tap(Point(360, 640));
             step(5);
             tap(Point(370, 650));
         },
         0, 0, 2.f, true},
        {"double tap at 1.5 zooms back to 1", 1.5f,
         [this] {
             tap(Point(360, 640));
             step(5);
             tap(Point(360, 640));
         },
         0, 0, 1.f, true},
        {"second tap after 300 ms is no double tap", 1.f,
         [this] {
             tap(Point(360, 640));
             // 18 steps of 1/60 s are the 300 ms after which two taps count as separate, so both
             // of them click.
             step(18);
             tap(Point(360, 640));
         },
         2, 0, 1.f, false},
        {"second tap 50 units away is no double tap", 1.f,
         [this] {
             tap(Point(360, 640));
             step(5);
             tap(Point(410, 640));
         },
         1, 0, 1.f, false},
        {"pinch below 0.8 freezes the ground", 1.f,
         [this, a, b] {
             down(a, 0);
             down(b, 1);
             // The ground must be back at, or never have left, its exact start, since the case
             // expects scale 1 and an unchanged position.
             move(Point(330, 640), 0); // distance 200 -> 130: scale 0.65
             step(20);
             up(Point(330, 640), 0);
             up(b, 1);
         },
         0, 0, 1.f, false},
        {"pinch to 2.8 eases back to 2", 1.f,
         [this] {
             down(Point(310, 640), 0);
             down(Point(410, 640), 1);
             move(Point(590, 640), 1); // distance 100 -> 280
             EXPECT_FLOAT_EQ(ground->getScale(), 2.8f);
             // Half the midpoint's move (45, 0), less 1.8 x the centre (90, -5) in ground units.
             EXPECT_NEAR(ground->getPositionX(), 243.f, 1e-3);
             // The factor 1.8 is the growth from 1 to 2.8. So x is 360 + 45 - 1.8 * 90 = 243, and
             // y is 645 + 1.8 * 5 = 654.
             EXPECT_NEAR(ground->getPositionY(), 654.f, 1e-3);
             // Keeps the fingers down for about 333 ms, so that lifting them does not count as a
             // two-finger tap.
             step(20);
             up(Point(310, 640), 0);
             up(Point(590, 640), 1);
             step();
             // One step after the release the scale lies between 2.8 and 2: it eases back and does
             // not jump.
             EXPECT_LT(ground->getScale(), 2.8f);
             EXPECT_GT(ground->getScale(), 2.f);
         },
         0, 0, 2.f, true},
        {"pinch past 2.8 is refused", 1.f,
         [this] {
             down(Point(310, 640), 0);
             down(Point(410, 640), 1);
             move(Point(600, 640), 1); // 2.9
             step(13);
             up(Point(310, 640), 0);
             up(Point(600, 640), 1);
         },
         0, 0, 1.f, false},
        {"two fingers lifted within 199 ms", 1.f,
         [this, a, b] {
             down(a, 0);
             down(b, 1);
             step(3);
             up(a, 0);
             up(b, 1);
         },
         0, 1, 1.f, false},
        {"two fingers lifted after 200 ms", 1.f,
         [this, a, b] {
             down(a, 0);
             down(b, 1);
             step(13);
             up(a, 0);
             up(b, 1);
         },
         0, 0, 1.f, false},
        {"quick pinch moving 19 units still taps", 1.f,
         [this, a, b] {
             down(a, 0);
             down(b, 1);
             move(Point(259, 640), 0);
             // The finger has already gone from 260 to 259; the 19 units in the case name are this
             // second move, from 259 to 240. The next case ends at 239, which makes it 20.
             move(Point(240, 640), 0);
             up(Point(240, 640), 0);
             up(b, 1);
         },
         0, 1, kAny, true},
        {"quick pinch moving 20 units does not tap", 1.f,
         [this, a, b] {
             down(a, 0);
             down(b, 1);
             move(Point(259, 640), 0);
             move(Point(239, 640), 0);
             up(Point(239, 640), 0);
             up(b, 1);
         },
         0, 0, kAny, true},
        {"moves during the guide are ignored", 1.f,
         [this] {
             GuideManager::getInstance()->setGuideState(true);
             down(Point(360, 640));
             step();
             move(Point(420, 640));
             // The finger has moved 60 units, far past the drag limit, but an ignored move neither
             // ends the highlight nor spoils the click.
             EXPECT_EQ(protocol.count("end"), 0);
             step();
             up(Point(420, 640));
             GuideManager::getInstance()->setGuideState(false);
         },
         1, 0, 1.f, false},
        {"moves within 150 ms of a release are ignored", 1.f,
         [this] {
             tap(Point(100, 300));
             step(2);
             down(Point(360, 640));
             move(Point(420, 640));
             EXPECT_EQ(ground->getPosition(), Point(360, 645));
             step(9); // now 183 ms after the release
             move(Point(430, 640));
             // The ground moves by 10, from 420 to 430, and not by the 70 units since the finger
             // went down. The ignored move is not made up for later.
             EXPECT_EQ(ground->getPosition(), Point(370, 645));
             up(Point(430, 640));
         },
         1, 0, 1.f, true},
        {"a touch over the top bar is ignored", 1.f,
         [this] {
             down(Point(360, 1200));
             step();
             move(Point(300, 1150));
             up(Point(300, 1150));
             EXPECT_EQ(node->getFingerState(), 0);
         },
         0, 0, 1.f, false},
    };
    for (const GestureCase& c : cases) {
        SCOPED_TRACE(c.name);
        makeGround(c.startScale);
        // Drops events recorded before the gesture, so that the count below belongs to this case
        // alone.
        taps.take();
        c.gesture();
        // One second covers the 18 frames by which a click is delayed, so a click that should not
        // come would have shown up by then.
        step(60);
        EXPECT_EQ(protocol.count("click"), c.clicks) << protocol.sequence();
        EXPECT_EQ(taps.take().size(), static_cast<std::size_t>(c.taps124));
        if (!std::isnan(c.scale)) {
            EXPECT_FLOAT_EQ(ground->getScale(), c.scale);
        }
        // The comparison is exact: a case that expects no move fails on the smallest drift.
        EXPECT_EQ(ground->getPosition() != Point(360, 645), c.groundMoved) << ground->getPosition().x << ","
                                                                            << ground->getPosition().y;
    }
}

// The finger is up again after one frame, yet the highlight still comes, 18 frames after the down.
// End and click follow 18 frames after the up, which is frame 19 counted from the down. The delay
// leaves room for a second tap to turn the two into a double tap.
TEST_F(MoveScaleNodeTest, TapHighlightsAfterDelayAndEndsBeforeClickInOneFrame) {
    makeGround(1.f);
    down(Point(360, 640));
    const unsigned int downFrame = frame();
    step();
    up(Point(360, 640));
    const unsigned int upFrame = frame();
    step(40);
    ASSERT_EQ(protocol.sequence(), "begin,end,click");
    EXPECT_EQ(protocol.calls[0].frame, downFrame + 18);
    EXPECT_EQ(protocol.calls[0].location, Point(360, 640));
    EXPECT_EQ(protocol.calls[1].frame, upFrame + 18);
    EXPECT_EQ(protocol.calls[2].frame, upFrame + 18);
    EXPECT_EQ(protocol.calls[2].location, Point(360, 640));
    // Zero means that no gesture is running, which works because secondNow() does not return 0.
    EXPECT_EQ(node->getGestureStartTime(), 0);
}

TEST_F(MoveScaleNodeTest, DragPastSlopEndsHighlightAtOnceAndClicksWhereFingerWentDown) {
    makeGround(1.f);
    down(Point(360, 640));
    step();
    move(Point(376, 640));
    // The end is reported although no begin came before it, as the begin was still waiting for its
    // delay. A receiver has to accept an end without a begin.
    EXPECT_EQ(protocol.sequence(), "end");
    EXPECT_FALSE(node->isBeginPending());

    makeGround(1.f);
    down(Point(360, 640));
    step();
    move(Point(375, 640));
    step();
    up(Point(375, 640));
    step(40);
    ASSERT_NE(protocol.first("click"), nullptr);
    EXPECT_EQ(protocol.first("click")->location, Point(360, 640));
}

// The second tap at (370, 650) is (10, 5) from the ground's position (360, 645). Doubling the
// scale moves the ground back by that much, to (350, 640).
TEST_F(MoveScaleNodeTest, DoubleTapZoomsAboutTheTappedPointOverATenthOfASecond) {
    makeGround(1.f);
    tap(Point(360, 640));
    step(5);
    tap(Point(370, 650));
    // Ground point (10, 5) stays under the finger: P - (2 - 1) * (10, 5).
    step(3);
    // Three steps are 50 ms, half of the zoom's time; four more bring it to about 117 ms, past the
    // end.
    EXPECT_LT(ground->getScale(), 2.f);
    step(4);
    EXPECT_FLOAT_EQ(ground->getScale(), 2.f);
    EXPECT_NEAR(ground->getPosition().x, 350.f, 1e-3);
    EXPECT_NEAR(ground->getPosition().y, 640.f, 1e-3);
    EXPECT_TRUE(protocol.calls.empty()) << protocol.sequence();
}

// The ground first follows the finger by 10 units, from 360 to 370, and the glide starts from
// there when the finger is lifted.
TEST_F(MoveScaleNodeTest, FlickGlidesFifteenTimesTheLastMoveWithExponentialEaseOut) {
    makeGround(1.f);
    down(Point(300, 640));
    step();
    move(Point(310, 640));
    step();
    up(Point(310, 640));
    // Last move (10, 0): target 370 + 150; |v| 10 doubled is 20, so max(0.2, 0.6) * 1.5 = 0.9 s.
    stepFor(0.45);
    EXPECT_GT(ground->getPositionX(), 445.f); // well past the linear half-way point
    EXPECT_LT(ground->getPositionX(), 520.f);
    stepFor(0.45);
    EXPECT_NEAR(ground->getPositionX(), 520.f, 1e-3);
}

TEST_F(MoveScaleNodeTest, SecondNowIsMonotonicAndNeverNone) {
    const int64_t before = MoveScaleNode::secondNow();
    EXPECT_NE(before, 0);
    step(60);
    // 60 steps are one second and the difference is 1000, so the value counts milliseconds.
    EXPECT_EQ(MoveScaleNode::secondNow() - before, 1000);
}

// ---- border clamp ----

struct ClampCase {
    // outer chooses between the two grounds' views and picture sizes; position is what goes into
    // the clamp and expected is what comes out.
    const char* name;
    bool outer;
    Point position;
    float scale;
    Point expected;
};

// Each edge is applied to the result of the one before, so a later edge wins when two cannot both
// hold. At scale 0.5 the half picture is 325: the right edge asks for x of at least 395, then the
// left edge for at most 325, and 325 remains. In the same way y goes to 835 for the top and ends
// at 545 for the bottom.
TEST(MoveScaleNodeBorder, ClampsInRightLeftTopBottomOrder) {
    // At scale 1 the inner ground may move in x between 720 - 650 = 70 and 650, and in y between
    // 1075 - 489 = 586 and 215 + 655 = 870. The outer view reaches from 220 to 1160; at scale 1.13
    // half the picture is 734.5, so the lowest y is 425.5.
    const ClampCase cases[] = {
        {"inner start stays", false, Point(207.8f, 637.6f), 1.13f, Point(207.8f, 637.6f)},
        {"inner left edge", false, Point(1000, 645), 1.f, Point(650, 645)},
        {"inner right edge", false, Point(-500, 645), 1.f, Point(70, 645)},
        {"inner bottom edge", false, Point(360, 2000), 1.f, Point(360, 215 + 0.57255244f * 1144)},
        {"inner top edge", false, Point(360, -500), 1.f, Point(360, 1075 - (1 - 0.57255244f) * 1144)},
        // The outer ground's start leaves 14 units of the view's top uncovered.
        {"outer start is lifted to the top edge", true, Point(227.3f, 411.5f), 1.13f, Point(227.3f, 425.5f)},
        {"outer zoomed in", true, Point(2000, -2000), 2.f, Point(1300, 1160 - 1300)},
        // 650 x 650 is smaller than the 720 x 940 view: left wins over right, bottom over top.
        {"outer smaller than the view", true, Point(360, 690), 0.5f, Point(325, 545)},
    };
    for (const ClampCase& c : cases) {
        SCOPED_TRACE(c.name);
        MoveScaleNode node;
        if (c.outer) {
            node.setPositionRect(Point(360, 690), 1300, 1300, 720, 940, Point(0.5f, 0.5f));
        } else {
            node.setPositionRect(Point(360, 645), 1300, 1144, 720, 860, Point(0.5f, 0.57255244f));
        }
        Point p = c.position;
        // The point is changed in place, so the clamp works on a copy and the case table stays as
        // it is.
        node.dealBorderPosition(p, c.scale);
        EXPECT_NEAR(p.x, c.expected.x, 1e-3);
        EXPECT_NEAR(p.y, c.expected.y, 1e-3);
    }
}

} // namespace
} // namespace varnhelm::test
