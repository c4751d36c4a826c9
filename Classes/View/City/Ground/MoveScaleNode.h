#pragma once
// An invisible child of a city ground that turns touches into panning, pinch and double-tap
// zooming, a flick with inertia and delayed tap callbacks. It moves and scales its parent
// (the ground) and reports taps through MoveScaleNodeProtocol. Taps are reported 0.3 s late,
// once the gesture has shown what it is, and every change of position passes the border clamp
// so the ground always covers the view rectangle between the bars.

#include <cstdint>
#include <vector>

#include "2d/Node.h"
#include "base/Touch.h"
#include "base/TouchDelegate.h"
#include "math/Geometry.h"

namespace engine {
class Action;
}

class MoveScaleNodeProtocol;

class MoveScaleNode : public engine::Node, public engine::TouchDelegate {
public:
    // Standard touch priority, ahead of the default handlers.
    static constexpr int kTouchPriority = -128;
    // Delay of the begin, click and end callbacks, seconds.
    static constexpr float kTapDelay = 0.3f;
    // A finger further than this from where it went down is a pan, not a tap.
    static constexpr float kTapSlop = 15.f;

    static MoveScaleNode* create();
    MoveScaleNode();
    ~MoveScaleNode() override;
    bool init() override;

    // The ground to report to; not retained (the ground owns this node).
    void setProtocol(MoveScaleNodeProtocol* protocol) { m_protocol = protocol; }
    MoveScaleNodeProtocol* getProtocol() const { return m_protocol; }

    void setScaleRect(float minScale, float maxScale);
    float getMinScale() const { return m_minScale; }
    float getMaxScale() const { return m_maxScale; }

    // The screen rectangle the ground must cover, and the ground's unscaled extent with the
    // fraction of it left of and below the ground's position.
    void setPositionRect(const engine::Point& viewCentre, float groundWidth, float groundHeight,
                         float viewWidth, float viewHeight, const engine::Point& groundAnchor);
    const engine::Point& getViewCentre() const { return m_viewCentre; }
    float getViewWidth() const { return m_viewWidth; }
    float getViewHeight() const { return m_viewHeight; }
    // The view rectangle (edges count as inside).
    engine::Rect getViewRect() const;

    // The border clamp: moves `position` so the ground scaled by `scale` covers the view.
    // Right, left, top, bottom in that order, so with a ground smaller than the view the left
    // and bottom edges win.
    void dealBorderPosition(engine::Point& position, float scale) const;
    engine::Point clampedPosition(const engine::Point& position, float scale) const {
        engine::Point p = position;
        dealBorderPosition(p, scale);
        return p;
    }

    // Runs a move (and scale) of the ground to `position` at `scale` over `duration` seconds,
    // clamped at that scale; a duration of 0 sets it at once. For the tutorial and the scene.
    void moveTo(const engine::Point& position, float scale, float duration);
    // Brings the ground point `groundPoint` (in the ground's own units) to the view centre.
    void moveToPoint(const engine::Point& groundPoint, float scale, float duration);

    void updateMove();
    void updateScale();
    void mBegin();
    void mClick();
    void mEnd();

    // Monotonic milliseconds, never 0 (0 means "none" for the times kept here).
    static int64_t secondNow();

    // ---- engine hooks ----
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches) override;
    engine::Node* getTouchNode() override { return this; }

    // ---- inspection ----
    // 0 none, 1 one finger, 2 two fingers.
    int getFingerState() const { return m_fingerState; }
    bool isBeginPending() const { return m_beginPending; }
    bool isDoubleTap() const { return m_doubleTap; }
    int64_t getGestureStartTime() const { return m_gestureStartTime; }
    const engine::Point& getPinchCentre() const { return m_pinchCentre; }

private:
    struct Finger {
        bool held = false;
        int id = 0;
        engine::Touch touch;
        engine::Point pinchStart;
        engine::Point pinchEnd;
    };

    engine::Node* ground() const { return getParent(); }
    void restart(engine::Action* action);
    void releaseTapCopy();
    void updateMoveFor(const Finger& finger);
    bool isHeld(const engine::Touch* touch, const Finger& finger) const {
        return finger.held && touch && finger.id == touch->getID();
    }
    void releaseActions();
    // Neither finger of a pinch moved more than the two-finger-tap slop.
    bool pinchStayedStill(const Finger& finger) const;
    void raiseTwoFingerTap();

    MoveScaleNodeProtocol* m_protocol = nullptr;
    float m_minScale = 1.f;
    float m_maxScale = 1.f;
    engine::Point m_viewCentre;
    float m_viewWidth = 0.f;
    float m_viewHeight = 0.f;
    float m_groundWidth = 0.f;
    float m_groundHeight = 0.f;
    engine::Point m_groundAnchor;

    Finger m_first;
    Finger m_second;
    int m_fingerState = 0;
    engine::Touch* m_tapCopy = nullptr;
    engine::Point m_beginLocation;
    bool m_beginPending = false;
    int64_t m_gestureStartTime = 0;
    int64_t m_lastTapTime = 0;
    engine::Point m_lastTapLocation;
    int64_t m_lastEndTime = 0;
    engine::Point m_pinchCentre;
    engine::Point m_lastMove;
    engine::Point m_previousMove;

    bool m_doubleTap = false;
    bool m_panned = false;
    bool m_pinched = false;
    bool m_twoFingerTap = false;
    bool m_twoFingerTapAfterPinch = false;
    bool m_twoFingerEnded = false;
    bool m_multiTouch = false;
    bool m_zoomedOut = false;

    engine::Action* m_beginAction = nullptr;
    engine::Action* m_clickAction = nullptr;
    engine::Action* m_endAction = nullptr;
};
