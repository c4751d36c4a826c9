/*
 * Checks how GLView fits a 720x1280 design into frames of other sizes, and how the Director's loop
 * orders scene changes, stopping, shutdown and frame counting. The view tests build a GLView by
 * hand and empty the autorelease pool themselves. The loop tests use EngineFixture, whose step()
 * drives frames, and read the order of events from a log that the recording nodes write to.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "2d/Layer.h"
#include "2d/Scene.h"
#include "base/AutoreleasePool.h"
#include "base/Clock.h"
#include "base/GLView.h"
#include "base/Scheduler.h"
#include "engine/EngineTestNodes.h"
#include "support/EngineFixture.h"

using namespace engine;
using enginetest::RecordingNode;

namespace {

struct ViewCase {
    const char* name;
    Size frame;
    ResolutionPolicy policy;
    // Frame pixels per design point on each axis.
    float scaleX, scaleY;
    Rect viewport;
};

// SHOW_ALL takes the smaller of the two axis ratios and splits the spare pixels evenly: 720x1440
// has ratios 1 and 1.125, so the scale is 1 and (1440 - 1280) / 2 = 80 pixels stay free below the
// viewport. EXACT_FIT keeps both ratios, here 2 and 1, and fills the frame.
TEST(GLViewPolicy, DesignResolutionFitsTheFrame) {
    const ViewCase cases[] = {
        {"same size", {720, 1280}, ResolutionPolicy::SHOW_ALL, 1.f, 1.f, {0, 0, 720, 1280}},
        {"1080x1920 gives 1.5", {1080, 1920}, ResolutionPolicy::SHOW_ALL, 1.5f, 1.5f, {0, 0, 1080, 1920}},
        {"taller frame: centred vertically", {720, 1440}, ResolutionPolicy::SHOW_ALL, 1.f, 1.f, {0, 80, 720, 1280}},
        {"wider frame: centred horizontally", {1440, 1280}, ResolutionPolicy::SHOW_ALL, 1.f, 1.f,
         {360, 0, 720, 1280}},
        {"exact fit stretches each axis", {1440, 1280}, ResolutionPolicy::EXACT_FIT, 2.f, 1.f, {0, 0, 1440, 1280}},
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.name);
        GLView* view = GLView::create();
        view->setFrameSize(c.frame.width, c.frame.height);
        view->setDesignResolutionSize(720, 1280, c.policy);
        EXPECT_FLOAT_EQ(view->getScaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(view->getScaleY(), c.scaleY);
        EXPECT_EQ(view->getViewPortRect(), c.viewport);
        // The design area stays fully visible in each row, whatever the scale.
        EXPECT_EQ(view->getVisibleSize(), Size(720, 1280));
    }
    AutoreleasePool::getInstance().clear();
}

TEST(GLViewPolicy, FramePixelsMapToDesignPoints) {
    GLView* view = GLView::create();
    view->setFrameSize(720, 1440);
    view->setDesignResolutionSize(720, 1280, ResolutionPolicy::SHOW_ALL);
    // Top-left pixel origin; the viewport starts 80 px up.
    EXPECT_EQ(view->convertFramePointToDesign(0, 1360), Point(0, 0));
    // The y axis flips: pixel row 80 from the top is 1440 - 80 = 1360 from the bottom, less the 80
    // of the viewport's offset gives 1280, the design's top edge.
    EXPECT_EQ(view->convertFramePointToDesign(360, 80), Point(360, 1280));
    AutoreleasePool::getInstance().clear();
}

class DirectorLoop : public varnhelm::test::EngineFixture {
protected:
    // Nodes write here through a pointer, even from their destructors, so the log has to outlive
    // them.
    std::vector<std::string> log;
};

TEST_F(DirectorLoop, ReplaceSceneSwitchesAtTheStartOfTheNextFrame) {
    Scene* old = scene();
    RecordingNode* oldChild = RecordingNode::create("old", &log);
    oldChild->setLogLifeCycle(true);
    old->addChild(oldChild);
    int oldTicks = 0;
    oldChild->schedule([&](float) { ++oldTicks; }, "t");
    step();
    // Ticks of the frame before the replacement do not count; from here on, any tick would come
    // from a scene that should be gone.
    oldTicks = 0;

    Scene* next = Scene::create();
    RecordingNode* newChild = RecordingNode::create("new", &log);
    newChild->setLogLifeCycle(true);
    next->addChild(newChild);
    // Only queues the scene: the running one stays in place until the next step.
    director()->replaceScene(next);
    EXPECT_EQ(director()->getRunningScene(), old);
    log.clear();
    step();
    EXPECT_EQ(director()->getRunningScene(), next);
    EXPECT_EQ(oldTicks, 0) << "the old scene is cleaned up before the update";
    // Exit and free the old scene, enter the new one, then the frame draws the new tree.
    EXPECT_EQ(log, (std::vector<std::string>{"exit old", "~old", "enter new", "new"}));
}

TEST_F(DirectorLoop, StoppedAnimationRunsNothing) {
    int ticks = 0;
    scene()->schedule([&](float) { ++ticks; }, "t");
    director()->stopAnimation();
    // A stopped director reports false and leaves the scheduler alone, so the tick count moves
    // only after startAnimation.
    EXPECT_FALSE(director()->stepFrame(kFrame));
    EXPECT_EQ(ticks, 0);
    director()->startAnimation();
    EXPECT_TRUE(director()->stepFrame(kFrame));
    EXPECT_EQ(ticks, 1);
}

TEST_F(DirectorLoop, EndExitsTheSceneOnTheNextFrameAndEmptiesTheCaches) {
    RecordingNode* child = RecordingNode::create("child", &log);
    child->setLogLifeCycle(true);
    scene()->addChild(child);
    log.clear();
    int purges = 0;
    int hook = director()->addResetHook([&] { ++purges; });
    // end() only asks for the shutdown; the next frame exits and frees the scene and runs the
    // reset hooks once. Frames after that are refused.
    director()->end();
    EXPECT_FALSE(director()->isEnded());
    step();
    EXPECT_TRUE(director()->isEnded());
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_EQ(purges, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"exit child", "~child"}));
    EXPECT_FALSE(director()->stepFrame(kFrame));
    // The hook captures the local purges by reference, so it must be gone before the test returns.
    director()->removeResetHook(hook);
}

TEST_F(DirectorLoop, FramesCountDrawsAndMoveTheManualClock) {
    int64_t start = Clock::monotonicMillis();
    unsigned int frames = director()->getTotalFrames();
    scene()->addChild(LayerColor::create(Color4B(0, 0, 0, 128)));
    scene()->addChild(LayerColor::create(Color4B(0, 0, 0, 128), 10, 10));
    step(60);
    EXPECT_EQ(director()->getTotalFrames(), frames + 60);
    // Counts the last frame only, one call for each colour layer, while the frame total grows by
    // 60.
    EXPECT_EQ(director()->getDrawCalls(), 2u);
    // The clock has to carry fractions of a millisecond: 60 steps of a truncated 16 ms would give
    // only 960.
    EXPECT_EQ(Clock::monotonicMillis() - start, 1000);
}

TEST_F(DirectorLoop, WinSizeIsTheDesignSize) {
    setFrameSize(1080, 1920);
    EXPECT_EQ(director()->getWinSize(), Size(720, 1280));
    EXPECT_FLOAT_EQ(director()->getOpenGLView()->getScaleX(), 1.5f);
}

TEST_F(DirectorLoop, StepForCountsFramesByTheTimeEpsilon) {
    // 1/60 and 1/30 have no exact binary form, so without a tolerance the summed time could miss
    // the target and cost an extra frame.
    EXPECT_EQ(stepFor(0.5), 30);
    EXPECT_EQ(stepFor(1.0, 1.f / 30.f), 30);
    int calls = 0;
    // The condition holds at its fifth call, within the limit of 10; one that never holds gives
    // false after the limit.
    EXPECT_TRUE(stepUntil([&] { return ++calls == 5; }, 10));
    EXPECT_FALSE(stepUntil([] { return false; }, 3));
}

} // namespace
