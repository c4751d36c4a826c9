/*
 * Delivers batches of touches to registered delegates in a fixed order. The four entry points
 * funnel into dispatch, which updates the finger table, offers touches one by one to targeted
 * handlers, then hands what was not swallowed to standard handlers as a batch. While it runs,
 * m_locked is set and m_handlers keeps its size, because the ordered lists hold raw pointers into
 * it. Additions and priority changes made by callbacks wait in m_pending, removals null the
 * delegate at once, and applyPending settles both after the unlock.
 */
#include "base/TouchDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "2d/Node.h"
#include "2d/Scene.h"
#include "base/Director.h"

namespace engine {

namespace {

// Visit order of every node under root: the later, the nearer the top.
void rankNodes(Node* node, std::unordered_map<const Node*, int>& ranks, int& next) {
    // The children must come sorted by z order, since the first loop stops at the first
    // non-negative one. Negative children are ranked before their parent, the rest after it: with
    // children at z -1, 0 and 2 and no deeper nodes, the ranks are 0 for the first child, 1 for
    // the parent, then 2 and 3.
    const std::vector<Node*>& children = node->getChildrenInDrawOrder();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) rankNodes(children[i], ranks, next);
    ranks[node] = next++;
    for (; i < children.size(); ++i) rankNodes(children[i], ranks, next);
}

// Climbs to the topmost ancestor, so a node inside a detached tree or another scene does not
// count. A null node or scene gives false.
bool isOnStage(Node* node, const Scene* scene) {
    if (!node || !scene || !node->isRunning()) return false;
    Node* root = node;
    while (root->getParent()) root = root->getParent();
    return root == scene;
}

} // namespace

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches) {
    if (!delegate) return;
    Handler handler;
    handler.delegate = delegate;
    handler.priority = priority;
    handler.targeted = true;
    handler.swallows = swallowsTouches;
    addHandler(handler);
}

// Leaves targeted and swallows at their false defaults. Such a handler claims nothing and gets the
// unswallowed touches of a batch in one call.
void TouchDispatcher::addStandardDelegate(TouchDelegate* delegate, int priority) {
    if (!delegate) return;
    Handler handler;
    handler.delegate = delegate;
    handler.priority = priority;
    addHandler(handler);
}

// A delegate is held once, whether targeted or standard: a second registration is dropped together
// with its priority, and the first stays. While locked, the duplicate check waits until
// applyPending calls here again, which also gives the handler a fresh registration number.
// Replaying in queue order keeps those numbers in the order of the calls.
void TouchDispatcher::addHandler(Handler handler) {
    handler.registration = ++m_nextRegistration;
    if (m_locked) {
        Pending pending;
        pending.add = true;
        pending.handler = handler;
        m_pending.push_back(pending);
        return;
    }
    for (const Handler& existing : m_handlers)
        if (existing.delegate == handler.delegate) return;
    m_handlers.push_back(handler);
}

// During a dispatch the entry is nulled rather than erased, because erasing would shift the
// handlers that dispatch still points to. applyPending drops it later.
void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    if (!delegate) return;
    if (m_locked) {
        // Never called again, even in this dispatch: the delegate may be about to go away.
        for (Handler& handler : m_handlers)
            if (handler.delegate == delegate) handler.delegate = nullptr;
        // With add cleared, the queued entry has neither flag set and applyPending passes over it.
        for (Pending& pending : m_pending)
            if (pending.add && pending.handler.delegate == delegate) pending.add = false;
        return;
    }
    m_handlers.erase(std::remove_if(m_handlers.begin(), m_handlers.end(),
                                    [delegate](const Handler& h) { return h.delegate == delegate; }),
                     m_handlers.end());
}

void TouchDispatcher::removeAllDelegates() {
    if (m_locked) {
        for (Handler& handler : m_handlers) handler.delegate = nullptr;
        // Queued additions and priority changes go too, so nothing asked for earlier in this
        // dispatch comes back after it.
        m_pending.clear();
        return;
    }
    m_handlers.clear();
}

// Keeps the registration number, so a handler moved to a new priority still ties by its original
// age. An unknown delegate is ignored.
void TouchDispatcher::setPriority(int priority, TouchDelegate* delegate) {
    if (!delegate) return;
    if (m_locked) {
        Pending pending;
        pending.setPriority = true;
        pending.priority = priority;
        pending.target = delegate;
        m_pending.push_back(pending);
        return;
    }
    for (Handler& handler : m_handlers)
        if (handler.delegate == delegate) handler.priority = priority;
}

// Answers as if queued changes had been made: an addition waiting in m_pending counts, and a
// delegate removed during the dispatch no longer matches because its pointer is already null.
bool TouchDispatcher::isRegistered(const TouchDelegate* delegate) const {
    for (const Handler& handler : m_handlers)
        if (handler.delegate == delegate) return true;
    for (const Pending& pending : m_pending)
        if (pending.add && pending.handler.delegate == delegate) return true;
    return false;
}

// Also turns delivery back on. The registration counter runs on, which does no harm since numbers
// are only compared with each other.
void TouchDispatcher::reset() {
    m_handlers.clear();
    m_pending.clear();
    m_touches.clear();
    m_locked = false;
    m_dispatchEvents = true;
}

// Must run unlocked, or addHandler and setPriority would queue the changes again. Nulled handlers
// go first; a delegate removed and added again in one dispatch then registers as new.
void TouchDispatcher::applyPending() {
    m_handlers.erase(std::remove_if(m_handlers.begin(), m_handlers.end(),
                                    [](const Handler& h) { return h.delegate == nullptr; }),
                     m_handlers.end());
    std::vector<Pending> pending;
    pending.swap(m_pending);
    // Replayed in call order, so a priority set right after an addition finds the handler it is
    // meant for.
    for (Pending& p : pending) {
        if (p.add) {
            addHandler(p.handler);
        } else if (p.setPriority) {
            setPriority(p.priority, p.target);
        }
    }
}

// The returned pointers go into m_handlers and hold only until that vector changes. Handlers
// already nulled are left out.
std::vector<TouchDispatcher::Handler*> TouchDispatcher::orderedHandlers(bool targeted) {
    std::vector<Handler*> handlers;
    for (Handler& handler : m_handlers)
        if (handler.delegate && handler.targeted == targeted) handlers.push_back(&handler);

    const Scene* scene = Director::getInstance()->getRunningScene();
    std::unordered_map<const Handler*, int> stageRank;
    int onStage = 0;
    for (Handler* handler : handlers)
        if (isOnStage(handler->delegate->getTouchNode(), scene)) ++onStage;
    // Ranks decide only between two or more on-stage handlers, so the walk over the scene tree is
    // skipped otherwise. A count above zero also proves that scene is not null.
    if (onStage > 1) {
        std::unordered_map<const Node*, int> ranks;
        int next = 0;
        rankNodes(const_cast<Scene*>(scene), ranks, next);
        for (Handler* handler : handlers) {
            Node* node = handler->delegate->getTouchNode();
            if (isOnStage(node, scene)) stageRank[handler] = ranks[node];
        }
    }
    std::stable_sort(handlers.begin(), handlers.end(), [&](const Handler* a, const Handler* b) {
        if (a->priority != b->priority) return a->priority < b->priority;
        auto ra = stageRank.find(a);
        auto rb = stageRank.find(b);
        bool sa = ra != stageRank.end(), sb = rb != stageRank.end();
        // The higher rank was visited later and lies nearer the top, so it goes first.
        if (sa && sb && ra->second != rb->second) return ra->second > rb->second;
        // Keeps the order free of cycles. Take on-stage A (rank 5, registration 3) and C (rank 1,
        // registration 1) and off-stage B (registration 2): by registration alone against B, A
        // would precede C, C precede B and B precede A, which a sort cannot handle.
        if (sa != sb) return sa;
        return a->registration < b->registration;
    });
    return handlers;
}

void TouchDispatcher::touchesBegan(const std::vector<TouchPoint>& points) { dispatch(Phase::Began, points); }
void TouchDispatcher::touchesMoved(const std::vector<TouchPoint>& points) { dispatch(Phase::Moved, points); }
void TouchDispatcher::touchesEnded(const std::vector<TouchPoint>& points) { dispatch(Phase::Ended, points); }
void TouchDispatcher::touchesCancelled(const std::vector<TouchPoint>& points) {
    dispatch(Phase::Cancelled, points);
}

void TouchDispatcher::dispatch(Phase phase, const std::vector<TouchPoint>& points) {
    // Touches sent from inside a callback, or while delivery is off, are dropped and not queued.
    if (!m_dispatchEvents || m_locked) return;

    std::vector<Touch*> touches;
    for (const TouchPoint& point : points) {
        if (phase == Phase::Began) {
            m_touches[point.id] = Touch(point.id, point.location);
            // A finger id may begin again without having ended. Old claims on it are removed,
            // otherwise a handler would get moves of a touch it had not accepted this time.
            for (Handler& handler : m_handlers) {
                auto& claimed = handler.claimed;
                claimed.erase(std::remove(claimed.begin(), claimed.end(), point.id), claimed.end());
            }
        } else {
            auto it = m_touches.find(point.id);
            // A finger with no recorded start, for example one forgotten by reset, is skipped.
            if (it == m_touches.end()) continue;
            it->second.setTouchInfo(point.id, point.location);
        }
        // Pointers into a std::map stay valid while later points of the batch insert more entries.
        touches.push_back(&m_touches[point.id]);
    }
    if (touches.empty()) return;

    m_locked = true;
    std::vector<Touch*> remaining = touches;
    for (Handler* handler : orderedHandlers(true)) {
        if (remaining.empty()) break;
        // A copy, because swallowing shrinks remaining inside the loop. If fingers 1 and 2 begin
        // and this handler claims and swallows 1, it is still offered 2, while later handlers see
        // just 2.
        std::vector<Touch*> candidates = remaining;
        for (Touch* touch : candidates) {
            // A callback may have removed this delegate between two touches, so the pointer is
            // tested again for each one.
            if (!handler->delegate) break;
            bool claimed = false;
            auto& ids = handler->claimed;
            auto mine = std::find(ids.begin(), ids.end(), touch->getID());
            if (phase == Phase::Began) {
                claimed = handler->delegate->onTouchBegan(touch);
                // A delegate that removes itself while claiming gets no stored claim, yet the
                // touch still counts as claimed below and can be swallowed.
                if (claimed && handler->delegate) ids.push_back(touch->getID());
            } else if (mine != ids.end()) {
                claimed = true;
                // The claim is released before the callback, which is the last this handler hears
                // of the touch.
                if (phase == Phase::Ended || phase == Phase::Cancelled) ids.erase(mine);
                if (phase == Phase::Moved) handler->delegate->onTouchMoved(touch);
                else if (phase == Phase::Ended) handler->delegate->onTouchEnded(touch);
                else handler->delegate->onTouchCancelled(touch);
            }
            if (claimed && handler->swallows)
                remaining.erase(std::remove(remaining.begin(), remaining.end(), touch), remaining.end());
        }
    }
    if (!remaining.empty()) {
        // Sorted afresh after the targeted callbacks, which may have removed delegates or changed
        // the scene.
        for (Handler* handler : orderedHandlers(false)) {
            if (!handler->delegate) continue;
            switch (phase) {
            case Phase::Began: handler->delegate->onTouchesBegan(remaining); break;
            case Phase::Moved: handler->delegate->onTouchesMoved(remaining); break;
            case Phase::Ended: handler->delegate->onTouchesEnded(remaining); break;
            case Phase::Cancelled: handler->delegate->onTouchesCancelled(remaining); break;
            }
        }
    }
    // The Touch objects live in m_touches and the callbacks were given pointers to them, so they
    // are erased after the last handler has run.
    if (phase == Phase::Ended || phase == Phase::Cancelled)
        for (Touch* touch : touches) m_touches.erase(touch->getID());
    // Unlocking comes first so that the queued changes act on m_handlers directly.
    m_locked = false;
    applyPending();
}

} // namespace engine
