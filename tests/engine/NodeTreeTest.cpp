/*
 * Checks what happens to nodes as they join the tree, leave it and are freed: references,
 * life-cycle order, lookups, actions and schedules, drawing, and inherited opacity and colour.
 * RecordingNode writes lines such as "~child" to the fixture's log, so a test can see a node's end
 * without touching the freed node. step() runs frames, and the end of a frame drops the references
 * that create() left in the pool. Tests that take a node off stage and then run frames hold it
 * with retain() and finish with release().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/Node.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/AutoreleasePool.h"
#include "engine/EngineTestNodes.h"
#include "support/EngineFixture.h"

using namespace engine;
using enginetest::RecordingNode;

namespace {

class NodeTree : public varnhelm::test::EngineFixture {
protected:
    bool contains(const std::string& line) const {
        for (const std::string& l : log)
            if (l == line) return true;
        return false;
    }
    std::vector<std::string> log;
};

TEST_F(NodeTree, ARemovedChildIsFreedWhenTheFrameEnds) {
    RecordingNode* child = RecordingNode::create("child", &log);
    scene()->addChild(child);
    scene()->removeChild(child);
    // The pool still holds the reference create() gave it.
    EXPECT_FALSE(contains("~child"));
    step();
    EXPECT_TRUE(contains("~child"));
}

TEST_F(NodeTree, ChildrenLiveAsLongAsTheirParentHoldsThem) {
    RecordingNode* child = RecordingNode::create("child", &log);
    scene()->addChild(child);
    // After these frames the parent's reference is the last one, hence the count of 1. The pointer
    // dangles once the child is removed below, so from there on the log alone is read.
    step(3);
    EXPECT_FALSE(contains("~child"));
    EXPECT_EQ(child->getReferenceCount(), 1u);
    child->removeFromParent();
    EXPECT_TRUE(contains("~child")) << "the parent held the last reference";
}

TEST_F(NodeTree, FreeingAParentFreesItsWholeSubtree) {
    RecordingNode* parent = RecordingNode::create("parent", &log);
    parent->addChild(RecordingNode::create("kid", &log));
    parent->getChildren()[0]->addChild(RecordingNode::create("grandkid", &log));
    scene()->addChild(parent);
    // Without this frame the pool would still hold the parent, and the removal below would free
    // none of the three nodes.
    step();
    parent->removeFromParent();
    EXPECT_TRUE(contains("~parent"));
    EXPECT_TRUE(contains("~kid"));
    EXPECT_TRUE(contains("~grandkid"));
}

TEST_F(NodeTree, LookupsUseAdditionOrderAndDirectChildrenOnly) {
    Node* parent = Node::create();
    Node* first = Node::create();
    Node* second = Node::create();
    Node* nested = Node::create();
    first->setName("row");
    second->setName("row");
    nested->setName("deep");
    // Both nodes share tag and name, and their z-orders 5 and −5 run against the order of adding,
    // so finding first shows that z-order plays no part.
    parent->addChild(first, 5, 9);
    parent->addChild(second, -5, 9);
    first->addChild(nested);
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{first, second}));
    EXPECT_EQ(parent->getChildByTag(9), first);
    EXPECT_EQ(parent->getChildByName("row"), first);
    EXPECT_EQ(parent->getChildByName("deep"), nullptr);
    EXPECT_EQ(find(parent, "row/deep"), nested);
    EXPECT_EQ(find(parent, "row/missing"), nullptr);
    EXPECT_EQ(Node::create()->getTag(), Node::INVALID_TAG);
    parent->removeChildByTag(9);
    EXPECT_EQ(parent->getChildByTag(9), second);
    scene()->addChild(parent);
}

TEST_F(NodeTree, EnteringAndExitingFollowTheStage) {
    RecordingNode* parent = RecordingNode::create("parent", &log);
    RecordingNode* child = RecordingNode::create("child", &log);
    // Switched on before addChild, or the enter lines would be missing from the log checked below.
    // There children enter and leave before their parent; "enter late" follows "enter parent"
    // because parent was already running.
    parent->setLogLifeCycle(true);
    child->setLogLifeCycle(true);
    parent->addChild(child);
    EXPECT_FALSE(child->isRunning());
    scene()->addChild(parent);
    EXPECT_TRUE(parent->isRunning());
    EXPECT_TRUE(child->isRunning());
    RecordingNode* late = RecordingNode::create("late", &log);
    late->setLogLifeCycle(true);
    parent->addChild(late);
    EXPECT_TRUE(late->isRunning()) << "adding to a running parent enters at once";
    parent->retain();
    parent->removeFromParentAndCleanup(false);
    EXPECT_FALSE(child->isRunning());
    EXPECT_EQ(log, (std::vector<std::string>{"enter child", "enter parent", "enter late", "exit child", "exit late",
                                             "exit parent"}));
    parent->release();
}

TEST_F(NodeTree, CleanupSilencesTheWholeRemovedSubtree) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene()->addChild(parent);
    int calls = 0;
    // Both callbacks are due after 0.1 s, and 20 frames of 1/60 s last about 0.33 s, so either
    // would have raised calls had it survived.
    child->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; }), nullptr));
    child->schedule([&](float) { ++calls; }, "t", 0.1f);
    // Keeps parent, and child with it, alive when step() empties the pool, so that it can go back
    // on stage.
    parent->retain();
    parent->removeFromParent();
    step(20);
    EXPECT_EQ(calls, 0);
    // Even back on stage: cleanup stopped them for good.
    scene()->addChild(parent);
    step(20);
    EXPECT_EQ(calls, 0);
    parent->release();
}

TEST_F(NodeTree, RemovalWithoutCleanupOnlyPauses) {
    Node* node = Node::create();
    scene()->addChild(node);
    node->setPosition(0, 0);
    // 60 points in 1 s is 1 point a frame: 10 frames bring it to 10, the 10 frames off stage add
    // nothing, and 10 more reach 20. The schedule below has no interval and ticks once a frame, so
    // ticks runs through the same numbers.
    node->runAction(MoveBy::create(1.f, Point(60, 0)));
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, "t");
    step(10);
    node->retain();
    node->removeFromParentAndCleanup(false);
    step(10);
    EXPECT_EQ(ticks, 10);
    EXPECT_NEAR(node->getPositionX(), 10.f, 1e-3);
    scene()->addChild(node);
    step(10);
    EXPECT_EQ(ticks, 20);
    EXPECT_NEAR(node->getPositionX(), 20.f, 1e-3);
    node->release();
}

TEST_F(NodeTree, InvisibleSubtreesAreNotDrawn) {
    RecordingNode* parent = RecordingNode::create("parent", &log);
    RecordingNode* child = RecordingNode::create("child", &log);
    parent->addChild(child);
    scene()->addChild(parent);
    step();
    EXPECT_TRUE(wasDrawn(parent));
    EXPECT_TRUE(wasDrawn(child));
    parent->setVisible(false);
    step();
    EXPECT_FALSE(wasDrawn(parent));
    EXPECT_FALSE(wasDrawn(child));
    EXPECT_TRUE(child->isVisible());
}

TEST_F(NodeTree, OpacityAndColourCascadeOnlyFromCascadingParents) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene()->addChild(parent);
    parent->setOpacity(128);
    child->setOpacity(128);
    parent->setColor(Color3B(128, 255, 0));
    EXPECT_EQ(child->getDisplayedOpacity(), 128) << "plain nodes do not cascade";
    EXPECT_EQ(child->getDisplayedColor(), Color3B::WHITE);

    // Switching the flags on reaches the child already there, with no frame in between. Colour
    // multiplies per channel in the same way, and as the child is white the parent's colour comes
    // through unchanged.
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    // 128 × 128 ÷ 255 = 64.25, rounded down.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 255, 0));
    EXPECT_EQ(child->getOpacity(), 128);

    parent->setOpacity(255);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    Node* late = Node::create();
    late->setOpacity(255);
    parent->setOpacity(51);
    parent->addChild(late);
    EXPECT_EQ(late->getDisplayedOpacity(), 51) << "a child added later takes the parent's value";
    // No frame has run since late was created, so the pool still holds it and it can be read after
    // the removal.
    late->removeFromParent();
    EXPECT_EQ(late->getDisplayedOpacity(), 255);
}

TEST_F(NodeTree, BrightnessAndProgramAreTheNodesOwn) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    EXPECT_EQ(child->getBrightness(), 1.f);
    parent->setBrightness(0.5f);
    EXPECT_EQ(child->getBrightness(), 1.f);
    EXPECT_EQ(child->getShaderProgramName(), "");
    scene()->addChild(parent);
}

TEST_F(NodeTree, UserObjectIsHeldWhileSet) {
    Node* node = Node::create();
    scene()->addChild(node);
    Node* payload = Node::create();
    node->setUserObject(payload);
    // Empties the pool, so the count of 1 is the node's own reference; payload must not be used
    // once it is cleared below.
    step();
    EXPECT_EQ(payload->getReferenceCount(), 1u);
    node->setUserObject(nullptr);
}

} // namespace
