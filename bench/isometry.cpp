// The isometric renderer over a synthetic inner city of about 250 entries: 33 build-slot
// diamonds, 30 buildings each with two figures, 90 trees and 35 walkers that move every frame.
// Reports the time per frame beside the 16.7 ms budget, and the draw count beside the entries.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "2d/Scene.h"
#include "View/City/Ground/IsometryNode.h"
#include "View/City/Ground/IsometrySprite.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "renderer/GL.h"
#include "sprites/DrawRecorder.h"
#include "textures/Texture2D.h"

namespace {

constexpr double kFrameBudgetMs = 1000.0 / 60.0;

struct City {
    IsometryNode* node = nullptr;
    std::vector<IsometrySprite*> walkers;
};

IsometrySprite* sprite(engine::Texture2D* texture, float x, float y, float w, float h) {
    IsometrySprite* s = IsometrySprite::createWithTexture(texture);
    s->setTextureRect(engine::Rect(0, 0, w, h));
    s->setPosition(engine::Point(x, y));
    return s;
}

// The ground's sheets: slots, buildings (with trees), figures, walkers.
City buildCity(engine::Scene* scene) {
    engine::Texture2D* slots = engine::Texture2D::createWithSize(256, 256);
    engine::Texture2D* buildings = engine::Texture2D::createWithSize(1024, 1024);
    engine::Texture2D* figures = engine::Texture2D::createWithSize(256, 256);
    engine::Texture2D* walkers = engine::Texture2D::createWithSize(256, 256);
    City city;
    city.node = IsometryNode::create();
    scene->addChild(city.node);
    // Slots on a diamond grid; painter's order runs from the back (high y) to the front.
    auto slotAt = [](int i) { return engine::Point(120.f + 90.f * (i % 6) + 45.f * ((i / 6) % 2), 1100.f - 70.f * (i / 6)); };
    for (int i = 0; i < 33; ++i) {
        const engine::Point p = slotAt(i);
        city.node->addChild(sprite(slots, p.x, p.y, 96, 48), 1000 - static_cast<int>(p.y));
    }
    for (int i = 0; i < 30; ++i) {
        const engine::Point p = slotAt(i);
        IsometrySprite* building = sprite(buildings, p.x, p.y + 30, 110, 120);
        building->addChild(sprite(figures, 30, 90, 24, 24));
        building->addChild(sprite(figures, 80, 20, 20, 30));
        city.node->addChild(building, 1001 - static_cast<int>(p.y));
    }
    for (int i = 0; i < 90; ++i) {
        const float x = 20.f + 75.f * (i % 9);
        const float y = 100.f + 120.f * (i / 9) + 20.f * (i % 3);
        city.node->addChild(sprite(buildings, x, y, 40, 60), 1000 - static_cast<int>(y));
    }
    for (int i = 0; i < 35; ++i) {
        IsometrySprite* walker = sprite(walkers, 40.f + 18.f * i, 200.f + 25.f * (i % 20), 16, 24);
        city.node->addChild(walker, 1002 - static_cast<int>(walker->getPositionY()));
        city.walkers.push_back(walker);
    }
    engine::AutoreleasePool::getInstance().clear();
    return city;
}

void walk(City& city, int frame) {
    const float step = (frame % 120 < 60) ? 0.5f : -0.5f;
    for (IsometrySprite* walker : city.walkers)
        walker->setPosition(engine::Point(walker->getPositionX() + step, walker->getPositionY() + step / 2));
}

void report(benchmark::State& state, const City& city, double seconds) {
    const double msPerFrame = state.iterations() ? seconds * 1000.0 / static_cast<double>(state.iterations()) : 0.0;
    state.counters["entries"] = static_cast<double>(city.node->getEntries().size());
    state.counters["draws"] = city.node->getDrawCount();
    state.counters["ms_per_frame"] = msPerFrame;
    state.counters["budget_ms"] = kFrameBudgetMs;
    state.counters["share_of_budget"] = msPerFrame / kFrameBudgetMs;
}

// A city on a fresh director's scene; each iteration walks it, times `step` alone and then
// empties the recorders as `clearRecorders` does.
template <class Step, class Clear>
void measure(benchmark::State& state, Step step, Clear clearRecorders) {
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    director->runWithScene(engine::Scene::create());
    director->stepFrame(1.f / 60.f);
    City city = buildCity(director->getRunningScene());
    int frame = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        walk(city, frame++);
        const auto start = std::chrono::steady_clock::now();
        step(city, director);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        clearRecorders();
        state.ResumeTiming();
    }
    report(state, city, seconds);
    director->reset();
}

// Process alone: the collection, the passes and the (recorded) GL calls.
void BM_IsometryProcess(benchmark::State& state) {
    measure(
        state, [](City& city, engine::Director*) { city.node->Process(); },
        [] {
            // Outside a frame nothing else empties the recorders.
            engine::gl::recorder().clear();
            engine::DrawRecorder::getInstance()->clear();
        });
}
BENCHMARK(BM_IsometryProcess)->Unit(benchmark::kMicrosecond);

// A whole frame of the scene holding the ground.
void BM_IsometryFrame(benchmark::State& state) {
    measure(
        state, [](City&, engine::Director* director) { director->stepFrame(1.f / 60.f); },
        [] { engine::gl::recorder().clear(); });
}
BENCHMARK(BM_IsometryFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
