// How the cost of one target's scheduling grows with the targets already there: n nodes take
// an update each and drop it again (as list rows do when they enter and leave), and n off-stage
// nodes are paused and resumed one by one through the scheduler and the action list. The time
// per target should stay flat as n grows a hundredfold.
#include <benchmark/benchmark.h>

#include <vector>

#include "2d/Node.h"
#include "2d/Scene.h"
#include "actions/ActionManager.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "base/Scheduler.h"

namespace {

class Row : public engine::Node {
public:
    ENGINE_CREATE_FUNC(Row)
    void update(float dt) override { total += dt; }
    double total = 0.0;
};

// n retained rows on a fresh director, freed again with it.
struct Rows {
    explicit Rows(const benchmark::State& state) : count(static_cast<int>(state.range(0))) {
        director->reset();
        for (int i = 0; i < count; ++i) {
            Row* row = Row::create();
            row->retain();
            rows.push_back(row);
        }
        engine::AutoreleasePool::getInstance().clear();
    }
    ~Rows() {
        for (Row* row : rows) row->release();
        director->reset();
    }
    void finish(benchmark::State& state) const {
        state.SetItemsProcessed(state.iterations() * count);
        state.SetComplexityN(count);
    }

    engine::Director* director = engine::Director::getInstance();
    engine::Scheduler* scheduler = director->getScheduler();
    const int count;
    std::vector<Row*> rows;
};

void scaling(benchmark::internal::Benchmark* bench) {
    bench->RangeMultiplier(10)->Range(500, 50000)->Complexity()->Unit(benchmark::kMillisecond);
}

// Schedules all, then drops them in the order they came (the first is the farthest from the end).
void BM_SchedulerUpdatesForManyTargets(benchmark::State& state) {
    Rows rows(state);
    for (auto _ : state) {
        for (Row* row : rows.rows) rows.scheduler->scheduleUpdateForTarget(row, 0, false);
        for (Row* row : rows.rows) rows.scheduler->unscheduleAllForTarget(row);
    }
    rows.finish(state);
}
BENCHMARK(BM_SchedulerUpdatesForManyTargets)->Apply(scaling);

// Timers on a key, looked up and dropped by target.
void BM_SchedulerTimersForManyTargets(benchmark::State& state) {
    Rows rows(state);
    for (auto _ : state) {
        for (Row* row : rows.rows) row->schedule([row](float dt) { row->total += dt; }, "tick", 1.f);
        for (Row* row : rows.rows) benchmark::DoNotOptimize(rows.scheduler->isScheduled("tick", row));
        for (Row* row : rows.rows) row->unschedule("tick");
    }
    rows.finish(state);
}
BENCHMARK(BM_SchedulerTimersForManyTargets)->Apply(scaling);

// Pauses every target, last first, then resumes them all.
void BM_PauseAndResumeManyTargets(benchmark::State& state) {
    Rows rows(state);
    engine::ActionManager* actions = rows.director->getActionManager();
    for (auto _ : state) {
        for (auto it = rows.rows.rbegin(); it != rows.rows.rend(); ++it) (*it)->pauseSchedulerAndActions();
        for (Row* row : rows.rows)
            benchmark::DoNotOptimize(rows.scheduler->isTargetPaused(row) && actions->isTargetPaused(row));
        for (Row* row : rows.rows) row->resumeSchedulerAndActions();
    }
    rows.finish(state);
}
BENCHMARK(BM_PauseAndResumeManyTargets)->Apply(scaling);

// A running frame over many updates while a tenth of them leave and enter again each frame.
void BM_SchedulerFrameWithChurn(benchmark::State& state) {
    Rows rows(state);
    engine::Scene* scene = engine::Scene::create();
    rows.director->runWithScene(scene);
    for (Row* row : rows.rows) {
        scene->addChild(row);
        row->scheduleUpdate();
    }
    std::size_t next = 0;
    for (auto _ : state) {
        for (int i = 0; i < rows.count / 10; ++i, next = (next + 1) % rows.rows.size()) {
            rows.rows[next]->unscheduleUpdate();
            rows.rows[next]->scheduleUpdate();
        }
        rows.scheduler->update(1.f / 60.f);
    }
    rows.finish(state);
}
BENCHMARK(BM_SchedulerFrameWithChurn)->Apply(scaling);

} // namespace

BENCHMARK_MAIN();
