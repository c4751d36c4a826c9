#pragma once
// Plays a road: a list of steps, each waited for within its own time, reported once reached,
// then acted on as the player would. Runs the library's frames in real time at the frame
// interval, with the loopback peers polled once a frame.

#include <functional>
#include <string>
#include <vector>

#include "road/RoadReporter.h"
#include "road/RoadScreen.h"

namespace engine::ui {
class TextField;
}

namespace road {

class RoadPeers;

// One step of a road, read as a sentence: RoadStep("login-b").when(...).tells(...).then(...).
struct RoadStep {
    explicit RoadStep(std::string stepName, double seconds = 20) : name(std::move(stepName)), timeoutSeconds(seconds) {}
    RoadStep& when(std::function<bool()> predicate) {
        reached = std::move(predicate);
        return *this;
    }
    // The step's report line, read once it is reached; without one, what is on screen.
    RoadStep& tells(std::function<std::string()> line) {
        report = std::move(line);
        return *this;
    }
    // What the player does then.
    RoadStep& then(std::function<void()> action) {
        act = std::move(action);
        return *this;
    }
    // Runs every frame while the step is awaited (the loading bar's ticks, the count-down).
    RoadStep& watching(std::function<void()> watcher) {
        watch = std::move(watcher);
        return *this;
    }

    std::string name;
    double timeoutSeconds;
    std::function<bool()> reached;
    std::function<std::string()> report;
    std::function<void()> act;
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
    // --- The player's hands; each runs the frames the gesture takes ---
    // A tap at the node's centre.
    void tap(const engine::Node* node);
    // A finger drawn across the screen over a few frames.
    void swipe(const engine::Point& from, const engine::Point& to, int moves = 8);
    // Text typed as the native input does it: the field taken by a tap, then the characters.
    void type(engine::ui::TextField* field, const std::string& text);
    // A node off the screen's edge (a button of a scroll row, a building of the panned ground)
    // brought into view by swiping: along the row only, or the ground from the screen's centre.
    void bringIntoView(const engine::Node* node, bool alongRow);

    Finger& finger() { return m_finger; }
    RoadReporter& reporter() { return m_reporter; }
    int stepCount() const { return static_cast<int>(m_steps.size()); }
    int stepsReached() const { return m_reached; }
    // The step that did not come ("step 3 login-a"); empty while none has failed.
    const std::string& missedStep() const { return m_missed; }

private:
    bool frame();

    RoadPeers& m_peers;
    RoadReporter& m_reporter;
    Finger m_finger;
    std::vector<RoadStep> m_steps;
    int m_reached = 0;
    std::string m_missed;
};

} // namespace road
