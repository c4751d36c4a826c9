#include "Service/LogicMessageController.h"

#include <algorithm>

LogicMessageController::LogicMessageController() {
    m_triggers.reserve(100);
}

void LogicMessageController::addDelegate(LogicTriggerEvent event, const void* target, TriggerDelegate delegate) {
    Subscription& subscription = m_live[target];
    if (subscription.generation == 0) subscription.generation = m_nextGeneration++;
    ++subscription.delegates;
    ++m_liveDelegates;
    delegate.target = target;
    delegate.generation = subscription.generation;
    m_triggers[static_cast<int>(event)].push_back(std::move(delegate));
}

bool LogicMessageController::isLive(const TriggerDelegate& delegate) const {
    auto found = m_live.find(delegate.target);
    return found != m_live.end() && found->second.generation == delegate.generation;
}

void LogicMessageController::trigger(LogicTriggerEvent event, const TriggerArgs& args) {
    auto found = m_triggers.find(static_cast<int>(event));
    if (found == m_triggers.end()) return;

    ++m_deliveryDepth;
    // Walk by index and re-read the size each step: subscribers may append to this list
    // (and reallocate it) while we walk, and those appended are called too.
    const int key = static_cast<int>(event);
    for (std::size_t i = 0;; ++i) {
        std::vector<TriggerDelegate>& delegates = m_triggers[key];
        if (i >= delegates.size()) break;
        if (!isLive(delegates[i])) continue; // removed during this or an outer delivery
        // A copy: the call may register or remove delegates and so move the vector.
        auto call = delegates[i].call;
        call(event, args.count(), args);
    }
    --m_deliveryDepth;
    compactWhenWorthIt();
}

void LogicMessageController::removeTarget(const void* target) {
    if (!target) return;
    auto found = m_live.find(target);
    if (found == m_live.end()) return;
    m_liveDelegates -= found->second.delegates;
    m_deadDelegates += found->second.delegates;
    m_live.erase(found);
    compactWhenWorthIt();
}

void LogicMessageController::compactWhenWorthIt() {
    // A sweep costs the live delegates plus the dead; waiting until the dead outnumber the
    // live pays for it with the removals, and the lists never hold more than twice the live.
    if (m_deliveryDepth == 0 && m_deadDelegates > m_liveDelegates) compact();
}

void LogicMessageController::compact() {
    for (auto& entry : m_triggers) {
        auto& delegates = entry.second;
        delegates.erase(std::remove_if(delegates.begin(), delegates.end(),
                                       [this](const TriggerDelegate& d) { return !isLive(d); }),
                        delegates.end());
    }
    m_deadDelegates = 0;
}

std::size_t LogicMessageController::getDelegateCount(LogicTriggerEvent event) const {
    auto found = m_triggers.find(static_cast<int>(event));
    if (found == m_triggers.end()) return 0;
    return static_cast<std::size_t>(std::count_if(found->second.begin(), found->second.end(),
                                                  [this](const TriggerDelegate& d) { return isLive(d); }));
}

std::size_t LogicMessageController::getDelegateCount() const { return m_liveDelegates; }

void LogicMessageController::clear() {
    m_deadDelegates += m_liveDelegates;
    m_liveDelegates = 0;
    m_live.clear();
    // Mid-delivery the lists stay (the walk holds one); the outermost delivery sweeps them.
    if (m_deliveryDepth > 0) return;
    m_triggers.clear();
    m_deadDelegates = 0;
}
