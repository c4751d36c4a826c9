/*
 * Checks the order and timing of the scheduler's work by stepping frames and comparing what the
 * callbacks recorded. One frame runs actions, then deliveries posted to the game thread, then
 * updates by priority, then timers. RecordingNode objects write to the log shared by the fixture,
 * and updateLines picks out the lines that matter here. Other tests count frames or collect dt
 * values in locals captured by reference, so those callbacks must stop before the locals go out of
 * scope. The later tests cover pausing, removal in the middle of a frame, and reuse of dropped
 * entries.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "2d/Node.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "actions/ActionManager.h"
#include "base/GameThreadQueue.h"
#include "base/Scheduler.h"
#include "engine/EngineTestNodes.h"
#include "support/EngineFixture.h"

using namespace engine;
using enginetest::RecordingNode;

namespace {

// A plain Ref target, as the game controller is.
class Controller : public Ref {
public:
    Controller() = default;
    // Called by name through scheduleUpdateForTarget, which lets a target that is not a Node take
    // per-frame updates.
    void update(float dt) {
        ++updates;
        lastDt = dt;
    }
    void onSecond(float) { ++seconds; }
    int updates = 0;
    int seconds = 0;
    float lastDt = 0.f;
};

class SchedulerOrder : public varnhelm::test::EngineFixture {
protected:
    Scheduler* scheduler() { return director()->getScheduler(); }
    // The scene holds the node once it is added, so the returned raw pointer is good while the
    // node stays a child or is retained. Being on stage also lets its callbacks run, since nodes
    // off stage are held.
    RecordingNode* onStage(const std::string& name) {
        RecordingNode* node = RecordingNode::create(name, &log);
        scene()->addChild(node);
        return node;
    }
    // Keeps the lines that begin with one of five words. rfind with position 0 can match at the
    // start alone, so it acts as a prefix test, and the order of the log is kept.
    std::vector<std::string> updateLines() {
        std::vector<std::string> out;
        for (const std::string& line : log)
            if (line.rfind("update", 0) == 0 || line.rfind("tick", 0) == 0 || line.rfind("tock", 0) == 0 ||
                line.rfind("action", 0) == 0 || line.rfind("delivery", 0) == 0)
                out.push_back(line);
        return out;
    }
    std::vector<std::string> log;
};

TEST_F(SchedulerOrder, OneUpdateRunsActionsDeliveriesUpdatesThenTimers) {
    RecordingNode* a = onStage("a");
    RecordingNode* b = onStage("b");
    RecordingNode* c = onStage("c");
    // Timers order by each target's first scheduling, then by selector.
    b->schedule(schedule_selector(RecordingNode::tick));
    a->schedule(schedule_selector(RecordingNode::tock));
    b->schedule(schedule_selector(RecordingNode::tock));
    a->schedule(schedule_selector(RecordingNode::tick));
    // Updates by priority, then scheduling order.
    c->scheduleUpdateWithPriority(1);
    // b and a share priority 0 and run in this order. c was scheduled before both but waits for
    // them, as its priority is 1.
    b->scheduleUpdateWithPriority(0);
    a->scheduleUpdateWithPriority(0);
    c->runAction(CallFunc::create([this] { log.push_back("action"); }));
    postToGameThread([this] { log.push_back("delivery"); });
    step();
    EXPECT_EQ(updateLines(), (std::vector<std::string>{"action", "delivery", "update b", "update a", "update c",
                                                       "tick b", "tock b", "tock a", "tick a"}));
}

TEST_F(SchedulerOrder, LowerPriorityUpdatesRunFirst) {
    RecordingNode* a = onStage("a");
    RecordingNode* b = onStage("b");
    a->scheduleUpdateWithPriority(5);
    b->scheduleUpdateWithPriority(-128);
    step();
    EXPECT_EQ(updateLines(), (std::vector<std::string>{"update b", "update a"}));
}

TEST_F(SchedulerOrder, WhatIsScheduledDuringAnUpdateWaitsForTheNextFrame) {
    RecordingNode* a = onStage("a");
    RecordingNode* b = onStage("b");
    // With no interval given the timer fires on the next frame. b's timer would sort after a's, so
    // it could have run in the same frame if new entries were taken up at once; the first
    // comparison shows that they are not.
    a->schedule(
        [&](float) {
            b->scheduleUpdate();
            b->schedule(schedule_selector(RecordingNode::tick));
            log.push_back("tick a");
            a->unschedule("once");
        },
        "once");
    step();
    EXPECT_EQ(updateLines(), (std::vector<std::string>{"tick a"}));
    log.clear();
    step();
    EXPECT_EQ(updateLines(), (std::vector<std::string>{"update b", "tick b"}));
}

TEST_F(SchedulerOrder, UnscheduleInsideACallbackStopsAtOnce) {
    RecordingNode* a = onStage("a");
    RecordingNode* b = onStage("b");
    int selfCalls = 0;
    a->schedule(
        [&](float) {
            ++selfCalls;
            a->unschedule("self");
            // b's timer comes later in this very update: it must not run.
            b->unschedule(schedule_selector(RecordingNode::tick));
        },
        "self");
    b->schedule(schedule_selector(RecordingNode::tick));
    step(3);
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(updateLines(), std::vector<std::string>{});
    // Both timers were dropped from inside a callback, and neither is counted any more.
    EXPECT_EQ(scheduler()->timerCount(), 0u);
}

TEST_F(SchedulerOrder, UnscheduleAllInsideAnUpdateCallbackSkipsTheRest) {
    RecordingNode* a = onStage("a");
    RecordingNode* b = onStage("b");
    a->scheduleUpdate();
    b->scheduleUpdate();
    b->schedule(schedule_selector(RecordingNode::tick));
    auto* killer = new Controller();
    // Priority -1 puts this callback ahead of a and b at 0, so b loses its update and its tick
    // before either is reached in the first frame. The lines left are a's, one for each of the two
    // frames.
    scheduler()->scheduleUpdate([&](float) { b->unscheduleAllSelectors(); }, killer, -1, false);
    step(2);
    EXPECT_EQ(updateLines(), (std::vector<std::string>{"update a", "update a"}));
    // Unscheduled before the release, so that no entry still names the object when its last
    // reference goes.
    scheduler()->unscheduleAllForTarget(killer);
    killer->release();
}

// One timer setup and the frames on which it must fire, counted from 1. repeat is the number of
// firings after the first, so 2 means three and 0 means one.
struct TimerCase {
    const char* name;
    float interval;
    unsigned int repeat;
    float delay;
    float dt;
    int frames;
    std::vector<int> expected;
};

TEST_F(SchedulerOrder, TimersFireByTheTimerRule) {
    const float at60 = 1.f / 60.f, at30 = 1.f / 30.f;
    // A timer fires on the first frame where its elapsed time reaches the interval, then starts
    // again from zero. For 0.02 s at 1/60, one frame gives 0.0167 and two give 0.0333, so it fires
    // on 2, 4, 6 and 8; carrying the 0.0133 left over would have fired it on 3. A delay takes the
    // place of the first interval: 0.5 s is frame 30, and 0.1 s more is 36. A long frame doesn't
    // bring extra firings to catch up.
    const std::vector<TimerCase> cases = {
        {"interval 0 fires every frame", 0.f, kRepeatForever, 0.f, at60, 4, {1, 2, 3, 4}},
        {"0.02 s at 1/60 fires every other frame", 0.02f, kRepeatForever, 0.f, at60, 8, {2, 4, 6, 8}},
        {"0.5 s at 1/60", 0.5f, kRepeatForever, 0.f, at60, 61, {30, 60}},
        {"0.5 s at 1/30", 0.5f, kRepeatForever, 0.f, at30, 31, {15, 30}},
        {"repeat 2 means three firings", 0.1f, 2, 0.f, at60, 40, {6, 12, 18}},
        {"the delay comes first, then intervals", 0.1f, 1, 0.5f, at60, 60, {30, 36}},
        {"once with no delay: the next frame", 0.f, 0, 0.f, at60, 5, {1}},
        {"once after a delay", 0.f, 0, 0.25f, at60, 30, {15}},
        {"an interval shorter than a frame still fires once per frame", 0.001f, kRepeatForever, 0.f, at30, 3,
         {1, 2, 3}},
    };
    for (const TimerCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingNode* node = onStage(c.name);
        std::vector<int> fired;
        int frame = 0;
        // frame is captured by reference, so the callback records the number of the frame now
        // being stepped.
        node->schedule([&](float) { fired.push_back(frame); }, "t", c.interval, c.repeat, c.delay);
        for (frame = 1; frame <= c.frames; ++frame) step(1, c.dt);
        EXPECT_EQ(fired, c.expected);
        // The callback refers to fired and frame, which end with this pass of the loop. The node
        // has to leave before the next case steps the scheduler again.
        node->removeFromParent();
    }
}

TEST_F(SchedulerOrder, TimerGetsItsElapsedTimeAsDt) {
    RecordingNode* node = onStage("n");
    std::vector<float> dts;
    // It fires on frames 2 and 4, each time with the two frames that have passed, 2/60, rather
    // than the interval or the last frame's dt.
    node->schedule([&](float dt) { dts.push_back(dt); }, "t", 0.02f);
    step(4);
    ASSERT_EQ(dts.size(), 2u);
    EXPECT_NEAR(dts[0], 2.f / 60.f, 1e-6);
    EXPECT_NEAR(dts[1], 2.f / 60.f, 1e-6);
}

TEST_F(SchedulerOrder, ReschedulingKeepsTheElapsedTime) {
    RecordingNode* node = onStage("n");
    std::vector<int> fired;
    int frame = 0;
    auto callback = [&](float) { fired.push_back(frame); };
    // The key "t" is used again below, so the second call changes this timer instead of adding
    // another.
    node->schedule(callback, "t", 1.f);
    for (frame = 1; frame <= 30; ++frame) step();
    // Half a second has passed: a 0.6 s interval fires after 0.1 s more.
    node->schedule(callback, "t", 0.6f);
    // frame carries on from 31. The kept half second makes the first firing frame 36; starting
    // from zero would make it 66. After that the new interval counts in full, 36 frames to 72.
    for (; frame <= 80; ++frame) step();
    EXPECT_EQ(fired, (std::vector<int>{36, 72}));
}

TEST_F(SchedulerOrder, PausedTargetsNeitherFireNorAccumulate) {
    RecordingNode* node = onStage("n");
    int fired = 0;
    node->schedule([&](float) { ++fired; }, "t", 0.5f);
    step(20);
    node->pauseSchedulerAndActions();
    // Far longer than the interval, yet none of it counts: 20 frames before the pause and 9 after
    // make 29, one short of the 30 that half a second needs.
    step(100);
    EXPECT_EQ(fired, 0);
    node->resumeSchedulerAndActions();
    step(9);
    EXPECT_EQ(fired, 0);
    step(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerOrder, NodesStayPausedUntilTheyEnter) {
    RecordingNode* node = RecordingNode::create("loose", &log);
    // Keeps the node alive through the frames in which it has no parent; release() below gives the
    // reference back.
    node->retain();
    node->scheduleUpdate();
    node->schedule(schedule_selector(RecordingNode::tick));
    step(3);
    EXPECT_EQ(updateLines(), std::vector<std::string>{});
    scene()->addChild(node);
    step();
    EXPECT_EQ(updateLines(), (std::vector<std::string>{"update loose", "tick loose"}));
    node->release();
}

// Dropped entries are swept lazily, in bulk: whatever was dropped, before or after a sweep, the
// rest keep (priority, scheduling order), timers keep their targets' first-scheduling order,
// and a target scheduled again counts as new.
TEST_F(SchedulerOrder, OrderHoldsThroughRemovalsAndSweeps) {
    std::vector<RecordingNode*> n;
    for (int i = 0; i < 8; ++i) n.push_back(onStage("n" + std::to_string(i)));
    for (RecordingNode* node : n) node->scheduleUpdate();
    // A new priority moves the existing update instead of adding a second one, so n7 now leads and
    // runs once per frame.
    n[7]->scheduleUpdateWithPriority(-1);
    for (int i : {2, 0, 4}) n[i]->schedule(schedule_selector(RecordingNode::tick));
    n[1]->unscheduleUpdate();
    n[3]->unscheduleUpdate();
    step();
    EXPECT_EQ(updateLines(), (std::vector<std::string>{"update n7", "update n0", "update n2", "update n4",
                                                       "update n5", "update n6", "tick n2", "tick n0", "tick n4"}));
    // Past half of the priority's list: swept at once.
    for (int i : {0, 2, 4, 5}) n[i]->unscheduleUpdate();
    // n1 was dropped earlier, so it joins behind n6, which has been scheduled all along.
    n[1]->scheduleUpdate();
    // The same priority again changes nothing: n6 keeps its place ahead of n1.
    n[6]->scheduleUpdateWithPriority(0);
    n[2]->unschedule(schedule_selector(RecordingNode::tick));
    // The line above took n2's last timer, so n2 counts as a new target and moves from first place
    // to behind n0 and n4.
    n[2]->schedule(schedule_selector(RecordingNode::tock));
    log.clear();
    step();
    EXPECT_EQ(updateLines(),
              (std::vector<std::string>{"update n7", "update n6", "update n1", "tick n0", "tick n4", "tock n2"}));
    // The counts leave out dropped entries: updates for n7, n6 and n1, timers for n0, n4 and n2.
    EXPECT_EQ(scheduler()->updateCount(), 3u);
    EXPECT_EQ(scheduler()->timerCount(), 3u);
}

// Within one update: a dropped entry is not called even when its target is freed before the
// loop reaches it, and one rescheduled in the same update waits for the next.
TEST_F(SchedulerOrder, UnscheduleDuringATickSkipsTheDroppedAndDefersTheNew) {
    RecordingNode* a = onStage("a");
    RecordingNode* b = onStage("b");
    RecordingNode* c = onStage("c");
    RecordingNode* d = onStage("d");
    // With this extra reference, removal from the parent doesn't free b; the release inside the
    // callback does.
    b->retain();
    b->schedule(schedule_selector(RecordingNode::tick));
    int frames = 0;
    scheduler()->scheduleUpdate(
        [&](float) {
            // Acts in the first frame alone. b is freed then, so a second pass would use a
            // dangling pointer.
            if (frames++ != 0) return;
            b->removeFromParent();
            b->release(); // freed here, with its update and its timer still in this update's lists
            c->unscheduleUpdate();
            c->scheduleUpdate();
            a->unscheduleUpdate();
        },
        d, -1, false);
    for (RecordingNode* node : {a, b, c}) node->scheduleUpdate();
    step();
    EXPECT_EQ(updateLines(), std::vector<std::string>{});
    step();
    EXPECT_EQ(updateLines(), std::vector<std::string>{"update c"});
    // What remains is d's callback and c's new update.
    EXPECT_EQ(scheduler()->updateCount(), 2u);
    EXPECT_EQ(scheduler()->timerCount(), 0u);
}

// Many targets paused and resumed in any order, through the scheduler and the action list
// alike; targets dropped while paused leave the others' state as it was.
TEST_F(SchedulerOrder, ManyTargetsPauseAndResumeOneByOne) {
    // Must stay a multiple of 3: the loops step by 3 and also read i + 1 and i + 2.
    constexpr int kCount = 600;
    std::vector<Node*> nodes;
    std::vector<int> ticks(kCount, 0);
    for (int i = 0; i < kCount; ++i) {
        Node* node = Node::create();
        node->retain();
        // Off stage: held until they enter.
        node->schedule([&ticks, i](float) { ++ticks[i]; }, "count");
        // 6000 over 100 s is 60 a second, so one point per frame, which lets the position show how
        // many frames the action has run.
        node->runAction(MoveBy::create(100.f, Point(6000, 0)));
        nodes.push_back(node);
    }
    step();
    for (Node* node : nodes) scene()->addChild(node);
    // From here the nodes fall into three groups by i % 3: 0 is paused, 1 is removed and freed, 2
    // runs on.
    for (int i = 0; i < kCount; i += 3) nodes[i]->pauseSchedulerAndActions();
    // Removal without cleanup keeps them paused; freeing forgets them.
    for (int i = 1; i < kCount; i += 3) {
        nodes[i]->removeFromParentAndCleanup(false);
        nodes[i]->release();
        // Marks the slot as gone, so the final loop doesn't release the node twice.
        nodes[i] = nullptr;
    }
    step();
    for (int i = 0; i < kCount; i += 3) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ticks[i], 0);
        EXPECT_EQ(nodes[i]->getPositionX(), 0.f);
        EXPECT_TRUE(scheduler()->isTargetPaused(nodes[i]));
        EXPECT_TRUE(director()->getActionManager()->isTargetPaused(nodes[i]));
        EXPECT_EQ(ticks[i + 2], 1);
        EXPECT_NEAR(nodes[i + 2]->getPositionX(), 1.f, 1e-3);
    }
    // Resumes in the reverse of the order in which they were paused.
    for (int i = kCount - 3; i >= 0; i -= 3) nodes[i]->resumeSchedulerAndActions();
    step();
    for (int i = 0; i < kCount; i += 3) {
        SCOPED_TRACE(i);
        // One tick and one point: the frame spent paused was not made up. The freed group stays at
        // 0 and the running group reaches 2.
        EXPECT_EQ(ticks[i], 1);
        EXPECT_NEAR(nodes[i]->getPositionX(), 1.f, 1e-3);
        EXPECT_FALSE(scheduler()->isTargetPaused(nodes[i]));
        EXPECT_FALSE(director()->getActionManager()->isTargetPaused(nodes[i]));
        EXPECT_EQ(ticks[i + 1], 0);
        EXPECT_EQ(ticks[i + 2], 2);
    }
    for (Node* node : nodes)
        if (node) node->release();
}

// Dropped timers and updates are kept for reuse: what their callbacks hold must go with them.
TEST_F(SchedulerOrder, ADroppedCallbackLetsGoOfWhatItHolds) {
    auto held = std::make_shared<int>(0);
    RecordingNode* node = onStage("n");
    node->schedule([held](float) { ++*held; }, "t", 0.f);
    scheduler()->scheduleUpdate([held](float) { ++*held; }, node, 0, false);
    step(2);
    // Two callbacks over two frames, one increment each.
    EXPECT_EQ(*held, 4);
    node->unschedule("t");
    scheduler()->unscheduleUpdateForTarget(node);
    // Just the local pointer is left, so both stored copies of the callbacks are gone, not merely
    // marked as dropped.
    EXPECT_EQ(held.use_count(), 1);

    // The reused entries start as new ones: no elapsed time, count or delay carried over.
    std::vector<int> fired;
    int frame = 0;
    node->schedule([&](float) { fired.push_back(frame); }, "again", 0.1f, 1, 0.f);
    for (frame = 1; frame <= 20; ++frame) step();
    // 0.1 s is six frames, and a repeat of 1 allows two firings, so the frames up to 20 add none.
    // Leftover elapsed time would bring the first one forward.
    EXPECT_EQ(fired, (std::vector<int>{6, 12}));
}

TEST_F(SchedulerOrder, PlainRefTargetsTakeUpdatesAndSelectors) {
    auto* controller = new Controller();
    scheduler()->scheduleUpdateForTarget(controller, 0, false);
    scheduler()->schedule(schedule_selector(Controller::onSecond), controller, 1.f, false);
    // 120 frames at 1/60 are two seconds, enough for two firings of the one-second selector.
    step(120);
    EXPECT_EQ(controller->updates, 120);
    EXPECT_EQ(controller->seconds, 2);
    EXPECT_FLOAT_EQ(controller->lastDt, 1.f / 60.f);
    scheduler()->unscheduleAllForTarget(controller);
    step();
    EXPECT_EQ(controller->updates, 120);
    controller->release();
}

} // namespace
