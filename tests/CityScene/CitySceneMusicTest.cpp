// The city scene's two music layers on the stepped clock with a seeded generator: the common
// loop at once, the front music 20 to 30 s after a mode change, and none where there is none.

#include "CityScene/CitySceneFixture.h"
#include "Base/AudioManager.h"
#include "View/City/Scene/SceneBaseCity.h"
#include "View/Guide/GuideManager.h"
#include "Audio/Audio.h"
#include "base/Random.h"

namespace varnhelm::test {
namespace {

// The tests step the clock frame by frame and watch which music files play. Front music comes
// after a random wait, so they check a span of 20 to 30 s and not one moment.
class CitySceneMusic : public CitySceneFixture {
protected:
    static bool playing(const char* file) { return AudioManager::getInstance()->isBackgroundMusicPlaying(file); }
    // The common loop is left out on purpose, since it plays from the start and would end each
    // wait at once.
    static bool anyFrontMusic() {
        return playing(SceneBaseCity::kCityBgm1) || playing(SceneBaseCity::kCityBgm2) ||
               playing(SceneBaseCity::kWorldBgm);
    }
    // Seconds stepped until some front music plays, or -1 within the limit.
    double secondsUntilFrontMusic(double limit) {
        double elapsed = 0;
        while (elapsed < limit) {
            // The check comes before the step, so music that already plays gives 0. A negative
            // result therefore means that none was heard within the limit.
            if (anyFrontMusic()) return elapsed;
            step();
            elapsed += kFrame;
        }
        return -1;
    }
};

TEST_F(CitySceneMusic, TheCommonLoopPlaysAtOnceAtLowVolume) {
    ASSERT_NE(enterCity(CitySceneTypeInner), nullptr);
    ASSERT_TRUE(playing(SceneBaseCity::kCommonBgm));
    const PlayingAudioData* common =
        AudioManager::getInstance()->getPlayingAudio(AudioManager::getInstance()->getSoundIdByName(SceneBaseCity::kCommonBgm));
    ASSERT_NE(common, nullptr);
    float volume = 0;
    common->channel->getVolume(&volume);
    EXPECT_FLOAT_EQ(volume, 0.15f);
    EXPECT_FALSE(anyFrontMusic());
}

TEST_F(CitySceneMusic, FrontMusicStartsTwentyToThirtySecondsAfterAModeChange) {
    for (int mode : {CitySceneTypeInner, CitySceneTypeWorld}) {
        for (long seed : {1L, 2L, 3L}) {
            // The seed is set before the scene is entered, because entering starts the wait drawn
            // from it.
            engine::srand48(seed);
            SceneBaseCity* scene = enterCity(mode);
            ASSERT_NE(scene, nullptr);
            const double wait = secondsUntilFrontMusic(31);
            // Time is measured in whole frames, so both bounds are widened by one frame.
            EXPECT_GE(wait, 20.0 - kFrame) << "mode " << mode << " seed " << seed;
            EXPECT_LE(wait, 30.0 + kFrame) << "mode " << mode << " seed " << seed;
            if (mode == CitySceneTypeWorld) {
                EXPECT_TRUE(playing(SceneBaseCity::kWorldBgm));
            }
            EXPECT_NE(scene->getFrontBgmId(), -1);
            // Front music left playing would make the next pass measure a wait of 0.
            AudioManager::getInstance()->stopAllBackgroundMusic();
        }
    }
}

TEST_F(CitySceneMusic, AModeChangeReplacesTheEarlierWait) {
    SceneBaseCity* scene = enterCity(CitySceneTypeInner);
    ASSERT_NE(scene, nullptr);
    // The first wait now has 5 to 15 s left. Had it survived the changes of mode, its music would
    // fall inside the 19.5 s of silence checked below.
    stepFor(15);
    scene->loadOuter();
    scene->loadInner();
    EXPECT_LT(secondsUntilFrontMusic(19.5), 0);
    // 19.5 + 11 = 30.5 s, just past the longest wait, so the new music must have started by then.
    const double wait = secondsUntilFrontMusic(11);
    EXPECT_GE(wait, 0);
}

TEST_F(CitySceneMusic, TheOuterCityHasOnlyTheCommonLoop) {
    ASSERT_NE(enterCity(CitySceneTypeOuter), nullptr);
    // 35 s is well past the longest wait of 30 s, so silence here means that no wait was running.
    EXPECT_LT(secondsUntilFrontMusic(35), 0);
    EXPECT_TRUE(playing(SceneBaseCity::kCommonBgm));
    EXPECT_EQ(city()->getFrontBgmId(), -1);
}

TEST_F(CitySceneMusic, TheNewcomerGuideSilencesTheInnerCitysFrontMusic) {
    GuideManager::getInstance()->initGuideType(GuideTypeNewcomer);
    // The guide state is shared through the singleton, so it is switched off again at the end.
    GuideManager::getInstance()->setGuideState(true);
    ASSERT_NE(enterCity(CitySceneTypeInner), nullptr);
    EXPECT_LT(secondsUntilFrontMusic(35), 0);
    GuideManager::getInstance()->setGuideState(false);
}

TEST_F(CitySceneMusic, FrontMusicComesAgainAfterItEnds) {
    SceneBaseCity* scene = enterCity(CitySceneTypeWorld);
    ASSERT_NE(scene, nullptr);
    ASSERT_GE(secondsUntilFrontMusic(31), 0);
    const int first = scene->getFrontBgmId();
    // The end of the track is reported by hand and the track then stopped by its id, or it would
    // still count as playing in the waits below.
    scene->onFrontBgmEnd(first);
    AudioManager::getInstance()->stopBackgroundMusic(static_cast<unsigned long>(first));
    step();
    EXPECT_LT(secondsUntilFrontMusic(19.5), 0);
    EXPECT_GE(secondsUntilFrontMusic(11), 0);
    // The mode has not changed, so the id stands for one playing of the music and not for the
    // mode.
    EXPECT_NE(scene->getFrontBgmId(), first);
    EXPECT_EQ(scene->getPreviousFrontBgmId(), first);
}

TEST_F(CitySceneMusic, StoppingCancelsTheWait) {
    SceneBaseCity* scene = enterCity(CitySceneTypeInner);
    ASSERT_NE(scene, nullptr);
    scene->stopBgm();
    EXPECT_FALSE(playing(SceneBaseCity::kCommonBgm));
    // Stopping also drops the pending wait; otherwise front music would start within 30 s.
    EXPECT_LT(secondsUntilFrontMusic(31), 0);
}

} // namespace
} // namespace varnhelm::test
