/*
 * Checks the order in which composite actions start, update and stop their parts. Probes write
 * each of these calls as a line into the fixture's log, the tests run them inside a Sequence,
 * Spawn, Repeat or ease, advance a chosen number of frames and compare the lines. The progress in
 * a line is the part's own, from 0 to 1, so the expected texts follow from frame time divided by
 * duration.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "2d/Node.h"
#include "actions/ActionComposite.h"
#include "actions/ActionEase.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// An interval action that logs its start, updates and stop.
class Probe : public ActionInterval {
public:
    // Autoreleased, so a test that keeps a probe across frames has to retain it. The log is only
    // pointed to and must outlive the probe.
    static Probe* create(const std::string& name, float duration, std::vector<std::string>* log) {
        auto* probe = new Probe();
        probe->initWithDuration(duration);
        probe->m_name = name;
        probe->m_log = log;
        probe->autorelease();
        return probe;
    }
    Probe* clone() const override { return create(m_name, m_duration, m_log); }
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        m_log->push_back("start " + m_name);
    }
    // Two decimals hide float rounding: 1/15 s into 0.1 s is 0.666…, logged as "0.67".
    void update(float t) override {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", t);
        m_log->push_back(m_name + " " + text);
    }
    void stop() override {
        m_log->push_back("stop " + m_name);
        ActionInterval::stop();
    }

private:
    std::string m_name;
    std::vector<std::string>* m_log = nullptr;
};

class ActionPhases : public varnhelm::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        node = Node::create();
        scene()->addChild(node);
    }
    Node* node = nullptr;
    std::vector<std::string> log;
};

TEST_F(ActionPhases, SequenceFinishesEachPhaseOnceBeforeStartingTheNext) {
    node->runAction(Sequence::create(Probe::create("a", 0.1f, &log), Probe::create("b", 0.1f, &log), nullptr));
    // Two frames make 0.133 s: the first brings a to 0.67, the second ends it and hands the
    // remaining 0.033 s to b, which is 0.33 of its 0.1 s. The third frame reaches 0.2 s and ends
    // b, so the fourth must log nothing.
    step(2, 1.f / 15.f);
    EXPECT_EQ(log, (std::vector<std::string>{"start a", "a 0.67", "a 1.00", "stop a", "start b", "b 0.33"}));
    log.clear();
    step(2, 1.f / 15.f);
    EXPECT_EQ(log, (std::vector<std::string>{"b 1.00", "stop b"})) << "nothing after the end";
}

TEST_F(ActionPhases, ALongFramePassesEveryPhaseItReaches) {
    node->runAction(Sequence::create(Probe::create("a", 0.01f, &log), Probe::create("b", 0.01f, &log),
                                     Probe::create("c", 1.f, &log), nullptr));
    // One frame of 0.033 s outlasts a and b together (0.02 s). The eighth line is c's first
    // update, which is counted but not compared.
    step(1, 1.f / 30.f);
    ASSERT_EQ(log.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 7),
              (std::vector<std::string>{"start a", "a 1.00", "stop a", "start b", "b 1.00", "stop b", "start c"}));
}

TEST_F(ActionPhases, SpawnStopsAShortPartOnceAndLeavesItAlone) {
    node->runAction(Spawn::create(Probe::create("short", 0.05f, &log), Probe::create("long", 0.1f, &log), nullptr));
    // At 1/60 s a frame, short takes three frames and long six, so the Spawn runs on for three
    // frames in which short must stay silent.
    step(6);
    std::vector<std::string> shortLines;
    for (const std::string& line : log)
        if (line.find("short") != std::string::npos) shortLines.push_back(line);
    EXPECT_EQ(shortLines, (std::vector<std::string>{"start short", "short 0.33", "short 0.67", "short 1.00",
                                                    "stop short"}));
    EXPECT_EQ(log.back(), "stop long");
}

TEST_F(ActionPhases, RepeatStopsAndRestartsTheInnerActionPerLoop) {
    node->runAction(Repeat::create(Probe::create("r", 0.05f, &log), 2));
    // Three frames for each 0.05 s loop, so six frames cover both loops exactly.
    step(6);
    EXPECT_EQ(log, (std::vector<std::string>{"start r", "r 0.33", "r 0.67", "r 1.00", "stop r", "start r", "r 0.33",
                                             "r 0.67", "r 1.00", "stop r"}));
}

TEST_F(ActionPhases, StopReachesTheInnerActionButRemovalDoesNotCallIt) {
    Action* seq = node->runAction(
        Sequence::create(Probe::create("a", 0.1f, &log), Probe::create("b", 0.1f, &log), nullptr));
    step(1);
    log.clear();
    // Stopped by the manager: no stop call, as the action may be restarted later.
    node->stopAction(seq);
    EXPECT_EQ(log, std::vector<std::string>{});
    // The start is logged by runAction itself, before any frame, so the direct stop() that follows
    // must add just one line, passed on by the ease.
    Action* eased = node->runAction(EaseSineOut::create(Probe::create("e", 1.f, &log)));
    eased->stop();
    EXPECT_EQ(log, (std::vector<std::string>{"start e", "stop e"}));
}

// A kept action stopped and run again (a walker turning back) starts afresh, each time once,
// whether the manager reuses its slot or not.
TEST_F(ActionPhases, AKeptActionRunAgainStartsAfresh) {
    Probe* kept = Probe::create("k", 0.1f, &log);
    // The test's own reference keeps the probe alive between runs, when the manager no longer
    // holds it.
    kept->retain();
    for (int run = 0; run < 3; ++run) {
        log.clear();
        node->runAction(kept);
        step(1, 1.f / 20.f);
        node->stopAction(kept);
        // A frame after the stop: had the action stayed listed, it would log "k 1.00" here.
        step(1, 1.f / 20.f);
        EXPECT_EQ(log, (std::vector<std::string>{"start k", "k 0.50"})) << run;
    }
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    kept->release();
}

TEST_F(ActionPhases, StoppingAllOfATargetsActionsReleasesEveryOne) {
    std::vector<Probe*> probes;
    unsigned int held = 0;
    for (int i = 0; i < 12; ++i) {
        Probe* probe = Probe::create("p" + std::to_string(i), 1.f, &log);
        probe->retain();
        // Read before runAction, so the manager's reference is not in it. The probes are made
        // alike, so one number serves for all twelve; a higher count after stopAllActions would
        // mean a reference was kept.
        held = probe->getReferenceCount();
        node->runAction(probe);
        probes.push_back(probe);
    }
    EXPECT_EQ(node->getNumberOfRunningActions(), 12u);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    for (Probe* probe : probes) {
        EXPECT_EQ(probe->getReferenceCount(), held);
        probe->release();
    }
}

} // namespace
