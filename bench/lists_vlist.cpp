// Cost of the virtual list: one scroll frame and one appended row must not grow with the
// number of rows, since only about a screen of row widgets exists.
#include <benchmark/benchmark.h>

#include <string>

#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/DynamicVListView.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "platform/FileUtils.h"
#include "ui/Layout.h"
#include "BenchFixtures.h"

namespace {

constexpr float kRowHeight = 100;
constexpr float kFrameScroll = 40;

// Exposes a finger's drag, as a touch would move the content.
class BenchVList : public DynamicVListView {
public:
    ENGINE_CREATE_FUNC(BenchVList)
    void dragBy(float dy) { scrollChildren(0, dy); }
    float scrollRoom() const { return m_innerContainer->getSize().height - m_size.height; }
    float offsetFromTop() const { return m_innerContainer->getPositionY() - minContainerY(); }
};

// Where the owner would fill a row.
int64_t g_rowsFilled = 0;

// The lists read their empty-list panel from the test fixtures.
void useFixtureAssets() {
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(benchfixtures::root());
}

// A full-screen list of `rows` rows of one model, held by the caller.
template <class List>
List* emptyList() {
    useFixtureAssets();
    List* list = List::create();
    list->retain();
    list->setSize(engine::Size(720, 1280));
    engine::ui::Layout* model = engine::ui::Layout::create();
    model->setSize(engine::Size(720, kRowHeight));
    list->setItemModel(model);
    return list;
}

BenchVList* makeList(int rows) {
    BenchVList* list = emptyList<BenchVList>();
    list->addItemShowEventListener([](DynamicVListView*, int index, engine::ui::Widget*) { g_rowsFilled += index; });
    for (int i = 0; i < rows; ++i) list->pushBackItem();
    engine::AutoreleasePool::getInstance().clear();
    return list;
}

// One frame of scrolling, back and forth between the ends so every frame moves rows in.
void BM_VListScrollFrame(benchmark::State& state) {
    engine::Director::getInstance()->reset();
    BenchVList* list = makeList(static_cast<int>(state.range(0)));
    float direction = 1;
    for (auto _ : state) {
        const float offset = list->offsetFromTop();
        if (offset + kFrameScroll > list->scrollRoom()) direction = -1;
        else if (offset - kFrameScroll < 0) direction = 1;
        list->dragBy(direction * kFrameScroll);
        benchmark::DoNotOptimize(list->getCreatedWidgetCount());
    }
    state.counters["widgets"] = static_cast<double>(list->getCreatedWidgetCount());
    state.SetItemsProcessed(state.iterations());
    list->release();
    engine::AutoreleasePool::getInstance().clear();
    engine::Director::getInstance()->reset();
}
BENCHMARK(BM_VListScrollFrame)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The whole length of a 10,000-row list, down and back up, in frames of 40 points.
void BM_VListScrollWholeLength(benchmark::State& state) {
    engine::Director::getInstance()->reset();
    BenchVList* list = makeList(static_cast<int>(state.range(0)));
    int64_t frames = 0;
    for (auto _ : state) {
        while (list->offsetFromTop() + kFrameScroll <= list->scrollRoom()) {
            list->dragBy(kFrameScroll);
            ++frames;
        }
        while (list->offsetFromTop() - kFrameScroll >= 0) {
            list->dragBy(-kFrameScroll);
            ++frames;
        }
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["widgets"] = static_cast<double>(list->getCreatedWidgetCount());
    state.SetItemsProcessed(frames);
    list->release();
    engine::AutoreleasePool::getInstance().clear();
    engine::Director::getInstance()->reset();
}
BENCHMARK(BM_VListScrollWholeLength)->Arg(10000)->Unit(benchmark::kMillisecond);

// Per row of the list: the list made (timed only when `timeMaking`), `work` done on it, then
// the list freed outside the timing.
template <class List>
void perRow(benchmark::State& state, List* (*make)(int), bool timeMaking, void (*work)(List*)) {
    engine::Director::getInstance()->reset();
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        if (!timeMaking) state.PauseTiming();
        List* list = make(rows);
        if (!timeMaking) state.ResumeTiming();
        work(list);
        state.PauseTiming();
        list->release();
        engine::AutoreleasePool::getInstance().clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * rows);
    engine::Director::getInstance()->reset();
}

// Building: time per appended row.
void BM_VListBuild(benchmark::State& state) {
    perRow<BenchVList>(state, makeList, true, [](BenchVList* list) { benchmark::DoNotOptimize(list->getItemCount()); });
}
BENCHMARK(BM_VListBuild)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Trimming a list to nothing one row at a time from its end, as screens do when a reply holds
// fewer rows than shown: time per removed row.
template <class List>
void trimEachRow(benchmark::State& state, List* (*make)(int)) {
    perRow<List>(state, make, false, [](List* list) {
        while (list->getItemCount() > 0) list->removeLastItem();
    });
}

DynamicAnimateVListView* makeAnimatedList(int rows) {
    DynamicAnimateVListView* list = emptyList<DynamicAnimateVListView>();
    for (int i = 0; i < rows; ++i) list->pushBackItem();
    // A screen of rows made, as after the list's first ticks.
    for (int tick = 0; tick < 16; ++tick) list->updateItems(0.1f);
    engine::AutoreleasePool::getInstance().clear();
    return list;
}

void BM_VListTrim(benchmark::State& state) { trimEachRow<BenchVList>(state, makeList); }
BENCHMARK(BM_VListTrim)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_AnimatedVListTrim(benchmark::State& state) { trimEachRow<DynamicAnimateVListView>(state, makeAnimatedList); }
BENCHMARK(BM_AnimatedVListTrim)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();
