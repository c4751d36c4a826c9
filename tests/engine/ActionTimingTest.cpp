/*
 * Pins down the frame on which callbacks fire and the values a node holds during and after timed
 * actions. Two tables drive most of it: one lists firing frames, the other end values, each row
 * building fresh actions on the fixture's node. The remaining tests take one rule each, such as
 * stopping from inside a step, restart order, tags or nodes outside the scene. Time moves only
 * through step(), at 1/60 s a frame unless a length is given; the clone test does without frames
 * and calls the actions directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "2d/Node.h"
#include "actions/ActionComposite.h"
#include "actions/ActionEase.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "actions/ActionManager.h"
#include "base/AutoreleasePool.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class ActionTiming : public varnhelm::test::EngineFixture {
protected:
    // The node has to be in the running scene, as actions of a node outside it do not advance.
    void SetUp() override {
        EngineFixture::SetUp();
        node = Node::create();
        scene()->addChild(node);
    }

    // Frames (counted from the run) on which the callback fired, over `frames` frames.
    std::vector<int> firingFrames(const std::function<Action*(std::function<void()>)>& build, int frames, float dt) {
        // The callback refers to these locals, which end with the call. An endless action still
        // runs at that point, so the caller has to stop it before the next frame.
        std::vector<int> fired;
        int frame = 0;
        // The frame number is still 0 here, so a callback fired by runAction itself would show up
        // as 0 in the result.
        node->runAction(build([&] { fired.push_back(frame); }));
        for (frame = 1; frame <= frames; ++frame) step(1, dt);
        return fired;
    }

    Node* node = nullptr;
};

struct FiringCase {
    const char* name;
    std::function<Action*(std::function<void()>)> build;
    float dt;
    int frames;
    std::vector<int> expected;
};

TEST_F(ActionTiming, CallbacksFireOnTheExpectedFrames) {
    const float at60 = 1.f / 60.f, at30 = 1.f / 30.f;
    auto delayThenCall = [](float delay) {
        // The delay is captured by value because the inner function is called long after
        // delayThenCall has returned.
        return [delay](std::function<void()> f) -> Action* {
            return Sequence::create(DelayTime::create(delay), CallFunc::create(f), nullptr);
        };
    };
    // Each row runs for more frames than its last expected firing needs, or for an endless action
    // to a chosen end, so a surplus firing shows as well. A delay ends on the first frame that
    // reaches it: 0.5 s at 1/60 is frame 30, while 0.02 s is more than one frame of 0.0167 s and
    // waits for frame 2.
    const std::vector<FiringCase> cases = {
        {"lone CallFunc: next frame", [](auto f) { return CallFunc::create(f); }, at60, 5, {1}},
        {"DelayTime(0) then CallFunc: next frame", delayThenCall(0.f), at60, 5, {1}},
        {"DelayTime(0.5) at 1/60", delayThenCall(0.5f), at60, 40, {30}},
        {"DelayTime(0.5) at 1/30", delayThenCall(0.5f), at30, 20, {15}},
        {"DelayTime(0.1) at 1/60", delayThenCall(0.1f), at60, 10, {6}},
        {"DelayTime(0.02) at 1/60 waits for the second frame", delayThenCall(0.02f), at60, 5, {2}},
        {"two phases",
         [](auto f) {
             // Each 0.25 s delay is 15 frames at 1/60, so the calls fall on 15 and 30.
             return Sequence::create(DelayTime::create(0.25f), CallFunc::create(f), DelayTime::create(0.25f),
                                     CallFunc::create(f), nullptr);
         },
         at60, 40, {15, 30}},
        {"instants at the same time fire in one frame, in order",
         [](auto f) { return Sequence::create(CallFunc::create(f), CallFunc::create(f), NULL); }, at60, 3,
         {1, 1}},
        {"a frame longer than several phases passes all of them",
         [](auto f) {
             // A frame of 0.033 s covers both delays, 0.02 s in all, so both calls land on frame
             // 1.
             return Sequence::create(DelayTime::create(0.01f), CallFunc::create(f), DelayTime::create(0.01f),
                                     CallFunc::create(f), nullptr);
         },
         at30, 3, {1, 1}},
        {"Repeat 3 of a 0.1 s loop",
         [](auto f) { return Repeat::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create(f), nullptr), 3); },
         at60, 30, {6, 12, 18}},
        {"Repeat of an instant runs one loop per frame",
         [](auto f) { return Repeat::create(CallFunc::create(f), 3); }, at60, 6, {1, 2, 3}},
        {"RepeatForever of an instant sequence fires once per frame",
         [](auto f) { return RepeatForever::create(Sequence::create(CallFunc::create(f), nullptr)); }, at60, 4,
         {1, 2, 3, 4}},
        {"RepeatForever carries the surplus into the next loop",
         [](auto f) {
             // A loop lasts one and a half frames and ends at 0.025, 0.05, 0.075 s and so on,
             // first reached on frames 2, 3 and 5. Dropping the surplus at each loop end would
             // give 2, 4, 6, 8 instead.
             return RepeatForever::create(Sequence::create(DelayTime::create(0.025f), CallFunc::create(f), nullptr));
         },
         at60, 9, {2, 3, 5, 6, 8, 9}},
        {"Spawn fires its instant on the first step",
         [](auto f) { return Spawn::create(DelayTime::create(0.5f), CallFunc::create(f), nullptr); }, at60, 40,
         {1}},
    };
    for (const FiringCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous row left running; otherwise its endless action would go on
        // calling into locals that are gone.
        node->stopAllActions();
        EXPECT_EQ(firingFrames(c.build, c.frames, c.dt), c.expected);
    }
}

// One row of the end value table. The start values are set by prepare before the action runs,
// since relative actions such as MoveBy and ScaleBy work from what the node holds then. The action
// comes from a function because each frame length needs a new one.
struct EndValueCase {
    const char* name;
    std::function<void(Node*)> prepare;
    std::function<Action*()> build;
    std::function<void(Node*)> check;
};

TEST_F(ActionTiming, ActionsEndOnTheirLastFrameWithExactEndValues) {
    // Each action lasts 1 s in all. Rotation is not wrapped at the end: from 350 to 10 the short
    // way is +20, giving 370. A start of 810 counts as 90, from which the turn to 0 goes back by
    // 90. Most other values are compared exactly, so an end value reached only by summing small
    // steps would fail.
    const std::vector<EndValueCase> cases = {
        {"MoveTo", [](Node* n) { n->setPosition(10, 20); }, [] { return MoveTo::create(1.f, Point(33.3f, -7.7f)); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Point(33.3f, -7.7f)); }},
        {"MoveBy", [](Node* n) { n->setPosition(10, 20); }, [] { return MoveBy::create(1.f, Point(60, -30)); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Point(70, -10)); }},
        {"ScaleTo", [](Node* n) { n->setScale(0.3f); }, [] { return ScaleTo::create(1.f, 1.1f); },
         [](Node* n) { EXPECT_EQ(n->getScaleX(), 1.1f); EXPECT_EQ(n->getScaleY(), 1.1f); }},
        {"ScaleBy multiplies the start", [](Node* n) { n->setScale(2.f, 4.f); }, [] { return ScaleBy::create(1.f, 1.5f); },
         [](Node* n) { EXPECT_EQ(n->getScaleX(), 3.f); EXPECT_EQ(n->getScaleY(), 6.f); }},
        {"RotateTo takes the short way from 350 to 10", [](Node* n) { n->setRotation(350); },
         [] { return RotateTo::create(1.f, 10.f); }, [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 370.f); }},
        {"RotateTo starts from the rotation mod 360", [](Node* n) { n->setRotation(810); },
         [] { return RotateTo::create(1.f, 0.f); }, [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 0.f); }},
        {"RotateBy", [](Node* n) { n->setRotation(30); }, [] { return RotateBy::create(1.f, 720.f); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 750.f); }},
        {"FadeIn from any opacity", [](Node* n) { n->setOpacity(200); }, [] { return FadeIn::create(1.f); },
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
        {"FadeOut", [](Node* n) { n->setOpacity(10); }, [] { return FadeOut::create(1.f); },
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        {"FadeTo", [](Node* n) { n->setOpacity(255); }, [] { return FadeTo::create(1.f, 77); },
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 77); }},
        {"TintTo", [](Node* n) { n->setColor(Color3B(255, 0, 10)); }, [] { return TintTo::create(1.f, 1, 200, 3); },
         [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(1, 200, 3)); }},
        {"EaseExponentialOut", [](Node* n) { n->setPosition(0, 0); },
         [] { return EaseExponentialOut::create(MoveTo::create(1.f, Point(123.4f, 5))); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Point(123.4f, 5)); }},
        {"EaseExponentialInOut", [](Node* n) { n->setPosition(0, 0); },
         [] { return EaseExponentialInOut::create(MoveTo::create(1.f, Point(123.4f, 5))); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Point(123.4f, 5)); }},
        {"EaseSineOut", [](Node* n) { n->setScale(1.f); }, [] { return EaseSineOut::create(ScaleTo::create(1.f, 0.7f)); },
         [](Node* n) { EXPECT_EQ(n->getScale(), 0.7f); }},
        {"an ease over a Spawn eases and ends both parts", [](Node* n) { n->setPosition(0, 0); n->setOpacity(0); },
         [] {
             // The fade takes half of the Spawn's second, so this row shows that the eased
             // progress still brings both the shorter and the longer part to their ends.
             return EaseExponentialOut::create(
                 Spawn::create(MoveTo::create(1.f, Point(50, 50)), FadeIn::create(0.5f), nullptr));
         },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Point(50, 50)); EXPECT_EQ(n->getOpacity(), 255); }},
        {"Sequence of moves", [](Node* n) { n->setPosition(0, 0); },
         [] {
             // The second move starts where the first ended, (10, 0), and so arrives at (10, 10).
             return Sequence::create(MoveBy::create(0.5f, Point(10, 0)), MoveBy::create(0.5f, Point(0, 10)), nullptr);
         },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Point(10, 10)); }},
    };
    for (float dt : {1.f / 60.f, 1.f / 30.f}) {
        // The number of frames that fill one second: 60 or 30.
        const int frames = dt < 0.02f ? 60 : 30;
        for (const EndValueCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (frames == 60 ? " at 1/60" : " at 1/30"));
            node->stopAllActions();
            c.prepare(node);
            node->runAction(c.build());
            // One frame short of the end the action must still be running, and one frame later be
            // gone. This catches float error in the summed frame times, which could end it a frame
            // early or late.
            step(frames - 1, dt);
            EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << "ended early";
            step(1, dt);
            EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << "not done on its last frame";
            c.check(node);
        }
    }
}

TEST_F(ActionTiming, MidwayValuesFollowTheirCurves) {
    node->setPosition(0, 0);
    node->runAction(MoveBy::create(1.f, Point(60, 0)));
    // 15 frames are a quarter of the second, and a quarter of 60 is 15.
    step(15);
    EXPECT_NEAR(node->getPositionX(), 15.f, 1e-3);

    node->stopAllActions();
    node->setOpacity(255);
    node->runAction(FadeTo::create(1.f, 128));
    step(30);
    // 255 + (128 − 255)·0.5 = 191.5, truncated.
    EXPECT_EQ(node->getOpacity(), 191);

    node->stopAllActions();
    node->setPosition(0, 0);
    node->runAction(EaseExponentialOut::create(MoveTo::create(1.f, Point(100, 0))));
    // At 0.1 s the curve gives 1 − 2^(−10·0.1) = 0.5, so the node is at 50.
    step(6);
    EXPECT_NEAR(node->getPositionX(), 100.f * (1.f - std::pow(2.f, -1.f)), 1e-3);

    node->stopAllActions();
    node->setPosition(0, 0);
    node->runAction(EaseExponentialInOut::create(MoveTo::create(1.f, Point(100, 0))));
    // At 0.25 s the first half of the curve gives 0.5·2^(−5), about 1.56 of 100. The next 30
    // frames lead to 0.75 s, the mirrored point, about 98.44.
    step(15);
    EXPECT_NEAR(node->getPositionX(), 50.f * std::pow(2.f, -5.f), 1e-3);
    step(30);
    EXPECT_NEAR(node->getPositionX(), 50.f * (2.f - std::pow(2.f, -5.f)), 1e-3);

    node->stopAllActions();
    node->setScale(0.f);
    node->runAction(EaseSineOut::create(ScaleTo::create(1.f, 1.f)));
    // A third of the way the sine ease gives sin(π/2 · 1/3) = sin(π/6) = 0.5.
    step(20);
    EXPECT_NEAR(node->getScale(), std::sin(M_PI / 6.0), 1e-4);
}

TEST_F(ActionTiming, SpawnGivesEachPartItsOwnProgress) {
    node->setPosition(0, 0);
    node->setOpacity(255);
    node->runAction(Spawn::create(MoveBy::create(0.5f, Point(100, 0)), FadeTo::create(1.f, 0), nullptr));
    // After 0.5 s the move is complete but the fade is at half, 127.5, hence the tolerance of 1.
    // The Spawn counts as one running action until its longest part ends.
    step(30);
    EXPECT_EQ(node->getPositionX(), 100.f);
    EXPECT_NEAR(node->getOpacity(), 127, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    step(30);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, MoveByZeroIsAPause) {
    int fired = 0;
    node->setPosition(5, 5);
    node->runAction(Sequence::create(MoveBy::create(0.5f, Point(0, 0)), CallFunc::create([&] { ++fired; }), nullptr));
    // The move changes nothing but still has to fill its 30 frames: no call after 29, one after
    // the 30th.
    step(29);
    EXPECT_EQ(fired, 0);
    step(1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(node->getPosition(), Point(5, 5));
}

TEST_F(ActionTiming, StopAllActionsDuringAStepStopsAtOnce) {
    Node* other = Node::create();
    scene()->addChild(other);
    int ticks = 0;
    node->runAction(RepeatForever::create(Sequence::create(CallFunc::create([&] {
        // The third tick stops the action that is stepping and another one that has yet to step in
        // the same frame.
        if (++ticks == 3) {
            node->stopAllActions();
            other->stopAllActions();
        }
    }),
                                                           nullptr)));
    // Listed after the callback's action, so it must not step in the frame that stops it.
    other->setPosition(0, 0);
    other->runAction(MoveBy::create(1.f, Point(60, 0)));
    step(3);
    EXPECT_EQ(ticks, 3);
    // Two frames of movement at 60 per second, one unit each; a value of 3 would mean it still
    // stepped in the frame that stopped it.
    EXPECT_NEAR(other->getPositionX(), 2.f, 1e-3);
    step(10);
    EXPECT_EQ(ticks, 3);
    EXPECT_NEAR(other->getPositionX(), 2.f, 1e-3);
}

TEST_F(ActionTiming, RemoveSelfDuringAStepFreesTheNodeSafely) {
    Node* child = Node::create();
    node->addChild(child);
    bool after = false;
    // The delay ends on the sixth frame, where the removal and the callback run one after the
    // other. The callback must still fire although its target has just left the tree.
    child->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(),
                                      CallFunc::create([&] { after = true; }), nullptr));
    // Counted with the child and its actions alive. The child pointer must not be used after the
    // step, as the node is freed by then.
    std::size_t liveBefore = Ref::liveCount();
    step(6);
    EXPECT_EQ(node->getChildrenCount(), 0u);
    EXPECT_TRUE(after);
    EXPECT_LT(Ref::liveCount(), liveBefore) << "the removed node and its actions are freed";
}

TEST_F(ActionTiming, AnActionRunInAFrameFirstStepsInTheNext) {
    int fired = 0;
    node->runAction(CallFunc::create([&] {
        // Run from inside a step: waits for the next frame.
        node->runAction(CallFunc::create([&] { ++fired; }));
    }));
    step(1);
    EXPECT_EQ(fired, 0);
    step(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(ActionTiming, RestartedActionsStepInRestartOrder) {
    std::vector<std::string> order;
    Node* second = Node::create();
    scene()->addChild(second);
    Action* a = RepeatForever::create(Sequence::create(CallFunc::create([&] { order.push_back("a"); }), nullptr));
    Action* b = RepeatForever::create(Sequence::create(CallFunc::create([&] { order.push_back("b"); }), nullptr));
    // Stopping an action drops the manager's reference, so these keep both actions alive until
    // they are run again.
    a->retain();
    b->retain();
    // b runs first though a was created first, so the expected order can only come from the order
    // of the runs.
    node->runAction(b);
    second->runAction(a);
    step(1);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a"}));

    order.clear();
    // Restart a retained action: stop it if it runs, then run it.
    second->stopAction(a);
    second->runAction(a);
    node->stopAction(b);
    node->runAction(b);
    step(1);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    // The endless callbacks write into a local vector, so they are stopped before the test ends;
    // the releases pair with the retains above.
    node->stopAllActions();
    second->stopAllActions();
    a->release();
    b->release();
}

TEST_F(ActionTiming, TagsFindAndStopTheFirstMatch) {
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    Action* first = DelayTime::create(1.f);
    Action* second = DelayTime::create(1.f);
    first->setTag(7);
    second->setTag(7);
    node->runAction(first);
    node->runAction(second);
    EXPECT_EQ(node->getActionByTag(7), first);
    // Only the first of the two equal tags goes, so the same lookup now gives the second.
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), second);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTiming, OffStageNodesHoldTheirActionsUntilTheyEnter) {
    Node* loose = Node::create();
    // No parent holds the node yet, so this reference keeps it alive over the frames before it
    // joins the scene.
    loose->retain();
    loose->setPosition(0, 0);
    loose->runAction(MoveBy::create(1.f, Point(60, 0)));
    step(10);
    EXPECT_EQ(loose->getPositionX(), 0.f);
    scene()->addChild(loose);
    // The ten frames outside the scene are not made up for: it moves 10 units, not 20.
    step(10);
    EXPECT_NEAR(loose->getPositionX(), 10.f, 1e-3);
    loose->release();
}

TEST(ActionClone, ReversesAndClonesKeepTheirParameters) {
    Node* n = Node::create();
    n->retain();
    n->setPosition(10, 10);
    // From (10, 10) the reversed sequence moves by (0, −5) and (−5, 0), which ends at (5, 5).
    Action* reversed = Sequence::create(MoveBy::create(1.f, Point(5, 0)), MoveBy::create(1.f, Point(0, 5)), nullptr)->reverse();
    ASSERT_NE(reversed, nullptr);
    auto* seq = static_cast<Sequence*>(reversed);
    seq->startWithTarget(n);
    seq->update(1.f);
    EXPECT_EQ(n->getPosition(), Point(5, 5));
    // A move to a fixed point has no reverse and returns null, and one such part makes the reverse
    // of a whole sequence null.
    EXPECT_EQ(MoveTo::create(1.f, Point())->reverse(), nullptr);
    EXPECT_EQ(Sequence::create(DelayTime::create(1.f), MoveTo::create(1.f, Point()), nullptr)->reverse(), nullptr);
    EXPECT_NE(dynamic_cast<FadeOut*>(FadeIn::create(1.f)->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<FadeIn*>(FadeOut::create(1.f)->reverse()), nullptr);
    // The cast shows that the clone keeps its type; the duration and then the factor are checked,
    // 2 · 3 = 6.
    auto* clone = dynamic_cast<ScaleBy*>(ScaleBy::create(2.f, 3.f)->clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->getDuration(), 2.f);
    n->setScale(2.f);
    clone->startWithTarget(n);
    clone->update(1.f);
    EXPECT_EQ(n->getScale(), 6.f);
    n->release();
    // This test has no fixture and runs no frames, so it empties the pool of autoreleased objects
    // itself.
    AutoreleasePool::getInstance().clear();
}

} // namespace
