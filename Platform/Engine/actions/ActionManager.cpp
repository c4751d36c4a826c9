#include "actions/ActionManager.h"

#include <algorithm>

#include "2d/Node.h"
#include "actions/Action.h"
#include "base/Log.h"

namespace engine {

struct ActionManager::Entry {
    Action* action = nullptr;
    Node* target = nullptr;
    bool removed = false;

    void dropHeld() {} // the action was released as it was removed
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { removeAllActions(); }

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        engine::log("ActionManager::addAction: null action or target");
        return;
    }
    for (const auto& entry : m_entries) {
        if (!entry->removed && entry->action == action) {
            engine::log("ActionManager::addAction: action already running");
            return;
        }
    }
    if (paused) m_pausedTargets.insert(target);
    action->retain();
    std::shared_ptr<Entry> entry = m_spare.take();
    *entry = Entry{};
    entry->action = action;
    entry->target = target;
    m_entries.push_back(entry);
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (auto& entry : m_entries) {
        if (entry->removed || entry->action != action) continue;
        entry->removed = true;
        m_purgeDue = true;
        entry->action->release();
        break;
    }
    if (!m_updating) purgeRemoved();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    for (auto& entry : m_entries) {
        if (entry->removed || entry->target != target || entry->action->getTag() != tag) continue;
        entry->removed = true;
        m_purgeDue = true;
        entry->action->release();
        break;
    }
    if (!m_updating) purgeRemoved();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (!target) return;
    // A node runs a few actions: those stay on the stack, so stopping them allocates nothing.
    constexpr std::size_t kFew = 8;
    Action* few[kFew];
    std::size_t count = 0;
    std::vector<Action*> more;
    for (auto& entry : m_entries) {
        if (entry->removed || entry->target != target) continue;
        entry->removed = true;
        m_purgeDue = true;
        if (count < kFew) few[count++] = entry->action;
        else more.push_back(entry->action);
    }
    // Released after marking, as freeing an action may free nodes that stop their own.
    for (std::size_t i = 0; i < count; ++i) few[i]->release();
    for (Action* action : more) action->release();
    if (count != 0 && !m_updating) purgeRemoved();
}

void ActionManager::forgetTarget(const Node* target) {
    removeAllActionsFromTarget(const_cast<Node*>(target));
    m_pausedTargets.erase(target);
}

void ActionManager::removeAllActions() {
    std::vector<Action*> released;
    for (auto& entry : m_entries) {
        if (entry->removed) continue;
        entry->removed = true;
        m_purgeDue = true;
        released.push_back(entry->action);
    }
    m_pausedTargets.clear();
    for (Action* action : released) action->release();
    if (!m_updating) purgeRemoved();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (tag == Action::INVALID_TAG) return nullptr;
    for (const auto& entry : m_entries)
        if (!entry->removed && entry->target == target && entry->action->getTag() == tag) return entry->action;
    return nullptr;
}

unsigned int ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    unsigned int n = 0;
    for (const auto& entry : m_entries)
        if (!entry->removed && entry->target == target) ++n;
    return n;
}

std::size_t ActionManager::actionCount() const {
    std::size_t n = 0;
    for (const auto& entry : m_entries)
        if (!entry->removed) ++n;
    return n;
}

void ActionManager::pauseTarget(Node* target) {
    if (target) m_pausedTargets.insert(target);
}

void ActionManager::resumeTarget(Node* target) { m_pausedTargets.erase(target); }

bool ActionManager::isTargetPaused(const Node* target) const {
    return !m_pausedTargets.empty() && m_pausedTargets.count(target) != 0;
}

void ActionManager::purgeRemoved() {
    if (!m_purgeDue) return;
    m_purgeDue = false;
    dropRemoved(m_entries, m_spare);
}

void ActionManager::update(float dt) {
    bool outer = !m_updating;
    m_updating = true;
    // Only what was listed before the step runs in it.
    std::vector<Entry*> nested;
    std::vector<Entry*>& listed = outer ? m_snapshot : nested;
    listed.clear();
    for (const auto& entry : m_entries) listed.push_back(entry.get());
    for (Entry* entry : listed) {
        if (entry->removed || isTargetPaused(entry->target)) continue;
        Action* action = entry->action;
        Node* target = entry->target;
        // Both stay alive through the step, even when it removes the target.
        action->retain();
        target->retain();
        action->step(dt);
        if (!entry->removed && action->isDone()) {
            entry->removed = true;
            m_purgeDue = true;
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
