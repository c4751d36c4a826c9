/*
 * Steps the running actions and keeps each reachable by three routes: the list, the chain on its
 * target and the entry pointer on the action. Adding sets up all three. Removal clears the chain
 * and the pointer at once but only marks the list entry, which a later purge hands back to the
 * slot pool. No purge happens while an update runs, so the entry pointers in its snapshot stay
 * valid while actions add and remove others. The manager holds one reference to an action from
 * adding until removal.
 */
#include "actions/ActionManager.h"

#include "2d/Node.h"
#include "actions/Action.h"
#include "base/Log.h"

namespace engine {

struct ActionEntry {
    Action* action = nullptr;
    Node* target = nullptr;
    // Once true, do not follow action or target: the manager gives up its reference to the action
    // and never held a lasting one to the target.
    bool removed = false;
    // The target's chain, in start order; live entries only.
    ActionEntry* previousOfTarget = nullptr;
    ActionEntry* nextOfTarget = nullptr;
};

namespace {
// Generations are unique across managers, so a node paused by one is not paused in another.
unsigned long long nextGeneration() {
    // The first value handed out is 1, which leaves 0 free to mean not paused on a node.
    static unsigned long long last = 0;
    return ++last;
}
} // namespace

ActionManager::ActionManager() : m_generation(nextGeneration()) {}

ActionManager::~ActionManager() { removeAllActions(); }

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        engine::log("ActionManager::addAction: null action or target");
        return;
    }
    // An action has room for one entry and one target, so it must be removed before it can be
    // added again.
    if (action->m_runningEntry) {
        engine::log("ActionManager::addAction: action already running");
        return;
    }
    // Pauses the whole target, including actions it already runs. Passing false does not lift an
    // existing pause.
    if (paused) target->m_actionsPausedIn = m_generation;
    action->retain();
    Entry* entry = m_slots.take();
    entry->action = action;
    entry->target = target;
    entry->previousOfTarget = target->m_lastAction;
    if (target->m_lastAction) target->m_lastAction->nextOfTarget = entry;
    else target->m_firstAction = entry;
    target->m_lastAction = entry;
    ++target->m_runningActions;
    action->m_runningEntry = entry;
    m_entries.push_back(entry);
    // Started last, when every link is in place, so a lookup or removal made during the start
    // finds the action.
    action->startWithTarget(target);
}

// Leaves the neighbours' links and the target's count alone: the caller must mend the chain, as
// unlink does, or drop it whole.
void ActionManager::markRemoved(Entry* entry) {
    entry->removed = true;
    entry->previousOfTarget = nullptr;
    entry->nextOfTarget = nullptr;
    entry->action->m_runningEntry = nullptr;
    ++m_removed;
}

void ActionManager::unlink(Entry* entry) {
    Node* target = entry->target;
    if (entry->previousOfTarget) entry->previousOfTarget->nextOfTarget = entry->nextOfTarget;
    else target->m_firstAction = entry->nextOfTarget;
    if (entry->nextOfTarget) entry->nextOfTarget->previousOfTarget = entry->previousOfTarget;
    else target->m_lastAction = entry->previousOfTarget;
    --target->m_runningActions;
    // Must come after the relinking, since it clears the two links used above.
    markRemoved(entry);
}

void ActionManager::removeAction(Action* action) {
    if (!action || !action->m_runningEntry) return;
    unlink(action->m_runningEntry);
    // Released only after unlinking, as this may free the action and run code that calls back into
    // the manager.
    action->release();
    sweepIfDue();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (!target) return;
    for (Entry* entry = target->m_firstAction; entry; entry = entry->nextOfTarget) {
        if (entry->action->getTag() != tag) continue;
        Action* action = entry->action;
        unlink(entry);
        action->release();
        sweepIfDue();
        return;
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (!target || !target->m_firstAction) return;
    // A node runs a few actions: those stay on the stack, so stopping them allocates nothing.
    constexpr std::size_t kFew = 8;
    Action* few[kFew];
    std::size_t count = 0;
    std::vector<Action*> more;
    for (Entry* entry = target->m_firstAction; entry;) {
        // Read before markRemoved clears the link, or the walk would stop after one entry.
        Entry* next = entry->nextOfTarget;
        if (count < kFew) few[count++] = entry->action;
        else more.push_back(entry->action);
        markRemoved(entry);
        entry = next;
    }
    target->m_firstAction = nullptr;
    target->m_lastAction = nullptr;
    target->m_runningActions = 0;
    // Released after marking, as freeing an action may free nodes that stop their own.
    for (std::size_t i = 0; i < count; ++i) few[i]->release();
    for (Action* action : more) action->release();
    sweepIfDue();
}

void ActionManager::forgetTarget(const Node* target) {
    removeAllActionsFromTarget(const_cast<Node*>(target));
    resumeTarget(const_cast<Node*>(target));
}

void ActionManager::removeAllActions() {
    // Releases wait until the walk is over: freeing an action may call back into the manager, and
    // a sweep then would change m_entries under the loop.
    std::vector<Action*> released;
    for (Entry* entry : m_entries) {
        if (entry->removed) continue;
        released.push_back(entry->action);
        entry->target->m_firstAction = nullptr;
        entry->target->m_lastAction = nullptr;
        entry->target->m_runningActions = 0;
        markRemoved(entry);
    }
    m_removed = m_entries.size();
    m_generation = nextGeneration();
    for (Action* action : released) action->release();
    if (!m_updating) purgeRemoved();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    // A search for INVALID_TAG finds nothing, even if running actions carry it.
    if (tag == Action::INVALID_TAG || !target) return nullptr;
    for (const Entry* entry = target->m_firstAction; entry; entry = entry->nextOfTarget)
        if (entry->action->getTag() == tag) return entry->action;
    return nullptr;
}

unsigned int ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    return target ? target->m_runningActions : 0;
}

std::size_t ActionManager::actionCount() const { return m_entries.size() - m_removed; }

void ActionManager::pauseTarget(Node* target) {
    if (target) target->m_actionsPausedIn = m_generation;
}

void ActionManager::resumeTarget(Node* target) {
    // Clears the mark only if this manager set it, so a pause made by another manager stays.
    if (target && target->m_actionsPausedIn == m_generation) target->m_actionsPausedIn = 0;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    return target && target->m_actionsPausedIn == m_generation;
}

void ActionManager::sweepIfDue() {
    // Needs more than half: of 10 entries, 5 removed ones wait and 6 trigger a sweep. That spreads
    // the cost of a sweep over many removals.
    if (!m_updating && m_removed * 2 > m_entries.size()) purgeRemoved();
}

void ActionManager::purgeRemoved() {
    if (m_removed == 0) return;
    m_removed = 0;
    // Packs live entries forward in place and keeps their order: with B removed from A, B, C, C
    // moves to index 1 and the size becomes 2.
    std::size_t kept = 0;
    for (Entry* entry : m_entries) {
        if (entry->removed) m_slots.give(entry);
        else m_entries[kept++] = entry;
    }
    m_entries.resize(kept);
}

void ActionManager::update(float dt) {
    // A step may call update again. Only the outermost call clears the flag and purges, as its own
    // loop still uses the entries.
    bool outer = !m_updating;
    m_updating = true;
    // Only what was listed before the step runs in it.
    std::vector<Entry*> nested;
    // A nested call needs its own list, because the outer one is still walking m_snapshot.
    std::vector<Entry*>& listed = outer ? m_snapshot : nested;
    listed.assign(m_entries.begin(), m_entries.end());
    for (Entry* entry : listed) {
        // Checked for each entry in turn, as an earlier action in this pass may have removed or
        // paused it. The removed test comes first because the target of a removed entry may be
        // gone.
        if (entry->removed || isTargetPaused(entry->target)) continue;
        Action* action = entry->action;
        Node* target = entry->target;
        // Both stay alive through the step, even when it removes the target.
        action->retain();
        target->retain();
        action->step(dt);
        // If the step removed its own action, the manager's reference is already released, and
        // releasing it here again would be one too many.
        if (!entry->removed && action->isDone()) {
            unlink(entry);
            action->stop();
            action->release();
        }
        target->release();
        action->release();
    }
    if (outer) {
        m_updating = false;
        purgeRemoved();
        listed.clear();
    }
}

} // namespace engine
