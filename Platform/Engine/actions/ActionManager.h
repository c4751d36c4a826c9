#pragma once
// The one list of running actions, stepped at the start of every scheduler update in list order.
// Actions added during a step wait for the next one. Beside the list, each target's actions are
// chained in start order on the target itself and each action knows its entry, so that work for
// one target or one action costs that target's actions, however many run elsewhere.

#include <cstddef>
#include <vector>

#include "base/SlabPool.h"

namespace engine {

class Action;
class Node;
struct ActionEntry;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Retains the action, starts it on the target at once and appends it to the list.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    // The first running action of the target with the tag.
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    // Removes the actions and the pause state of a target that is going away.
    void forgetTarget(const Node* target);

    Action* getActionByTag(int tag, const Node* target) const;
    unsigned int getNumberOfRunningActionsInTarget(const Node* target) const;
    std::size_t actionCount() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    using Entry = ActionEntry;
    // Marks the entry removed and takes it out of its target's chain; the list keeps it until a
    // sweep.
    void unlink(Entry* entry);
    void markRemoved(Entry* entry);
    // Outside an update: sweeps the list once removed entries are half of it.
    void sweepIfDue();
    void purgeRemoved();

    // Removed entries stay marked until a sweep, so removing one shifts none of the others.
    std::vector<Entry*> m_entries;
    std::size_t m_removed = 0;
    // Where the entries live; swept ones go back, so an action run again (a walker turning)
    // allocates nothing.
    SlabPool<Entry> m_slots;
    // The outermost update's, kept for its capacity. Plain pointers: removal only marks
    // entries while an update runs.
    std::vector<Entry*> m_snapshot;
    // Paused targets carry this generation; a new one unpauses them all without a walk.
    unsigned long long m_generation;
    bool m_updating = false;
};

} // namespace engine
