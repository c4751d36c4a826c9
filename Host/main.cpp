// The desktop host: plays the part of the Android app around the game library, headless.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/Log.h"

namespace {

struct Options {
    int frames = 300;
};

bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) {
            options.frames = std::atoi(argv[++i]);
            if (options.frames < 0) return false;
        } else if (arg == "--help") {
            return false;
        } else {
            std::fprintf(stderr, "unknown option: %s\n", arg.c_str());
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: varnhelm [--frames N]\n");
        return 2;
    }
    engine::log("varnhelm host: running %d frames", options.frames);
    return 0;
}
