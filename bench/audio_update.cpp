// One frame's audio update (the audio manager over the audio stand-in) after a short and after a
// long session of effects: 32 and 20,000 effects played and ended before, 8 playing now. The two
// times should be the same: nothing an ended effect left may be walked every frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "Audio/AudioStandIn.h"
#include "Base/AudioManager.h"
#include "BenchRatio.h"
#include "platform/FileUtils.h"

namespace {

const char* const kEffect = "music/click_button.ogg";
constexpr float kFrame = 1.f / 60.f;

// A fresh audio manager on the stand-in, a sound file under a temporary asset root, and
// `ended` effects played and seen ended, 32 at a time as the channels allow.
struct Session {
    explicit Session(int ended) {
        root = std::filesystem::temp_directory_path() / ("bench_audio_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "music");
        std::ofstream(root / kEffect, std::ios::binary) << "OggS" << kEffect;
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(root.string() + "/");
        AudioManager::destroyInstance();
        audio::StandIn::reset();
        audio()->init();
        for (int played = 0; played < ended;) {
            for (int i = 0; i < 32 && played < ended; ++i, ++played) audio()->playEffect(kEffect);
            audio::StandIn::finishAllWith(kEffect);
            audio()->updateFModSystem(kFrame);
            audio()->updateFModSystem(kFrame);
        }
        for (int i = 0; i < 8; ++i) audio()->playEffect(kEffect);
    }
    ~Session() {
        AudioManager::destroyInstance();
        audio::StandIn::reset();
        std::filesystem::remove_all(root);
    }
    static AudioManager* audio() { return AudioManager::getInstance(); }

    std::filesystem::path root;
};

void frameAfter(benchmark::State& state, int ended) {
    Session session(ended);
    for (auto _ : state) Session::audio()->updateFModSystem(kFrame);
    const audio::StandIn::Held held = audio::StandIn::held();
    state.counters["playing"] = static_cast<double>(Session::audio()->getPlayingCount());
    state.counters["held"] = static_cast<double>(held.channels + held.sounds + held.deadHandles);
}

void BM_AudioFrameAfter32Effects(benchmark::State& state) { frameAfter(state, 32); }
BENCHMARK(BM_AudioFrameAfter32Effects)->Unit(benchmark::kNanosecond);

void BM_AudioFrameAfter20000Effects(benchmark::State& state) { frameAfter(state, 20000); }
BENCHMARK(BM_AudioFrameAfter20000Effects)->Unit(benchmark::kNanosecond);

} // namespace

int main(int argc, char** argv) {
    if (!benchratio::initialize(argc, argv)) return 1;
    benchratio::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double shortSession = reporter.time("BM_AudioFrameAfter32Effects");
    const double longSession = reporter.time("BM_AudioFrameAfter20000Effects");
    if (shortSession > 0.0 && longSession > 0.0)
        std::printf("one frame's audio update, CPU time (median): after 32 effects %.1f ns, after 20,000 %.1f ns "
                    "(x%.2f)\n",
                    shortSession, longSession, longSession / shortSession);
    return 0;
}
