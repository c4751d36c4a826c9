// The desktop host: plays the part of the Android app around the game library, headless.
// It registers the desktop Java side, starts the library through the renderer's entry point,
// runs a bounded number of frames at the animation interval and shuts the library down.
// With --play it plays a road instead: the player's steps against the loopback servers.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "App/GameApplication.h"
#include "App/JniEntry.h"
#include "Java/HostJavaClasses.h"
#include "Java/JavaCallHelper.h"
#include "Net/AccountServerSettings.h"
#include "base/Director.h"
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "road/RoadPlayer.h"

#ifndef VARNHELM_HOST_ASSETS
#define VARNHELM_HOST_ASSETS "assets"
#endif

namespace {

struct Options {
    int frames = 300; // about five seconds at 1/60 s
    int width = 720;
    int height = 1280;
    int backgroundAt = -1;
    int foregroundAt = -1;
    std::string dataDir = "varnhelm-data";
    std::string assetRoot = VARNHELM_HOST_ASSETS;
    std::string server; // the account server, host:port or a URL; empty: the built-in ones
    std::string play;   // a road to play ("main-road")
    std::string script; // the road's peer script, instead of its own
    std::string log;    // the road's library log; empty: next to the program
    bool assetsGiven = false;
};

bool readInt(const char* text, int& out) {
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 0 || value > 1000000000L) return false;
    out = static_cast<int>(value);
    return true;
}

bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--frames" && hasValue) {
            if (!readInt(argv[++i], options.frames)) return false;
        } else if (arg == "--size" && hasValue) {
            std::string size = argv[++i];
            auto x = size.find('x');
            if (x == std::string::npos || !readInt(size.substr(0, x).c_str(), options.width) ||
                !readInt(size.substr(x + 1).c_str(), options.height))
                return false;
        } else if (arg == "--data-dir" && hasValue) {
            options.dataDir = argv[++i];
        } else if (arg == "--assets" && hasValue) {
            options.assetRoot = argv[++i];
            options.assetsGiven = true;
        } else if (arg == "--server" && hasValue) {
            options.server = argv[++i];
        } else if (arg == "--play" && hasValue) {
            options.play = argv[++i];
            if (!road::isKnownRoad(options.play)) return false;
        } else if (arg == "--script" && hasValue) {
            options.script = argv[++i];
        } else if (arg == "--log" && hasValue) {
            options.log = argv[++i];
        } else if (arg == "--background-at" && hasValue) {
            if (!readInt(argv[++i], options.backgroundAt)) return false;
        } else if (arg == "--foreground-at" && hasValue) {
            if (!readInt(argv[++i], options.foregroundAt)) return false;
        } else {
            return false;
        }
    }
    return true;
}

void usage() {
    std::fprintf(stderr,
                 "usage: varnhelm [--frames N] [--size WxH] [--data-dir DIR] [--assets DIR]\n"
                 "                [--server HOST:PORT|URL] [--background-at FRAME] [--foreground-at FRAME]\n"
                 "       varnhelm --play main-road [--script ROAD.json] [--log FILE] [--assets DIR] [--size WxH]\n");
}

// A road's library log, by default beside the program (the build directory), not where the user stands.
std::string defaultRoadLog(const char* program) {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) self = program;
    const std::filesystem::path log = self.parent_path() / "varnhelm-road.log";
    // Told relative to where the user stands, when it is below it.
    const std::filesystem::path near = std::filesystem::proximate(log, error);
    return (!error && !near.empty() && *near.begin() != "..") ? near.string() : log.string();
}

// "host:port" as the account server's base address; a URL as it is.
std::string accountAddress(const std::string& server) {
    return server.find("://") == std::string::npos ? "http://" + server : server;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        usage();
        return 2;
    }

    if (!options.play.empty()) {
        road::RoadOptions road;
        road.road = options.play;
        road.script = options.script;
        road.logFile = options.log.empty() ? defaultRoadLog(argv[0]) : options.log;
        if (options.assetsGiven) road.assetRoot = options.assetRoot;
        road.width = options.width;
        road.height = options.height;
        return road::playRoad(road);
    }

    std::string assets = options.assetRoot;
    if (!assets.empty() && assets.back() != '/') assets += '/';
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(assets);
    std::string data = options.dataDir;
    if (!data.empty() && data.back() != '/') data += '/';
    engine::FileUtils::getInstance()->setWritablePath(data);
    if (!options.server.empty()) AccountServerSettings::setBaseAddresses({accountAddress(options.server)});

    // What the app's Java side does before the renderer's first surface exists.
    JavaCallHelper::setJavaVM(nullptr);
    java::installHostJavaClasses(options.dataDir);

    nativeRendererInit(options.width, options.height);

    engine::Director* director = engine::Director::getInstance();
    int ran = 0;
    for (int frame = 0; frame < options.frames && !director->isEnded(); ++frame) {
        GameApplication* app = getGameApplication();
        if (app && frame == options.backgroundAt) app->applicationDidEnterBackground();
        if (app && frame == options.foregroundAt) app->applicationWillEnterForeground();
        if (director->mainLoop()) ++ran;
    }
    engine::log("varnhelm host: %d frames run%s", ran, director->isEnded() ? ", the game ended" : "");

    destroyGameApplication();
    director->reset();
    return 0;
}
