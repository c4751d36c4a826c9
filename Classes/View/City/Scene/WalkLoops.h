#pragma once
// The endless walk loops of one walker, one per heading: built on the first turn that way and run
// again on later turns, so a walker turning makes no new animation or action.

#include <array>
#include <string>

namespace engine {
class Action;
class Node;
} // namespace engine

class WalkLoops {
public:
    static constexpr int kHeadings = 4;

    WalkLoops() = default;
    WalkLoops(const WalkLoops&) = delete;
    WalkLoops& operator=(const WalkLoops&) = delete;
    ~WalkLoops();

    // Runs the heading's loop on the walker, tagged, from its first frame. makePrefix() names
    // the frames (prefix_1.png …) and is asked only while the loop is not built. False when none
    // of the frames is loaded: nothing runs then, and the next turn tries again.
    // Builds the heading's loop ahead of its first turn; true when it is built.
    template <class MakePrefix> bool prepare(int heading, int frameCount, float delay, MakePrefix makePrefix) {
        if (heading < 0 || heading >= kHeadings) return false;
        if (!m_loops[heading]) m_loops[heading] = buildLoop(std::string(makePrefix()), frameCount, delay);
        return m_loops[heading] != nullptr;
    }

    template <class MakePrefix>
    bool play(engine::Node* walker, int heading, int frameCount, float delay, int tag, MakePrefix makePrefix) {
        if (!prepare(heading, frameCount, delay, makePrefix)) return false;
        return run(walker, m_loops[heading], tag);
    }

private:
    static engine::Action* buildLoop(const std::string& prefix, int frameCount, float delay);
    static bool run(engine::Node* walker, engine::Action* loop, int tag);

    std::array<engine::Action*, kHeadings> m_loops{};
};
