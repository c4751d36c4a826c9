#pragma once
// The game-event bus: subscribers register an object and one of its member functions per
// event id and are called in registration order whenever the event is raised. Game thread only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"

// One subscription: the target object and the call into its member function.
struct TriggerDelegate {
    const void* target = nullptr;
    // The target's registration it belongs to: an object made later at the same address
    // starts a new one, so delegates left by a removed object never reach it.
    std::uint64_t generation = 0;
    std::function<void(LogicTriggerEvent, int, const TriggerArgs&)> call;
};

class LogicMessageController {
public:
    LogicMessageController();
    LogicMessageController(const LogicMessageController&) = delete;
    LogicMessageController& operator=(const LogicMessageController&) = delete;

    // Appends target's member to the event's list. No duplicate check: registering the same
    // member twice means two calls per delivery.
    template <class T>
    void regTrigger(LogicTriggerEvent event, T* target,
                    void (T::*member)(LogicTriggerEvent, int, const TriggerArgs&)) {
        if (!target || !member) return;
        TriggerDelegate delegate;
        delegate.call = [target, member](LogicTriggerEvent e, int count, const TriggerArgs& args) {
            (target->*member)(e, count, args);
        };
        addDelegate(event, identity(target), std::move(delegate));
    }

    // Delivers the event to every delegate of its list. A delegate registered during the walk
    // is called in the same walk; one removed during it is not called afterwards.
    void trigger(LogicTriggerEvent event, const TriggerArgs& args = TriggerArgs());
    void trigger(LogicTriggerEvent event, std::initializer_list<TriggerArg> args) {
        trigger(event, TriggerArgs(args));
    }

    // Removes every delegate of the target from every event's list.
    template <class T> void removeTriggers(T* target) { removeTarget(identity(target)); }

    // Delegates currently registered for the event (removed ones no longer count).
    std::size_t getDelegateCount(LogicTriggerEvent event) const;
    // The same over every event.
    std::size_t getDelegateCount() const;
    // Drops every subscription (a fresh game in tests).
    void clear();

private:
    // The most-derived object's address, so a target registered through one base class is
    // found again when it unsubscribes through another.
    template <class T> static const void* identity(T* target) {
        if constexpr (std::is_polymorphic_v<T>) {
            return target ? dynamic_cast<const void*>(target) : nullptr;
        } else {
            return static_cast<const void*>(target);
        }
    }

    struct Subscription {
        std::uint64_t generation = 0;
        std::size_t delegates = 0;
    };

    void addDelegate(LogicTriggerEvent event, const void* target, TriggerDelegate delegate);
    void removeTarget(const void* target);
    bool isLive(const TriggerDelegate& delegate) const;
    void compactWhenWorthIt();
    void compact();

    std::unordered_map<int, std::vector<TriggerDelegate>> m_triggers;
    // Live targets. Removing one only drops it here, in constant time; its delegates stay in
    // the lists, skipped, until they outnumber the live ones, so many removals stay linear.
    std::unordered_map<const void*, Subscription> m_live;
    std::uint64_t m_nextGeneration = 1;
    std::size_t m_liveDelegates = 0;
    std::size_t m_deadDelegates = 0;
    // Deliveries in progress (they nest); removed delegates are erased only when none runs.
    int m_deliveryDepth = 0;
};
