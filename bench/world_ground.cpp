// The world map's frames against the 16.7 ms budget: a frame that builds 33 tiles and then one
// that also flushes more than 100 city ids, filling every visible block at the widest zoom
// (0.75) frame by frame, and a frame that moves 100 marches. Each frame is a whole engine frame:
// the ground's update, the marches' steps and the visit of the whole tree.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include "2d/Scene.h"
#include "Core/GameController.h"
#include "Model/DataManager.h"
#include "Model/MemCity.h"
#include "Protocol/WorldMessages.h"
#include "Util/ResourceName.h"
#include "Util/WorldIds.h"
#include "View/World/WorldGround.h"
#include "View/World/WorldTroopNode.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "platform/FileUtils.h"
#include "platform/Image.h"
#include "sprites/SpriteFrame.h"
#include "sprites/SpriteFrameCache.h"
#include "textures/Texture2D.h"
#include "textures/TextureCache.h"
#include "BenchFixtures.h"

namespace {

// About 16.67 ms, one frame at 60 frames a second.
constexpr double kFrameBudgetMs = 1000.0 / 60.0;
// The same frame in seconds, the time step handed to stepFrame. How long the step really takes is
// measured separately.
constexpr float kFrame = 1.f / 60.f;
// Both the player's own city and the default view centre, so the opening view lies around that
// city.
constexpr int kCityId = 205030;

// Makes a 4 by 4 texture with every byte 255, at four bytes a pixel, and caches it under the
// sheet's key. No artwork is read, so the timings do not depend on image files.
engine::Texture2D* sheet(const char* key) {
    std::vector<unsigned char> pixels(4 * 4 * 4, 255);
    engine::Image* image = engine::Image::create();
    image->initWithRawData(pixels.data(), pixels.size(), 4, 4);
    return engine::TextureCache::getInstance()->addImage(image, key);
}

void addFrame(engine::Texture2D* texture, const std::string& name, float width, float height) {
    // The rect carries the size a sprite takes from the frame; it is not held to the 4 by 4
    // texture behind it. Frames of one sheet and size differ in nothing but their name.
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, width, height)), name);
}

// Must run after the director's reset and before the ground is created, so that the names are in
// the cache when tiles and marches ask for them.
void addFrames() {
    namespace F = ResourceName::Frame;
    namespace A = ResourceName::Frames;
    engine::Texture2D* tiles = sheet(ResourceName::Image::WORLD_TILEMAP);
    for (const char* name : {F::WORLD_TILE_CITY_PLAYER_LV1, F::WORLD_TILE_CITY_PLAYER_LV2, F::WORLD_TILE_GROUND_LV1,
                             F::WORLD_TILE_FOREST_LV1, F::WORLD_TILE_FOREST_LV2, F::WORLD_TILE_HILL_LV1})
        addFrame(tiles, name, 298, 298);
    for (const char* name : {F::FIELD_TILE_BORDER_GREEN, F::FIELD_TILE_BORDER_RED, F::FIELD_TILE_BORDER_WHITE,
                             F::FIELD_TILE_GATHER, F::FIELD_TILE_ATTACK, F::FIELD_TILE_GUARDS})
        addFrame(tiles, name, 298, 149);
    engine::Texture2D* misc = sheet(ResourceName::Image::COMMON_MISC);
    for (const char* name : {F::COMMON_BADGE_BLUE, F::COMMON_BADGE_RED, F::COMMON_NAME_BG, F::WORLD_MYCITY_ARROW,
                             F::WORLD_DIRECTION_ARROW})
        addFrame(misc, name, 58, 72);
    addFrame(misc, F::WORLD_WILD_LABEL_DIGITS, 180, 27);
    engine::Texture2D* troops = sheet(ResourceName::Image::WORLD_TROOP_INFO);
    addFrame(troops, F::WORLD_TROOP_PATH_SEG, 12, 6);
    addFrame(troops, F::WORLD_TROOP_HALO, 30, 30);
    // Fifteen lists of six frames add 90 names. The loop below reads six entries from each list,
    // so none may be shorter.
    for (const char* const* list :
         {A::WORLD_TROOP_ICON_DISPATCH_WEST, A::WORLD_TROOP_ICON_DISPATCH_NORTHWEST, A::WORLD_TROOP_ICON_DISPATCH_NORTH,
          A::WORLD_TROOP_ICON_DISPATCH_SOUTHWEST, A::WORLD_TROOP_ICON_DISPATCH_SOUTH, A::WORLD_TROOP_ICON_SCOUT_WEST,
          A::WORLD_TROOP_ICON_SCOUT_NORTHWEST, A::WORLD_TROOP_ICON_SCOUT_NORTH, A::WORLD_TROOP_ICON_SCOUT_SOUTHWEST,
          A::WORLD_TROOP_ICON_SCOUT_SOUTH, A::WORLD_TROOP_ICON_ATTACK_WEST, A::WORLD_TROOP_ICON_ATTACK_NORTHWEST,
          A::WORLD_TROOP_ICON_ATTACK_NORTH, A::WORLD_TROOP_ICON_ATTACK_SOUTHWEST, A::WORLD_TROOP_ICON_ATTACK_SOUTH})
        for (int i = 0; i < 6; ++i) addFrame(troops, list[i], 60, 60);
    sheet(ResourceName::Image::WORLD_UNION_FLAG);
}

// Returns a ground owned by the scene, not by the caller. The pointer is good until the next reset
// of the director, which a further call to startWorld also makes.
WorldGround* startWorld(float scale, int centre = kCityId) {
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(benchfixtures::root());
    addFrames();
    DataManager::getInstance()->init();
    // The player's city is set before the ground exists, so the ground finds it from its first
    // load on.
    DataManager::getInstance()->getCity()->cid = kCityId;
    director->runWithScene(engine::Scene::create());
    // One step after runWithScene, so that the scene is running by the time getRunningScene is
    // asked for it below.
    director->stepFrame(kFrame);
    WorldGround* ground = WorldGround::create();
    director->getRunningScene()->addChild(ground);
    // The scale is set before load because the blocks in view depend on it.
    ground->getMotherNode()->setScale(scale);
    ground->load(centre);
    // This step takes the first frame after loading, which would otherwise fall into the caller's
    // measurements.
    director->stepFrame(kFrame);
    engine::AutoreleasePool::getInstance().clear();
    return ground;
}

// The answer of one block: every tile of it wild, or every tile a city.
std::shared_ptr<AppMessage> blockReply(int block, bool cities, std::size_t count = 100) {
    auto reply = std::make_shared<Protocol::World::GetMapRawBlockDataResponse>();
    // A block number holds its column in the last two digits and its row above them. Block 2003 is
    // column 3, row 20, and covers x 30 to 39 and y 200 to 209.
    const int bx = block % 100, by = block / 100;
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 10; ++col) {
            const int x = bx * 10 + col, y = by * 10 + row;
            // Tiles beyond the map's edge are left out, so an edge block gives fewer than 100
            // grids; count can cap the reply further.
            if (!WorldIds::isInsideMap(x, y) || reply->blocks.size() >= count) continue;
            auto grid = std::make_unique<MemWorldGridInfo>();
            grid->wid = WorldIds::gridId(x, y);
            // Type 0 makes a city; wild tiles take types 1 to 3 and levels 1 to 6 from their
            // position, so a block always comes out the same. Tile (30, 200) gets type 3 and level
            // 1.
            grid->type = cities ? 0 : 1 + (x + y) % 3;
            grid->ownercid = 0;
            grid->level = 1 + (x * y) % 6;
            reply->blocks.push_back(std::move(grid));
        }
    return reply;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A budget_share of 1 means the average frame uses the whole budget; 5 ms gives 0.3. With no
// frames the average is 0 instead of a division by zero.
void report(benchmark::State& state, double totalMs, long long frames, double worstMs) {
    const double perFrame = frames ? totalMs / static_cast<double>(frames) : 0.0;
    state.counters["ms_per_frame"] = perFrame;
    state.counters["ms_worst_frame"] = worstMs;
    state.counters["budget_ms"] = kFrameBudgetMs;
    state.counters["budget_share"] = perFrame / kFrameBudgetMs;
}

// Four frames of 33 tiles each; the fourth takes the queue past 100 ids and flushes it.
void BM_WorldBuildAndFlush(benchmark::State& state) {
    engine::Director* director = engine::Director::getInstance();
    WorldGround* ground = startWorld(WorldGround::kInitialScale);
    // The view does not move during the run, so one reading of the visible blocks serves all
    // iterations.
    const std::vector<int> blocks = ground->getVisibleBlocks();
    double total = 0.0, worst = 0.0, flushFrames = 0.0;
    long long frames = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // 132 city tiles: 33 a frame, the queue passing 100 ids in the fourth.
        ground->onResponse(false, blockReply(blocks[next % blocks.size()], true));
        // A full block of 100 and these 32 make 132 tiles. After three frames 99 ids are queued,
        // just under the limit, so the flush falls in the fourth.
        ground->onResponse(false, blockReply(blocks[(next + 1) % blocks.size()], true, 32));
        // Moving on by one makes the second block of this pass the first of the next, and the
        // modulo wraps round at the end of the list.
        ++next;
        state.ResumeTiming();
        for (int i = 0; i < 4; ++i) {
            // Frames are timed one by one because the library's own figure covers all four
            // together and would hide the worst frame.
            const auto start = std::chrono::steady_clock::now();
            director->stepFrame(kFrame);
            const double ms = msSince(start);
            total += ms;
            worst = std::max(worst, ms);
            // The fourth frame is also summed by itself, so the cost of the flush shows beside the
            // overall average.
            if (i == 3) flushFrames += ms;
            ++frames;
        }
    }
    report(state, total, frames, worst);
    state.counters["ms_flush_frame"] = state.iterations() ? flushFrames / static_cast<double>(state.iterations()) : 0;
    // The counters are read before the reset below, which takes the ground with it.
    state.counters["tiles_built_last"] = ground->getTilesBuiltLastFrame();
    state.counters["queued_after"] = static_cast<double>(ground->getCityInfoQueue().size());
    director->reset();
}
BENCHMARK(BM_WorldBuildAndFlush)->Unit(benchmark::kMillisecond);

// Every visible block at the widest zoom arrives at once and is built frame by frame.
void BM_WorldFillVisibleBlocksAtWidestZoom(benchmark::State& state) {
    engine::Director* director = engine::Director::getInstance();
    double total = 0.0, worst = 0.0;
    long long frames = 0;
    std::size_t visible = 0;
    for (auto _ : state) {
        // A filled ground has nothing left to build, so each pass starts a new world, with the
        // setup kept out of the timing.
        state.PauseTiming();
        // Centred where the view with its margin spans four blocks each way.
        WorldGround* ground = startWorld(WorldGround::kMinScale, WorldIds::tileId(38, 208));
        const std::vector<int> blocks = ground->getVisibleBlocks();
        visible = blocks.size();
        // All answers are handed over before timing resumes, so what is measured is the building
        // and not the making of the replies.
        for (int block : blocks) ground->onResponse(false, blockReply(block, false));
        state.ResumeTiming();
        // Runs as many frames as the backlog takes. Sixteen full blocks would be 1600 tiles, or 49
        // frames at 33 tiles each.
        while (ground->getPendingGridCount() > 0) {
            const auto start = std::chrono::steady_clock::now();
            director->stepFrame(kFrame);
            const double ms = msSince(start);
            total += ms;
            worst = std::max(worst, ms);
            ++frames;
        }
    }
    report(state, total, frames, worst);
    state.counters["visible_blocks"] = static_cast<double>(visible);
    state.counters["frames_to_fill"] = state.iterations() ? static_cast<double>(frames) / state.iterations() : 0;
    director->reset();
}
// The iteration count is fixed, since the library would otherwise pick one from the timed part
// alone and repeat the costly untimed setup as often.
BENCHMARK(BM_WorldFillVisibleBlocksAtWidestZoom)->Unit(benchmark::kMillisecond)->Iterations(5);

// 100 marches around the view centre, each path and figure stepped twice a frame.
void BM_WorldHundredMarches(benchmark::State& state) {
    engine::Director* director = engine::Director::getInstance();
    WorldGround* ground = startWorld(WorldGround::kInitialScale);
    auto reply = std::make_shared<Protocol::World::GetTroopsInWorldResponse>();
    const int64_t now = static_cast<int64_t>(GameController::getInstance()->getCurrentTimeSeconds());
    for (int i = 0; i < 100; ++i) {
        auto troop = std::make_unique<MemTroopInWorld>();
        troop->id = i + 1;
        troop->uid = 900 + i % 3;
        // Starts fill x 24 to 35 and y 199 to 207; targets lie in x 27 to 36 and y 203 to 211.
        // March 0 goes from (24, 199) to (36, 211).
        troop->cid = WorldIds::tileId(24 + i % 12, 199 + i / 12);
        troop->targetcid = WorldIds::tileId(36 - i % 10, 211 - i % 9);
        // Five tasks and two states give ten combinations with ten marches each.
        troop->task = i % 5;
        troop->state = i % 2;
        // The end lies 100000 seconds ahead, more than a day, and the speed is tiny, so the
        // marches are still under way when the run ends and the load stays even.
        troop->endtime = now + 100000;
        troop->speed = 0.0001;
        reply->troops.push_back(std::move(troop));
    }
    // Without a troop node no march is added, and the marches counter below then shows 0.
    if (ground->getTroopNode()) ground->getTroopNode()->onResponse(false, reply);
    double total = 0.0, worst = 0.0;
    long long frames = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        director->stepFrame(kFrame);
        const double ms = msSince(start);
        total += ms;
        worst = std::max(worst, ms);
        ++frames;
    }
    report(state, total, frames, worst);
    // Counts the marches the node really holds, so a run that took in fewer than 100 can be told
    // from a fast one.
    state.counters["marches"] =
        ground->getTroopNode() ? static_cast<double>(ground->getTroopNode()->getHolders().size()) : 0;
    director->reset();
}
BENCHMARK(BM_WorldHundredMarches)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
