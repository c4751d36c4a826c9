#include "ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "base/SchedulerTypes.h"

namespace engine::ui {

namespace {
constexpr float kFlingMinTouchTime = 0.016f;
constexpr float kSwipeMinDistance = 50.0f;
constexpr float kSwipeMaxSlope = 0.5f;
}

// The content layer; tells its view when a child leaves it.
class ScrollInnerContainer : public Layout {
public:
    ENGINE_CREATE_FUNC(ScrollInnerContainer)
    ScrollView* m_owner = nullptr;
    void removeChild(Node* child, bool cleanup = true) override {
        const bool mine = child && child->getParent() == this;
        if (mine) child->retain();
        Layout::removeChild(child, cleanup);
        if (mine) {
            if (m_owner) m_owner->onInnerChildRemoved(child);
            child->release();
        }
    }
};

ScrollView::ScrollView() = default;

ScrollView::~ScrollView() {
    if (auto* inner = dynamic_cast<ScrollInnerContainer*>(m_innerContainer)) inner->m_owner = nullptr;
}

bool ScrollView::init() {
    if (!Layout::init()) return false;
    auto* inner = ScrollInnerContainer::create();
    if (!inner) return false;
    inner->m_owner = this;
    m_innerContainer = inner;
    addProtectedChild(m_innerContainer, 1);
    m_clippingEnabled = true;
    return true;
}

Widget* ScrollView::createCloneInstance() { return ScrollView::create(); }

void ScrollView::copySpecialProperties(Widget* model) {
    Layout::copySpecialProperties(model);
    auto* view = dynamic_cast<ScrollView*>(model);
    if (!view) return;
    setInnerContainerSize(view->getInnerContainerSize());
    setDirection(view->m_direction);
    setBounceEnabled(view->m_bounceEnabled);
    setInertiaScrollEnabled(view->m_inertiaScrollEnabled);
}

void ScrollView::copyClonedWidgetChildren(Widget* model) {
    auto* view = dynamic_cast<ScrollView*>(model);
    if (!view) return;
    for (Node* child : view->getChildren())
        if (auto* widget = dynamic_cast<Widget*>(child))
            if (Widget* copy = widget->clone()) addChild(copy);
}

// ---- structure ----

void ScrollView::onSizeChanged() {
    Layout::onSizeChanged();
    m_topBoundary = m_size.height;
    m_rightBoundary = m_size.width;
    m_bounceTopZone = m_bounceBottomZone = m_size.height / 3.0f;
    m_bounceLeftZone = m_bounceRightZone = m_size.width / 3.0f;
    if (m_innerContainer) setInnerContainerSize(m_innerContainer->getSize());
}

void ScrollView::setInnerContainerSize(const Size& size) {
    if (!m_innerContainer) return;
    Size fitted(std::max(size.width, m_size.width), std::max(size.height, m_size.height));
    const Size old = m_innerContainer->getSize();
    const Point oldPos = m_innerContainer->getPosition();
    m_innerContainer->setSize(fitted);
    // The top edge stays where it was.
    Point pos(oldPos.x, oldPos.y + old.height - fitted.height);
    m_innerContainer->setPosition(clampToBounds(pos));
    refreshArrivalState();
}

const Size& ScrollView::getInnerContainerSize() const { return m_innerContainer->getSize(); }

float ScrollView::minContainerX() const { return m_size.width - m_innerContainer->getSize().width; }
float ScrollView::minContainerY() const { return m_size.height - m_innerContainer->getSize().height; }

Point ScrollView::clampToBounds(const Point& p) const {
    return Point(std::clamp(p.x, std::min(0.0f, minContainerX()), 0.0f),
                 std::clamp(p.y, std::min(0.0f, minContainerY()), 0.0f));
}

void ScrollView::refreshArrivalState() {
    const Point p = m_innerContainer->getPosition();
    m_atTop = p.y <= minContainerY();
    m_atBottom = p.y >= 0;
    m_atLeft = p.x >= 0;
    m_atRight = p.x <= minContainerX();
}

// ---- children go to the container ----

void ScrollView::addChild(Node* child) { m_innerContainer->addChild(child); }
void ScrollView::addChild(Node* child, int localZOrder) { m_innerContainer->addChild(child, localZOrder); }
void ScrollView::addChild(Node* child, int localZOrder, int tag) { m_innerContainer->addChild(child, localZOrder, tag); }
void ScrollView::removeChild(Node* child, bool cleanup) {
    if (child && child->getParent() == m_innerContainer) m_innerContainer->removeChild(child, cleanup);
    else Layout::removeChild(child, cleanup);
}
void ScrollView::removeAllChildrenWithCleanup(bool cleanup) { m_innerContainer->removeAllChildrenWithCleanup(cleanup); }
const std::vector<Node*>& ScrollView::getChildren() const { return m_innerContainer->getChildren(); }
void ScrollView::reserveChildren(std::size_t count) { m_innerContainer->reserveChildren(count); }
Node* ScrollView::getChildByTag(int tag) const { return m_innerContainer->getChildByTag(tag); }
Node* ScrollView::getChildByName(const std::string& name) const { return m_innerContainer->getChildByName(name); }

// ---- events ----

void ScrollView::dispatchScrollEvent(ScrollviewEventType type) { m_eventListener(this, type); }

void ScrollView::moveInnerContainer(const Point& position) {
    m_innerContainer->setPosition(position);
    dispatchScrollEvent(ScrollviewEventType::SCROLLING);
    checkBounceBoundary();
}

void ScrollView::checkBounceBoundary() {
    const Point p = m_innerContainer->getPosition();
    const float minX = minContainerX();
    const float minY = minContainerY();
    const bool vertical = m_direction == ScrollViewDir::VERTICAL || m_direction == ScrollViewDir::BOTH;
    const bool horizontal = m_direction == ScrollViewDir::HORIZONTAL || m_direction == ScrollViewDir::BOTH;
    m_bounceTopFlag = vertical && p.y < minY;
    m_bounceBottomFlag = vertical && p.y > 0;
    m_bounceLeftFlag = horizontal && p.x > 0;
    m_bounceRightFlag = horizontal && p.x < minX;

    auto arrive = [this](bool now, bool& was, ScrollviewEventType type) {
        if (now && !was) dispatchScrollEvent(type);
        was = now;
    };
    arrive(vertical && p.y <= minY, m_atTop, ScrollviewEventType::SCROLL_TO_TOP);
    arrive(vertical && p.y >= 0, m_atBottom, ScrollviewEventType::SCROLL_TO_BOTTOM);
    arrive(horizontal && p.x >= 0, m_atLeft, ScrollviewEventType::SCROLL_TO_LEFT);
    arrive(horizontal && p.x <= minX, m_atRight, ScrollviewEventType::SCROLL_TO_RIGHT);
}

void ScrollView::scrollChildren(float dx, float dy) {
    if (m_direction == ScrollViewDir::NONE) return;
    if (m_direction == ScrollViewDir::VERTICAL) dx = 0;
    if (m_direction == ScrollViewDir::HORIZONTAL) dy = 0;
    const Point p = m_innerContainer->getPosition();
    const float minX = std::min(0.0f, minContainerX());
    const float minY = std::min(0.0f, minContainerY());
    float lowX = minX, highX = 0, lowY = minY, highY = 0;
    if (m_bounceEnabled) {
        lowX -= m_bounceRightZone;
        highX += m_bounceLeftZone;
        lowY -= m_bounceTopZone;
        highY += m_bounceBottomZone;
    }
    Point next(std::clamp(p.x + dx, lowX, highX), std::clamp(p.y + dy, lowY, highY));
    if (next == p) return;
    moveInnerContainer(next);
}

// ---- jumps ----

void ScrollView::jumpToTop() { moveInnerContainer(Point(m_innerContainer->getPositionX(), minContainerY())); }
void ScrollView::jumpToBottom() { moveInnerContainer(Point(m_innerContainer->getPositionX(), 0)); }
void ScrollView::jumpToLeft() { moveInnerContainer(Point(0, m_innerContainer->getPositionY())); }
void ScrollView::jumpToRight() { moveInnerContainer(Point(minContainerX(), m_innerContainer->getPositionY())); }
void ScrollView::jumpToTopLeft() { moveInnerContainer(Point(0, minContainerY())); }
void ScrollView::jumpToTopRight() { moveInnerContainer(Point(minContainerX(), minContainerY())); }
void ScrollView::jumpToBottomLeft() { moveInnerContainer(Point(0, 0)); }
void ScrollView::jumpToBottomRight() { moveInnerContainer(Point(minContainerX(), 0)); }

void ScrollView::jumpToPercentVertical(float percent) {
    moveInnerContainer(Point(m_innerContainer->getPositionX(), minContainerY() * (1 - percent / 100)));
}
void ScrollView::jumpToPercentHorizontal(float percent) {
    moveInnerContainer(Point(minContainerX() * percent / 100, m_innerContainer->getPositionY()));
}
void ScrollView::jumpToPercentBothDirection(const Point& percent) {
    moveInnerContainer(Point(minContainerX() * percent.x / 100, minContainerY() * (1 - percent.y / 100)));
}

// ---- timed scrolls ----

void ScrollView::startAutoScroll(const Point& destination, float time, bool attenuated) {
    m_flinging = false;
    if (time <= kTimeEpsilon) {
        m_autoScroll = false;
        moveInnerContainer(destination);
        return;
    }
    m_autoScroll = true;
    m_autoScrollStart = m_innerContainer->getPosition();
    m_autoScrollDestination = destination;
    m_autoScrollTime = time;
    m_autoScrollElapsed = 0;
    m_autoScrollAttenuated = attenuated;
}

void ScrollView::scrollToTop(float t, bool a) { startAutoScroll(Point(m_innerContainer->getPositionX(), minContainerY()), t, a); }
void ScrollView::scrollToBottom(float t, bool a) { startAutoScroll(Point(m_innerContainer->getPositionX(), 0), t, a); }
void ScrollView::scrollToLeft(float t, bool a) { startAutoScroll(Point(0, m_innerContainer->getPositionY()), t, a); }
void ScrollView::scrollToRight(float t, bool a) { startAutoScroll(Point(minContainerX(), m_innerContainer->getPositionY()), t, a); }
void ScrollView::scrollToTopLeft(float t, bool a) { startAutoScroll(Point(0, minContainerY()), t, a); }
void ScrollView::scrollToTopRight(float t, bool a) { startAutoScroll(Point(minContainerX(), minContainerY()), t, a); }
void ScrollView::scrollToBottomLeft(float t, bool a) { startAutoScroll(Point(0, 0), t, a); }
void ScrollView::scrollToBottomRight(float t, bool a) { startAutoScroll(Point(minContainerX(), 0), t, a); }

void ScrollView::scrollToPercentVertical(float percent, float t, bool a) {
    startAutoScroll(Point(m_innerContainer->getPositionX(), minContainerY() * (1 - percent / 100)), t, a);
}
void ScrollView::scrollToPercentHorizontal(float percent, float t, bool a) {
    startAutoScroll(Point(minContainerX() * percent / 100, m_innerContainer->getPositionY()), t, a);
}
void ScrollView::scrollToPercentBothDirection(const Point& percent, float t, bool a) {
    startAutoScroll(Point(minContainerX() * percent.x / 100, minContainerY() * (1 - percent.y / 100)), t, a);
}

void ScrollView::stopAutoScrollChildren() {
    m_autoScroll = false;
    m_flinging = false;
}

void ScrollView::startFling(const Point& direction, float speed) {
    m_autoScroll = false;
    m_flinging = speed > 0;
    m_flingDirection = direction;
    m_flingSpeed = speed;
}

void ScrollView::startBounceBack() {
    startAutoScroll(clampToBounds(m_innerContainer->getPosition()), m_bounceBackTime, true);
}

void ScrollView::onEnter() {
    Layout::onEnter();
    scheduleUpdate();
}

void ScrollView::onExit() {
    unscheduleUpdate();
    Layout::onExit();
}

void ScrollView::update(float dt) {
    if (m_bePressed) m_slidTime += dt;
    if (m_autoScroll) {
        m_autoScrollElapsed += dt;
        double u = m_autoScrollElapsed >= m_autoScrollTime - kTimeEpsilon ? 1.0 : m_autoScrollElapsed / m_autoScrollTime;
        const float f = static_cast<float>(m_autoScrollAttenuated ? 2 * u - u * u : u);
        Point pos = m_autoScrollStart + (m_autoScrollDestination - m_autoScrollStart) * f;
        if (u >= 1.0) {
            pos = m_autoScrollDestination;
            m_autoScroll = false;
        }
        moveInnerContainer(pos);
    } else if (m_flinging) {
        const float v0 = m_flingSpeed;
        const float v1 = std::max(0.0f, v0 - m_flingDeceleration * dt);
        m_flingSpeed = v1;
        const float distance = (v0 + v1) / 2 * dt;
        if (v1 <= 0) m_flinging = false;
        const Point before = m_innerContainer->getPosition();
        scrollChildren(m_flingDirection.x * distance, m_flingDirection.y * distance);
        if (m_bounceTopFlag || m_bounceBottomFlag || m_bounceLeftFlag || m_bounceRightFlag) {
            m_flinging = false;
            endRecordSlidAction();
        } else if (m_innerContainer->getPosition() == before) {
            // Stopped at an end.
            m_flinging = false;
        }
    }
}

// ---- touch ----

void ScrollView::handlePressLogic(const Point& location) {
    stopAutoScrollChildren();
    m_bePressed = true;
    m_dragging = false;
    m_slidTime = 0;
    m_touchBeganPoint = location;
    m_touchMovedPoint = location;
}

void ScrollView::handleMoveLogic(const Point& location) {
    const Point delta = location - m_touchMovedPoint;
    m_touchMovedPoint = location;
    scrollChildren(delta.x, delta.y);
}

void ScrollView::handleReleaseLogic(const Point& location) {
    m_touchEndedPoint = location;
    m_bePressed = false;
    endRecordSlidAction();
    if (m_direction != ScrollViewDir::VERTICAL) return;
    const float dx = m_touchBeganPoint.x - location.x;
    const float dy = m_touchBeganPoint.y - location.y;
    if (std::fabs(dx) > kSwipeMinDistance) {
        const float slope = dy / dx;
        if (slope > -kSwipeMaxSlope && slope < kSwipeMaxSlope)
            dispatchScrollEvent(dx > 0 ? ScrollviewEventType::SWIPE_FINGER_LEFT : ScrollviewEventType::SWIPE_FINGER_RIGHT);
    }
}

void ScrollView::endRecordSlidAction() {
    checkBounceBoundary();
    if (m_bounceTopFlag || m_bounceBottomFlag || m_bounceLeftFlag || m_bounceRightFlag) {
        if (m_bounceTopFlag) dispatchScrollEvent(ScrollviewEventType::BOUNCE_TOP);
        if (m_bounceBottomFlag) dispatchScrollEvent(ScrollviewEventType::BOUNCE_BOTTOM);
        if (m_bounceLeftFlag) dispatchScrollEvent(ScrollviewEventType::BOUNCE_LEFT);
        if (m_bounceRightFlag) dispatchScrollEvent(ScrollviewEventType::BOUNCE_RIGHT);
        startBounceBack();
        return;
    }
    if (!m_inertiaScrollEnabled || m_slidTime <= kFlingMinTouchTime) return;
    Point travel = m_touchEndedPoint - m_touchBeganPoint;
    if (m_direction == ScrollViewDir::VERTICAL) travel.x = 0;
    else if (m_direction == ScrollViewDir::HORIZONTAL) travel.y = 0;
    else if (m_direction == ScrollViewDir::NONE) return;
    const float length = travel.getLength();
    if (length <= 0) return;
    const float speed = std::min(static_cast<float>(length / m_slidTime), m_flingMaxSpeed);
    startFling(travel / length, speed);
}

bool ScrollView::onTouchBegan(Touch* touch) {
    bool taken = Layout::onTouchBegan(touch);
    handlePressLogic(touch->getLocation());
    return taken;
}

void ScrollView::onTouchMoved(Touch* touch) {
    Layout::onTouchMoved(touch);
    handleMoveLogic(touch->getLocation());
}

void ScrollView::onTouchEnded(Touch* touch) {
    Layout::onTouchEnded(touch);
    handleReleaseLogic(touch->getLocation());
}

void ScrollView::onTouchCancelled(Touch* touch) {
    Layout::onTouchCancelled(touch);
    handleReleaseLogic(touch->getLocation());
}

void ScrollView::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
    const Point location = touch->getLocation();
    switch (event) {
    case TouchEventType::BEGAN:
        handlePressLogic(location);
        break;
    case TouchEventType::MOVED:
        if (!m_dragging && location.getDistance(m_touchBeganPoint) > m_childFocusCancelOffset) m_dragging = true;
        if (m_dragging) {
            if (sender != this) sender->setFocused(false);
            handleMoveLogic(location);
        } else {
            m_touchMovedPoint = location;
        }
        break;
    case TouchEventType::ENDED:
    case TouchEventType::CANCELED:
        handleReleaseLogic(location);
        break;
    }
}

} // namespace engine::ui
