#include "Service/LogicMessageController.h"

#include <algorithm>

LogicMessageController::LogicMessageController() {
    m_triggers.reserve(100);
}

void LogicMessageController::addDelegate(LogicTriggerEvent event, TriggerDelegate delegate) {
    m_triggers[static_cast<int>(event)].push_back(std::move(delegate));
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
        if (!delegates[i].target) continue; // removed during this or an outer delivery
        // A copy: the call may register or remove delegates and so move the vector.
        auto call = delegates[i].call;
        call(event, args.count(), args);
    }
    --m_deliveryDepth;
    if (m_deliveryDepth == 0 && m_hasRemoved) compact();
}

void LogicMessageController::removeTarget(const void* target) {
    if (!target) return;
    for (auto& entry : m_triggers) {
        for (TriggerDelegate& delegate : entry.second) {
            if (delegate.target == target) {
                delegate.target = nullptr;
                m_hasRemoved = true;
            }
        }
    }
    if (m_deliveryDepth == 0 && m_hasRemoved) compact();
}

void LogicMessageController::compact() {
    for (auto& entry : m_triggers) {
        auto& delegates = entry.second;
        delegates.erase(std::remove_if(delegates.begin(), delegates.end(),
                                       [](const TriggerDelegate& d) { return d.target == nullptr; }),
                        delegates.end());
    }
    m_hasRemoved = false;
}

std::size_t LogicMessageController::getDelegateCount(LogicTriggerEvent event) const {
    auto found = m_triggers.find(static_cast<int>(event));
    if (found == m_triggers.end()) return 0;
    return static_cast<std::size_t>(std::count_if(found->second.begin(), found->second.end(),
                                                  [](const TriggerDelegate& d) { return d.target != nullptr; }));
}

std::size_t LogicMessageController::getDelegateCount() const {
    std::size_t count = 0;
    for (const auto& entry : m_triggers)
        count += static_cast<std::size_t>(std::count_if(entry.second.begin(), entry.second.end(),
                                                        [](const TriggerDelegate& d) { return d.target != nullptr; }));
    return count;
}

void LogicMessageController::clear() {
    if (m_deliveryDepth > 0) {
        // Mid-delivery: mark everything removed; the outermost delivery erases them.
        for (auto& entry : m_triggers)
            for (TriggerDelegate& delegate : entry.second) delegate.target = nullptr;
        m_hasRemoved = true;
        return;
    }
    m_triggers.clear();
    m_hasRemoved = false;
}
