#pragma once
// Per-frame update callbacks and interval timers on any Ref target.
//
// One update runs: (1) the actions, (2) the game-thread deliveries, (3) the update callbacks
// by priority, then scheduling order, (4) the timers by each target's first scheduling, then
// by their own scheduling order. Anything scheduled during an update waits for the next one;
// anything unscheduled is not called again.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/PointerTable.h"
#include "base/SchedulerTypes.h"
#include "base/SparePool.h"

namespace engine {

class ActionManager;

class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Stepped at the start of every update.
    void setActionManager(ActionManager* manager) { m_actionManager = manager; }

    void update(float dt);

    // A timer on a member function. Interval 0 fires every frame; repeat n fires n + 1 times;
    // with a delay the first firing comes after it, else after one interval. Scheduling a
    // scheduled selector again replaces interval, repeat and delay and keeps its elapsed time.
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat, float delay,
                  bool paused);
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused) {
        schedule(selector, target, interval, kRepeatForever, 0.f, paused);
    }
    // The same with a function, identified by (target, key).
    void schedule(const ScheduleCallback& callback, Ref* target, const std::string& key, float interval,
                  unsigned int repeat, float delay, bool paused);
    void unschedule(SEL_SCHEDULE selector, Ref* target);
    void unschedule(const std::string& key, Ref* target);
    bool isScheduled(SEL_SCHEDULE selector, const Ref* target) const;
    bool isScheduled(const std::string& key, const Ref* target) const;

    // Every frame, calling target->update(dt); lower priorities first.
    template <class T>
    void scheduleUpdateForTarget(T* target, int priority, bool paused) {
        scheduleUpdate([target](float dt) { target->update(dt); }, target, priority, paused);
    }
    void scheduleUpdate(const ScheduleCallback& callback, Ref* target, int priority, bool paused);
    void unscheduleUpdateForTarget(const Ref* target);

    // Timers and the update callback of the target; its pause state is forgotten too.
    void unscheduleAllForTarget(const Ref* target);
    void unscheduleAll();

    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(const Ref* target) const;

    // Number of live timers and update callbacks, for tests.
    std::size_t timerCount() const;
    std::size_t updateCount() const;

private:
    struct Timer;
    struct TimerTarget;
    struct UpdateEntry;
    // The update callbacks of one priority, in scheduling order: a new one always goes last.
    // Removed ones stay marked until a sweep, which comes once they are half the list (or at
    // the end of an update), so dropping one costs no shift of the rest.
    struct UpdateList {
        std::vector<std::shared_ptr<UpdateEntry>> entries;
        std::size_t removed = 0;
    };

    TimerTarget* findTimerTarget(const Ref* target) const;
    void addTimer(Ref* target, SEL_SCHEDULE selector, const std::string& key, const ScheduleCallback& callback,
                  float interval, unsigned int repeat, float delay, bool paused);
    void removeTimer(Ref* target, SEL_SCHEDULE selector, const std::string& key);
    void dropUpdate(UpdateEntry* entry);
    void dropTimerTarget(TimerTarget* entry);
    // Outside an update: lets go of the target's dropped timers at once, and sweeps the lists
    // when enough of them is dropped.
    void settleTimerTarget(TimerTarget* entry);
    void sweepTimerTargetsIfDue();
    void purgeRemoved();

    ActionManager* m_actionManager = nullptr;
    std::map<int, UpdateList> m_updates;
    // Targets in the order of their first scheduling; removed ones stay marked until a sweep.
    std::vector<std::shared_ptr<TimerTarget>> m_timerTargets;
    std::size_t m_removedTimerTargets = 0;
    // Each target's live entries, so that one target's scheduling never walks the others'.
    PointerMap<const Ref*, UpdateEntry*> m_updateOf;
    PointerMap<const Ref*, TimerTarget*> m_timerTargetOf;
    PointerSet<const Ref*> m_pausedTargets;
    // Dropped entries for the next schedulings: a node that enters again allocates nothing.
    SparePool<UpdateEntry> m_spareUpdates;
    SparePool<TimerTarget> m_spareTargets;
    SparePool<Timer> m_spareTimers;
    // The outermost update's snapshots, kept for their capacity. Plain pointers: nothing
    // listed is freed while an update runs, as removal only marks until the update ends.
    std::vector<UpdateEntry*> m_updateSnapshot;
    std::vector<TimerTarget*> m_targetSnapshot;
    std::vector<Timer*> m_timerSnapshot;
    unsigned long long m_nextSequence = 0;
    bool m_updating = false;
    // Something was marked removed since the last sweep: a frame that removed nothing skips it.
    bool m_purgeDue = false;
};

} // namespace engine
