#pragma once
// The host's road mode: starts the loopback peers, gives the library a fresh data directory and
// the project's own fixtures as its assets, starts it through the renderer's entry point as the
// Java side would, and lets a driver play the road while the reporter tells each step. The
// library's own log goes to a file, so the terminal shows the road alone.

#include <string>

namespace road {

struct RoadOptions {
    std::string road;      // "main-road"
    std::string script;    // the peers' road script; empty: the road's own under tests/fixtures/peer
    std::string assetRoot; // empty: tests/fixtures with the road's strings and sheets over it
    std::string logFile;   // where the library's log goes; empty: stderr
    int width = 720;
    int height = 1280;
};

// The roads the host can play.
bool isKnownRoad(const std::string& road);
// 0 when the road was played to its end and every check held, 1 otherwise, 2 when it could not start.
int playRoad(const RoadOptions& options);

} // namespace road
