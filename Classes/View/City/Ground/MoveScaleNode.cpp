/*
 * Turns raw touches into movement and scaling of the parent node, and into delayed tap reports to
 * the protocol object. Touch handlers keep up to two fingers in m_first and m_second; moves go
 * through updateMove, while releases start the double-tap zoom, the flick and the click and end
 * timers. The timers end in mBegin, mClick and mEnd, which check the gesture flags again because
 * the gesture may have changed meanwhile. With no finger held, update eases an oversized scale
 * back and keeps the ground inside its borders. Gesture timers run on this node and ground
 * animations on the parent, so stopping one set leaves the other running.
 */
#include "View/City/Ground/MoveScaleNode.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Core/GameController.h"
#include "Service/LogicMessageController.h"
#include "View/City/Ground/MoveScaleNodeProtocol.h"
#include "View/Guide/GuideManager.h"
#include "View/Widget/ViewClock.h"
#include "actions/ActionComposite.h"
#include "actions/ActionEase.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/Director.h"
#include "base/TouchDispatcher.h"
#include "base/Macros.h"

namespace {
constexpr int64_t kDoubleTapMillis = 300;
constexpr int kDoubleTapSlop = 49;
// Moves and flicks are ignored for this long after the last recorded release.
constexpr int64_t kMoveQuietMillis = 150;
constexpr int64_t kTwoFingerTapMillis = 199;
constexpr int kTwoFingerTapSlop = 19;
// A pinch may exceed the maximum scale by this factor; updateScale brings it back after release.
constexpr float kOvershootFactor = 1.4f;
constexpr float kDoubleTapZoomTime = 0.1f;
constexpr float kDoubleTapMaxZoom = 2.f;
constexpr float kDoubleTapInLow = 0.8f;
constexpr float kDoubleTapInHigh = 1.4f;
constexpr float kSnapEpsilon = 0.0005f;
// A flick travels this many times the last finger step.
constexpr float kFlickFactor = 15.f;
constexpr int kFlickDeadZone = 4;

engine::Point midpoint(const engine::Point& a, const engine::Point& b) {
    return engine::Point((a.x + b.x) / 2.f, (a.y + b.y) / 2.f);
}

// Differences are compared as whole units, cut toward zero.
int truncatedAbs(float value) { return std::abs(static_cast<int>(value)); }
}

MoveScaleNode* MoveScaleNode::create() {
    return engine::createAutoreleased<MoveScaleNode>();
}

MoveScaleNode::MoveScaleNode() = default;

MoveScaleNode::~MoveScaleNode() {
    releaseTapCopy();
    releaseActions();
}

bool MoveScaleNode::init() {
    if (!Node::init()) return false;
    // Without this, update would not run, and neither the easing back from an overshoot nor the
    // per-frame clamp would happen.
    scheduleUpdate();
    // Made once and restarted for every gesture.
    auto delayed = [this](void (MoveScaleNode::*member)()) -> engine::Action* {
        engine::Action* action = engine::Sequence::create(
            engine::DelayTime::create(kTapDelay), engine::CallFunc::create([this, member] { (this->*member)(); }));
        // The factory's action is autoreleased, so this reference keeps it alive between gestures;
        // releaseActions gives it back.
        action->retain();
        return action;
    };
    m_beginAction = delayed(&MoveScaleNode::mBegin);
    m_clickAction = delayed(&MoveScaleNode::mClick);
    m_endAction = delayed(&MoveScaleNode::mEnd);
    return true;
}

void MoveScaleNode::setScaleRect(float minScale, float maxScale) {
    m_minScale = minScale;
    m_maxScale = maxScale;
}

void MoveScaleNode::setPositionRect(const engine::Point& viewCentre, float groundWidth, float groundHeight,
                                    float viewWidth, float viewHeight, const engine::Point& groundAnchor) {
    m_viewCentre = viewCentre;
    m_groundWidth = groundWidth;
    m_groundHeight = groundHeight;
    m_viewWidth = viewWidth;
    m_viewHeight = viewHeight;
    m_groundAnchor = groundAnchor;
}

engine::Rect MoveScaleNode::getViewRect() const {
    return engine::Rect(m_viewCentre.x - m_viewWidth / 2.f, m_viewCentre.y - m_viewHeight / 2.f, m_viewWidth,
                        m_viewHeight);
}

// The ground spans p.x - ax * w to p.x + (1 - ax) * w, and likewise in y. With a view 1000 wide
// centred on 500, a ground 2000 wide and ax 0.5, p.x must lie between 0 and 1000, so -50 becomes
// 0.
void MoveScaleNode::dealBorderPosition(engine::Point& p, float s) const {
    const float cx = m_viewCentre.x;
    const float cy = m_viewCentre.y;
    const float halfW = m_viewWidth / 2.f;
    const float halfH = m_viewHeight / 2.f;
    const float ax = m_groundAnchor.x;
    const float ay = m_groundAnchor.y;
    const float w = m_groundWidth * s;
    const float h = m_groundHeight * s;
    if (p.x + (1.f - ax) * w < cx + halfW) p.x = cx + halfW - (1.f - ax) * w;
    if (p.x - ax * w > cx - halfW) p.x = cx - halfW + ax * w;
    if (p.y + (1.f - ay) * h < cy + halfH) p.y = cy + halfH - (1.f - ay) * h;
    if (p.y - ay * h > cy - halfH) p.y = cy - halfH + ay * h;
}

void MoveScaleNode::moveTo(const engine::Point& position, float scale, float duration) {
    engine::Node* g = ground();
    if (!g) return;
    g->stopAllActions();
    // Clamped at the target scale, not the current one, because that is the size the ground has
    // when it arrives.
    const engine::Point target = clampedPosition(position, scale);
    if (duration <= 0.f) {
        g->setScale(scale);
        g->setPosition(target);
        return;
    }
    g->runAction(engine::Spawn::create(engine::ScaleTo::create(duration, scale),
                                       engine::MoveTo::create(duration, target)));
}

void MoveScaleNode::moveToPoint(const engine::Point& groundPoint, float scale, float duration) {
    // The ground point lands on the view centre: centre = P + scale * point.
    moveTo(m_viewCentre - groundPoint * scale, scale, duration);
}

int64_t MoveScaleNode::secondNow() { return ViewClock::secondNow(); }

// Stopping first makes the delay count from the latest call and keeps the same action from running
// twice.
void MoveScaleNode::restart(engine::Action* action) {
    if (!action) return;
    stopAction(action);
    runAction(action);
}

void MoveScaleNode::releaseTapCopy() {
    delete m_tapCopy;
    m_tapCopy = nullptr;
}

// Called from both onExit and the destructor; the pointers are nulled so the second pass finds
// nothing to release, and restart ignores a null action.
void MoveScaleNode::releaseActions() {
    for (engine::Action** action : {&m_beginAction, &m_clickAction, &m_endAction}) {
        if (!*action) continue;
        stopAction(*action);
        (*action)->release();
        *action = nullptr;
    }
}

void MoveScaleNode::onEnter() {
    Node::onEnter();
    engine::Director::getInstance()->getTouchDispatcher()->addStandardDelegate(this, kTouchPriority);
}

void MoveScaleNode::onExit() {
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    // The delayed actions call back into this node, so they are stopped as it leaves the scene.
    releaseActions();
    Node::onExit();
}

// ---- touches ----

void MoveScaleNode::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    // Fingers over the bars belong to them, not to the ground.
    const engine::Rect view = getViewRect();
    std::vector<engine::Touch*> inside;
    for (engine::Touch* touch : touches) {
        if (touch && view.containsPoint(touch->getLocation())) inside.push_back(touch);
    }
    if (inside.empty()) return;

    // These flags are cleared for a second finger too; m_multiTouch is set again at the end of
    // this method when that finger is held.
    m_pinched = false;
    m_twoFingerTap = false;
    m_twoFingerTapAfterPinch = false;
    m_multiTouch = false;
    const int64_t now = secondNow();
    // Set only when no gesture is being timed, so a two-finger tap is measured from its first
    // finger. mEnd resets it to 0.
    if (m_gestureStartTime == 0) m_gestureStartTime = now;

    for (engine::Touch* touch : inside) {
        // The first finger down defines the possible tap: its copy supplies the id and location
        // for the click, and the begin timer starts here. A second finger in the same event finds
        // m_first held and skips this.
        if (!m_first.held && !m_second.held) {
            releaseTapCopy();
            m_tapCopy = new engine::Touch(*touch);
            m_beginLocation = touch->getLocation();
            m_beginPending = true;
            restart(m_beginAction);
        }
        Finger* finger = nullptr;
        if (!m_first.held) {
            finger = &m_first;
            // The first finger was lifted while the second stayed down, so the newcomer takes the
            // free slot and the pair is complete again.
            if (m_second.held) {
                m_fingerState = 2;
                m_doubleTap = false;
            } else {
                m_fingerState = 1;
            }
        } else if (!m_second.held) {
            finger = &m_second;
            m_fingerState = 2;
        }
        if (!finger) continue; // a third finger
        finger->held = true;
        finger->id = touch->getID();
        finger->touch = *touch;
    }

    const engine::Point location = inside.front()->getLocation();
    // Measured from touch-down to touch-down. The offset is cut to whole units per axis, so 49.9
    // still matches and 50 does not. Two fingers held at once are never a double tap.
    if (m_lastTapTime != 0 && now - m_lastTapTime < kDoubleTapMillis &&
        truncatedAbs(m_lastTapLocation.x - location.x) <= kDoubleTapSlop &&
        truncatedAbs(m_lastTapLocation.y - location.y) <= kDoubleTapSlop && !(m_first.held && m_second.held)) {
        m_doubleTap = true;
        // Forgetting the time makes a third quick tap start a new sequence instead of pairing with
        // the second.
        m_lastTapTime = 0;
        // Dropping the copy and the pending flag keeps this tap from being reported as a click.
        // The first tap's click timer may still fire, but mClick stops at m_doubleTap.
        releaseTapCopy();
        m_beginPending = false;
    } else {
        m_lastTapTime = now;
        m_doubleTap = false;
    }
    m_lastTapLocation = location;

    if (m_second.held) m_multiTouch = true;
}

void MoveScaleNode::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    if (GuideManager::getInstance()->isGuideState()) return;
    const int64_t now = secondNow();
    if (m_lastEndTime != 0 && std::llabs(now - m_lastEndTime) <= kMoveQuietMillis) return;

    // Both fingers' copies first, so a pinch sees the live state of the pair.
    for (engine::Touch* touch : touches) {
        if (isHeld(touch, m_first)) m_first.touch = *touch;
        if (isHeld(touch, m_second)) m_second.touch = *touch;
    }
    for (engine::Touch* touch : touches) {
        if (isHeld(touch, m_first)) updateMove();
    }
    for (engine::Touch* touch : touches) {
        if (isHeld(touch, m_second)) updateMove();
    }
}

void MoveScaleNode::updateMove() {
    engine::Node* g = ground();
    if (!g) return;
    // The fingers take over from any flick or zoom still running on the ground.
    g->stopAllActions();
    const engine::Point p = g->getPosition();
    const float s = g->getScale();
    engine::Point newPosition = p;
    float newScale = s;

    if (m_first.held && m_second.held) {
        for (Finger* finger : {&m_first, &m_second}) {
            // ZERO marks a start not yet recorded. The start is kept until all fingers are up,
            // when pinchStayedStill compares it with the end.
            if (finger->pinchStart == engine::Point::ZERO) finger->pinchStart = finger->touch.getLocation();
        }
        m_pinched = true;
        m_beginPending = false;
        const engine::Point& prev0 = m_first.touch.getPreviousLocation();
        const engine::Point& prev1 = m_second.touch.getPreviousLocation();
        const engine::Point& cur0 = m_first.touch.getLocation();
        const engine::Point& cur1 = m_second.touch.getLocation();
        const engine::Point m0 = midpoint(prev0, prev1);
        const engine::Point m1 = midpoint(cur0, cur1);
        // The ground point under the middle of the fingers, in the ground's own units. updateScale
        // uses it again to ease back around the same spot.
        m_pinchCentre = g->convertToNodeSpace(m1);
        const float previousDistance = prev0.getDistance(prev1);
        // Two fingers on one point give no ratio; keep the scale.
        if (previousDistance > 0.f) newScale = s * cur0.getDistance(cur1) / previousDistance;
        // A ground point appears at position + scale * point, so holding it still means shifting
        // by -point * scale change: point x 100 going from 1 to 1.2 shifts x by -20. When both
        // fingers move in one event this runs twice on the same pair, so the two halves add up to
        // the full midpoint shift.
        newPosition = p + (m1 - m0) * 0.5f - m_pinchCentre * (newScale - s);
    } else if (m_first.held || m_second.held) {
        const Finger& finger = m_first.held ? m_first : m_second;
        // Set even for a move within the tap slop; the dead zone in onTouchesEnded keeps such
        // small steps from flicking the ground.
        m_panned = true;
        const engine::Point& current = finger.touch.getLocation();
        const engine::Point& previous = finger.touch.getPreviousLocation();
        newPosition = p + (current - previous);
        m_previousMove = previous;
        m_lastMove = current;
        // Measured from where the first finger went down, not from the last step, so a slow drag
        // also stops being a tap.
        if (current.getDistance(m_beginLocation) > kTapSlop) {
            m_beginPending = false;
            if (m_protocol) m_protocol->handleTouchEnd();
        }
    } else {
        return;
    }

    // Outside the range the whole step is dropped, position included. With a maximum of 2, a pinch
    // can reach 2.8.
    if (newScale >= m_minScale && newScale <= kOvershootFactor * m_maxScale) {
        dealBorderPosition(newPosition, newScale);
        g->setPosition(newPosition);
        g->setScale(newScale);
    }
}

void MoveScaleNode::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    if (touches.empty()) return;
    const int64_t now = secondNow();
    engine::Node* g = ground();

    if (m_doubleTap && g && !GuideManager::getInstance()->isGuideState()) {
        const engine::Point t = g->convertToNodeSpace(touches.front()->getLocation());
        const float s = g->getScale();
        float zoom = 1.f;
        // Near normal size the double tap zooms in, otherwise it returns to 1. With a maximum of
        // 1.5, scale 1 goes to 1.5, and the next double tap goes from 1.5 back to 1.
        if (s >= kDoubleTapInLow && s <= kDoubleTapInHigh) {
            zoom = std::min(m_maxScale, kDoubleTapMaxZoom);
        } else {
            m_zoomedOut = true;
        }
        // Keeps the tapped point in place before clamping: t.x = 300 from scale 1 to 2 moves the
        // ground by -300.
        const engine::Point target = clampedPosition(g->getPosition() - t * (zoom - s), zoom);
        g->runAction(engine::Spawn::create(engine::ScaleTo::create(kDoubleTapZoomTime, zoom),
                                           engine::MoveTo::create(kDoubleTapZoomTime, target)));
    }

    for (engine::Touch* touch : touches) {
        if (!touch) continue;
        if (isHeld(touch, m_first)) m_first.touch = *touch;
        if (isHeld(touch, m_second)) m_second.touch = *touch;
        // Recorded before the lifted finger is freed. That finger keeps its end point while the
        // other is still down, so both can be compared once both are up.
        for (Finger* finger : {&m_first, &m_second}) {
            if (finger->held) finger->pinchEnd = finger->touch.getLocation();
        }
        for (Finger* finger : {&m_first, &m_second}) {
            if (!isHeld(touch, *finger)) continue;
            finger->held = false;
            m_fingerState = 0;
            const Finger& other = finger == &m_first ? m_second : m_first;
            // The end timer starts with the last finger lifted. A double tap skips it.
            if (!other.held && !m_doubleTap) restart(m_endAction);
        }
        if (!m_first.held && !m_second.held) {
            // Both fingers must be up within 199 ms of the first going down. Small movement makes
            // it a pinch, but it still counts as a tap if neither finger strayed more than 19
            // whole units on either axis.
            if (m_multiTouch && now - m_gestureStartTime <= kTwoFingerTapMillis) {
                m_twoFingerEnded = true;
                if (!m_pinched) {
                    m_twoFingerTap = true;
                    raiseTwoFingerTap();
                } else if (pinchStayedStill(m_first) && pinchStayedStill(m_second)) {
                    m_twoFingerTapAfterPinch = true;
                    raiseTwoFingerTap();
                }
            }
            for (Finger* finger : {&m_first, &m_second}) {
                finger->pinchStart = engine::Point::ZERO;
                finger->pinchEnd = engine::Point::ZERO;
            }
        }
        // A click needs the finger that began the gesture, lifted without panning, pinching or a
        // second finger. It is reported kTapDelay later, which leaves time for a second tap to
        // cancel it.
        if (m_tapCopy && m_tapCopy->getID() == touch->getID() && m_beginPending && !m_doubleTap &&
            !m_twoFingerTap && !m_twoFingerTapAfterPinch && !m_multiTouch) {
            restart(m_clickAction);
        }
    }

    const bool quiet = m_lastEndTime == 0 || std::llabs(now - m_lastEndTime) > kMoveQuietMillis;
    if (m_panned && quiet && g) {
        const engine::Point v = m_lastMove - m_previousMove;
        const engine::Point p = g->getPosition();
        engine::Point target = p + v * kFlickFactor;
        if (truncatedAbs(v.x) <= kFlickDeadZone && truncatedAbs(v.y) <= kFlickDeadZone) target = p;
        // Steps shorter than 100 are doubled, and the time has a floor: a step of 10 gives 0.2,
        // raised to 0.6, so 0.9 s; a step of 50 gives 1.5 s.
        float d = v.getLength();
        if (d < 100.f) d *= 2.f;
        const float duration = std::max(d / 100.f, 0.6f) * 1.5f;
        if (m_zoomedOut) {
            // The ground is zooming back out to 1; this flick does not move it.
            m_zoomedOut = false;
            m_panned = false;
            return;
        }
        dealBorderPosition(target, g->getScale());
        g->runAction(engine::EaseExponentialOut::create(engine::MoveTo::create(duration, target)));
        m_panned = false;
    }
    m_lastEndTime = now;
}

// A cancelled finger just gives up its slot; no click, zoom or flick starts from here.
void MoveScaleNode::onTouchesCancelled(const std::vector<engine::Touch*>& touches) {
    for (engine::Touch* touch : touches) {
        for (Finger* finger : {&m_first, &m_second}) {
            if (!isHeld(touch, *finger)) continue;
            finger->held = false;
            m_fingerState = 0;
        }
    }
}

bool MoveScaleNode::pinchStayedStill(const Finger& finger) const {
    return truncatedAbs(finger.pinchEnd.x - finger.pinchStart.x) <= kTwoFingerTapSlop &&
           truncatedAbs(finger.pinchEnd.y - finger.pinchStart.y) <= kTwoFingerTapSlop;
}

void MoveScaleNode::raiseTwoFingerTap() {
    GameController::getInstance()->getLogicMessageController()->trigger(CityGroundTapped);
}

// ---- delayed callbacks ----

void MoveScaleNode::mBegin() {
    // A pan past the slop or a pinch has cleared m_beginPending by now, so the highlight appears
    // only if the touch may still be a tap.
    if (m_doubleTap || m_twoFingerTap || m_twoFingerTapAfterPinch || !m_beginPending) return;
    if (m_protocol) m_protocol->handleTouchBegin(m_beginLocation);
}

void MoveScaleNode::mClick() {
    if (m_doubleTap || m_twoFingerTap || m_twoFingerTapAfterPinch || m_multiTouch) return;
    if (m_tapCopy) {
        // The location is copied out first because releaseTapCopy deletes the touch it comes from.
        const engine::Point location = m_tapCopy->getLocation();
        releaseTapCopy();
        if (m_protocol) m_protocol->handleTouch(location);
    }
    m_beginPending = false;
}

void MoveScaleNode::mEnd() {
    if (m_doubleTap) return;
    // A two-finger tap has already raised its own event, so it only resets the gesture clock and
    // sends no handleTouchEnd.
    if (m_twoFingerEnded && (m_twoFingerTap || m_twoFingerTapAfterPinch)) {
        m_twoFingerEnded = false;
        m_gestureStartTime = 0;
        return;
    }
    if (m_protocol) m_protocol->handleTouchEnd();
    m_gestureStartTime = 0;
}

// ---- every frame ----

void MoveScaleNode::update(float dt) {
    (void)dt;
    engine::Node* g = ground();
    // While a finger is down updateMove is in charge; easing now would fight the pinch overshoot.
    if (!g || m_first.held || m_second.held) return;
    if (g->getScale() > m_maxScale) updateScale();
    engine::Point p = g->getPosition();
    dealBorderPosition(p, g->getScale());
    g->setPosition(p);
}

void MoveScaleNode::updateScale() {
    engine::Node* g = ground();
    if (!g) return;
    const float s = g->getScale();
    // Removes a sixth of the excess per frame, regardless of dt: with a maximum of 2, 2.6 becomes
    // 2.5, then about 2.417. The snap below ends the approach, which would otherwise keep
    // shrinking without arriving.
    float eased = s - (s - m_maxScale) / 6.f;
    if (eased - kSnapEpsilon < m_maxScale) eased = m_maxScale;
    engine::Point p = g->getPosition() - m_pinchCentre * (eased - s);
    dealBorderPosition(p, eased);
    g->setScale(eased);
    g->setPosition(p);
}
