// A long session in small: every registered dialog opened and closed round after round with sound
// on. What the audio and engine stand-ins walk, and every count the game keeps, stay level after
// the first round; a growth per round is a growth per hour of play.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Audio/AudioStandIn.h"
#include "Base/AudioManager.h"
#include "Dialogs/DialogSweep.h"
#include "base/Ref.h"
#include "common/LeaveCounters.h"
#include "ui/LayoutAnimationManager.h"

namespace varnhelm::test {
namespace {

using SessionSoak = DialogSweepFixture;

struct Level {
    audio::StandIn::Held audio;
    std::size_t layoutRecords = 0;
    std::size_t liveRefs = 0;
    std::size_t playing = 0;
    LeaveCounts counts;
};

Level takeLevel() {
    Level level;
    level.audio = audio::StandIn::held();
    level.layoutRecords = engine::ui::LayoutAnimationManager::getInstance()->getRecords().size();
    level.liveRefs = engine::Ref::liveCount();
    level.playing = AudioManager::getInstance()->getPlayingCount();
    level.counts = LeaveCounters::take();
    return level;
}

std::size_t apart(std::size_t a, std::size_t b) { return a > b ? a - b : b - a; }

TEST_F(SessionSoak, EveryDialogRoundAfterRoundLeavesWhatIsKeptLevel) {
    ASSERT_TRUE(AudioManager::getInstance()->isReady());
    ASSERT_FALSE(AudioManager::getInstance()->isEffectMute());
    constexpr int kRounds = 5;
    std::vector<Level> levels;
    for (int round = 1; round <= kRounds; ++round) {
        const std::vector<SweepLine> lines = sweep(DialogRegistry::entries(), dialogRows(), omittedDialogs());
        // Long enough for every handle ended in the round to have been seen ended.
        step(120);
        levels.push_back(takeLevel());
        if (round == 1) {
            int opened = 0;
            for (const SweepLine& line : lines) opened += !line.omitted && line.faults.empty();
            ASSERT_GT(opened, 0);
        }
    }
    const Level& first = levels.front();
    const Level& last = levels.back();
    EXPECT_GT(first.audio.channels, 0u) << "the dialogs played their sounds";
    EXPECT_EQ(last.audio.channels, first.audio.channels);
    EXPECT_EQ(last.audio.sounds, first.audio.sounds);
    EXPECT_LE(apart(last.audio.deadHandles, first.audio.deadHandles), 8u)
        << first.audio.deadHandles << " -> " << last.audio.deadHandles;
    EXPECT_LE(apart(last.layoutRecords, first.layoutRecords), 2u)
        << first.layoutRecords << " -> " << last.layoutRecords;
    EXPECT_EQ(last.liveRefs, first.liveRefs) << "objects (nodes, actions, textures) of a round stayed";
    EXPECT_EQ(last.playing, first.playing);
    for (const std::string& moved : LeaveCounters::differences(first.counts, last.counts))
        ADD_FAILURE() << "after " << kRounds << " rounds: " << moved;
}

} // namespace
} // namespace varnhelm::test
