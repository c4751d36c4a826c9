// A long session in small: every registered dialog opened and closed round after round with sound
// on. What the audio and engine stand-ins walk, and every count the game keeps, stay level after
// the first round; a growth per round is a growth per hour of play. An open world chat fed an
// evening's messages holds as many rows, nodes and stored lines at the end as at the start.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Audio/AudioStandIn.h"
#include "Base/AudioManager.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "View/Social/ChatDialogBase.h"
#include "View/Social/ChatMessageListView.h"
#include "View/Social/ChatMessagePanel.h"
#include "View/Social/MainChatDialog.h"
#include "Dialogs/DialogSweep.h"
#include "base/Ref.h"
#include "common/LeaveCounters.h"
#include "common/ReplyFeeder.h"
#include "ui/LayoutAnimationManager.h"

namespace varnhelm::test {
namespace {

using SessionSoak = DialogSweepFixture;

// One reading of everything that must not grow. Two of these, taken after different rounds, are
// compared field by field.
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

// The distance between two unsigned counts. A plain a - b would wrap to a huge number for 3 and 5;
// this gives 2 either way round.
std::size_t apart(std::size_t a, std::size_t b) { return a > b ? a - b : b - a; }

TEST_F(SessionSoak, EveryDialogRoundAfterRoundLeavesWhatIsKeptLevel) {
    // With audio not ready or muted, the sound counts could be level simply because nothing
    // played.
    ASSERT_TRUE(AudioManager::getInstance()->isReady());
    ASSERT_FALSE(AudioManager::getInstance()->isEffectMute());
    constexpr int kRounds = 5;
    std::vector<Level> levels;
    for (int round = 1; round <= kRounds; ++round) {
        const std::vector<SweepLine> lines = sweep(DialogRegistry::entries(), dialogRows(), omittedDialogs());
        // Long enough for every handle ended in the round to have been seen ended.
        step(120);
        // The first reading comes after a full round, so what is loaded once and then kept is in
        // the baseline and does not count as growth.
        levels.push_back(takeLevel());
        if (round == 1) {
            int opened = 0;
            // Counts the dialogs that were neither omitted nor faulty. Without one, level counts
            // would prove nothing.
            for (const SweepLine& line : lines) opened += !line.omitted && line.faults.empty();
            ASSERT_GT(opened, 0);
        }
    }
    const Level& first = levels.front();
    const Level& last = levels.back();
    EXPECT_GT(first.audio.channels, 0u) << "the dialogs played their sounds";
    EXPECT_EQ(last.audio.channels, first.audio.channels);
    EXPECT_EQ(last.audio.sounds, first.audio.sounds);
    // The bound is for all four rounds between the two readings: three more handles per round make
    // 12 and fail.
    EXPECT_LE(apart(last.audio.deadHandles, first.audio.deadHandles), 8u)
        << first.audio.deadHandles << " -> " << last.audio.deadHandles;
    // One record more per round makes 4 and fails.
    EXPECT_LE(apart(last.layoutRecords, first.layoutRecords), 2u)
        << first.layoutRecords << " -> " << last.layoutRecords;
    EXPECT_EQ(last.liveRefs, first.liveRefs) << "objects (nodes, actions, textures) of a round stayed";
    EXPECT_EQ(last.playing, first.playing);
    for (const std::string& moved : LeaveCounters::differences(first.counts, last.counts))
        ADD_FAILURE() << "after " << kRounds << " rounds: " << moved;
}

// Filled by position from a braced list in the chat test, so the order of the fields must match
// the order of the values there.
struct ChatLevel {
    std::size_t rows = 0;
    std::size_t held = 0;
    std::size_t shown = 0;
    std::size_t stored = 0;
    std::size_t liveRefs = 0;
};

TEST_F(SessionSoak, AnOpenWorldChatFedAnEveningOfPushesStaysLevel) {
    constexpr int kMessages = 5000;
    constexpr int kEvery = 500;
    auto* dialog = MainChatDialog::create();
    ASSERT_NE(dialog, nullptr);
    ViewController::getInstance()->showDialog(dialog, nullptr);
    // The tab is chosen before the panel is asked for, since the cast below needs the world chat's
    // panel to be the current one.
    dialog->prepareShow(ChatTabWorld);
    auto* world = dynamic_cast<ChatDialogBase*>(dialog->getCurrentPanel());
    ASSERT_NE(world, nullptr);
    std::vector<ChatLevel> levels;
    for (int i = 0; i < kMessages; ++i) {
        Json::Value push;
        push["type"] = "Chat";
        push["action"] = "GlobalChat";
        push["ret"] = 0;
        // Seven senders take turns, with uids 700 to 706, while each message has an id of its own.
        push["userName"] = "Bob" + std::to_string(i % 7);
        push["uid"] = 700 + i % 7;
        push["chatMessage"] = "line " + std::to_string(i) + " of a long evening in a busy channel";
        push["id"] = "w" + std::to_string(i);
        feedReply(push);
        step();
        // Readings fall after 500, 1000 and so on up to 5000 messages, ten in all, each after a
        // few more steps.
        if ((i + 1) % kEvery == 0) {
            step(10);
            ChatMessageListView* list = world->getListView();
            levels.push_back({list->getRows().size(), list->getHeldCount(), world->getShownMessages().size(),
                              DataManager::getInstance()->getGlobalChatList().size(), engine::Ref::liveCount()});
        }
    }
    ASSERT_EQ(levels.size(), static_cast<std::size_t>(kMessages / kEvery));
    const ChatLevel& first = levels.front();
    // Both limits must be reached by the first reading; otherwise the later ones could still grow
    // rightly.
    EXPECT_EQ(first.rows, ChatMessageListView::kMostRows);
    EXPECT_EQ(first.stored, DataManager::kMostChannelMessages);
    for (std::size_t n = 1; n < levels.size(); ++n) {
        const ChatLevel& level = levels[n];
        // The reading at n = 1 was taken after 1000 messages.
        const int after = static_cast<int>(n + 1) * kEvery;
        EXPECT_EQ(level.rows, first.rows) << "rows after " << after;
        EXPECT_EQ(level.held, first.held) << "rows and queued after " << after;
        EXPECT_EQ(level.shown, first.shown) << "handles after " << after;
        EXPECT_EQ(level.stored, first.stored) << "stored lines after " << after;
        EXPECT_EQ(level.liveRefs, first.liveRefs) << "nodes and objects after " << after;
    }
    // Level counts would also fit a list that stopped taking messages. The front row must be the
    // last one sent, w4999.
    EXPECT_EQ(world->getListView()->getRows().front()->getMessage().id, "w" + std::to_string(kMessages - 1));
}

} // namespace
} // namespace varnhelm::test
