/*
 * Takes a snapshot of what is registered with the game and the engine, and compares two such
 * snapshots line by line. Both work on plain numbers, so something removed and replaced by another
 * of its kind between the snapshots shows no difference.
 */
#include "common/LeaveCounters.h"

#include "Core/Dialog/WarningDialogManager.h"
#include "Core/GameController.h"
#include "Dispatch/NetMessageController.h"
#include "Service/LogicMessageController.h"
#include "base/Director.h"
#include "base/Scheduler.h"

namespace varnhelm::test {

std::size_t LeaveCounts::subscriptions() const {
    std::size_t total = 0;
    for (const auto& event : events) total += event.second;
    return total;
}

namespace LeaveCounters {

LeaveCounts take() {
    LeaveCounts counts;
    GameController* game = GameController::getInstance();
    counts.listeners = game->getNetMessageController()->getListenerCount();
    std::size_t eventCount = 0;
    const int32_t* ids = getLogicTriggerEventIds(&eventCount);
    LogicMessageController* bus = game->getLogicMessageController();
    // An event without subscribers gets no entry, so a missing id means zero; countOf() reads it
    // that way.
    for (std::size_t i = 0; i < eventCount; ++i)
        if (std::size_t n = bus->getDelegateCount(static_cast<LogicTriggerEvent>(ids[i]))) counts.events[ids[i]] = n;
    counts.warnings = WarningDialogManager::getInstance()->getHolderCount();
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    counts.timers = scheduler->timerCount();
    counts.updates = scheduler->updateCount();
    return counts;
}

namespace {

void compare(std::vector<std::string>& lines, const std::string& what, std::size_t before, std::size_t after) {
    if (before != after) lines.push_back(what + " " + std::to_string(before) + " -> " + std::to_string(after));
}

std::size_t countOf(const std::map<int, std::size_t>& events, int id) {
    auto it = events.find(id);
    return it == events.end() ? 0 : it->second;
}

} // namespace

std::vector<std::string> differences(const LeaveCounts& before, const LeaveCounts& after) {
    std::vector<std::string> lines;
    compare(lines, "listeners", before.listeners, after.listeners);
    // Collects the ids of both snapshots, so an event that gained its first subscriber or lost its
    // last one is compared too. Insert keeps the existing entries, which does no harm as just the
    // keys are used. With {5: 1} before and {5: 2, 9: 1} after, event 5 gives 1 -> 2 and event 9
    // gives 0 -> 1.
    std::map<int, std::size_t> ids = before.events;
    ids.insert(after.events.begin(), after.events.end());
    for (const auto& id : ids) {
        const char* name = getLogicTriggerEventName(id.first);
        const std::string label = name ? name : std::to_string(id.first);
        compare(lines, "event " + label, countOf(before.events, id.first), countOf(after.events, id.first));
    }
    compare(lines, "warnings", before.warnings, after.warnings);
    compare(lines, "timers", before.timers, after.timers);
    compare(lines, "updates", before.updates, after.updates);
    return lines;
}

} // namespace LeaveCounters
} // namespace varnhelm::test
