#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Audio/Audio.h"
#include "Audio/AudioStandIn.h"
#include "PlatformTest.h"
#include "base/Clock.h"

namespace {

// The start-up sequence the audio manager makes: create, output 15, init with 32 channels.
class AudioTest : public PlatformTest {
protected:
    // The base fixture is set up before the clock is installed, and the tear-down undoes the two
    // in reverse.
    void SetUp() override {
        PlatformTest::SetUp();
        engine::ManualClock::install();
    }
    void TearDown() override {
        engine::ManualClock::uninstall();
        PlatformTest::TearDown();
    }

    // An ASSERT works only in a function that returns void, so failures are recorded with EXPECT
    // and the pointer is returned in any case.
    audio::System* start() {
        audio::System* system = nullptr;
        EXPECT_EQ(audio::System_Create(&system), audio::OK);
        EXPECT_EQ(system->setOutput(15), audio::OK);
        EXPECT_EQ(system->init(32, 0, nullptr), audio::OK);
        return system;
    }

    // A sound from memory, as the manager loads its files: "OggS" + name, exinfo of 140 bytes.
    audio::Sound* load(audio::System* system, const std::string& name, audio::MODE mode = audio::OPENMEMORY) {
        const std::string bytes = "OggS" + name;
        audio::CREATESOUNDEXINFO exinfo;
        std::memset(&exinfo, 0, sizeof exinfo);
        exinfo.cbsize = sizeof exinfo;
        exinfo.length = static_cast<unsigned>(bytes.size());
        audio::Sound* sound = nullptr;
        EXPECT_EQ(system->createSound(bytes.data(), mode, &exinfo, &sound), audio::OK) << name;
        return sound;
    }

    // Starts the channel paused and unpauses it last, so that volume and mute are set before it
    // begins to play.
    audio::Channel* play(audio::System* system, audio::Sound* sound) {
        audio::Channel* channel = nullptr;
        EXPECT_EQ(system->playSound(sound, nullptr, true, &channel), audio::OK);
        channel->setVolume(1.0f);
        channel->setMute(false);
        channel->setPaused(false);
        return channel;
    }

    // The flag starts as true, so a call that left it untouched would count as playing. An ended
    // handle returns an error but still writes false.
    static bool playing(audio::Channel* channel) {
        bool p = true;
        channel->isPlaying(&p);
        return p;
    }
};

TEST_F(AudioTest, StartUpKeepsTheSystemState) {
    audio::System* system = start();
    EXPECT_TRUE(audio::StandIn::systemInitialised());
    EXPECT_EQ(audio::StandIn::outputType(), 15);
    EXPECT_EQ(audio::StandIn::maxChannels(), 32);
    system->update();
    system->update();
    EXPECT_EQ(audio::StandIn::updateCount(), 2);
    system->mixerSuspend();
    EXPECT_TRUE(audio::StandIn::systemSuspended());
    system->mixerResume();
    EXPECT_FALSE(audio::StandIn::systemSuspended());
    EXPECT_EQ(system->release(), audio::OK);
    EXPECT_TRUE(audio::StandIn::systemReleased());
    EXPECT_EQ(system->update(), audio::ERR_INVALID_HANDLE); // a released handle stays safe to call

    // Only the first three entries are pinned, so the log may grow with the later calls without
    // breaking this test.
    const auto& calls = audio::StandIn::calls();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0], "System_Create -> system 1");
    EXPECT_EQ(calls[1], "setOutput(15)");
    EXPECT_EQ(calls[2], "init(32, 0, null)");
}

// The first two switches are turned off again before the next step, so each failure comes from one
// cause. Out pointers must stay null when a create call fails.
TEST_F(AudioTest, FailureSwitchesFailTheirCall) {
    audio::StandIn::setFailSystemCreate(true);
    audio::System* system = nullptr;
    EXPECT_NE(audio::System_Create(&system), audio::OK);
    EXPECT_EQ(system, nullptr);
    audio::StandIn::setFailSystemCreate(false);

    audio::StandIn::setFailInit(true);
    ASSERT_EQ(audio::System_Create(&system), audio::OK);
    EXPECT_NE(system->init(32, 0, nullptr), audio::OK);
    EXPECT_FALSE(audio::StandIn::systemInitialised());
    audio::StandIn::setFailInit(false);
    // A system whose init failed can be initialised again through the same pointer.
    ASSERT_EQ(system->init(32, 0, nullptr), audio::OK);

    audio::StandIn::setFailCreateSound(true);
    const char bytes[] = "OggSmusic/click_button.ogg";
    audio::CREATESOUNDEXINFO exinfo{};
    exinfo.cbsize = sizeof exinfo;
    // The terminating zero of the literal is no part of the sound's data.
    exinfo.length = sizeof bytes - 1;
    audio::Sound* sound = nullptr;
    EXPECT_NE(system->createSound(bytes, audio::OPENMEMORY, &exinfo, &sound), audio::OK);
    EXPECT_EQ(sound, nullptr);
}

TEST_F(AudioTest, CreateSoundChecksItsInput) {
    audio::System* system = start();
    TempDir dir;
    std::ofstream(dir.file("good.ogg"), std::ios::binary) << "OggSmusic/good.ogg";
    std::ofstream(dir.file("bad.ogg"), std::ios::binary) << "RIFFwave";
    // In the memory rows "data" holds the sound's bytes; in the file rows it is a path.
    struct Case {
        const char* what;
        std::string data;
        audio::MODE mode;
        int cbsize;
        unsigned length; // 0: the data's size
        audio::RESULT expected;
    };
    const Case kCases[] = {
        {"memory ogg", "OggSmusic/a.ogg", audio::OPENMEMORY, 140, 0, audio::OK},
        {"memory stream loop", "OggSmusic/a.ogg", audio::OPENMEMORY | audio::CREATESTREAM | audio::LOOP_NORMAL, 140, 0, audio::OK},
        {"wrong cbsize", "OggSmusic/a.ogg", audio::OPENMEMORY, 136, 0, audio::ERR_INVALID_PARAM},
        {"zero length", "OggSmusic/a.ogg", audio::OPENMEMORY, 140, ~0u, audio::ERR_INVALID_PARAM},
        {"not ogg", "ID3\x03music", audio::OPENMEMORY, 140, 0, audio::ERR_FORMAT},
        {"file", dir.file("good.ogg"), audio::DEFAULT, 0, 0, audio::OK},
        {"file not ogg", dir.file("bad.ogg"), audio::DEFAULT, 0, 0, audio::ERR_FORMAT},
        {"missing file", dir.file("missing.ogg"), audio::DEFAULT, 0, 0, audio::ERR_FILE_NOTFOUND},
    };
    for (const Case& c : kCases) {
        audio::CREATESOUNDEXINFO exinfo{};
        exinfo.cbsize = c.cbsize;
        // A length of ~0u asks for a real zero, and 0 for the size of the data: "OggSmusic/a.ogg"
        // gives 15.
        exinfo.length = c.length == ~0u ? 0 : c.length ? c.length : static_cast<unsigned>(c.data.size());
        audio::Sound* sound = nullptr;
        // A cbsize of 0 marks the file rows, which pass no exinfo at all.
        EXPECT_EQ(system->createSound(c.data.c_str(), c.mode, c.cbsize ? &exinfo : nullptr, &sound), c.expected) << c.what;
        // The sound pointer must be set exactly when the call succeeds.
        EXPECT_EQ(sound != nullptr, c.expected == audio::OK) << c.what;
    }
}

TEST_F(AudioTest, ChannelKeepsPlayPauseVolumeAndStopState) {
    audio::System* system = start();
    // The mode given here must make the channel loop, which the check of info.loop below depends
    // on.
    audio::Sound* music = load(system, "music/common_bgm.ogg", 2178);
    audio::Channel* channel = nullptr;
    // Calls playSound directly instead of the play helper, which would unpause the channel before
    // its paused state could be seen.
    ASSERT_EQ(system->playSound(music, nullptr, true, &channel), audio::OK);
    audio::ChannelInfo info = audio::StandIn::channelInfo(channel);
    EXPECT_TRUE(info.paused);
    EXPECT_TRUE(info.loop);
    EXPECT_EQ(info.sound, "music/common_bgm.ogg");

    channel->setVolume(0.6f);
    channel->setMute(true);
    channel->setPaused(false);
    info = audio::StandIn::channelInfo(channel);
    EXPECT_FLOAT_EQ(info.volume, 0.6f);
    EXPECT_TRUE(info.mute);
    EXPECT_FALSE(info.paused);
    EXPECT_TRUE(playing(channel));

    EXPECT_EQ(channel->stop(), audio::OK);
    // Starts as true to show that the call writes false even though it returns an error.
    bool isPlaying = true;
    EXPECT_EQ(channel->isPlaying(&isPlaying), audio::ERR_INVALID_HANDLE);
    EXPECT_FALSE(isPlaying);
    EXPECT_EQ(channel->setVolume(1.0f), audio::ERR_INVALID_HANDLE);
    EXPECT_TRUE(audio::StandIn::channels().empty());
}

TEST_F(AudioTest, UpdateAdvancesUnpausedChannelsAndEndsFinishedOnes) {
    audio::System* system = start();
    audio::Channel* a = play(system, load(system, "music/click_button.ogg"));
    audio::Channel* b = play(system, load(system, "music/battle_alarm.ogg"));
    b->setPaused(true);
    // One update comes before the clock moves and one after. The playing channel then stands at
    // 250 and the paused one still at 0.
    system->update();
    engine::ManualClock::advance(250);
    system->update();
    unsigned pa = 0, pb = 0;
    a->getPosition(&pa);
    b->getPosition(&pb);
    EXPECT_EQ(pa, 250u);
    EXPECT_EQ(pb, 0u);

    audio::StandIn::finish(a);
    EXPECT_TRUE(playing(a)); // nothing ends before the library's next update
    system->update();
    EXPECT_FALSE(playing(a));
    EXPECT_TRUE(playing(b));

    // The return value counts the channels whose sound name matched. The one that matches here is
    // still paused, so being paused does not keep a channel from ending.
    EXPECT_EQ(audio::StandIn::finishAllWith("music/battle"), 1);
    system->update();
    EXPECT_FALSE(playing(b));
}

TEST_F(AudioTest, ThirtyThirdChannelStealsTheOldest) {
    audio::System* system = start();
    audio::Sound* sound = load(system, "music/click_item.ogg");
    std::vector<audio::Channel*> channels;
    // Fills all 32 channels that start() asked for, with channels[0] as the oldest.
    for (int i = 0; i < 32; ++i) channels.push_back(play(system, sound));
    // Ending one frees its slot; the next play takes it without stealing.
    channels[5]->stop();
    audio::Channel* reuse = play(system, sound);
    // The slot of a stopped channel can still be read through its old handle, which makes this
    // comparison possible.
    EXPECT_EQ(audio::StandIn::channelInfo(reuse).slot, audio::StandIn::channelInfo(channels[5]).slot);
    EXPECT_TRUE(playing(channels[0]));

    // All 32 slots are taken again, so this play ends channels[0] and moves into its slot. The
    // next oldest keeps playing and the count stays at 32.
    audio::Channel* extra = play(system, sound);
    EXPECT_FALSE(playing(channels[0])) << audio::StandIn::describe();
    EXPECT_EQ(audio::StandIn::channelInfo(extra).slot, audio::StandIn::channelInfo(channels[0]).slot);
    EXPECT_TRUE(playing(channels[1]));
    EXPECT_EQ(audio::StandIn::channels().size(), 32u);
}

TEST_F(AudioTest, ReleasingASoundStopsItsChannels) {
    audio::System* system = start();
    audio::Sound* sound = load(system, "music/toast_success.ogg");
    audio::Channel* channel = play(system, sound);
    EXPECT_EQ(audio::StandIn::liveSoundCount(), 1);
    EXPECT_EQ(sound->release(), audio::OK);
    EXPECT_FALSE(playing(channel));
    EXPECT_EQ(audio::StandIn::liveSoundCount(), 0);
    // Playing a released sound must report an invalid handle, not start a channel.
    audio::Channel* none = nullptr;
    EXPECT_EQ(system->playSound(sound, nullptr, false, &none), audio::ERR_INVALID_HANDLE);
}

// The manager's round per effect: a sound and a channel, ended by a stop, a finish or a steal,
// then the sound released at the next update. Only what lives stays in the walked tables, and a
// recently ended handle still answers as ended.
TEST_F(AudioTest, EndedChannelsAndReleasedSoundsLeaveTheTablesBoundedOverALongSession) {
    audio::System* system = start();
    std::vector<std::pair<audio::Sound*, audio::Channel*>> waiting;
    audio::StandIn::Held most;
    audio::Channel* lastEnded = nullptr;
    for (int i = 0; i < 20000; ++i) {
        audio::Sound* sound = load(system, "music/click_button.ogg");
        audio::Channel* channel = play(system, sound);
        // Of three successive rounds, the first stops its channel at once, the second marks it
        // finished for the next update, and the third leaves it playing.
        if (i % 3 == 0) channel->stop();
        if (i % 3 == 1) audio::StandIn::finish(channel);
        waiting.emplace_back(sound, channel); // every third is left to be stolen
        // The rest of the loop runs when i is 39, 79, 119 and so on, which makes 500 updates over
        // the 20000 rounds.
        if (i % 40 != 39) continue;
        system->update();
        // A sound is released only once its channel has ended, because releasing it earlier would
        // stop the channel. Pairs that still play wait for a later round.
        for (auto it = waiting.begin(); it != waiting.end();) {
            if (playing(it->second)) {
                ++it;
                continue;
            }
            lastEnded = it->second;
            EXPECT_EQ(it->first->release(), audio::OK);
            it = waiting.erase(it);
        }
        // Measured after the releases, so the peaks show what stays behind from one update to the
        // next.
        const audio::StandIn::Held held = audio::StandIn::held();
        most.channels = std::max(most.channels, held.channels);
        most.sounds = std::max(most.sounds, held.sounds);
        most.deadHandles = std::max(most.deadHandles, held.deadHandles);
    }
    EXPECT_LE(most.channels, 32u);
    EXPECT_LE(most.sounds, 32u);
    // Forty rounds create 80 handles, a sound and a channel each, so the limit is 256 + 61 * 80 =
    // 5136. The whole run creates 40000 handles, so a table that kept them all would fail.
    EXPECT_LE(most.deadHandles, 256u + 61u * 80u) << "what one update's ends add, for 60 updates";

    ASSERT_NE(lastEnded, nullptr);
    bool isPlaying = true;
    EXPECT_EQ(lastEnded->isPlaying(&isPlaying), audio::ERR_INVALID_HANDLE);
    EXPECT_FALSE(isPlaying);
    // The record of an ended channel still holds its sound name and slot, although the sound
    // itself has been released.
    const audio::ChannelInfo info = audio::StandIn::channelInfo(lastEnded);
    EXPECT_FALSE(info.alive);
    EXPECT_EQ(info.sound, "music/click_button.ogg");
    EXPECT_GE(info.slot, 0);
}

TEST_F(AudioTest, FixtureSoundsLoadFromTheAssetTree) {
    audio::System* system = start();
    audio::Sound* sound = nullptr;
    // The directory is a string macro, joined at run time with the path of the sound inside the
    // fixture tree.
    const std::string path = std::string(VARNHELM_FIXTURES_DIR) + "/music/battle_alarm.ogg";
    ASSERT_EQ(system->createSound(path.c_str(), audio::DEFAULT, nullptr, &sound), audio::OK);
}

} // namespace
