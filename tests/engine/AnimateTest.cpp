/*
 * Checks how an Animate action turns time into the frame a Sprite shows, across split times,
 * loops, reversal, cloning and restoring the starting frame. The fixture cuts its frames from one
 * texture at x = 0, 10, 20 and so on, builds animations from unit counts, and reads the shown
 * frame back from the sprite's texture rectangle. Some tests call update(t) themselves with a time
 * from 0 to 1; others run the action on the sprite and step whole frames, which also covers the
 * conversion from seconds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sprites/Animate.h"
#include "sprites/Animation.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrame.h"
#include "support/EngineFixture.h"
#include "textures/Texture2D.h"
#include "textures/TextureCache.h"

using engine::Animate;
using engine::Animation;
using engine::Rect;
using engine::Sprite;
using engine::SpriteFrame;

namespace {

// Four frames cut side by side from one texture; a frame is told apart by its rectangle's x.
class AnimateTest : public varnhelm::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage("sheets/units.png");
        // The fixture holds its own reference to each frame until TearDown, so a frame stays valid
        // while no animation or sprite uses it.
        for (int i = 0; i < 5; ++i)
            m_frames.push_back(engine::retained(SpriteFrame::createWithTexture(texture, Rect(i * 10.f, 0, 10, 10))));
        m_sprite = Sprite::createWithSpriteFrame(m_frames[4]); // index 4: the starting frame
        scene()->addChild(m_sprite);
    }

    void TearDown() override {
        for (SpriteFrame* frame : m_frames) frame->release();
        m_frames.clear();
        EngineFixture::TearDown();
    }

    // The index of the frame the sprite shows.
    int shown() const { return static_cast<int>(m_sprite->getTextureRect().origin.x / 10.f); }

    // Frames 0..n-1, each added `units[i]` times.
    Animation* animation(const std::vector<int>& units, float delay, unsigned int loops = 1) {
        // A longer frame is added as repeated entries: {1, 1, 2} gives the list 0, 1, 2, 2, one
        // unit each. The vector must not be longer than m_frames.
        Animation* a = Animation::create();
        for (std::size_t i = 0; i < units.size(); ++i)
            for (int k = 0; k < units[i]; ++k) a->addSpriteFrame(m_frames[i]);
        a->setDelayPerUnit(delay);
        a->setLoops(loops);
        return a;
    }

    std::vector<SpriteFrame*> m_frames;
    Sprite* m_sprite = nullptr;
};

} // namespace

// Four units of 0.1 s make one pass of 0.4 s; the loops count only in the action, 3 × 0.4 = 1.2 s.
// A null animation yields no action, and a null frame in a list is dropped.
TEST_F(AnimateTest, DurationIsUnitsTimesDelayTimesLoops) {
    Animation* a = animation({1, 2, 1}, 0.1f, 3);
    EXPECT_FLOAT_EQ(a->getTotalDelayUnits(), 4.f);
    EXPECT_FLOAT_EQ(a->getDuration(), 0.4f);
    EXPECT_FLOAT_EQ(Animate::create(a)->getDuration(), 1.2f);
    EXPECT_EQ(Animate::create(nullptr), nullptr);
    EXPECT_EQ(Animation::createWithSpriteFrames({m_frames[0], nullptr, m_frames[1]}, 0.5f)->getFrames().size(), 2u);
}

TEST_F(AnimateTest, UpdateShowsEveryFrameWhoseSplitTimeIsReached) {
    // Units 1, 1, 2: split times 0, 0.25, 0.5 (the second 1-unit entry of frame 2 at 0.75).
    struct Case {
        const char* what;
        std::vector<int> units;
        unsigned int loops;
        // Times span all loops together, so t × loops gives the pass and the place in it. With two
        // loops, 0.3 is 0.6 of the first pass (frame 1) and 0.5 opens the second pass (frame 0).
        std::vector<float> ts;
        std::vector<int> frames; // shown after each update
    } cases[] = {
        {"one loop", {1, 1, 2}, 1, {0.f, 0.2f, 0.25f, 0.6f, 0.99f, 1.f}, {0, 0, 1, 2, 2, 2}},
        {"jumping straight to the end shows the last frame", {1, 1, 1}, 1, {1.f}, {2}},
        {"two loops restart at frame 0", {1, 1}, 2, {0.2f, 0.3f, 0.5f, 0.6f, 0.8f}, {0, 1, 0, 0, 1}},
        {"no wrap at t = 1", {1, 1}, 2, {0.3f, 1.f}, {1, 1}},
        {"three frames, three loops", {1, 1, 1}, 3, {0.1f, 0.2f, 0.34f, 0.5f, 0.9f}, {0, 1, 0, 1, 2}},
    };
    for (const auto& c : cases) {
        Animate* animate = Animate::create(animation(c.units, 0.1f, c.loops));
        animate->startWithTarget(m_sprite);
        for (std::size_t i = 0; i < c.ts.size(); ++i) {
            animate->update(c.ts[i]);
            EXPECT_EQ(shown(), c.frames[i]) << c.what << " at t=" << c.ts[i];
        }
    }
}

TEST_F(AnimateTest, SplitTimesAreUnitsBeforeOverTotal) {
    // Eight one-unit entries split at i/8; entry 4 is the first of frame 2, with 1 + 3 units
    // before it.
    Animate* animate = Animate::create(animation({1, 3, 4}, 0.05f));
    EXPECT_EQ(animate->getSplitTimes().size(), 8u);
    EXPECT_FLOAT_EQ(animate->getSplitTimes()[0], 0.f);
    EXPECT_FLOAT_EQ(animate->getSplitTimes()[1], 1.f / 8.f);
    EXPECT_FLOAT_EQ(animate->getSplitTimes()[4], 4.f / 8.f);
}

TEST_F(AnimateTest, RunFramesAtSixtyAndThirtyHertz) {
    // Three frames of 0.11 s: frame k shows from 0.11·k s; the action's first step is the
    // frame after runAction.
    struct Case {
        float dt;
        // Step n lands at n·dt: at 60 Hz step 6 is at 0.1 s and step 7 at 0.117 s, past 0.11.
        // Neither rate has a step exactly on a split time, so rounding decides nothing.
        std::vector<int> framesAfterStep; // after steps 1, 2, ...
    } cases[] = {
        {1.f / 60.f, {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 2}},
        {1.f / 30.f, {0, 0, 0, 1, 1, 1, 2}},
    };
    for (const auto& c : cases) {
        // The 60 Hz case ends 0.233 s into a 0.33 s action, which would otherwise still be running
        // in the next case.
        m_sprite->stopAllActions();
        m_sprite->setSpriteFrame(m_frames[4]);
        m_sprite->runAction(Animate::create(animation({1, 1, 1}, 0.11f)));
        EXPECT_EQ(shown(), 4) << "dt " << c.dt;
        for (std::size_t i = 0; i < c.framesAfterStep.size(); ++i) {
            step(1, c.dt);
            EXPECT_EQ(shown(), c.framesAfterStep[i]) << "dt " << c.dt << " step " << i + 1;
        }
    }
}

TEST_F(AnimateTest, RestoreOriginalFrameBringsTheStartingFrameBack) {
    Animation* a = animation({1, 1}, 0.1f);
    a->setRestoreOriginalFrame(true);
    m_sprite->runAction(Animate::create(a));
    step(3);
    EXPECT_EQ(shown(), 0);
    // Takes the action to about 0.35 s, past its 0.2 s end, which is when the starting frame
    // returns.
    stepFor(0.3);
    EXPECT_EQ(shown(), 4);
    EXPECT_EQ(m_sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, WithoutRestoreTheLastFrameStays) {
    m_sprite->runAction(Animate::create(animation({1, 1, 1}, 0.1f)));
    stepFor(0.5);
    EXPECT_EQ(shown(), 2);
}

TEST_F(AnimateTest, ReversePlaysTheFramesBackwards) {
    Animation* a = animation({1, 1, 2}, 0.1f, 2);
    a->setRestoreOriginalFrame(true);
    // The entries become 2, 2, 1, 0 with splits at 0, 0.25, 0.5 and 0.75; delay, loops and the
    // restore flag carry over.
    Animate* backwards = Animate::create(a)->reverse();
    ASSERT_NE(backwards, nullptr);
    EXPECT_FLOAT_EQ(backwards->getDuration(), 0.8f);
    EXPECT_TRUE(backwards->getAnimation()->getRestoreOriginalFrame());
    EXPECT_EQ(backwards->getAnimation()->getLoops(), 2u);
    backwards->startWithTarget(m_sprite);
    std::vector<int> seen;
    for (float t : {0.f, 0.2f, 0.3f, 0.45f}) { // two loops: 0, 0.4, 0.6, 0.9 of the first
        backwards->update(t);
        seen.push_back(shown());
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 2, 1, 0}));
}

TEST_F(AnimateTest, CloneKeepsAChangedDurationAndStretchesTheFrames) {
    Animate* animate = Animate::create(animation({1, 1}, 0.1f));
    animate->setDuration(1.f);
    // The copy must take the changed 1 s, not work out 0.2 s again from the animation; the split
    // between the frames then lies at 0.5 s.
    Animate* copy = animate->clone();
    EXPECT_FLOAT_EQ(copy->getDuration(), 1.f);
    m_sprite->runAction(copy);
    step(20);  // 0.33 s of 1 s: still the first half
    EXPECT_EQ(shown(), 0);
    step(20);  // 0.67 s
    EXPECT_EQ(shown(), 1);
}

TEST_F(AnimateTest, EndlessLoopsRunOnAndStillRestartEachLoop) {
    Animate* animate = Animate::create(animation({1, 1}, 0.1f, Animation::kLoopForever));
    m_sprite->runAction(animate);
    step(60 * 5); // five seconds: 25 loops of 0.2 s
    EXPECT_FALSE(animate->isDone());
    EXPECT_EQ(m_sprite->getNumberOfRunningActions(), 1u);
    // Step 300 falls on a loop boundary, so the frame is checked inside each half instead: 0.05 s
    // and 0.15 s into a 0.2 s loop.
    step(3);
    EXPECT_EQ(shown(), 0);
    step(6);
    EXPECT_EQ(shown(), 1);
}
