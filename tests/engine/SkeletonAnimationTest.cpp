/*
 * Exercises the skeleton, particle, draw and clipping nodes, which keep and report what they are
 * told. Small JSON, atlas and plist files are written to the writable directory first, because the
 * skeleton and particle factories return null without their files. Skeletons are then put on the
 * scene and advanced with step(), and their listeners append to the shared list heard, whose exact
 * order the tests compare. Time passes for a skeleton only while it is on stage.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "2d/ClippingNode.h"
#include "2d/DrawNode.h"
#include "particles/ParticleSystemQuad.h"
#include "spine/SkeletonAnimation.h"
#include "support/EngineFixture.h"

using engine::SkeletonAnimation;

namespace {

class SkeletonStandIns : public varnhelm::test::EngineFixture {
protected:
    // The temporary stream is destroyed at the end of its statement, so the file is flushed and
    // closed before the path is returned. Writing the same name again replaces the file.
    std::string write(const std::string& name, const std::string& text) {
        const std::string path = writableDir() + name;
        std::ofstream(path) << text;
        return path;
    }
    // A fixture skeleton of 100 × 40 with skins "red" and "blue" and two animations.
    SkeletonAnimation* fixtureSkeleton(float scale = 1.f) {
        // The scale multiplies the size: at 0.5 the 100 × 40 skeleton reports 50 × 20. The numbers
        // after the animation names are durations in seconds.
        const std::string json = write("glow.json", R"({"size": [100, 40], "skins": ["red", "blue"],
            "animations": {"animation": 0.5, "red": 0.25}})");
        return SkeletonAnimation::createWithFile(json, write("glow.atlas", "atlas"), scale);
    }
    // Listener calls as (kind, track, loops).
    std::vector<std::tuple<char, int, int>> heard;
    // Both listeners capture this, so they may run only while the test object lives. An end call
    // has no loop count and is stored with 0.
    void listen(SkeletonAnimation* skeleton) {
        skeleton->setCompleteListener([this](int track, int loops) { heard.emplace_back('c', track, loops); });
        skeleton->setEndListener([this](int track) { heard.emplace_back('e', track, 0); });
    }
};

TEST_F(SkeletonStandIns, NeedsBothFiles) {
    EXPECT_EQ(SkeletonAnimation::createWithFile("Animation/none.json", "Animation/none.atlas", 1.f), nullptr);
    // Here the JSON exists and the atlas does not, so one file of the pair is not enough.
    EXPECT_EQ(SkeletonAnimation::createWithFile(write("only.json", "{}"), "Animation/none.atlas", 1.f), nullptr);
}

TEST_F(SkeletonStandIns, FixtureFormSuppliesSizeSkinsAndAnimations) {
    SkeletonAnimation* skeleton = fixtureSkeleton(0.5f);
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->getContentSize(), engine::Size(50, 20));
    EXPECT_TRUE(skeleton->setSkin("red"));
    // A refused skin leaves the current one in place, as the next line shows.
    EXPECT_FALSE(skeleton->setSkin("green"));
    EXPECT_EQ(skeleton->getSkin(), "red");
    // The fixture lists its animations, so an unlisted name gives null instead of a track entry.
    EXPECT_EQ(skeleton->setAnimation(0, "walk", true), nullptr);
    ASSERT_NE(skeleton->setAnimation(0, "red", true), nullptr);
    EXPECT_FLOAT_EQ(skeleton->getCurrent(0)->duration, 0.25f);
    EXPECT_TRUE(skeleton->isCascadeOpacityEnabled());
}

TEST_F(SkeletonStandIns, OtherJsonAcceptsEverythingForOneSecond) {
    // JSON without the fixture's fields gives a size of zero and no lists to check against, so any
    // skin or animation name is taken and each track lasts one second.
    SkeletonAnimation* skeleton =
        SkeletonAnimation::createWithFile(write("real.json", R"({"bones": []})"), write("real.atlas", ""), 1.f);
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->getContentSize(), engine::Size(0, 0));
    EXPECT_TRUE(skeleton->setSkin("anything"));
    ASSERT_NE(skeleton->setAnimation(1, "whatever", false), nullptr);
    EXPECT_FLOAT_EQ(skeleton->getCurrent(1)->duration, 1.f);
}

TEST_F(SkeletonStandIns, LoopingTrackCompletesEveryLoopOnStageOnly) {
    // The extra reference keeps the skeleton alive through 30 frames without a parent. It is
    // released once the scene holds the node.
    SkeletonAnimation* skeleton = engine::retained(fixtureSkeleton());
    listen(skeleton);
    skeleton->setAnimation(0, "red", true);
    step(30); // not on stage: nothing advances
    EXPECT_TRUE(heard.empty());
    scene()->addChild(skeleton);
    skeleton->release();
    step(29); // 0.25 s loops: completions with the 15th and 30th frames after entering
    EXPECT_EQ(heard, (std::vector<std::tuple<char, int, int>>{{'c', 0, 1}}));
    step();
    // The loop count runs on from the start of the track, so the second completion reports 2.
    EXPECT_EQ(heard, (std::vector<std::tuple<char, int, int>>{{'c', 0, 1}, {'c', 0, 2}}));
}

TEST_F(SkeletonStandIns, OncePlayedTrackCompletesOnceAndHoldsThenEndsWhenCleared) {
    SkeletonAnimation* skeleton = fixtureSkeleton();
    scene()->addChild(skeleton);
    listen(skeleton);
    // At double speed the 0.5 s animation ends after 0.25 s, or 15 frames. The 60 frames below run
    // far past that, and still one completion is heard.
    skeleton->setTimeScale(2.f);
    skeleton->setAnimation(0, "animation", false);
    step(60);
    EXPECT_EQ(heard, (std::vector<std::tuple<char, int, int>>{{'c', 0, 1}}));
    // A finished track that does not loop keeps its entry, marked complete, until it is replaced
    // or cleared.
    ASSERT_NE(skeleton->getCurrent(0), nullptr);
    EXPECT_TRUE(skeleton->getCurrent(0)->complete);
    skeleton->setAnimation(0, "red", false); // replaces: the old entry ends
    // Clearing ends the entry that has just replaced the first one, which makes the second 'e'. No
    // frame ran in between, so "red" has no completion.
    skeleton->clearTracks();
    EXPECT_EQ(heard, (std::vector<std::tuple<char, int, int>>{{'c', 0, 1}, {'e', 0, 0}, {'e', 0, 0}}));
    EXPECT_EQ(skeleton->getCurrent(0), nullptr);
    EXPECT_EQ(skeleton->getCallLog().back(), "clearTracks");
}

TEST_F(SkeletonStandIns, ListenerMayClearTheTrackItHears) {
    SkeletonAnimation* skeleton = fixtureSkeleton();
    scene()->addChild(skeleton);
    skeleton->setAnimation(0, "red", true);
    skeleton->setAnimation(1, "red", true);
    int completions = 0;
    // Both tracks last 0.25 s and would complete on the same frame. The first to do so clears the
    // other from inside the update, so the second must not be heard and the update must cope with
    // a track vanishing under it.
    skeleton->setCompleteListener([&](int track, int) {
        ++completions;
        skeleton->clearTrack(track == 0 ? 1 : 0);
    });
    // 20 frames lie past the first loop end at 15 and before the second at 30, so the surviving
    // track completes once.
    step(20);
    EXPECT_EQ(completions, 1);
}

TEST_F(SkeletonStandIns, ParticlesKeepWhatIsSetAndNeedTheirFile) {
    EXPECT_EQ(engine::ParticleSystemQuad::create("particles/none.plist"), nullptr);
    auto* particles = engine::ParticleSystemQuad::create(write("fire.plist", "<plist/>"));
    ASSERT_NE(particles, nullptr);
    particles->setEmissionRate(30);
    particles->setSpeed(12);
    particles->setStartSize(4);
    particles->setPositionType(engine::ParticleSystemQuad::PositionType::GROUPED);
    particles->stopSystem();
    EXPECT_FLOAT_EQ(particles->getEmissionRate(), 30);
    EXPECT_FLOAT_EQ(particles->getSpeed(), 12);
    EXPECT_FLOAT_EQ(particles->getStartSize(), 4);
    // Pins the numeric value of GROUPED, not just its name.
    EXPECT_EQ(static_cast<int>(particles->getPositionType()), 2);
    EXPECT_FALSE(particles->isActive());
    particles->resetSystem();
    EXPECT_TRUE(particles->isActive());
    EXPECT_EQ(particles->getCallLog().back(), "resetSystem");
}

// A skeleton or emitter on stage for a whole session logs calls all along: the newest stay.
TEST_F(SkeletonStandIns, CallLogsKeepTheNewestCallsOverALongLife) {
    SkeletonAnimation* skeleton = fixtureSkeleton();
    auto* particles = engine::ParticleSystemQuad::create(write("fire.plist", "<plist/>"));
    ASSERT_NE(particles, nullptr);
    // Each round adds calls to both logs, far more than they may hold if the limit is to mean
    // anything over a long life.
    for (int i = 0; i < 5000; ++i) {
        skeleton->setAnimation(0, i % 2 ? "red" : "animation", true);
        particles->resetSystem();
    }
    skeleton->clearTracks();
    particles->stopSystem();
    // The size is checked as an upper bound only; what must survive exactly is the last call.
    EXPECT_LE(skeleton->getCallLog().size(), engine::kNodeCallLogLimit);
    EXPECT_LE(particles->getCallLog().size(), engine::kNodeCallLogLimit);
    EXPECT_EQ(skeleton->getCallLog().back(), "clearTracks");
    EXPECT_EQ(particles->getCallLog().back(), "stopSystem");
}

TEST_F(SkeletonStandIns, DrawAndClippingNodesOnlyRecord) {
    engine::DrawNode* shape = engine::DrawNode::create();
    const engine::Point square[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    shape->drawPolygon(square, 4, engine::Color4F(1, 0, 0, 1), 1.f, engine::Color4F(0, 0, 0, 1));
    ASSERT_EQ(shape->getPolygons().size(), 1u);
    EXPECT_EQ(shape->getPolygons()[0].vertices.size(), 4u);
    // The clipping node refers to the same shape it was given, so the stencil can still be changed
    // through shape.
    engine::ClippingNode* clip = engine::ClippingNode::create(shape);
    clip->setInverted(true);
    clip->setAlphaThreshold(0.05f);
    EXPECT_EQ(clip->getStencil(), shape);
    EXPECT_TRUE(clip->isInverted());
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 0.05f);
    shape->clear();
    EXPECT_TRUE(shape->getPolygons().empty());
}

} // namespace
