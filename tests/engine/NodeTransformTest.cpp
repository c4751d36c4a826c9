/*
 * Checks how a node's position, anchor, scale and rotation turn local points into world points and
 * back, and which rectangles come out of them. The expected values follow one order: subtract the
 * anchor point, scale, rotate, then add the position, with positive angles turning clockwise. Most
 * points are compared through expectNear, which allows for float rounding. The Rect test at the
 * end needs no scene.
 */
#include <gtest/gtest.h>

#include "2d/Layer.h"
#include "2d/Node.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class NodeTransform : public varnhelm::test::EngineFixture {};

void expectNear(const Point& actual, const Point& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << "y";
}

// local is measured from the node's lower left corner, and world is where that point lands with
// the node directly under the scene.
struct TransformCase {
    const char* name;
    Point position;
    Point anchor;
    Size size;
    float scaleX, scaleY, rotation;
    Point local;
    Point world;
};

// For "anchor then scale" the anchor point is (5, 10): (10, 20) less that is (5, 10), scaled to
// (10, 30), plus (100, 50) gives (110, 80). For "rotation about the anchor", (20, 10) − (10, 10) =
// (10, 0) turns to (0, 10), plus (50, 50) gives (50, 60).
TEST_F(NodeTransform, LocalPointsMapToTheWorldThroughAnchorScaleAndRotation) {
    const TransformCase cases[] = {
        {"identity", {0, 0}, {0, 0}, {10, 10}, 1, 1, 0, {3, 4}, {3, 4}},
        {"position", {100, 50}, {0, 0}, {10, 10}, 1, 1, 0, {3, 4}, {103, 54}},
        {"centre anchor", {100, 50}, {0.5f, 0.5f}, {10, 20}, 1, 1, 0, {0, 0}, {95, 40}},
        {"anchor then scale", {100, 50}, {0.5f, 0.5f}, {10, 20}, 2, 3, 0, {10, 20}, {110, 80}},
        {"mirrored x", {100, 0}, {0, 0}, {10, 10}, -1, 1, 0, {4, 0}, {96, 0}},
        {"-90 degrees turns +x into +y", {0, 0}, {0, 0}, {10, 10}, 1, 1, -90, {1, 0}, {0, 1}},
        {"+90 degrees turns +x into -y (clockwise)", {0, 0}, {0, 0}, {10, 10}, 1, 1, 90, {1, 0}, {0, -1}},
        {"rotation about the anchor", {50, 50}, {0.5f, 0.5f}, {20, 20}, 1, 1, -90, {20, 10}, {50, 60}},
        {"180 degrees with scale", {0, 0}, {0, 0}, {10, 10}, 2, 2, 180, {1, 1}, {-2, -2}},
    };
    for (const TransformCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = Node::create();
        node->setPosition(c.position);
        node->setAnchorPoint(c.anchor);
        node->setContentSize(c.size);
        node->setScale(c.scaleX, c.scaleY);
        node->setRotation(c.rotation);
        scene()->addChild(node);
        expectNear(node->convertToWorldSpace(c.local), c.world);
        // The way back needs a transform that can be inverted, so a case with a zero scale has no
        // place in the table.
        expectNear(node->convertToNodeSpace(c.world), c.local);
    }
}

TEST_F(NodeTransform, QuarterTurnsAreExact) {
    Node* node = Node::create();
    node->setRotation(-90);
    Point p = node->convertToWorldSpace(Point(7, 0));
    // Exact on purpose: the plain float cosine of a quarter turn is not quite 0, and 7 times it
    // would show up in x.
    EXPECT_EQ(p, Point(0, 7));
    scene()->addChild(node);
}

TEST_F(NodeTransform, NestedTransformsCompose) {
    Node* parent = Node::create();
    parent->setPosition(100, 100);
    parent->setScale(2.f);
    parent->setRotation(-90);
    Node* child = Node::create();
    child->setPosition(10, 0);
    child->setAnchorPoint(Point(0.5f, 0.5f));
    child->setContentSize(Size(4, 4));
    parent->addChild(child);
    scene()->addChild(parent);
    // The child's anchor sits at (10, 0) in the parent: ×2, then turned onto +y.
    expectNear(child->convertToWorldSpaceAR(Point::ZERO), Point(100, 120));
    expectNear(child->convertToNodeSpaceAR(Point(100, 120)), Point::ZERO);
    // The 4 × 4 child grows by its parent's scale to 8 × 8 around (100, 120), so the corner is at
    // 100 − 4, 120 − 4.
    Rect box = worldRect(child);
    expectNear(box.origin, Point(96, 116));
    EXPECT_NEAR(box.size.width, 8.f, 1e-4);
    EXPECT_NEAR(box.size.height, 8.f, 1e-4);
}

TEST_F(NodeTransform, BoundingBoxIsInTheParentsSpace) {
    Node* node = Node::create();
    node->setContentSize(Size(100, 50));
    node->setAnchorPoint(Point(0.5f, 0.5f));
    node->setPosition(200, 300);
    node->setScale(0.5f);
    // Scaled to 50 × 25 and centred on (200, 300), the box starts at 200 − 25, 300 − 12.5.
    Rect box = node->getBoundingBox();
    expectNear(box.origin, Point(175, 287.5f));
    EXPECT_FLOAT_EQ(box.size.width, 50.f);
    EXPECT_FLOAT_EQ(box.size.height, 25.f);
    scene()->addChild(node);
}

TEST_F(NodeTransform, ScenesAndLayersArePositionedByTheirOrigin) {
    Layer* layer = Layer::create();
    EXPECT_TRUE(layer->isIgnoreAnchorPointForPosition());
    EXPECT_TRUE(scene()->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(layer->getContentSize(), Size(720, 1280));
    layer->setPosition(10, 20);
    expectNear(layer->convertToWorldSpace(Point::ZERO), Point(10, 20));
    // With the anchor counted again, the layer's middle goes to (10, 20), which moves its origin
    // back by half of 720 × 1280.
    layer->ignoreAnchorPointForPosition(false);
    expectNear(layer->convertToWorldSpace(Point::ZERO), Point(10 - 360, 20 - 640));
    scene()->addChild(layer);
}

TEST_F(NodeTransform, RotationXAndYFollowTheRotationUnlessSetApart) {
    Node* node = Node::create();
    node->setRotation(30);
    EXPECT_EQ(node->getRotationX(), 30.f);
    EXPECT_EQ(node->getRotationY(), 30.f);
    node->setRotationX(0);
    // Only the y axis turns: +y stays, +x turns.
    expectNear(node->convertToWorldSpace(Point(0, 1)), Point(0, 1));
    scene()->addChild(node);
}

TEST(RectGeometry, EdgesBelongToTheRectangle) {
    Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.containsPoint(Point(0, 0)));
    EXPECT_TRUE(r.containsPoint(Point(10, 10)));
    EXPECT_FALSE(r.containsPoint(Point(10.01f, 5)));
    // Sharing the single corner (10, 10) counts as an overlap; a gap of 0.5 does not.
    EXPECT_TRUE(r.intersectsRect(Rect(10, 10, 5, 5)));
    EXPECT_FALSE(r.intersectsRect(Rect(10.5f, 0, 5, 5)));
}

} // namespace
