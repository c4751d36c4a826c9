// The monkey's seeds: fixed ones (1 to 47, 500 steps each, played three times), one case each,
// so that CTest spreads them; more by a setting.
// VARNHELM_MONKEY_STEPS sets the steps of a seed (500). VARNHELM_MONKEY_REPLAY="seed:steps"
// ("17:0-499", "17:3,8-12") plays those steps of the seed; VARNHELM_MONKEY_SEEDS="first:count"
// plays that many seeds, each in a child process, VARNHELM_MONKEY_JOBS at a time (1);
// VARNHELM_MONKEY_SHRINK="seed:steps" cuts a failing list to a shorter one that still fails.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Dialogs/Monkey.h"
#include "support/CaseName.h"

namespace varnhelm::test {
namespace {

int settingOr(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

int stepsPerSeed() { return settingOr("VARNHELM_MONKEY_STEPS", 500); }

void expectNoFaults(const StepList& list, const std::vector<std::string>& faults) {
    if (faults.empty()) return;
    std::string text;
    for (const std::string& fault : faults) text += fault + "\n";
    ADD_FAILURE() << text << "replay: " << kReplaySetting << "=" << formatStepList(list) << " ./game_tests --gtest_filter="
                  << kReplayCase;
}

using MonkeySeed = MonkeyFixture;
class MonkeySeeds : public MonkeySeed, public ::testing::WithParamInterface<unsigned> {};

TEST_P(MonkeySeeds, LeavesTheGameSound) {
    const StepList list = allSteps(GetParam(), stepsPerSeed());
    expectNoFaults(list, play(list));
}

INSTANTIATE_TEST_SUITE_P(Fixed, MonkeySeeds, ::testing::Range(1u, 48u),
                         CaseNameFrom([](unsigned seed) { return caseName("Seed", seed); }));

using MonkeyReplay = MonkeyFixture;

TEST_F(MonkeyReplay, PlaysTheStepsOfTheSetting) {
    const char* setting = std::getenv(kReplaySetting);
    if (!setting) GTEST_SKIP() << "no " << kReplaySetting;
    StepList list;
    ASSERT_TRUE(parseStepList(setting, list)) << setting;
    expectNoFaults(list, play(list));
}

// The drivers run the replay case in children: they need no fixture of their own.
TEST(MonkeyDrive, PlaysTheSeedsOfTheSettingInChildren) {
    const char* setting = std::getenv("VARNHELM_MONKEY_SEEDS");
    if (!setting) GTEST_SKIP() << "no VARNHELM_MONKEY_SEEDS";
    const std::string text = setting;
    const std::size_t colon = text.find(':');
    const unsigned first = static_cast<unsigned>(std::strtoul(text.c_str(), nullptr, 10));
    const int count = colon == std::string::npos ? 1 : std::atoi(text.c_str() + colon + 1);
    std::vector<StepList> lists;
    for (int i = 0; i < count; ++i) lists.push_back(allSteps(first + static_cast<unsigned>(i), stepsPerSeed()));
    const std::vector<std::string> reports = childReports(lists, settingOr("VARNHELM_MONKEY_JOBS", 1));
    int failed = 0;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        std::printf("monkey seed %u: %s\n", lists[i].seed, reports[i].empty() ? "ok" : reports[i].c_str());
        failed += !reports[i].empty();
    }
    std::printf("monkey: %d of %d seeds of %d steps failed\n", failed, count, stepsPerSeed());
    EXPECT_EQ(failed, 0);
}

TEST(MonkeyDrive, CutsTheStepsOfTheSettingToAShorterFailingList) {
    const char* setting = std::getenv("VARNHELM_MONKEY_SHRINK");
    if (!setting) GTEST_SKIP() << "no VARNHELM_MONKEY_SHRINK";
    StepList failing;
    ASSERT_TRUE(parseStepList(setting, failing)) << setting;
    std::string report;
    ASSERT_TRUE(failsInAChild(failing, report)) << formatStepList(failing) << " passes";
    const StepList shortest = shrinkSteps(
        failing,
        [&](const StepList& trial) {
            const bool fails = failsInAChild(trial, report);
            std::printf("monkey shrink %s: %s\n", formatStepList(trial).c_str(), fails ? report.c_str() : "passes");
            std::fflush(stdout);
            return fails;
        },
        settingOr("VARNHELM_MONKEY_SHRINK_TRIALS", 200));
    failsInAChild(shortest, report);
    std::printf("monkey shortest: %s=%s (%zu steps): %s\n", kReplaySetting, formatStepList(shortest).c_str(),
                shortest.steps.size(), report.c_str());
}

// The shrinker on a stand-in for a failing seed: a list fails while it holds steps 7 and 30.
TEST(MonkeyShrink, CutsAListToTheStepsItsFaultNeeds) {
    const StepList all = allSteps(3, 64);
    int trials = 0;
    const StepList shortest = shrinkSteps(
        all,
        [&](const StepList& trial) {
            ++trials;
            bool seven = false;
            bool thirty = false;
            for (int step : trial.steps) {
                seven |= step == 7;
                thirty |= step == 30;
            }
            return seven && thirty;
        },
        200);
    EXPECT_EQ(formatStepList(shortest), "3:7,30");
    EXPECT_LE(trials, 200);
}

TEST(MonkeyShrink, WritesAndReadsStepLists) {
    StepList list;
    ASSERT_TRUE(parseStepList("17:3,8-12,40", list));
    EXPECT_EQ(list.seed, 17u);
    EXPECT_EQ(list.steps, (std::vector<int>{3, 8, 9, 10, 11, 12, 40}));
    EXPECT_EQ(formatStepList(list), "17:3,8-12,40");
    EXPECT_FALSE(parseStepList("17", list));
    EXPECT_FALSE(parseStepList("17:9-3", list));
}

// The same seed draws the same moves; another seed others.
TEST(MonkeyShrink, ASeedDrawsItsMovesAlone) {
    const std::vector<Move> first = drawMoves(5, 200, 30);
    const std::vector<Move> again = drawMoves(5, 200, 30);
    const std::vector<Move> other = drawMoves(6, 200, 30);
    std::string a, b, c;
    for (std::size_t i = 0; i < first.size(); ++i) {
        a += describe(first[i]) + ";";
        b += describe(again[i]) + ";";
        c += describe(other[i]) + ";";
    }
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

} // namespace
} // namespace varnhelm::test
