// The battle replay: parsing a report of 50 rounds of 60 steps and writing the log of every
// step; and one frame of the battle field with 12 groups a side playing, its time and its draw
// calls (each unit's bulk is one batch).
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <list>
#include <sstream>
#include <string>
#include <vector>

#include "2d/Scene.h"
#include "Model/BattleRecords.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "View/Battle/BattleReplayParser.h"
#include "View/Battle/BattleStrategyField.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "platform/FileUtils.h"
#include "sprites/DrawRecorder.h"
#include "sprites/SpriteBatchNode.h"
#include "sprites/SpriteFrameCache.h"
#include "BenchFixtures.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
// About 16.67 ms, so a frame that takes 8.33 ms shows a share_of_budget of 0.5.
constexpr double kFrameBudgetMs = 1000.0 / 60.0;

// Step i of a round: groups of both sides take turns, move a little and strike without killing.
std::string stepText(int i) {
    // Steps 2k and 2k+1 are the same group number on side 1 and side 2. Step 13, for example, is
    // side 2, actor 13 / 2 % 12 + 1 = 7, target (6 + 5) % 12 + 1 = 12; at step 14 the target wraps
    // round to 1. The pattern of sides, actors and targets repeats after 24 steps.
    const int side = i % 2 + 1;
    const int actor = i / 2 % 12 + 1;
    const int target = (i / 2 + 5) % 12 + 1;
    std::ostringstream out;
    // The figures agree within a step (5000 less 3 is 4997, 5000 less 2 is 4998) and start from
    // 5000 in every step, so a round can have any number of steps without a group running out.
    out << side << ",1," << actor << ",1," << 4 + i % 3 << ",1,120,1," << target << ",5000,3,4997,"
        << (i % 4 == 0 ? 1 : 0) << ",40,5000,2,4998";
    return out.str();
}

std::string roundText(int steps) {
    std::string text;
    for (int i = 0; i < steps; ++i) text += stepText(i) + ";";
    return text;
}

// Fifty records of sixty steps, newest first as the worst order.
struct Report {
    // The vector gets its full size here and must not grow afterwards, because the list holds
    // pointers into it. A copied Report would still point at the records of the one it was copied
    // from.
    Report() : records(50) {
        const std::string text = roundText(60);
        for (int r = 0; r < 50; ++r) {
            // Record 0 gets round 50 and record 49 gets round 1.
            records[static_cast<std::size_t>(r)].round = 50 - r;
            records[static_cast<std::size_t>(r)].report = text;
            list.push_back(&records[static_cast<std::size_t>(r)]);
        }
        bytes = text.size() * 50;
    }
    std::vector<MemBattleReport> records;
    std::list<MemBattleReport*> list;
    std::size_t bytes = 0;
};

// The log's texts from the test string table.
void loadStrings() {
    std::ifstream in(benchfixtures::root() + "Battle/replay_strings.json");
    std::stringstream text;
    text << in.rdbuf();
    LocalizationManager::getInstance()->loadData(text.str());
}

void BM_ParseReport(benchmark::State& state) {
    const Report report;
    for (auto _ : state) {
        // A new info for each iteration keeps rounds of an earlier parse out of this one; making
        // and destroying it is part of the measured time.
        BattleReplayInfo info;
        BattleReplayParser::parse(report.list, info);
        benchmark::DoNotOptimize(info.getRoundCount());
    }
    state.counters["steps"] = 50 * 60;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(report.bytes));
}
BENCHMARK(BM_ParseReport)->Unit(benchmark::kMicrosecond);

void BM_ParseAndLogReport(benchmark::State& state) {
    // Loaded before the timed loop, so that reading the string table is not measured.
    loadStrings();
    const Report report;
    std::size_t written = 0;
    for (auto _ : state) {
        BattleReplayInfo info;
        BattleReplayParser::parse(report.list, info);
        std::ostringstream log;
        for (int r = 0; r < info.getRoundCount(); ++r) {
            const BattleReplayRoundInfo& round = info.getRoundAtIndex(r);
            for (int s = 0; s < round.getStepCount(); ++s) BattleReplayParser::generateStepLog(round.getStep(s), log);
        }
        // Taking the size through str() copies the whole log, and that copy is inside the measured
        // time.
        written = log.str().size();
        benchmark::DoNotOptimize(written);
    }
    state.counters["steps"] = 50 * 60;
    state.counters["log_bytes"] = static_cast<double>(written);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(report.bytes));
}
BENCHMARK(BM_ParseAndLogReport)->Unit(benchmark::kMicrosecond);

// Starts each next round as the dialogs do, and from the top once the battle is over.
class Replayer : public engine::Ref {
public:
    explicit Replayer(BattleStrategyField* field) : m_field(field) {}
    void onRoundEnd(int round) {
        // The reset has to come before startNextRound, so that the battle begins again and the
        // field still has something to play however many frames the benchmark asks for.
        if (round >= m_field->getReplayInfo().getEndRound()) m_field->resetReplay();
        m_field->startNextRound();
    }

private:
    BattleStrategyField* m_field;
};

void BM_FieldFrame12Groups(benchmark::State& state) {
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    director->runWithScene(engine::Scene::create());
    director->stepFrame(kFrame);
    // The root must be set before the two plists are loaded, as they are looked up by relative
    // name.
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(benchfixtures::root());
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(ResourceName::Plist::BATTLEREPLAY_SOLDIER_ANIMATION);
    frames->addSpriteFramesWithFile(ResourceName::Plist::BATTLEREPLAY_GROUND);

    MemBattleMainInfo info;
    info.fieldrange = 400;
    info.walllevel = 2;
    info.wallhp = 1000;
    for (int sid = 1; sid <= 12; ++sid) {
        info.attacksoldiers[sid] = 5000;
        // Attackers stand at 301 to 312 and defenders at 21 to 32, so no two groups share a
        // position.
        info.attackpos[sid] = 300 + sid;
        info.resistsoldiers[sid] = 5000;
        info.resistpos[sid] = 20 + sid;
    }
    info.resistdefence[1] = 10;
    info.resistdefence[3] = 5;
    BattleReplayInfo replay;
    // With 24 steps a round, each of the 12 groups on both sides acts exactly once per round.
    for (int r = 1; r <= 20; ++r) replay.addRound(r, roundText(24));

    BattleStrategyField* field = BattleStrategyField::createWithConfig(engine::Size(1280, 720), 262, 1018, 600, 20);
    director->getRunningScene()->addChild(field);
    field->prepareShow(info);
    auto* replayer = new Replayer(field);
    // Added before the replay starts, so that the end of the first round already reaches the
    // replayer.
    field->addRoundEndListener(replayer, &Replayer::onRoundEnd);
    field->playFullReplay(replay);
    // Two seconds of game time pass unmeasured, which keeps the cost of starting the replay out of
    // the figures.
    for (int i = 0; i < 120; ++i) director->stepFrame(kFrame);

    double seconds = 0.0;
    double draws = 0.0;
    double batches = 0.0;
    for (auto _ : state) {
        // Only stepFrame is inside this clock. The library's own time for the benchmark also
        // includes the walk over the draw records below, so ms_per_frame is the figure for the
        // frame itself.
        const auto start = std::chrono::steady_clock::now();
        director->stepFrame(kFrame);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        for (const engine::DrawRecord& draw : engine::DrawRecorder::getInstance()->getDraws()) {
            draws += 1;
            // The comparison adds 1 for a draw whose node is a sprite batch and 0 for any other
            // node.
            batches += dynamic_cast<const engine::SpriteBatchNode*>(draw.node) != nullptr;
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ms_per_frame"] = n > 0 ? seconds * 1000.0 / n : 0.0;
    state.counters["share_of_budget"] = n > 0 ? seconds * 1000.0 / n / kFrameBudgetMs : 0.0;
    state.counters["draws_per_frame"] = n > 0 ? draws / n : 0.0;
    // The bulks: one batch for each of the 24 groups (wall and defences have none).
    state.counters["bulk_batches_per_frame"] = n > 0 ? batches / n : 0.0;
    state.counters["groups"] = 24;
    // The field leaves the scene while its listener still exists; only then is the reference held
    // since new given up. The pool is cleared before the director is reset, so nothing from this
    // run is left waiting in it.
    field->removeFromParent();
    replayer->release();
    engine::AutoreleasePool::getInstance().clear();
    director->reset();
}
BENCHMARK(BM_FieldFrame12Groups)->Unit(benchmark::kMicrosecond);

} // namespace

// Supplies main, which runs the benchmarks registered above, or only those that --benchmark_filter
// selects.
BENCHMARK_MAIN();
