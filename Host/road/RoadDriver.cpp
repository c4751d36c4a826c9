/*
 * Moves a road forward by running frames. play() runs them while a step is awaited, and the
 * gestures run them between and after their touches, so a step's action takes frames of its own
 * before the next step's clock starts. Once the director has ended, frame() returns false and
 * waits stop early.
 */
#include "road/RoadDriver.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "Http/HttpClient.h"
#include "base/Director.h"
#include "base/TouchDispatcher.h"
#include "road/RoadPeers.h"
#include "ui/TextField.h"

namespace road {

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

} // namespace

bool RoadDriver::frame() {
    engine::Director* director = engine::Director::getInstance();
    if (director->isEnded()) return false;
    const auto start = Clock::now();
    m_finger.beforeFrame();
    m_peers.poll();
    director->mainLoop();
    // Real time: the frame interval, less what the frame took.
    const auto interval = std::chrono::duration<double>(director->getAnimationInterval());
    // With an interval of 16 ms, a frame that took 5 ms sleeps 11 ms; one that took 20 ms does not
    // sleep, and the lost time is not made up later.
    const auto spent = Clock::now() - start;
    if (spent < interval) std::this_thread::sleep_for(interval - spent);
    return true;
}

void RoadDriver::runFor(double seconds) {
    const auto start = Clock::now();
    while (secondsSince(start) < seconds && frame()) {}
}

void RoadDriver::tap(const engine::Node* node) {
    if (!node) return;
    m_finger.tap(worldCenter(node));
    runFor(0.15);
}

void RoadDriver::type(engine::ui::TextField* field, const std::string& text) {
    if (!field) return;
    tap(field);
    field->insertText(text);
    runFor(0.1);
}

void RoadDriver::bringIntoView(const engine::Node* node, bool alongRow) {
    constexpr float kMargin = 80.f;
    static constexpr float kStretch = 300.f; // one swipe's reach
    // The drag runs from the node toward the middle, so a node 500 right of it asks for -500 and
    // gets -300; the next pass measures again.
    auto reach = [](float v) { return std::max(-kStretch, std::min(kStretch, v)); };
    for (int swipes = 0; node && swipes < 6; ++swipes) {
        const engine::Point center = worldCenter(node);
        const bool inX = center.x > kMargin && center.x < kScreenWidth - kMargin;
        // Clear of the bars at the top and bottom.
        const bool inY = alongRow || (center.y > 3 * kMargin && center.y < kScreenHeight - 3 * kMargin);
        if (inX && inY) return;
        // A row is gripped at the node's own height, so that the swipe lands on that row.
        const engine::Point grip =
            alongRow ? engine::Point(kScreenWidth / 2, center.y) : engine::Point(kScreenWidth / 2, kScreenHeight / 2);
        swipe(grip, grip + engine::Point(inX ? 0.f : reach(kScreenWidth / 2 - center.x),
                                         inY ? 0.f : reach(kScreenHeight / 2 - center.y)));
    }
}

void RoadDriver::swipe(const engine::Point& from, const engine::Point& to, int moves) {
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    touches->touchBegan(0, from);
    for (int i = 1; i <= moves; ++i) {
        // A frame before each move gives every position its own frame; with 8 moves the fourth
        // lands halfway.
        frame();
        touches->touchMoved(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)));
    }
    frame();
    touches->touchEnded(0, to);
    runFor(0.3);
}

bool RoadDriver::play(const std::string& roadName) {
    for (size_t i = 0; i < m_steps.size(); ++i) {
        RoadStep& step = m_steps[i];
        const int number = static_cast<int>(i) + 1;
        const auto start = Clock::now();
        while (!step.reached()) {
            if (step.watch) step.watch();
            if (secondsSince(start) > step.timeoutSeconds || !frame()) {
                m_reporter.notReached(number, step.name, step.timeoutSeconds, RoadReporter::screen());
                m_missed = "step " + std::to_string(number) + " " + step.name;
                return false;
            }
        }
        // Covers the frame that reached the step, and a step already reached on its first test.
        if (step.watch) step.watch();
        // The report is read before act, which may change the screen.
        m_reporter.step(number, step.name, step.report ? step.report() : RoadReporter::screen());
        ++m_reached;
        if (step.act) step.act();
    }
    m_reporter.finished(roadName, m_reached);
    return true;
}

} // namespace road
