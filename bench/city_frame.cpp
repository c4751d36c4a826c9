// One frame of the inner city as the city scene shows it: every slot built on, the 30 trees,
// the walkers of the six paths, the patrol, the crowd, the guards, the water and the sky, all
// stepping. Reports the time per frame beside the 16.7 ms budget, the whole frame's draw calls
// and, apart, the ground's batching pass (Process) with its own draws and entries. Beside the
// frame, in the same run: Process's share of it, a bare visit of the same node tree (the floor
// of any frame) and the heap allocations per frame, counted by the global allocator below. The
// headless recorders' own cost is measured on its own line, and so are the allocations of a
// read of the Java side's preferences, which no frame makes: the badges keep their switch.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "2d/Scene.h"
#include "Base/LocalStoreManager.h"
#include "Model/DataManager.h"
#include "Util/ResourceName.h"
#include "View/City/Building/BuildingKindTable.h"
#include "View/City/Ground/CityGroundOtherNode.h"
#include "View/City/Ground/IsometryNode.h"
#include "View/City/Scene/CitySky.h"
#include "View/City/Scene/InCityGround.h"
#include "View/City/Scene/SceneryFrames.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "platform/Image.h"
#include "base/Random.h"
#include "renderer/GL.h"
#include "sprites/DrawRecorder.h"
#include "sprites/SpriteFrame.h"
#include "sprites/SpriteFrameCache.h"
#include "textures/Texture2D.h"
#include "textures/TextureCache.h"
#include "BenchFixtures.h"

// Every heap allocation of the program is counted.
namespace {
std::atomic<long long> g_allocations{0};
} // namespace

__attribute__((noinline)) void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
// Out of line, so the compiler does not pair an inlined free with a new-expression.
__attribute__((noinline)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete[](void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

long long allocations() { return g_allocations.load(std::memory_order_relaxed); }

constexpr double kFrameBudgetMs = 1000.0 / 60.0;
constexpr float kFrame = 1.f / 60.f;

void addFrame(engine::Texture2D* texture, const std::string& name, float width, float height) {
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, width, height)), name);
}

// Synthetic sheets: the ground's background, the buildings, and the decoration on one sheet.
void addFrames() {
    engine::Texture2D* background = engine::Texture2D::createWithSize(2048, 2048);
    engine::Texture2D* buildings = engine::Texture2D::createWithSize(1024, 1024);
    engine::Texture2D* decor = engine::Texture2D::createWithSize(512, 512);
    addFrame(background, ResourceName::Frame::MAP_INNERCITY, 2048, 2048);
    addFrame(decor, ResourceName::Frame::BLOCK_GROUND, 128, 64);
    addFrame(decor, ResourceName::Frame::WALL_GROUND, 325, 122);
    for (int type = BuildingType::kFirst; type <= BuildingType::kLast; ++type) {
        const BuildingKindInfo* info = BuildingKindTable::find(type);
        addFrame(buildings, info->firstPicture, 200, 160);
        addFrame(buildings, info->secondPicture, 200, 160);
    }
    for (const std::string& name : SceneryFrames::allFrameNames()) addFrame(decor, name, 30, 40);

    // The water layer batches on its sheet's texture, found by its file name.
    std::vector<unsigned char> pixels(64 * 64 * 4, 0);
    engine::Image* image = engine::Image::create();
    image->initWithRawData(pixels.data(), pixels.size(), 64, 64);
    engine::Texture2D* water = engine::TextureCache::getInstance()->addImage(image, ResourceName::Image::CITY_WATER);
    namespace A = ResourceName::Frames;
    const std::pair<const char* const*, int> sets[] = {
        {A::CITY_WATERFLOW1, A::CITY_WATERFLOW1_LEN},
        {A::CITY_WATERFLOW2, A::CITY_WATERFLOW2_LEN},
        {A::CITY_WATERFLOW3, A::CITY_WATERFLOW3_LEN},
        {A::INCITY_WATERFALL, A::INCITY_WATERFALL_LEN},
        {A::INCITY_FOUNTAIN, A::INCITY_FOUNTAIN_LEN},
        {A::OUTCITY_WATERFALL_TOPRIGHT_TOP, A::OUTCITY_WATERFALL_TOPRIGHT_TOP_LEN},
        {A::OUTCITY_WATERFALL_TOPRIGHT_BOTTOM, A::OUTCITY_WATERFALL_TOPRIGHT_BOTTOM_LEN},
    };
    for (const auto& set : sets) {
        for (int i = 0; i < set.second; ++i) addFrame(water, set.first[i], 64, 32);
    }
}

// Every inner slot gets a building, kinds in turn, levels high enough for their effects.
void fillStore() {
    DataManager* store = DataManager::getInstance();
    int id = 1;
    for (int y = 0; y < InCityGround::kGridSize; ++y) {
        for (int x = 0; x < InCityGround::kGridSize; ++x) {
            if (!InCityGround::hasSlotAt(x, y)) continue;
            MemBuilding building;
            building.id = id;
            building.bid = 5 + id % 15; // the inner kinds 5 to 19
            building.level = 1 + id % 10;
            building.inner = 1;
            building.x = x;
            building.y = y;
            store->addBuilding(building);
            ++id;
        }
    }
    MemBuilding wall;
    wall.id = id;
    wall.bid = 20;
    wall.level = 6;
    wall.inner = 1;
    wall.x = 9;
    wall.y = 9;
    store->addBuilding(wall);
}

// The frames a first build asked for and did not find (the buildings' figures, badges and
// effects), so the measured city shows every one of them.
std::set<std::string> missingFrames(engine::Scene* scene) {
    std::set<std::string> names;
    engine::LogCapture capture;
    InCityGround* probe = InCityGround::create();
    scene->addChild(probe);
    probe->reload();
    engine::Director::getInstance()->stepFrame(kFrame);
    probe->removeFromParent();
    engine::AutoreleasePool::getInstance().clear();
    static const std::regex kMissing("(?:no sprite frame '([^']+)')|(?:animation frame (\\S+) is not loaded)");
    for (const std::string& line : capture.lines()) {
        std::smatch match;
        if (!std::regex_search(line, match, kMissing)) continue;
        names.insert(match[1].matched ? match[1].str() : match[2].str());
    }
    return names;
}

InCityGround* buildCity(engine::Scene* scene) {
    // Textures the label layer and badges read, and the skeletons, from the test assets.
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(benchfixtures::root());
    engine::srand48(7);
    addFrames();
    DataManager::getInstance()->init();
    fillStore();
    const std::set<std::string> missing = missingFrames(scene);
    // On the label layer's sheet, which the badges and count-down plates batch with.
    engine::Texture2D* extras = engine::TextureCache::getInstance()->addImage(CityGroundOtherNode::kBackTexture);
    if (!extras) extras = engine::Texture2D::createWithSize(256, 256);
    for (const std::string& name : missing) addFrame(extras, name, 24, 24);
    engine::srand48(7);
    InCityGround* ground = InCityGround::create();
    scene->addChild(ground);
    ground->reload();
    CitySky* sky = CitySky::create();
    ground->addChild(sky, 2147483647);
    sky->prepareVisibleRegion(ground->getVisibleRect(), ground->getOuterRect());
    engine::AutoreleasePool::getInstance().clear();
    return ground;
}

// The city on a fresh director's scene, a frame after it was built.
InCityGround* startCity() {
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    director->runWithScene(engine::Scene::create());
    director->stepFrame(kFrame);
    InCityGround* ground = buildCity(director->getRunningScene());
    director->stepFrame(kFrame);
    return ground;
}

void report(benchmark::State& state, IsometryNode* node, double seconds, long long draws) {
    const double frames = static_cast<double>(state.iterations());
    const double msPerFrame = frames > 0 ? seconds * 1000.0 / frames : 0.0;
    state.counters["ms_per_frame"] = msPerFrame;
    state.counters["budget_ms"] = kFrameBudgetMs;
    state.counters["share_of_budget"] = msPerFrame / kFrameBudgetMs;
    state.counters["draws_per_frame"] = frames > 0 ? static_cast<double>(draws) / frames : 0.0;
    state.counters["ground_draws"] = node->getDrawCount();
    state.counters["ground_entries"] = static_cast<double>(node->getEntries().size());
}

long long drawCalls() {
    return static_cast<long long>(engine::gl::recorder().draws().size());
}

// The whole frame: walkers, patrol, crowd and sky step, and everything is drawn.
void BM_InnerCityFrame(benchmark::State& state) {
    engine::Director* director = engine::Director::getInstance();
    InCityGround* ground = startCity();
    double seconds = 0.0;
    long long draws = 0;
    for (auto _ : state) {
        engine::gl::recorder().clear();
        const auto start = std::chrono::steady_clock::now();
        director->stepFrame(kFrame);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        draws += drawCalls();
        state.ResumeTiming();
    }
    report(state, ground->getDepthLayer(), seconds, draws);
    director->reset();
}
BENCHMARK(BM_InnerCityFrame)->Unit(benchmark::kMicrosecond);

// The ground's batching pass alone over the same city, beside the renderer's own figure.
void BM_InnerCityProcess(benchmark::State& state) {
    engine::Director* director = engine::Director::getInstance();
    InCityGround* ground = startCity();
    IsometryNode* node = ground->getDepthLayer();
    double seconds = 0.0;
    long long draws = 0;
    for (auto _ : state) {
        engine::gl::recorder().clear();
        ground->update(kFrame);
        const auto start = std::chrono::steady_clock::now();
        node->Process();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        draws += drawCalls();
        state.ResumeTiming();
    }
    report(state, node, seconds, draws);
    director->reset();
}
BENCHMARK(BM_InnerCityProcess)->Unit(benchmark::kMicrosecond);

// Every node of the tree in draw order, doing nothing at each: what any frame must at least cost.
long long bareVisit(engine::Node* node) {
    long long nodes = 1;
    for (engine::Node* child : node->getChildrenInDrawOrder()) nodes += bareVisit(child);
    return nodes;
}

using Clock = std::chrono::steady_clock;
double since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The city's first minutes: a second for the buffers and the building names, then until the
// sky's first eagle and first shadow have come and gone (their spares serve the later ones),
// at most ten minutes.
void settle(InCityGround* ground) {
    engine::Director* director = engine::Director::getInstance();
    for (int i = 0; i < 60; ++i) director->stepFrame(kFrame);
    CitySky* sky = nullptr;
    for (engine::Node* child : ground->getChildren())
        if (!sky) sky = dynamic_cast<CitySky*>(child);
    if (!sky) return;
    const std::size_t shadows = sky->getShadows().size();
    bool eagleSeen = false, eagleGone = false, shadowGone = false;
    for (int i = 0; i < 60 * 600 && !(eagleGone && shadowGone); ++i) {
        director->stepFrame(kFrame);
        const bool eagle = sky->getChildByTag(CitySky::kEagleTag) != nullptr;
        eagleGone = eagleGone || (eagleSeen && !eagle);
        eagleSeen = eagleSeen || eagle;
        shadowGone = shadowGone || sky->getShadows().size() < shadows;
    }
}

// The frame beside its floor and its batching pass, alternating in each iteration. The
// allocations are the frame's own, counted once the city has settled.
void BM_InnerCityFrameShares(benchmark::State& state) {
    engine::Director* director = engine::Director::getInstance();
    InCityGround* ground = startCity();
    IsometryNode* node = ground->getDepthLayer();
    settle(ground);
    double frameSeconds = 0.0, visitSeconds = 0.0, processSeconds = 0.0;
    long long frameAllocations = 0, processAllocations = 0, draws = 0, nodes = 0, quietFrames = 0;
    for (auto _ : state) {
        engine::gl::recorder().clear();
        long long before = allocations();
        auto start = Clock::now();
        director->stepFrame(kFrame);
        frameSeconds += since(start);
        frameAllocations += allocations() - before;
        quietFrames += allocations() == before;
        draws += drawCalls();

        start = Clock::now();
        nodes = bareVisit(director->getRunningScene());
        visitSeconds += since(start);
        benchmark::DoNotOptimize(nodes);

        // The pass again over the frame's state, as the frame's draw ran it.
        engine::gl::recorder().clear();
        before = allocations();
        start = Clock::now();
        node->Process();
        processSeconds += since(start);
        processAllocations += allocations() - before;
    }
    const double frames = static_cast<double>(state.iterations());
    if (frames > 0) {
        const double frameUs = frameSeconds * 1e6 / frames;
        const double visitUs = visitSeconds * 1e6 / frames;
        const double processUs = processSeconds * 1e6 / frames;
        state.counters["frame_us"] = frameUs;
        state.counters["bare_visit_us"] = visitUs;
        state.counters["frame_over_visit"] = visitUs > 0 ? frameUs / visitUs : 0.0;
        state.counters["process_us"] = processUs;
        state.counters["process_share"] = frameUs > 0 ? processUs / frameUs : 0.0;
        state.counters["draws_per_frame"] = static_cast<double>(draws) / frames;
        state.counters["allocs_per_frame"] = static_cast<double>(frameAllocations) / frames;
        state.counters["alloc_free_frames"] = static_cast<double>(quietFrames) / frames;
        state.counters["process_allocs"] = static_cast<double>(processAllocations) / frames;
        state.counters["nodes"] = static_cast<double>(nodes);
    }
    director->reset();
}
BENCHMARK(BM_InnerCityFrameShares)->Unit(benchmark::kMicrosecond);

// The stand-in's cost: the headless GL and draw recorders taking one frame's uploads, draws
// and draw records again, with nothing else around them.
void BM_InnerCityRecorderStandIn(benchmark::State& state) {
    namespace gl = engine::gl;
    engine::Director* director = engine::Director::getInstance();
    startCity();
    for (int i = 0; i < 10; ++i) director->stepFrame(kFrame);
    gl::recorder().clear();
    director->stepFrame(kFrame);
    // The uploads' bytes live in the recorder's log until it is cleared: copied out first.
    struct Copied {
        engine::GLenum target;
        engine::GLenum usage;
        std::vector<unsigned char> bytes;
    };
    std::vector<Copied> uploads;
    for (const gl::Upload& upload : gl::recorder().uploads()) uploads.push_back({upload.target, upload.usage, upload.bytes});
    std::vector<gl::DrawCall> calls = gl::recorder().draws();
    std::vector<engine::DrawRecord> records = engine::DrawRecorder::getInstance()->getDraws();
    gl::GLuint buffer = 0;
    gl::genBuffers(1, &buffer);
    long long allocated = 0;
    for (auto _ : state) {
        const long long before = allocations();
        for (const Copied& upload : uploads) {
            gl::bindBuffer(upload.target, buffer);
            gl::bufferData(upload.target, static_cast<gl::GLsizeiptr>(upload.bytes.size()), upload.bytes.data(), upload.usage);
            gl::bindBuffer(upload.target, 0);
        }
        for (const gl::DrawCall& call : calls) {
            if (call.kind == gl::CallKind::DrawElements) gl::drawElements(call.mode, call.count, call.type, call.offset);
            else gl::drawArrays(call.mode, call.first, call.count, call.source);
        }
        for (const engine::DrawRecord& record : records) engine::DrawRecorder::getInstance()->record(record, false);
        allocated += allocations() - before;
        state.PauseTiming();
        gl::recorder().clear();
        engine::DrawRecorder::getInstance()->clear();
        state.ResumeTiming();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["uploads"] = static_cast<double>(uploads.size());
    state.counters["draws"] = static_cast<double>(calls.size());
    state.counters["records"] = static_cast<double>(records.size());
    state.counters["allocs_per_frame"] = frames > 0 ? static_cast<double>(allocated) / frames : 0.0;
    director->reset();
}
BENCHMARK(BM_InnerCityRecorderStandIn)->Unit(benchmark::kMicrosecond);

// What the badges' switch would cost if a frame read it: one read of the Java side's
// preferences, every one a call across, with the stand-in's allocations.
void BM_JavaPrefReadStandIn(benchmark::State& state) {
    LocalStoreManager* store = LocalStoreManager::getInstance();
    long long allocated = 0;
    for (auto _ : state) {
        const long long before = allocations();
        benchmark::DoNotOptimize(store->getBoolean(StoreKey::IS_SHOW_BUILDINGSTATE, false));
        allocated += allocations() - before;
    }
    const double reads = static_cast<double>(state.iterations());
    state.counters["allocs_per_read"] = reads > 0 ? static_cast<double>(allocated) / reads : 0.0;
}
BENCHMARK(BM_JavaPrefReadStandIn);

} // namespace

BENCHMARK_MAIN();
