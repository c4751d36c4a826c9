// Time to build a 200-widget layout from its file; the reader parses the file anew every build.
// Beside it, per widget, a bare RapidJSON parse of the same text (the floor of any build).
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "Util/LocalizationManager.h"
#include "Core/Layout/MyGUIReader.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "base/GLView.h"
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "ui/Widget.h"
#include "BenchFixtures.h"

namespace {

void setUpEngine() {
    // An empty sink discards log lines, so printing them does not add to the build times.
    engine::setLogSink([](const std::string&) {});
    engine::Director* director = engine::Director::getInstance();
    // The reset comes before the new view is set, so the view made below is the one the layouts
    // are built against.
    director->reset();
    engine::GLView* view = engine::GLView::create();
    view->setFrameSize(720, 1280);
    // Design and frame size are equal, so SHOW_ALL gives a scale of 1.
    view->setDesignResolutionSize(720, 1280, engine::ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(benchfixtures::root());
    LocalizationManager::getInstance()->loadData(R"({"bench_key_0":"Zero","bench_key_1":"One"})");
}

void BM_BuildLayoutFromFile(benchmark::State& state) {
    setUpEngine();
    MyGUIReader* reader = MyGUIReader::shareReader();
    for (auto _ : state) {
        // The time of an iteration here covers the build and the clearing of the tree;
        // BM_BuildBesideBareParse leaves the clearing out of its build time.
        engine::ui::Widget* root = reader->widgetFromJsonFile("TarnholtUI/reader_bench_200.json");
        benchmark::DoNotOptimize(root);
        // Leaving by break still reaches the purge of the shared reader below.
        if (!root) {
            state.SkipWithError("the layout did not build");
            break;
        }
        // The frame's end: the unowned tree goes.
        engine::AutoreleasePool::getInstance().clear();
    }
    MyGUIReader::purgeGUIReader();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BuildLayoutFromFile)->Unit(benchmark::kMicrosecond);

const char* const kBenchLayout = "TarnholtUI/reader_bench_200.json";

// Counts the node itself plus everything below it, one level of recursion per level of nesting. A
// root with two children, one of which has a child, gives 4; a value that is not an object gives
// 0.
int countWidgets(const rapidjson::Value& node) {
    if (!node.IsObject()) return 0;
    int count = 1;
    auto children = node.FindMember("children");
    if (children != node.MemberEnd() && children->value.IsArray())
        for (const rapidjson::Value& child : children->value.GetArray()) count += countWidgets(child);
    return count;
}

// Carries the result from the benchmark to main. The library may call the benchmark several times
// while it settles the iteration count, and the last call's value stays. Zero means there is
// nothing to print.
double g_ratio = 0;

// The build and the bare parse alternate in one loop, each timed on its own, so load on the
// machine falls on both alike.
void BM_BuildBesideBareParse(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    setUpEngine();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The text is loaded once, ahead of the loop, so the bare parse works from memory and no file
    // access falls in its time.
    const std::string content = files->getStringFromFile(files->fullPathForFilename(kBenchLayout));
    rapidjson::Document probe;
    probe.Parse<0>(content.c_str());
    // The parse error is tested first because a failed document has no member to look up.
    const int widgets = probe.HasParseError() ? 0 : countWidgets(probe["widgetTree"]);
    // The count is also the divisor of the per-widget figures, so zero must not get past here.
    if (widgets == 0) {
        state.SkipWithError("the layout does not parse");
        return;
    }
    MyGUIReader* reader = MyGUIReader::shareReader();
    Clock::duration build{};
    Clock::duration parse{};
    bool buildFirst = true;
    for (auto _ : state) {
        for (int side = 0; side < 2; ++side) {
            const bool isBuild = (side == 0) == buildFirst;
            const Clock::time_point start = Clock::now();
            if (isBuild) {
                engine::ui::Widget* root = reader->widgetFromJsonFile(kBenchLayout);
                benchmark::DoNotOptimize(root);
                // The clock is read before the pool is cleared, so tearing the tree down is not
                // counted. The parse side likewise stops before its document is freed.
                build += Clock::now() - start;
                if (!root) {
                    state.SkipWithError("the layout did not build");
                    return;
                }
                engine::AutoreleasePool::getInstance().clear();
            } else {
                // A new document each time makes the parser allocate its memory again, with
                // nothing reused from the previous pass.
                rapidjson::Document document;
                document.Parse<0>(content.c_str());
                benchmark::DoNotOptimize(document.IsObject());
                parse += Clock::now() - start;
            }
        }
        buildFirst = !buildFirst;
    }
    MyGUIReader::purgeGUIReader();
    // Each side runs once per iteration, so 100 iterations of 200 widgets divide each total by
    // 20000.
    const double perWidget = static_cast<double>(state.iterations()) * widgets;
    state.counters["widgets"] = widgets;
    state.counters["build_us_per_widget"] = std::chrono::duration<double, std::micro>(build).count() / perWidget;
    state.counters["parse_us_per_widget"] = std::chrono::duration<double, std::micro>(parse).count() / perWidget;
    // The widget count cancels out, so the ratio of the totals equals the ratio per widget: 600
    // against 200 gives 3.
    g_ratio = parse.count() > 0 ? static_cast<double>(build.count()) / parse.count() : 0;
    state.counters["build/parse"] = g_ratio;
}
BENCHMARK(BM_BuildBesideBareParse)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (g_ratio > 0) std::printf("\nbuild time / bare parse time per widget: %.2f (the aim is at most 3)\n", g_ratio);
    benchmark::Shutdown();
    return 0;
}
