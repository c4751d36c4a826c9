/*
 * Runs per-frame callbacks and interval timers for targets held by plain pointer, so a target has
 * to be unscheduled before it dies. Ordered lists own the entries and pointer maps find one
 * target's entry, so both must change together. Every new entry takes a rising sequence number,
 * which update() compares with the value at its start to leave newcomers for later. During an
 * update removal only marks, because the snapshots are raw pointers; the outermost update sweeps
 * at its end and offers dropped entries to spare pools for later schedulings.
 */
#include "base/Scheduler.h"

#include <algorithm>

#include "actions/ActionManager.h"
#include "base/GameThreadQueue.h"
#include "base/Ref.h"

namespace engine {

struct Scheduler::Timer {
    SEL_SCHEDULE selector = nullptr;
    std::string key;
    // Shared, so a firing holds on to it without a copy while the callback replaces it.
    std::shared_ptr<const ScheduleCallback> callback;
    double interval = 0.0;
    double delay = 0.0;
    unsigned int repeat = kRepeatForever;
    unsigned int timesExecuted = 0;
    double elapsed = 0.0;
    // True until the first firing of a timer with a delay: that wait is measured against delay,
    // later ones against interval.
    bool useDelay = false;
    bool removed = false;
    // Added during an update: waits for the next one.
    unsigned long long sequence = 0;

    // A selector decides alone; a lookup by key considers only timers without one, so the two
    // kinds never match each other.
    bool matches(SEL_SCHEDULE sel, const std::string& k) const {
        return sel ? selector == sel : (!selector && key == k);
    }
    void dropHeld() { callback.reset(); }
};

struct Scheduler::TimerTarget {
    Ref* target = nullptr;
    unsigned long long sequence = 0;
    std::vector<std::shared_ptr<Timer>> timers;
    bool removed = false;

    // Nothing to let go of: the sweeps hand a removed target's timers to their own pool before
    // they reach the target.
    void dropHeld() {}
};

struct Scheduler::UpdateEntry {
    Ref* target = nullptr;
    ScheduleCallback callback;
    int priority = 0;
    unsigned long long sequence = 0;
    bool removed = false;

    void dropHeld() { callback = nullptr; }
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::TimerTarget* Scheduler::findTimerTarget(const Ref* target) const {
    TimerTarget* const* found = m_timerTargetOf.find(target);
    return found ? *found : nullptr;
}

void Scheduler::dropUpdate(UpdateEntry* entry) {
    entry->removed = true;
    m_updateOf.erase(entry->target);
    m_purgeDue = true;
    UpdateList& list = m_updates[entry->priority];
    ++list.removed;
    // While an update runs the callback may be the one running: it goes at the end.
    if (m_updating) return;
    entry->dropHeld();
    // Of 5 entries, two removed ones stay (4 > 5 fails) and the third triggers the sweep (6 > 5).
    // The entry may then sit in the pool, so callers must not use it afterwards.
    if (list.removed * 2 > list.entries.size()) {
        dropRemoved(list.entries, m_spareUpdates);
        list.removed = 0;
    }
}

// Callers have already marked all its timers. Leaving the map lets a scheduling later in the same
// update build a new entry beside this one.
void Scheduler::dropTimerTarget(TimerTarget* entry) {
    entry->removed = true;
    m_timerTargetOf.erase(entry->target);
    ++m_removedTimerTargets;
    m_purgeDue = true;
}

void Scheduler::settleTimerTarget(TimerTarget* entry) {
    if (m_updating) return;
    dropRemoved(entry->timers, m_spareTimers);
    // Last, because the sweep may recycle the entry itself.
    if (entry->removed) sweepTimerTargetsIfDue();
}

void Scheduler::sweepTimerTargetsIfDue() {
    // With 10 targets, 5 removed ones wait (10 <= 10) and the sixth brings the sweep.
    if (m_updating || m_removedTimerTargets * 2 <= m_timerTargets.size()) return;
    // Timers are pooled before their target is; otherwise the clear() in addTimer() would free
    // them on reuse.
    for (auto& entry : m_timerTargets)
        if (entry->removed) dropRemoved(entry->timers, m_spareTimers);
    dropRemoved(m_timerTargets, m_spareTargets);
    m_removedTimerTargets = 0;
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat, float delay,
                         bool paused) {
    if (!selector || !target) return;
    addTimer(target, selector, std::string(), nullptr, interval, repeat, delay, paused);
}

void Scheduler::schedule(const ScheduleCallback& callback, Ref* target, const std::string& key, float interval,
                         unsigned int repeat, float delay, bool paused) {
    if (!callback || !target || key.empty()) return;
    addTimer(target, nullptr, key, callback, interval, repeat, delay, paused);
}

void Scheduler::addTimer(Ref* target, SEL_SCHEDULE selector, const std::string& key, const ScheduleCallback& callback,
                         float interval, unsigned int repeat, float delay, bool paused) {
    // Pausing belongs to the target, not the timer: true stops everything it has scheduled, and
    // false leaves an earlier pause in place.
    if (paused) m_pausedTargets.insert(target);
    TimerTarget* entry = findTimerTarget(target);
    if (!entry) {
        std::shared_ptr<TimerTarget> created = m_spareTargets.take();
        created->target = target;
        created->sequence = ++m_nextSequence;
        created->timers.clear();
        created->removed = false;
        m_timerTargets.push_back(created);
        entry = created.get();
        m_timerTargetOf.set(target, entry);
    }
    for (auto& timer : entry->timers) {
        // Marked timers are passed over, so unscheduling and scheduling again inside a callback
        // gives a fresh timer with zero elapsed time.
        if (timer->removed || !timer->matches(selector, key)) continue;
        // Already scheduled: new timing, same elapsed time.
        timer->interval = std::max(0.f, interval);
        timer->delay = std::max(0.f, delay);
        timer->repeat = repeat;
        // The firing count starts over while elapsed stays: 0.6 gathered against an interval of 1,
        // rescheduled at 0.5 without delay, fires the next time the timer is stepped.
        timer->timesExecuted = 0;
        timer->useDelay = timer->delay > 0.0;
        if (callback) timer->callback = std::make_shared<const ScheduleCallback>(callback);
        return;
    }
    // A pooled timer still carries old values, so every field is set here; a field added to Timer
    // needs its line too.
    std::shared_ptr<Timer> timer = m_spareTimers.take();
    timer->selector = selector;
    timer->key = key;
    if (callback) timer->callback = std::make_shared<const ScheduleCallback>(callback);
    else timer->callback.reset();
    timer->interval = std::max(0.f, interval);
    timer->delay = std::max(0.f, delay);
    timer->repeat = repeat;
    timer->timesExecuted = 0;
    timer->elapsed = 0.0;
    timer->useDelay = timer->delay > 0.0;
    timer->removed = false;
    timer->sequence = ++m_nextSequence;
    entry->timers.push_back(timer);
}

void Scheduler::removeTimer(Ref* target, SEL_SCHEDULE selector, const std::string& key) {
    TimerTarget* entry = findTimerTarget(target);
    if (!entry) return;
    bool any = false;
    for (auto& timer : entry->timers) {
        if (!timer->removed && timer->matches(selector, key)) {
            timer->removed = true;
            m_purgeDue = true;
        }
        // Gathered over the whole list, not just the match: a target left without a live timer is
        // dropped, and scheduling it again puts it last in the order.
        any = any || !timer->removed;
    }
    if (!any) dropTimerTarget(entry);
    settleTimerTarget(entry);
}

void Scheduler::unschedule(SEL_SCHEDULE selector, Ref* target) {
    if (selector && target) removeTimer(target, selector, std::string());
}

void Scheduler::unschedule(const std::string& key, Ref* target) {
    if (!key.empty() && target) removeTimer(target, nullptr, key);
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Ref* target) const {
    const TimerTarget* entry = findTimerTarget(target);
    if (!entry || !selector) return false;
    for (const auto& timer : entry->timers)
        if (!timer->removed && timer->matches(selector, std::string())) return true;
    return false;
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const {
    const TimerTarget* entry = findTimerTarget(target);
    if (!entry || key.empty()) return false;
    for (const auto& timer : entry->timers)
        if (!timer->removed && timer->matches(nullptr, key)) return true;
    return false;
}

void Scheduler::scheduleUpdate(const ScheduleCallback& callback, Ref* target, int priority, bool paused) {
    if (!callback || !target) return;
    if (paused) m_pausedTargets.insert(target);
    if (UpdateEntry* const* found = m_updateOf.find(target)) {
        // The same priority keeps the existing entry and its old callback; the new callback is
        // ignored, though a pause asked for above has already taken effect.
        if ((*found)->priority == priority) return;
        // A new priority is a new scheduling.
        dropUpdate(*found);
    }
    std::shared_ptr<UpdateEntry> entry = m_spareUpdates.take();
    entry->target = target;
    entry->callback = callback;
    entry->priority = priority;
    entry->sequence = ++m_nextSequence;
    entry->removed = false;
    // Must come before the push below, which moves the pointer out of entry.
    m_updateOf.set(target, entry.get());
    // The newest of its priority: last in its list keeps (priority, scheduling order).
    m_updates[priority].entries.push_back(std::move(entry));
}

void Scheduler::unscheduleUpdateForTarget(const Ref* target) {
    if (UpdateEntry* const* found = m_updateOf.find(target)) dropUpdate(*found);
}

void Scheduler::unscheduleAllForTarget(const Ref* target) {
    if (!target) return;
    m_pausedTargets.erase(target);
    // Every freed node comes through here: two look-ups when it held nothing.
    unscheduleUpdateForTarget(target);
    if (TimerTarget* entry = findTimerTarget(target)) {
        for (auto& timer : entry->timers) timer->removed = true;
        dropTimerTarget(entry);
        settleTimerTarget(entry);
    }
}

// Marks entries and resets maps and counters in bulk. Called from a callback, it leaves the lists
// standing until the update ends.
void Scheduler::unscheduleAll() {
    for (auto& priority : m_updates) {
        for (auto& entry : priority.second.entries) entry->removed = true;
        priority.second.removed = priority.second.entries.size();
    }
    for (auto& entry : m_timerTargets) {
        entry->removed = true;
        for (auto& timer : entry->timers) timer->removed = true;
    }
    m_removedTimerTargets = m_timerTargets.size();
    m_updateOf.clear();
    m_timerTargetOf.clear();
    m_pausedTargets.clear();
    m_purgeDue = true;
    if (!m_updating) purgeRemoved();
}

void Scheduler::pauseTarget(Ref* target) {
    if (target) m_pausedTargets.insert(target);
}

void Scheduler::resumeTarget(Ref* target) { m_pausedTargets.erase(target); }

bool Scheduler::isTargetPaused(const Ref* target) const {
    return !m_pausedTargets.empty() && m_pausedTargets.count(target) != 0;
}

std::size_t Scheduler::timerCount() const {
    std::size_t n = 0;
    for (const auto& entry : m_timerTargets)
        for (const auto& timer : entry->timers)
            if (!timer->removed) ++n;
    return n;
}

std::size_t Scheduler::updateCount() const {
    std::size_t n = 0;
    // Marked entries are still listed, so 8 entries with 3 removed count as 5.
    for (const auto& priority : m_updates) n += priority.second.entries.size() - priority.second.removed;
    return n;
}

void Scheduler::purgeRemoved() {
    if (!m_purgeDue) return;
    m_purgeDue = false;
    for (auto& priority : m_updates) {
        if (priority.second.removed == 0) continue;
        dropRemoved(priority.second.entries, m_spareUpdates);
        priority.second.removed = 0;
    }
    for (auto& entry : m_timerTargets) {
        dropRemoved(entry->timers, m_spareTimers);
        // A target whose timers have all gone is retired here too, and must leave the map before
        // the sweep below recycles its entry.
        if (entry->timers.empty() && !entry->removed) {
            entry->removed = true;
            m_timerTargetOf.erase(entry->target);
        }
    }
    dropRemoved(m_timerTargets, m_spareTargets);
    m_removedTimerTargets = 0;
}

// A callback may call update() again. The nested run fills local snapshots, since refilling the
// members would pull them from under the outer loops, and it leaves the sweep to the outer run.
void Scheduler::update(float dt) {
    bool outer = !m_updating;
    m_updating = true;
    // Read before the actions and deliveries, so what they schedule waits as well: with 7 here, a
    // new entry gets 8 and fails the sequence tests below.
    const unsigned long long frameStart = m_nextSequence;

    if (m_actionManager) m_actionManager->update(dt);
    runGameThreadDeliveries();

    // Updates: a snapshot, so entries added now wait for the next frame. An entry is never
    // changed once listed (a new priority is a new entry), so its callback runs in place.
    std::vector<UpdateEntry*> nestedUpdates;
    std::vector<UpdateEntry*>& updates = outer ? m_updateSnapshot : nestedUpdates;
    updates.clear();
    for (const auto& priority : m_updates)
        for (const auto& entry : priority.second.entries) updates.push_back(entry.get());
    for (UpdateEntry* entry : updates) {
        if (entry->removed || entry->sequence > frameStart || isTargetPaused(entry->target)) continue;
        entry->callback(dt);
    }

    std::vector<TimerTarget*> nestedTargets;
    std::vector<TimerTarget*>& targets = outer ? m_targetSnapshot : nestedTargets;
    targets.clear();
    for (const auto& entry : m_timerTargets) targets.push_back(entry.get());
    std::vector<Timer*> nestedTimers;
    std::vector<Timer*>& timers = outer ? m_timerSnapshot : nestedTimers;
    for (TimerTarget* entry : targets) {
        if (entry->removed || entry->sequence > frameStart) continue;
        timers.clear();
        for (const auto& timer : entry->timers) timers.push_back(timer.get());
        for (Timer* timer : timers) {
            if (timer->removed || entry->removed || timer->sequence > frameStart) continue;
            // A pause set by one timer's callback stops the target's remaining timers too. Paused
            // timers gather no time, so they resume where they stood.
            if (isTargetPaused(entry->target)) break;
            timer->elapsed += dt;
            double span = timer->useDelay ? timer->delay : timer->interval;
            // Without the tolerance, steps summing to a hair under the span would fire a frame
            // late.
            if (timer->elapsed < span - kTimeEpsilon) continue;
            float firedDt = static_cast<float>(timer->elapsed);
            // Overshoot is dropped, not carried over: interval 0.1 at dt 0.06 fires every second
            // update with 0.12, and one long frame fires a timer once, not several times.
            timer->elapsed = 0.0;
            timer->useDelay = false;
            ++timer->timesExecuted;
            // The first firing is not a repeat: with repeat 2, the third firing makes 3 > 2 and is
            // the last.
            bool last = timer->repeat != kRepeatForever && timer->timesExecuted > timer->repeat;
            // Copies: the callback may unschedule or replace this very timer.
            Ref* target = entry->target;
            SEL_SCHEDULE selector = timer->selector;
            std::shared_ptr<const ScheduleCallback> callback = timer->callback;
            // Retired before the call, so a callback that schedules itself again gets a new timer
            // instead of renewing the spent one.
            if (last) {
                timer->removed = true;
                m_purgeDue = true;
                bool any = false;
                for (const auto& t : entry->timers) any = any || !t->removed;
                if (!any) dropTimerTarget(entry);
            }
            if (selector) {
                (target->*selector)(firedDt);
            } else if (callback) {
                (*callback)(firedDt);
            }
        }
    }

    if (outer) {
        m_updating = false;
        // Waits for the outermost run to finish its loops, as they still read marked entries
        // through the snapshots.
        purgeRemoved();
        updates.clear();
        targets.clear();
        timers.clear();
    }
}

} // namespace engine
