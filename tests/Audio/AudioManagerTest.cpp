/*
 * Plays music and effects through AudioManager on top of the audio::StandIn sound system and
 * checks ids, mutes, fades, end listeners and load counts. A play call returns an id, the id leads
 * to a playing record, and the record's channel is where volume, loop and mute are read. Tests end
 * a sound by hand, and the manager takes note on its next frame, so finish() is followed by
 * frame() before results are checked. The mute switches are read from the preferences at init(),
 * so they have to be stored before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Audio/AudioStandIn.h"
#include "Base/AudioManager.h"
#include "Base/LocalStoreManager.h"
#include "common/GameFixture.h"
#include "common/QuietPrefs.h"
#include "support/CaseName.h"

namespace varnhelm::test {
namespace {

const char* const kMusic = "music/common_bgm.ogg";
const char* const kAlarm = "music/battle_alarm.ogg";
const char* const kClick = "music/click_button.ogg";

// A listener target that remembers the ids it was told of.
class EndRecorder : public engine::Ref {
public:
    // Appends instead of overwriting, so a listener called twice is noticed as well as one never
    // called.
    void onEnd(int id) { ids.push_back(id); }
    std::vector<int> ids;
};

class Audio : public GameFixture {
protected:
    AudioManager* audio() { return AudioManager::getInstance(); }

    // The switches are stored first because init() reads them. A failed ASSERT only leaves this
    // helper, not the test that called it.
    void start(float musicMute = 0, float effectMute = 0) {
        prefs->setFloat(StoreKey::IS_MUSIC_MUTE, musicMute);
        prefs->setFloat(StoreKey::IS_EFFECT_MUTE, effectMute);
        ASSERT_TRUE(audio()->init());
    }

    // An id without a playing record gives a default ChannelInfo, so a mute or volume read after
    // the sound was cleared says nothing about it.
    audio::ChannelInfo channel(int id) {
        const PlayingAudioData* record = audio()->getPlayingAudio(id);
        return record ? audio::StandIn::channelInfo(record->channel) : audio::ChannelInfo();
    }
    bool muted(int id) { return channel(id).mute; }
    // Ends only the channel. The record, its listeners and its loaded file are dealt with in the
    // manager's next frame.
    void finish(int id) {
        const PlayingAudioData* record = audio()->getPlayingAudio(id);
        ASSERT_NE(record, nullptr) << "id " << id;
        audio::StandIn::finish(record->channel);
    }
    void frame(float dt = 1.f / 30.f) { audio()->updateFModSystem(dt); }
    // The arguments after the file are loop, restart when already playing, stop other music, and
    // volume. So this loops at 0.6, keeps a running copy and leaves other music alone.
    int playMusic(const char* file = kMusic) { return audio()->playBackgroundMusic(file, true, false, false, 0.6f); }
};

// Ids count up from 1, which leaves -1 free to mean that nothing was played.
TEST_F(Audio, StartsTheSystemWithOutput15And32Channels) {
    start();
    EXPECT_TRUE(audio::StandIn::systemInitialised());
    EXPECT_EQ(audio::StandIn::outputType(), 15);
    EXPECT_EQ(audio::StandIn::maxChannels(), 32);
    EXPECT_EQ(audio()->playEffect(kClick), 1);
    EXPECT_EQ(audio()->playEffect(kClick), 2);

    audio()->onEnterBackground();
    EXPECT_TRUE(audio::StandIn::systemSuspended());
    audio()->onEnterForegound();
    EXPECT_FALSE(audio::StandIn::systemSuspended());
    audio()->destroy();
    EXPECT_TRUE(audio::StandIn::systemReleased());
}

struct StartFailureCase {
    const char* name;
    bool failCreate;
    bool failInit;
};

class AudioStartFailure : public Audio, public ::testing::WithParamInterface<StartFailureCase> {};

// Whether the system cannot be created or cannot be initialised, the manager must stay usable:
// play calls return -1, no channel is opened, and a frame does not reach the system, which the
// unchanged update count shows.
TEST_P(AudioStartFailure, LeavesEverySoundSilent) {
    audio::StandIn::setFailSystemCreate(GetParam().failCreate);
    audio::StandIn::setFailInit(GetParam().failInit);
    EXPECT_FALSE(audio()->init());
    EXPECT_EQ(audio()->playEffect(kClick), -1);
    EXPECT_EQ(playMusic(), -1);
    const int updates = audio::StandIn::updateCount();
    frame();
    EXPECT_EQ(audio::StandIn::updateCount(), updates);
    EXPECT_TRUE(audio::StandIn::channels().empty());
    // These switches belong to the shared sound system, not to the fixture, so they are put back
    // for later tests. The checks above are all EXPECTs, so these lines are reached even when one
    // fails.
    audio::StandIn::setFailSystemCreate(false);
    audio::StandIn::setFailInit(false);
}

INSTANTIATE_TEST_SUITE_P(Audio, AudioStartFailure,
                         ::testing::Values(StartFailureCase{"Create", true, false}, StartFailureCase{"Init", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// An unreadable path and a failed decode both return -1. The second has already taken a reference
// to the loaded file, so the count is checked as well as the result.
TEST_F(Audio, UnreadableOrUndecodableFilesPlayNothing) {
    start();
    EXPECT_EQ(audio()->playEffect("music/no_such_sound.ogg"), -1);
    audio::StandIn::setFailCreateSound(true);
    EXPECT_EQ(audio()->playEffect(kClick), -1);
    audio::StandIn::setFailCreateSound(false);
    // The failed decode gave its reference back.
    EXPECT_EQ(audio()->getLoadedRefCount(kClick), 0);
    EXPECT_EQ(audio()->getPlayingCount(), 0u);
}

// The stored floats are 1 for muted and 0 for audible. Two cases set just one switch, so reading
// the wrong key for either would fail them.
struct MuteSettingCase {
    float storedMusic;
    float storedEffect;
    bool musicMuted;
    bool effectMuted;
};

class AudioMuteSetting : public Audio, public ::testing::WithParamInterface<MuteSettingCase> {};

TEST_P(AudioMuteSetting, SoundsStartWithTheStoredSwitches) {
    const MuteSettingCase& c = GetParam();
    start(c.storedMusic, c.storedEffect);
    EXPECT_EQ(muted(playMusic()), c.musicMuted);
    EXPECT_EQ(muted(audio()->playEffect(kClick)), c.effectMuted);
    EXPECT_TRUE(logs().contains(std::string("music mute:") + (c.musicMuted ? "true" : "false")));
    EXPECT_TRUE(logs().contains(std::string("effect mute:") + (c.effectMuted ? "true" : "false")));
}

INSTANTIATE_TEST_SUITE_P(Audio, AudioMuteSetting,
                         ::testing::Values(MuteSettingCase{1, 0, true, false}, MuteSettingCase{0, 1, false, true},
                                           MuteSettingCase{0, 0, false, false}),
                         CaseNameFrom([](const MuteSettingCase& c) {
                             return caseName("Music", c.storedMusic, "Effect", c.storedEffect);
                         }));

// Stopped, the switches changed on the Java side behind the library's back, started again: the
// new start reads them afresh.
TEST_P(AudioMuteSetting, ARestartTakesTheSwitchesTheJavaSideHoldsNow) {
    const MuteSettingCase& c = GetParam();
    std::shared_ptr<QuietPrefs> java = QuietPrefs::install();
    // The first start gets the two values swapped, which is why isMusicMute() is compared with
    // effectMuted below. If the second start kept the old values, the cases with unequal switches
    // would fail.
    java->put(StoreKey::IS_MUSIC_MUTE, c.storedEffect);
    java->put(StoreKey::IS_EFFECT_MUTE, c.storedMusic);
    ASSERT_TRUE(audio()->init());
    EXPECT_EQ(audio()->isMusicMute(), c.effectMuted);
    // The manager has to be shut down before the values change, since it is the new init() that
    // reads them again.
    audio()->destroy();

    java->put(StoreKey::IS_MUSIC_MUTE, c.storedMusic);
    java->put(StoreKey::IS_EFFECT_MUTE, c.storedEffect);
    ASSERT_TRUE(audio()->init());
    EXPECT_EQ(audio()->isMusicMute(), c.musicMuted);
    EXPECT_EQ(audio()->isEffectMute(), c.effectMuted);
    EXPECT_EQ(muted(playMusic()), c.musicMuted);
    EXPECT_EQ(muted(audio()->playEffect(kClick)), c.effectMuted);
}

// Both switches are written, the untouched effect one too. The fallback of -1 tells a key that was
// never written from a stored 0.
TEST_F(Audio, CommitWritesBothSwitchesAsFloats) {
    start();
    audio()->toggleMusicMute(true);
    audio()->commitSetting();
    EXPECT_FLOAT_EQ(prefs->getFloat(StoreKey::IS_MUSIC_MUTE, -1), 1.0f);
    EXPECT_FLOAT_EQ(prefs->getFloat(StoreKey::IS_EFFECT_MUTE, -1), 0.0f);
}

TEST_F(Audio, SwitchesTouchOnlyTheirOwnChannels) {
    start();
    const int music = playMusic();
    const int effect = audio()->playEffect(kClick);
    audio()->toggleEffectMute(true);
    EXPECT_TRUE(muted(effect));
    EXPECT_FALSE(muted(music));
    audio()->toggleMusicMute(true);
    audio()->toggleEffectMute(false);
    EXPECT_TRUE(muted(music));
    EXPECT_FALSE(muted(effect));
}

// The third argument of 1 makes the effect silence the music while it plays, and the alarm itself
// stays audible. A plain click neither mutes the music nor lifts the mute, and a frame during the
// alarm does not lift it either.
TEST_F(Audio, AlarmMutesMusicUntilItEnds) {
    start();
    const int music = playMusic();
    const int alarm = audio()->playEffect(kAlarm, 1, 1);
    EXPECT_TRUE(muted(music));
    EXPECT_FALSE(muted(alarm));
    // An ordinary effect leaves the music alone.
    audio()->playEffect(kClick);
    frame();
    EXPECT_TRUE(muted(music));

    finish(alarm);
    frame();
    EXPECT_EQ(audio()->getPlayingAudio(alarm), nullptr);
    EXPECT_FALSE(muted(music));
}

// The mute depends on whether any alarm is left, not on the last event: the end of the first one
// must not bring the music back while the second still plays.
TEST_F(Audio, OverlappingAlarmsKeepMusicMutedUntilBothEnd) {
    start();
    const int music = playMusic();
    const int first = audio()->playEffect(kAlarm, 1, 1);
    const int second = audio()->playEffect(kAlarm, 1, 1);
    finish(first);
    frame();
    EXPECT_TRUE(muted(music));
    finish(second);
    frame();
    EXPECT_FALSE(muted(music));
}

// The player's switch and the alarm are separate reasons for silence, and music is heard only when
// neither holds. Switching it back on during the alarm changes nothing yet, and the alarm's end
// does not undo a switch that is off.
TEST_F(Audio, MusicSwitchedOffDuringAlarmStaysMutedAfterIt) {
    start();
    const int music = playMusic();
    const int alarm = audio()->playEffect(kAlarm, 1, 1);
    audio()->toggleMusicMute(true);
    audio()->toggleMusicMute(false);
    EXPECT_TRUE(muted(music)) << "the alarm still plays";
    audio()->toggleMusicMute(true);
    finish(alarm);
    frame();
    EXPECT_TRUE(muted(music));
}

// A second call for music that already plays returns the same id and opens no channel. With
// restart set, a new and higher id replaces it, and the old id stops counting as background music
// at once.
TEST_F(Audio, PlayingMusicAgainKeepsItsIdUnlessRestarted) {
    start();
    const int id = audio()->playBackgroundMusic(kMusic, true, false, false, 0.6f);
    ASSERT_GT(id, 0);
    EXPECT_TRUE(channel(id).loop);
    EXPECT_EQ(audio()->playBackgroundMusic(kMusic, true, false, false, 0.6f), id);
    EXPECT_EQ(audio::StandIn::channels().size(), 1u);

    const int restarted = audio()->playBackgroundMusic(kMusic, true, true, false, 0.6f);
    EXPECT_GT(restarted, id);
    EXPECT_FALSE(audio()->isBackgroundMusic(id));
    EXPECT_TRUE(audio()->isBackgroundMusic(restarted));
    // After this frame the lookup by name has to find the new id, not the one it replaced.
    frame();
    EXPECT_EQ(audio()->getSoundIdByName(kMusic), restarted);
}

// With the fourth argument set, other music is stopped and its record is gone after a frame. The
// repeated call returns the same id, so the music does not stop itself.
TEST_F(Audio, StopOthersStopsEveryOtherMusic) {
    start();
    const int common = playMusic();
    const int loading = audio()->playBackgroundMusic("music/loading_bgm.ogg", true, false, true, 0.6f);
    frame();
    EXPECT_EQ(audio()->getPlayingAudio(common), nullptr);
    EXPECT_FALSE(audio()->isBackgroundMusic(common));
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying("music/loading_bgm.ogg"));
    EXPECT_EQ(audio()->playBackgroundMusic("music/loading_bgm.ogg", true, false, true, 0.6f), loading);
}

// A listener is for sounds that run out by themselves. A stopped sound goes silent at once but
// keeps its record until the next frame, and is then cleared without a call.
TEST_F(Audio, EndListenerHearsANaturalEndOnceButNotAStop) {
    start();
    EndRecorder recorder;
    const int ended = audio()->playEffect(kClick);
    const int stopped = audio()->playEffect("music/click_back.ogg");
    audio()->addAudioEndEventListener(ended, &recorder, &EndRecorder::onEnd);
    audio()->addAudioEndEventListener(stopped, &recorder, &EndRecorder::onEnd);
    // An id that is not playing takes no listener.
    audio()->addAudioEndEventListener(999, &recorder, &EndRecorder::onEnd);

    audio()->stopAudio(stopped);
    EXPECT_FALSE(channel(stopped).playing);
    EXPECT_NE(audio()->getPlayingAudio(stopped), nullptr) << "cleared on the next frame";
    finish(ended);
    frame();
    // The extra frame would expose a listener that is called again for the same end.
    frame();
    EXPECT_EQ(recorder.ids, std::vector<int>{ended});
    EXPECT_EQ(audio()->getPlayingCount(), 0u);
}

// Both sounds come from the same file and end together, so the only difference is the target that
// left. Its listener is dropped, and the other target still hears of its own id.
TEST_F(Audio, TargetLeavingDropsItsListeners) {
    start();
    EndRecorder leaving;
    EndRecorder staying;
    const int a = audio()->playEffect(kClick);
    const int b = audio()->playEffect(kClick);
    audio()->addAudioEndEventListener(a, &leaving, &EndRecorder::onEnd);
    audio()->addAudioEndEventListener(b, &staying, &EndRecorder::onEnd);
    audio()->onActionTargetExit(&leaving);
    audio::StandIn::finishAllWith("music/click_button");
    frame();
    EXPECT_TRUE(leaving.ids.empty());
    EXPECT_EQ(staying.ids, std::vector<int>{b});
}

// Each playing effect holds one reference to the file: the count goes 2, 1, 0 as they end, and
// only at 0 is the decoded sound released.
TEST_F(Audio, EffectsOfOneFileShareOneLoadedCopy) {
    start();
    const int first = audio()->playEffect(kClick);
    const int second = audio()->playEffect(kClick);
    EXPECT_EQ(audio()->getLoadedRefCount(kClick), 2);
    finish(first);
    frame();
    EXPECT_EQ(audio()->getLoadedRefCount(kClick), 1);
    finish(second);
    frame();
    EXPECT_EQ(audio()->getLoadedRefCount(kClick), 0);
    EXPECT_EQ(audio::StandIn::liveSoundCount(), 0);
}

TEST_F(Audio, FadeInOverThreeSecondsAt30FpsEndsJustShortOfItsVolume) {
    start();
    const int music = audio()->playBackgroundMusic("music/city_bgm_1.ogg", false, false, false, 0.6f);
    auto* fade = VolumeFadeinAction::createWithDurationVolume(3.0f, 0.6f);
    EndRecorder recorder;
    fade->addActionEndListener(&recorder, &EndRecorder::onEnd);
    audio()->runAction(music, fade);
    // The volume drops to 0 as soon as the fade is attached, before any frame, so the music is not
    // heard at full volume first.
    EXPECT_FLOAT_EQ(channel(music).volume, 0.0f);

    std::vector<float> volumes;
    int endFrame = 0;
    // The limit of 120 frames makes a fade that never reports fail the test instead of hanging it.
    for (int frameNo = 1; frameNo <= 120 && endFrame == 0; ++frameNo) {
        frame(1.f / 30.f);
        volumes.push_back(channel(music).volume);
        if (!recorder.ids.empty()) endFrame = frameNo;
    }
    ASSERT_EQ(recorder.ids, std::vector<int>{music});
    // 90 rising steps (thirty summed single-precision steps fall just short of each second),
    // the 91st reaches 3 s and only ends the fade, and the 92nd reports it.
    EXPECT_EQ(endFrame, 92);
    // volumes[i] belongs to frame i + 1, so index 89 is the last rising step. The two frames after
    // it leave the volume alone, which is why it ends just under 0.6.
    for (int i = 1; i < 90; ++i) EXPECT_GT(volumes[i], volumes[i - 1]) << "frame " << i + 1;
    EXPECT_LT(volumes[89], 0.6f);
    EXPECT_GT(volumes[89], 0.59f);
    EXPECT_EQ(volumes[90], volumes[89]);
    EXPECT_EQ(volumes[91], volumes[89]);
}

// The city scene's view switch: fade the front music out, stop it when the fade reports.
class FadeOutStopper : public engine::Ref {
public:
    // Stops the music from inside the manager's own frame, while the fade is being reported, so
    // the manager has to allow changes to its sounds at that point.
    void onFadeEnd(int id) {
        ids.push_back(id);
        AudioManager::getInstance()->stopBackgroundMusic(static_cast<unsigned long>(id));
    }
    std::vector<int> ids;
};

// The fade starts from the volume the music has: half of 0.5 s takes 0.6 down to 0.3. The frame
// that reaches the duration does not report yet, so the listener runs one frame later.
TEST_F(Audio, FadeOutFromTheCurrentVolumeThenStopFromItsListener) {
    start();
    const int music = playMusic();
    auto* fade = VolumeFadeoutAction::createWithDuration(0.5f);
    FadeOutStopper stopper;
    fade->addActionEndListener(&stopper, &FadeOutStopper::onFadeEnd);
    audio()->runAction(music, fade);
    frame(0.25f);
    EXPECT_NEAR(channel(music).volume, 0.3f, 1e-5);
    frame(0.25f);  // reaches the duration
    frame(0.25f);  // reports
    EXPECT_EQ(stopper.ids, std::vector<int>{music});
    EXPECT_FALSE(audio()->isBackgroundMusic(music));
    // The stop in the listener takes the music's status away at once, but its record goes only
    // with this further frame.
    frame();
    EXPECT_EQ(audio()->getPlayingAudio(music), nullptr);
}

TEST_F(Audio, ActionsOnlyAttachToPlayingSounds) {
    start();
    // Nothing plays under id 42, so the fade finds no sound to attach to and the call has no
    // effect.
    audio()->runAction(42, VolumeFadeinAction::createWithDurationVolume(1, 1));
    const int id = audio()->playEffect(kClick);
    auto* fade = VolumeFadeinAction::createWithDurationVolume(1, 1);
    EndRecorder recorder;
    fade->addActionEndListener(&recorder, &EndRecorder::onEnd);
    audio()->runAction(id, fade);
    // A sound that ends drops its fades without reporting them.
    finish(id);
    frame();
    frame(2);
    EXPECT_TRUE(recorder.ids.empty());
}

} // namespace
} // namespace varnhelm::test
