// Time to build a 200-widget layout from its file; the reader parses the file anew every build.
#include <benchmark/benchmark.h>

#include <string>

#include "Util/LocalizationManager.h"
#include "Core/Layout/MyGUIReader.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "base/GLView.h"
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "ui/Widget.h"

namespace {

std::string fixturesDir() {
    const std::string source = __FILE__;
    return source.substr(0, source.rfind('/') + 1) + "../tests/fixtures/";
}

void setUpEngine() {
    engine::setLogSink([](const std::string&) {});
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    engine::GLView* view = engine::GLView::create();
    view->setFrameSize(720, 1280);
    view->setDesignResolutionSize(720, 1280, engine::ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(fixturesDir());
    LocalizationManager::getInstance()->loadData(R"({"bench_key_0":"Zero","bench_key_1":"One"})");
}

void BM_BuildLayoutFromFile(benchmark::State& state) {
    setUpEngine();
    MyGUIReader* reader = MyGUIReader::shareReader();
    for (auto _ : state) {
        engine::ui::Widget* root = reader->widgetFromJsonFile("TarnholtUI/reader_bench_200.json");
        benchmark::DoNotOptimize(root);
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

} // namespace

BENCHMARK_MAIN();
