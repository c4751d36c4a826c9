/*
 * Checks the actions that animate, fade and brighten all sprites of a battle group together. Most
 * tests put a group on the scene, run an action on it and step time to just before or after a
 * change; a few call startWithTarget and update by hand, which gives exact progress without the
 * scheduler. The frames compared come from the shared sprite frame cache, so a frame is recognised
 * by its pointer.
 */
#include <gtest/gtest.h>

#include "Battle/BattleFixture.h"
#include "View/Battle/BaseReplaySoldier.h"
#include "View/Battle/ReplayBulkActions.h"
#include "View/Battle/ReplaySoldierKinds.h"
#include "View/Widget/BrightnessShader.h"
#include "actions/ActionInterval.h"
#include "sprites/Animation.h"
#include "sprites/DrawRecorder.h"
#include "sprites/SpriteBatchNode.h"
#include "sprites/SpriteFrame.h"
#include "sprites/SpriteFrameCache.h"

namespace varnhelm::test {
namespace {

class BulkActions : public BattleFixture {
protected:
    // A mauler group of nine on the scene.
    BaseReplaySoldier* group(BattleReplaySide side = BattleReplaySideAttack) {
        // Kind 5 with a count of 10 is drawn as nine sprites, so the number of sprites does not
        // equal the count.
        BaseReplaySoldier* g = BaseReplaySoldier::create(5);
        g->prepareShow(10, side);
        scene()->addChild(g);
        return g;
    }
    static engine::SpriteFrame* frame(const std::string& name) {
        return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    }
    // Every bulk sprite shows the frame.
    static ::testing::AssertionResult shows(BaseReplayUnit* unit, const std::string& name) {
        // A unit without sprites would pass, as there is nothing to differ; the idle test checks
        // for nine sprites first.
        for (engine::Sprite* sprite : unit->getBulkSprites())
            if (sprite->getDisplayFrame() != frame(name))
                return ::testing::AssertionFailure() << "a bulk sprite does not show " << name;
        return ::testing::AssertionSuccess();
    }
    // Each pair is a frame name and its length in delay units; delay is the seconds of one unit.
    // The animation plays once unless the test sets its loops.
    static engine::Animation* animation(std::initializer_list<std::pair<const char*, float>> frames, float delay) {
        std::vector<engine::AnimationFrame*> list;
        for (const auto& f : frames) list.push_back(engine::AnimationFrame::create(frame(f.first), f.second));
        return engine::Animation::createWithAnimationFrames(list, delay, 1);
    }
};

TEST_F(BulkActions, EndlessIdleKeepsCyclingOverTheWholeBulk) {
    BaseReplaySoldier* g = group();
    ASSERT_EQ(g->getBulkSprites().size(), 9u);
    // The largest 32-bit unsigned number stands for an endless loop, so the total duration is
    // enormous. The long run below shows that frames still change under it.
    EXPECT_EQ(g->getIdleAnimation()->getLoops(), 4294967295u);
    g->startIdle();
    step(1);
    EXPECT_TRUE(shows(g, "mauler_idle_1.png"));
    stepFor(0.3);
    EXPECT_TRUE(shows(g, "mauler_idle_2.png"));
    // Ten minutes on, the idle still runs and still changes frames.
    stepFor(600.0, 0.5f);
    ASSERT_NE(g->getActionByTag(BaseReplayUnit::kTagIdle), nullptr);
    engine::SpriteFrame* before = g->getUnitDisplayFrame();
    stepFor(0.3);
    EXPECT_NE(g->getUnitDisplayFrame(), before);
}

TEST_F(BulkActions, SplitTimesFollowTheDelayUnitsAndStretchWithTheDuration) {
    BaseReplaySoldier* g = group();
    ReplayBulkAnimate* a =
        ReplayBulkAnimate::create(animation({{"mauler_hit_1.png", 1}, {"mauler_hit_2.png", 2}, {"mauler_hit_3.png", 1}}, 0.1f));
    ASSERT_EQ(a->getSplitTimes().size(), 3u);
    // The units are 1 + 2 + 1 = 4, so the second frame starts at 1/4 and the third at 3/4 of the
    // time, and the duration is 4 × 0.1 = 0.4 s.
    EXPECT_FLOAT_EQ(a->getSplitTimes()[1], 0.25f);
    EXPECT_FLOAT_EQ(a->getSplitTimes()[2], 0.75f);
    EXPECT_FLOAT_EQ(a->getDuration(), 0.4f);
    // Split times are shares of the duration, so at 4 s the changes move to 1 s and 3 s. The
    // checks fall just before 1 s, just after it and just after 3 s.
    a->setDuration(4.0f);
    g->runAction(a);
    step(1);
    EXPECT_TRUE(shows(g, "mauler_hit_1.png"));
    stepFor(0.95);
    EXPECT_TRUE(shows(g, "mauler_hit_1.png")) << "the second frame waits for a quarter of the stretched time";
    stepFor(0.06);
    EXPECT_TRUE(shows(g, "mauler_hit_2.png"));
    stepFor(2.0);
    EXPECT_TRUE(shows(g, "mauler_hit_3.png"));
}

TEST_F(BulkActions, AStretchedWalkPlaysOneCycleOverTheMove) {
    BaseReplaySoldier* hussar = BaseReplaySoldier::create(7);
    hussar->prepareShow(4, BattleReplaySideResist);
    hussar->setPosition(engine::Point(600, 300));
    scene()->addChild(hussar);
    bool done = false;
    hussar->forward(1.2f, 100, [&] { done = true; });
    // Six walk frames share the 1.2 s of the move, 0.2 s each. At about 0.61 s three have passed
    // and the fourth shows, and the group has gone a little over half of its 100, from 600 to
    // about 549.
    EXPECT_FLOAT_EQ(hussar->getWalkAnimation()->getDelayPerUnit(), 0.2f);
    step(1);
    stepFor(0.61);
    EXPECT_TRUE(shows(hussar, "hussar_walk_4.png")) << "frame 4 of 6 at half the move";
    EXPECT_GT(hussar->getPositionX(), 540) << "the resister walks to the left, half way";
    EXPECT_LT(hussar->getPositionX(), 550);
    stepFor(0.6);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(hussar->getPositionX(), 500);
    EXPECT_NE(hussar->getActionByTag(BaseReplayUnit::kTagIdle), nullptr) << "back to idle after the walk";
}

TEST_F(BulkActions, RestoreReverseAndCopy) {
    BaseReplaySoldier* g = group();
    engine::Animation* hit = animation({{"mauler_hit_1.png", 1}, {"mauler_hit_2.png", 1}, {"mauler_hit_3.png", 1}}, 0.1f);
    hit->setRestoreOriginalFrame(true);
    // Three frames of 0.1 s played twice make 0.6 s. The checks at about 0.25, 0.35 and 0.75 s see
    // the end of the first loop, the start of the second and the time after the end.
    hit->setLoops(2);
    ReplayBulkAnimate* a = ReplayBulkAnimate::create(hit);
    EXPECT_NEAR(a->getDuration(), 0.6f, 1e-6);
    // The action is used again after it has run out, when the engine lets go of it; without this
    // reference reverse and clone below would work on a destroyed object. The release at the end
    // matches it.
    a->retain();
    g->runAction(a);
    stepFor(0.25);
    EXPECT_TRUE(shows(g, "mauler_hit_3.png"));
    stepFor(0.1);
    EXPECT_TRUE(shows(g, "mauler_hit_1.png")) << "the second loop starts over";
    stepFor(0.4);
    EXPECT_TRUE(shows(g, "mauler_idle_1.png")) << "the starting frame comes back at the end";

    ReplayBulkAnimate* back = a->reverse();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getAnimation()->getFrames().front()->getSpriteFrame(), frame("mauler_hit_3.png"));
    EXPECT_EQ(back->getAnimation()->getLoops(), 2u);
    EXPECT_TRUE(back->getAnimation()->getRestoreOriginalFrame());
    // Changed after the run so that a copy which worked out its duration from the animation, 0.6
    // s, would be told apart from one that takes it over.
    a->setDuration(3.0f);
    ReplayBulkAnimate* copy = a->clone();
    EXPECT_FLOAT_EQ(copy->getDuration(), 3.0f);
    EXPECT_NE(copy->getAnimation(), a->getAnimation());
    a->release();
}

TEST_F(BulkActions, FadeOutAtHalfGives127AndReversesToAFadeIn) {
    BaseReplaySoldier* g = group();
    ReplayBulkFadeOut* fade = ReplayBulkFadeOut::create(0.5f);
    fade->startWithTarget(g);
    fade->update(0.5f);
    // Half of 255 is 127.5, and the fraction is cut off.
    for (engine::Sprite* sprite : g->getBulkSprites()) EXPECT_EQ(sprite->getOpacity(), 127);
    fade->update(1.0f);
    EXPECT_EQ(g->getBulkSprites().back()->getOpacity(), 0);
    // The way back is the engine's ordinary FadeIn, not a bulk action.
    EXPECT_NE(dynamic_cast<engine::FadeIn*>(fade->reverse()), nullptr);
    EXPECT_FLOAT_EQ(fade->clone()->getDuration(), 0.5f);
}

TEST_F(BulkActions, SelectionFlashPulsesTheWholeBatchForever) {
    BaseReplaySoldier* g = group();
    engine::SpriteBatchNode* batch = g->getBulkBatchNode();
    EXPECT_EQ(batch->getShaderProgramName(), BrightnessShader::kProgramKey);
    g->showTargetSelectFlashEffect();
    const struct {
        int frames;
        float brightness;
    } samples[] = {{15, 2.0f}, {15, 1.0f}, {8, 1.0f + 8.f / 15.f}, {7, 2.0f}, {600, 2.0f}};
    for (const auto& sample : samples) {
        step(sample.frames);
        EXPECT_NEAR(batch->getBrightness(), sample.brightness, 1e-3) << "after " << sample.frames << " more frames";
    }
    // One draw for the nine sprites, with the program and the brightness it reads.
    const engine::DrawRecord* draw = engine::DrawRecorder::getInstance()->findDraw(batch);
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(draw->quads, 9u);
    EXPECT_EQ(draw->program, BrightnessShader::kProgramKey);
    EXPECT_NEAR(draw->brightness, 2.0f, 1e-3);
    // Stopping also puts the brightness back to 1. The last sample left it at 2, so just removing
    // the action would leave the group bright.
    g->stopTargetSelectFlashEffect();
    EXPECT_FLOAT_EQ(batch->getBrightness(), 1.0f);
    EXPECT_EQ(g->getActionByTag(BaseReplayUnit::kTagFlash), nullptr);

    ReplayBulkChangeBrightness* change = ReplayBulkChangeBrightness::create(0.25f, 1, 2);
    // The reverse runs from 2 down to 1, so half way it gives 1.5 and at the end 1.
    ReplayBulkChangeBrightness* back = change->reverse();
    back->startWithTarget(g);
    back->update(0.5f);
    EXPECT_FLOAT_EQ(batch->getBrightness(), 1.5f);
    back->update(1.0f);
    EXPECT_FLOAT_EQ(batch->getBrightness(), 1.0f);
}

TEST_F(BulkActions, DoNothingOnANodeThatIsNotAUnit) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("mauler_idle_1.png");
    scene()->addChild(sprite);
    engine::SpriteFrame* shown = sprite->getDisplayFrame();
    // The three actions last 0.1 s each (two frames of 0.05 s here) and get a target that is a
    // plain sprite. They must find that it is no battle unit and leave its frame, opacity and
    // brightness alone.
    sprite->runAction(ReplayBulkAnimate::create(animation({{"mauler_hit_1.png", 1}, {"mauler_hit_2.png", 1}}, 0.05f)));
    sprite->runAction(ReplayBulkFadeOut::create(0.1f));
    sprite->runAction(ReplayBulkChangeBrightness::create(0.1f, 1, 2));
    stepFor(0.2);
    EXPECT_EQ(sprite->getDisplayFrame(), shown);
    EXPECT_EQ(sprite->getOpacity(), 255);
    EXPECT_FLOAT_EQ(sprite->getBrightness(), 1.0f);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u) << "they still run to their end";
}

} // namespace
} // namespace varnhelm::test
