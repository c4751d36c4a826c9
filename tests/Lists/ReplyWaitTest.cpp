// The wait of a control dimmed for a reply no overlay covers: given back once when the time has
// passed on the device clock, not before; ended or restarted by the screen; never called for an
// owner out of the scene or gone.

#include <gtest/gtest.h>

#include <memory>

#include "2d/Node.h"
#include "View/Widget/ReplyWait.h"
#include "base/Clock.h"
#include "support/EngineFixture.h"

namespace varnhelm::test {
namespace {

class ReplyWaitTest : public EngineFixture {
protected:
    engine::Node* owner() {
        engine::Node* node = engine::Node::create();
        scene()->addChild(node);
        return node;
    }
    std::shared_ptr<int> givenBack = std::make_shared<int>(0);
    std::function<void()> countGiveBack() {
        std::shared_ptr<int> count = givenBack;
        return [count] { ++*count; };
    }
};

TEST_F(ReplyWaitTest, GivesBackOnceWhenTheTimeHasPassedOnTheClock) {
    engine::Node* node = owner();
    engine::ManualClock::setAdvanceWithFrames(false);
    ReplyWait::begin(node, "send", countGiveBack());
    EXPECT_TRUE(ReplyWait::isWaiting(node, "send"));
    engine::ManualClock::advance(ReplyWait::kGiveBackMillis - 1);
    step(3);
    EXPECT_EQ(*givenBack, 0) << "frames alone do not count";
    engine::ManualClock::advance(1);
    step();
    EXPECT_EQ(*givenBack, 1);
    EXPECT_FALSE(ReplyWait::isWaiting(node, "send"));
    engine::ManualClock::advance(ReplyWait::kGiveBackMillis);
    step(2);
    EXPECT_EQ(*givenBack, 1);
}

TEST_F(ReplyWaitTest, EndCancelsAndBeginStartsAgainFromNow) {
    engine::Node* node = owner();
    ReplyWait::begin(node, "send", countGiveBack());
    ReplyWait::begin(node, "other", countGiveBack());
    stepFor(10.0);
    ReplyWait::end(node, "other");
    ReplyWait::begin(node, "send", countGiveBack());
    stepFor(15.0);
    EXPECT_EQ(*givenBack, 0) << "the second begin counts from itself";
    EXPECT_FALSE(ReplyWait::isWaiting(node, "other"));
    stepFor(5.1);
    EXPECT_EQ(*givenBack, 1);
}

TEST_F(ReplyWaitTest, AnOwnerOutOfTheSceneOrGoneIsNeverCalled) {
    engine::Node* kept = owner();
    kept->retain();
    ReplyWait::begin(kept, "send", countGiveBack());
    kept->removeFromParentAndCleanup(false);
    engine::Node* gone = owner();
    ReplyWait::begin(gone, "send", countGiveBack());
    gone->removeFromParent();
    stepFor(25.0);
    EXPECT_EQ(*givenBack, 0);
    scene()->addChild(kept);
    kept->release();
    step();
    EXPECT_EQ(*givenBack, 1) << "back in the scene, the overdue wait gives the control back";
}

} // namespace
} // namespace varnhelm::test
