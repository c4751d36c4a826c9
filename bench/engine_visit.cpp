// Per-frame cost of visiting a tree of 10,000 nodes.
#include <benchmark/benchmark.h>

#include "2d/Node.h"
#include "2d/Scene.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "base/GLView.h"

namespace {

// Builds a tree of plain nodes under a running scene and times two ways through it: visiting the
// scene directly, and stepping the Director by a whole frame. Both benchmarks share the Director
// singleton, so buildScene resets it before installing its view and scene, and each benchmark
// resets it again after its loop.
engine::Scene* buildScene(int nodes, int fanOut) {
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    engine::GLView* view = engine::GLView::create();
    view->setFrameSize(720, 1280);
    view->setDesignResolutionSize(720, 1280, engine::ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    // Breadth-first, fanOut children per node, with mixed z so sorting has work to do.
    std::vector<engine::Node*> level{scene};
    int made = 0;
    while (made < nodes) {
        std::vector<engine::Node*> next;
        for (engine::Node* parent : level) {
            // Testing made here too cuts the last level short: 10000 nodes at a fan-out of 10 give
            // levels of 10, 100, 1000 and 8890. A fanOut below 1 would leave next empty and the
            // outer loop endless.
            for (int i = 0; i < fanOut && made < nodes; ++i, ++made) {
                engine::Node* child = engine::Node::create();
                // Siblings cycle through z of -1, 0 and 1, so they are not added in z order.
                parent->addChild(child, (made % 3) - 1);
                next.push_back(child);
            }
        }
        level.swap(next);
    }
    engine::AutoreleasePool::getInstance().clear();
    return scene;
}

void BM_VisitTree(benchmark::State& state) {
    engine::Scene* scene = buildScene(static_cast<int>(state.range(0)), 10);
    for (auto _ : state) scene->visit();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::Director::getInstance()->reset();
}
BENCHMARK(BM_VisitTree)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_StepFrameWithTree(benchmark::State& state) {
    buildScene(static_cast<int>(state.range(0)), 10);
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) director->stepFrame(1.f / 60.f);
    engine::Director::getInstance()->reset();
}
BENCHMARK(BM_StepFrameWithTree)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
