#pragma once
// Plays a road: a list of steps, each waited for within its own time, reported once reached,
// then acted on as the player would. Runs the library's frames in real time at the frame
// interval, with the loopback peers polled once a frame.

#include <functional>
#include <string>
#include <vector>

#include "road/RoadReporter.h"
#include "road/RoadScreen.h"

namespace road {

class RoadPeers;

struct RoadStep {
    std::string name;
    double timeoutSeconds = 10;
    std::function<bool()> reached;
    // The step's report line, read once it is reached.
    std::function<std::string()> report;
    // What the player does then; empty for a step that only watches.
    std::function<void()> act;
    // Runs every frame while the step is awaited (the loading bar's ticks, the count-down).
    std::function<void()> watch;
};

class RoadDriver {
public:
    RoadDriver(RoadPeers& peers, RoadReporter& reporter) : m_peers(peers), m_reporter(reporter) {}

    void add(RoadStep step) { m_steps.push_back(std::move(step)); }
    // True when every step was reached; false at the first one that was not (reported).
    bool play(const std::string& roadName);
    // Frames for about that long, for a step's aftermath (peers polled, real time kept).
    void runFor(double seconds);
    // A finger drawn across the screen over a few frames (a swipe of a scroll row).
    void swipe(const engine::Point& from, const engine::Point& to, int moves = 8);

    Finger& finger() { return m_finger; }
    RoadReporter& reporter() { return m_reporter; }
    int stepsReached() const { return m_reached; }

private:
    bool frame();

    RoadPeers& m_peers;
    RoadReporter& m_reporter;
    Finger m_finger;
    std::vector<RoadStep> m_steps;
    int m_reached = 0;
};

} // namespace road
