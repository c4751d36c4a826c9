#pragma once
// Sends injected touches to the handlers: targeted before standard; within a kind ascending
// priority, ties among on-stage nodes topmost first, other ties in registration order.
// Changes made during a dispatch apply after it.

#include <map>
#include <vector>

#include "base/Touch.h"
#include "base/TouchDelegate.h"

namespace engine {

class Node;

struct TouchPoint {
    int id = 0;
    Point location;
};

class TouchDispatcher {
public:
    TouchDispatcher() = default;
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    // A swallowing claimer hides the touch from every handler after it.
    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    void addStandardDelegate(TouchDelegate* delegate, int priority);
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    void setPriority(int priority, TouchDelegate* delegate);
    bool isRegistered(const TouchDelegate* delegate) const;

    void setDispatchEvents(bool dispatch) { m_dispatchEvents = dispatch; }
    bool isDispatchEvents() const { return m_dispatchEvents; }

    void touchesBegan(const std::vector<TouchPoint>& points);
    void touchesMoved(const std::vector<TouchPoint>& points);
    void touchesEnded(const std::vector<TouchPoint>& points);
    void touchesCancelled(const std::vector<TouchPoint>& points);
    void touchBegan(int id, const Point& p) { touchesBegan({{id, p}}); }
    void touchMoved(int id, const Point& p) { touchesMoved({{id, p}}); }
    void touchEnded(int id, const Point& p) { touchesEnded({{id, p}}); }
    void touchCancelled(int id, const Point& p) { touchesCancelled({{id, p}}); }

    // Fingers currently down.
    std::size_t activeTouchCount() const { return m_touches.size(); }
    // Forgets every handler and finger.
    void reset();

private:
    enum class Phase { Began, Moved, Ended, Cancelled };
    struct Handler {
        TouchDelegate* delegate = nullptr;
        int priority = 0;
        bool targeted = false;
        bool swallows = false;
        unsigned long long registration = 0;
        std::vector<int> claimed;
    };
    struct Pending {
        bool add = false;
        Handler handler;
        bool setPriority = false;
        TouchDelegate* target = nullptr;
        int priority = 0;
    };

    void dispatch(Phase phase, const std::vector<TouchPoint>& points);
    void addHandler(Handler handler);
    void applyPending();
    std::vector<Handler*> orderedHandlers(bool targeted);

    std::vector<Handler> m_handlers;
    std::vector<Pending> m_pending;
    std::map<int, Touch> m_touches;
    unsigned long long m_nextRegistration = 0;
    bool m_locked = false;
    bool m_dispatchEvents = true;
};

} // namespace engine
