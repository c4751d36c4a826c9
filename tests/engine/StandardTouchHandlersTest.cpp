/*
 * Checks which touches standard delegates receive, in what order, and how touches are grouped into
 * calls. Recorders append a line per call to the log vector of the fixture, and each test compares
 * the whole log, so a missing, extra or misplaced call fails it. Touches are fed straight into the
 * dispatcher by finger id. The recorders live on the stack of the test, so each test ends by
 * removing all delegates while they still exist.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "base/Director.h"
#include "base/Touch.h"
#include "base/TouchDelegate.h"
#include "base/TouchDispatcher.h"
#include "support/EngineFixture.h"

using engine::Point;
using engine::Touch;
using engine::TouchDispatcher;

namespace {

// Writes "<name> <phase> <ids>" for every standard call, or claims single touches.
struct Recorder : engine::TouchDelegate {
    Recorder(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
    // One call makes one entry, so the log also shows which fingers arrived together. The ids are
    // joined without a separator: fingers 0 and 1 in one call read "01", which stays unambiguous
    // only for single-digit ids.
    void note(const char* phase, const std::vector<Touch*>& touches) {
        std::string ids;
        for (Touch* t : touches) ids += std::to_string(t->getID());
        log->push_back(name + " " + phase + " " + ids);
    }
    void onTouchesBegan(const std::vector<Touch*>& t) override { note("began", t); }
    void onTouchesMoved(const std::vector<Touch*>& t) override { note("moved", t); }
    void onTouchesEnded(const std::vector<Touch*>& t) override { note("ended", t); }
    void onTouchesCancelled(const std::vector<Touch*>& t) override { note("cancelled", t); }
    // The entry is written before the decision, so a refused touch leaves a trace too. With the
    // default claimId of -1 no finger used here is claimed.
    bool onTouchBegan(Touch* touch) override {
        log->push_back(name + " claims " + std::to_string(touch->getID()));
        return claimId == touch->getID();
    }
    std::string name;
    // Not owned; the vector has to outlive the recorder.
    std::vector<std::string>* log;
    int claimId = -1;
};

class StandardTouchHandlers : public varnhelm::test::EngineFixture {
protected:
    TouchDispatcher* dispatcher() { return director()->getTouchDispatcher(); }
    std::vector<std::string> log;
};

TEST_F(StandardTouchHandlers, GoInAscendingPriorityWithEveryFingerOfTheEvent) {
    // The delegates are added in the reverse of the expected order, so insertion order alone
    // cannot produce the expected log.
    Recorder late("ground", &log), early("guard", &log), first("map", &log);
    dispatcher()->addStandardDelegate(&late, 0);
    dispatcher()->addStandardDelegate(&early, -128);
    dispatcher()->addStandardDelegate(&first, INT_MIN);
    dispatcher()->touchesBegan({{0, Point(10, 10)}, {1, Point(50, 50)}});
    dispatcher()->touchesMoved({{0, Point(12, 10)}, {1, Point(48, 50)}});
    // Only finger 1 lifts, so the ended entries carry "1" alone and finger 0 is still counted as
    // active below.
    dispatcher()->touchEnded(1, Point(48, 50));
    EXPECT_EQ(log, (std::vector<std::string>{"map began 01", "guard began 01", "ground began 01", "map moved 01",
                                             "guard moved 01", "ground moved 01", "map ended 1", "guard ended 1",
                                             "ground ended 1"}));
    EXPECT_EQ(dispatcher()->activeTouchCount(), 1u);
    dispatcher()->removeAllDelegates();
}

TEST_F(StandardTouchHandlers, SecondFingerArrivesOnItsOwnWhileTheFirstIsHeld) {
    Recorder ground("ground", &log);
    dispatcher()->addStandardDelegate(&ground, -128);
    dispatcher()->touchBegan(0, Point(10, 10));
    // The second began call reports only the new finger, "began 1" and not "began 01", although
    // finger 0 is still down. The move after it covers both fingers and comes as one call.
    dispatcher()->touchBegan(1, Point(60, 60));
    dispatcher()->touchesMoved({{0, Point(5, 5)}, {1, Point(70, 70)}});
    dispatcher()->touchesCancelled({{0, Point(5, 5)}, {1, Point(70, 70)}});
    EXPECT_EQ(log, (std::vector<std::string>{"ground began 0", "ground began 1", "ground moved 01",
                                             "ground cancelled 01"}));
    EXPECT_EQ(dispatcher()->activeTouchCount(), 0u);
    dispatcher()->removeAllDelegates();
}

TEST_F(StandardTouchHandlers, FingerASwallowerTookNeverReachesThem) {
    Recorder widgets("ui", &log), ground("ground", &log);
    widgets.claimId = 0;
    // The ui recorder takes finger 0 and swallows it, but refuses finger 1. It is asked before the
    // ground recorder even though its priority 0 is above -128, so targeted delegates go first
    // whatever the priorities.
    dispatcher()->addTargetedDelegate(&widgets, 0, true);
    dispatcher()->addStandardDelegate(&ground, -128);
    dispatcher()->touchesBegan({{0, Point(10, 10)}, {1, Point(60, 60)}});
    dispatcher()->touchesMoved({{0, Point(12, 12)}, {1, Point(62, 62)}});
    // Only the swallowed finger moves here, which leaves nothing for the ground recorder: it gets
    // no call at all rather than one with an empty list.
    dispatcher()->touchMoved(0, Point(14, 14));
    EXPECT_EQ(log, (std::vector<std::string>{"ui claims 0", "ui claims 1", "ground began 1", "ground moved 1"}));
    dispatcher()->removeAllDelegates();
}

} // namespace
