/*
 * Checks the order in which nodes are drawn and in which layers get touches and keys, and what
 * happens when that order changes halfway through. Nodes and layers append their names to one
 * shared log, which each test compares with the expected sequence. Touch order mirrors draw order:
 * among equal priorities, what is drawn last is asked first. Hooks on the probe classes change the
 * tree or the dispatcher from inside a callback, to pin down which changes count at once and which
 * wait.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/Layer.h"
#include "base/Touch.h"
#include "base/TouchDispatcher.h"
#include "engine/EngineTestNodes.h"
#include "support/EngineFixture.h"

using namespace engine;
using enginetest::RecordingNode;

namespace {

// A layer that records the touches it gets and claims them when asked to.
class ProbeLayer : public Layer {
public:
    // The layer comes back autoreleased, so the caller must give it a parent or retain it to keep
    // it past the current pool.
    static ProbeLayer* create(const std::string& name, std::vector<std::string>* log, bool claims = true) {
        auto* layer = new ProbeLayer();
        layer->init();
        layer->setName(name);
        layer->m_log = log;
        layer->m_claims = claims;
        layer->autorelease();
        return layer;
    }
    bool onTouchBegan(Touch*) override {
        // Logs before the hook runs, so the entry stands even if the hook changes the handlers.
        // The return value is the claim: false means no moved, ended or cancelled for this touch.
        m_log->push_back(getName() + " began");
        if (onBegan) onBegan();
        return m_claims;
    }
    void onTouchMoved(Touch*) override { m_log->push_back(getName() + " moved"); }
    void onTouchEnded(Touch*) override { m_log->push_back(getName() + " ended"); }
    void onTouchCancelled(Touch*) override { m_log->push_back(getName() + " cancelled"); }
    void onTouchesBegan(const std::vector<Touch*>& touches) override {
        // Standard handlers get touches as a group, so the entry holds the size of the group
        // rather than one line per touch.
        m_log->push_back(getName() + " all began " + std::to_string(touches.size()));
    }
    void onTouchesEnded(const std::vector<Touch*>& touches) override {
        m_log->push_back(getName() + " all ended " + std::to_string(touches.size()));
    }
    void keyBackClicked() override {
        m_log->push_back(getName() + " back");
        if (onBack) onBack();
    }
    void keyMenuClicked() override { m_log->push_back(getName() + " menu"); }

    std::function<void()> onBegan;
    std::function<void()> onBack;

private:
    std::vector<std::string>* m_log = nullptr;
    bool m_claims = true;
};

class DrawAndTouchOrder : public varnhelm::test::EngineFixture {
protected:
    RecordingNode* child(Node* parent, const std::string& name, int z) {
        RecordingNode* node = RecordingNode::create(name, &log);
        parent->addChild(node, z);
        return node;
    }
    // Mode, priority and swallowing are set before the layer enters the scene, so it takes part
    // with these values from its first touch.
    ProbeLayer* layer(const std::string& name, int z, int priority, bool swallows = true, bool claims = true) {
        ProbeLayer* l = ProbeLayer::create(name, &log, claims);
        l->setTouchMode(TouchMode::ONE_BY_ONE);
        l->setTouchPriority(priority);
        l->setSwallowsTouches(swallows);
        l->setTouchEnabled(true);
        scene()->addChild(l, z);
        return l;
    }
    std::vector<std::string> log;
};

// Children with negative z are drawn before their parent, the others after it; equal z falls back
// to arrival, so z0a precedes z0b. Sorting for the draw must not disturb the list that getChildren
// returns.
TEST_F(DrawAndTouchOrder, ChildrenDrawByZThenArrivalAroundTheirParent) {
    RecordingNode* root = child(scene(), "root", 0);
    child(root, "z1", 1);
    child(root, "z-1", -1);
    child(root, "z0a", 0);
    child(root, "z0b", 0);
    child(root, "z-2", -2);
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"z-2", "z-1", "root", "z0a", "z0b", "z1"}));
    EXPECT_EQ(root->getChildren()[0]->getName(), "z1") << "getChildren keeps the order of addition";
}

TEST_F(DrawAndTouchOrder, ReorderingTakesANewArrival) {
    RecordingNode* a = child(scene(), "a", 0);
    child(scene(), "b", 0);
    RecordingNode* c = child(scene(), "c", 0);
    // Same z again: a now arrived last.
    scene()->reorderChild(a, 0);
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"b", "c", "a"}));
    log.clear();
    // A lower z outranks arrival: c moves to the front while b and a keep their order.
    c->setLocalZOrder(-1);
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"c", "b", "a"}));
    log.clear();
    // Setting the arrival by hand puts a ahead of b again at equal z; c, back at z 0, still sorts
    // behind b.
    a->setOrderOfArrival(0);
    c->setLocalZOrder(0);
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
}

// A draw that changes its parent's children: the visit goes on over the order it began with,
// skipping the removed (freed only afterwards) and leaving the added for the next frame.
class ChangingNode : public Node {
public:
    static ChangingNode* create(const std::string& name, std::vector<std::string>* log) {
        auto* node = new ChangingNode();
        node->setName(name);
        node->m_log = log;
        node->autorelease();
        return node;
    }
    // Marks in the log the moment the node is really freed, which can be later than its removal.
    ~ChangingNode() override { m_log->push_back("~" + getName()); }
    void draw() override {
        Node::draw();
        m_log->push_back(getName());
        if (change) change();
        // The change runs in one draw only. This write comes after the callback, so the node must
        // still be alive even when the callback removed it from its parent.
        change = nullptr;
    }
    std::function<void()> change;

private:
    std::vector<std::string>* m_log = nullptr;
};

TEST_F(DrawAndTouchOrder, ADrawThatChangesItsSiblingsLeavesTheVisitAsItBegan) {
    ChangingNode* a = ChangingNode::create("a", &log);
    scene()->addChild(a, 0);
    RecordingNode* b = child(scene(), "b", 0);
    RecordingNode* c = child(scene(), "c", 0);
    child(scene(), "d", 0);
    // In this frame c is skipped, e is not drawn yet and b keeps its old place, giving a, b, d.
    // The next frame sorts afresh by z: e at -5, a and d at 0, b at 3.
    a->change = [&] {
        scene()->removeChild(c);
        child(scene(), "e", -5);
        scene()->reorderChild(b, 3);
    };
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "d", "~c"}));
    log.clear();
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"e", "a", "d", "b"}));
    // A node that removes itself is kept alive until its parent's visit is over.
    log.clear();
    a->change = [&] { a->removeFromParent(); };
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"e", "a", "d", "b", "~a"}));
}

TEST_F(DrawAndTouchOrder, EqualPrioritiesGoTopmostFirst) {
    // No layer claims or swallows, so the touch passes through them all and the log shows the full
    // order.
    layer("bottom", 1, 0, false, false);
    layer("overlay", 100, 0, false, false);
    layer("middle", 5, 0, false, false);
    // Same z, added later: drawn above "middle".
    layer("middle2", 5, 0, false, false);
    down(Point(10, 10));
    EXPECT_EQ(log, (std::vector<std::string>{"overlay began", "middle2 began", "middle began", "bottom began"}));
}

TEST_F(DrawAndTouchOrder, NestedLayersRankByTheirPlaceInTheDrawnTree) {
    // A low container holding a layer still ranks under a higher sibling of the container.
    Node* low = Node::create();
    scene()->addChild(low, 1);
    ProbeLayer* inner = ProbeLayer::create("inner", &log, false);
    inner->setTouchMode(TouchMode::ONE_BY_ONE);
    inner->setTouchEnabled(true);
    // The z of 1000 counts only among the children of low. The draw order is under, inner, high,
    // and touches go through it backwards.
    low->addChild(inner, 1000);
    layer("high", 2, 0, false, false);
    ProbeLayer* under = ProbeLayer::create("under", &log, false);
    under->setTouchMode(TouchMode::ONE_BY_ONE);
    under->setTouchEnabled(true);
    low->addChild(under, -1);
    down(Point(10, 10));
    EXPECT_EQ(log, (std::vector<std::string>{"high began", "inner began", "under began"}));
}

TEST_F(DrawAndTouchOrder, LowerPriorityComesFirstWhateverTheStage) {
    layer("top", 100, 0, false, false);
    // Priority is compared before the place on the stage: -128 comes ahead of 0 although this
    // layer is drawn below the other.
    layer("urgent", 1, -128, false, false);
    down(Point(10, 10));
    EXPECT_EQ(log, (std::vector<std::string>{"urgent began", "top began"}));
}

TEST_F(DrawAndTouchOrder, ASwallowingClaimerHidesTheTouchFromLaterHandlers) {
    layer("top", 10, 0, true, true);
    layer("below", 5, 0, true, true);
    ProbeLayer* standard = ProbeLayer::create("standard", &log);
    // Left in the default touch mode, this layer would get grouped touches, and only after the
    // one-by-one handlers; the swallowed touch never reaches it.
    standard->setTouchEnabled(true);
    scene()->addChild(standard);
    down(Point(1, 1));
    move(Point(2, 2));
    up(Point(2, 2));
    EXPECT_EQ(log, (std::vector<std::string>{"top began", "top moved", "top ended"}));
}

TEST_F(DrawAndTouchOrder, NonSwallowingClaimersShareTheTouchWithStandardHandlers) {
    layer("top", 10, 0, false, true);
    // Swallowing takes effect only together with a claim: this layer refuses the touch, so the
    // touch travels on to the standard handler, and no "below ended" follows.
    layer("below", 5, 0, true, false);
    ProbeLayer* standard = ProbeLayer::create("standard", &log);
    standard->setTouchEnabled(true);
    scene()->addChild(standard);
    tap(Point(1, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"top began", "below began", "standard all began 1", "top ended",
                                             "standard all ended 1"}));
}

TEST_F(DrawAndTouchOrder, ChangesDuringADispatchApplyAfterIt) {
    ProbeLayer* top = layer("top", 10, 0, false, false);
    ProbeLayer* below = layer("below", 5, 0, false, false);
    ProbeLayer* newcomer = ProbeLayer::create("newcomer", &log, false);
    // The newcomer never gets a parent, so this reference keeps it alive until the release at the
    // end.
    newcomer->retain();
    top->onBegan = [&] {
        // Priority -1 would put the newcomer ahead of both layers, yet it is not called for the
        // touch being dispatched, only for the next one.
        Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(newcomer, -1, false);
        below->setTouchEnabled(false);
    };
    down(Point(1, 1), 0);
    // The removal is seen at once (the handler may be going away); the addition waits.
    EXPECT_EQ(log, (std::vector<std::string>{"top began"}));
    log.clear();
    // Otherwise the second touch would register the newcomer again.
    top->onBegan = nullptr;
    down(Point(1, 1), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"newcomer began", "top began"}));
    // Unregister first, then drop the reference, so the dispatcher is not left holding a layer
    // that may be freed.
    Director::getInstance()->getTouchDispatcher()->removeDelegate(newcomer);
    newcomer->release();
}

TEST_F(DrawAndTouchOrder, EachFingerGoesToItsOwnClaimer) {
    ProbeLayer* top = layer("top", 10, 0, true, true);
    layer("below", 5, 0, true, true);
    down(Point(1, 1), 0);
    // Only one claimer per finger; the second finger is offered again from the top.
    top->setTouchEnabled(false);
    down(Point(2, 2), 1);
    cancel(Point(2, 2), 1);
    up(Point(1, 1), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"top began", "below began", "below cancelled"}))
        << "a finger whose claimer left gets no further events";
    // The touch without a claimer must be forgotten too once its finger lifts.
    EXPECT_EQ(Director::getInstance()->getTouchDispatcher()->activeTouchCount(), 0u);
}

TEST_F(DrawAndTouchOrder, TouchesKeepTheirHistory) {
    std::vector<Point> seen;
    struct Watcher : TouchDelegate {
        // A local struct cannot use the function's own variables, so the list is handed in as a
        // pointer.
        std::vector<Point>* seen;
        bool onTouchBegan(Touch*) override { return true; }
        void onTouchMoved(Touch* t) override {
            seen->push_back(t->getStartLocation());
            seen->push_back(t->getPreviousLocation());
            seen->push_back(t->getDelta());
        }
    } watcher;
    watcher.seen = &seen;
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    dispatcher->addTargetedDelegate(&watcher, 0, true);
    down(Point(10, 10));
    move(Point(15, 10));
    move(Point(15, 30));
    up(Point(15, 30));
    // The watcher lives on the stack and must leave the dispatcher before it goes out of scope.
    dispatcher->removeDelegate(&watcher);
    // Three points per move. The second move, from (15, 10) to (15, 30), gives the unchanged start
    // (10, 10), the previous point (15, 10) and the delta (0, 20).
    EXPECT_EQ(seen, (std::vector<Point>{{10, 10}, {10, 10}, {5, 0}, {10, 10}, {15, 10}, {0, 20}}));
}

TEST_F(DrawAndTouchOrder, EveryKeypadDelegateGetsTheKeyInRegistrationOrder) {
    ProbeLayer* first = ProbeLayer::create("first", &log);
    ProbeLayer* second = ProbeLayer::create("second", &log);
    first->setKeypadEnabled(true);
    second->setKeypadEnabled(true);
    scene()->addChild(second);
    scene()->addChild(first);
    // Registration happens on enter: second entered first.
    first->onBack = [&] { second->setKeypadEnabled(false); };
    back();
    menu();
    EXPECT_EQ(log, (std::vector<std::string>{"second back", "first back", "first menu"}));
}

TEST_F(DrawAndTouchOrder, LayersLeaveTheDispatchersWhenTheyLeaveTheStage) {
    ProbeLayer* l = layer("gone", 1, 0);
    l->setKeypadEnabled(true);
    // Leaving the scene must undo both registrations, touch and keypad; the layer itself is not
    // used after this, since the scene may have held its last reference.
    l->removeFromParent();
    tap(Point(1, 1));
    back();
    EXPECT_EQ(log, std::vector<std::string>{});
}

} // namespace
