// Per-frame cost of 1,000 scheduled selectors.
#include <benchmark/benchmark.h>

#include <vector>

#include "2d/Node.h"
#include "2d/Scene.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "base/Scheduler.h"

namespace {

class Ticker : public engine::Node {
public:
    ENGINE_CREATE_FUNC(Ticker)
    void tick(float dt) { total += dt; }
    double total = 0.0;
};

void BM_SchedulerSelectors(benchmark::State& state) {
    engine::Director* director = engine::Director::getInstance();
    // The director is a singleton that both benchmarks share, so it is reset before and after each
    // run; timers left from an earlier run would otherwise add to this one's updates.
    director->reset();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Ticker* ticker = Ticker::create();
        scene->addChild(ticker);
        // Half every frame, half on an interval, as game timers mix.
        ticker->schedule(schedule_selector(Ticker::tick), (i % 2) ? 0.f : 0.02f);
    }
    // The tickers must be in the scene by now: its child references keep them alive once the pool
    // lets go of its own.
    engine::AutoreleasePool::getInstance().clear();
    engine::Scheduler* scheduler = director->getScheduler();
    // Only the scheduler is driven, so no drawing is timed. A step is about 0.0167 s, shorter than
    // the 0.02 s interval, so the even-numbered tickers are not due on every update.
    for (auto _ : state) scheduler->update(1.f / 60.f);
    state.SetItemsProcessed(state.iterations() * count);
    director->reset();
}
BENCHMARK(BM_SchedulerSelectors)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_SchedulerUpdates(benchmark::State& state) {
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Ticker* ticker = Ticker::create();
        scene->addChild(ticker);
        // Priorities 0 to 4 arrive interleaved, not sorted: ticker 7 gets 2, and 1,000 tickers put
        // 200 on each.
        ticker->scheduleUpdateWithPriority(i % 5);
    }
    engine::AutoreleasePool::getInstance().clear();
    engine::Scheduler* scheduler = director->getScheduler();
    for (auto _ : state) scheduler->update(1.f / 60.f);
    state.SetItemsProcessed(state.iterations() * count);
    director->reset();
}
BENCHMARK(BM_SchedulerUpdates)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
