#pragma once
// What a screen may leave behind when it goes: network listeners, game-event subscriptions (each
// event on its own), warning dialogs aimed at it, and the scheduler's timers and updates. A test
// takes the counts before a screen opens and after it closed; the differences name what stayed.

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace varnhelm::test {

struct LeaveCounts {
    std::size_t listeners = 0;
    // Subscriptions by event id; events without any are left out.
    std::map<int, std::size_t> events;
    std::size_t warnings = 0;
    std::size_t timers = 0;
    std::size_t updates = 0;

    std::size_t subscriptions() const;
};

namespace LeaveCounters {

// The counts of the running game and engine.
LeaveCounts take();
// One line per count that differs ("event GoodsBought 1 -> 2", "listeners 3 -> 4"); none when the
// two agree.
std::vector<std::string> differences(const LeaveCounts& before, const LeaveCounts& after);

} // namespace LeaveCounters
} // namespace varnhelm::test
