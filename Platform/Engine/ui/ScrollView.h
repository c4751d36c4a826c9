#pragma once
// A clipping view over an inner container that follows drags, bounces, flings and scrolls
// on request, reporting each move and each arrival at an end.

#include "ui/Layout.h"

namespace engine::ui {

enum class ScrollViewDir { NONE = 0, VERTICAL = 1, HORIZONTAL = 2, BOTH = 3 };

enum class ScrollviewEventType {
    SCROLL_TO_TOP = 0,
    SCROLL_TO_BOTTOM = 1,
    SCROLL_TO_LEFT = 2,
    SCROLL_TO_RIGHT = 3,
    SCROLLING = 4,
    BOUNCE_TOP = 5,
    BOUNCE_BOTTOM = 6,
    BOUNCE_LEFT = 7,
    BOUNCE_RIGHT = 8,
    SWIPE_FINGER_RIGHT = 9,
    SWIPE_FINGER_LEFT = 10,
};

typedef void (Ref::*SEL_ScrollViewEvent)(Ref* sender, ScrollviewEventType type);
#define scrollvieweventselector(_SELECTOR) static_cast<::engine::ui::SEL_ScrollViewEvent>(&_SELECTOR)

class ScrollView : public Layout {
public:
    ENGINE_CREATE_FUNC(ScrollView)
    ScrollView();
    ~ScrollView() override;
    bool init() override;
    std::string getDescription() const override { return "ScrollView"; }

    virtual void setDirection(ScrollViewDir direction) { m_direction = direction; }
    ScrollViewDir getDirection() const { return m_direction; }

    Layout* getInnerContainer() const { return m_innerContainer; }
    // Each side at least the view's; keeps the top-left offset, clamps, raises nothing.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;

    // Widgets go to the inner container; addNode stays on the view.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    const std::vector<Node*>& getChildren() const;
    void reserveChildren(std::size_t count) override;
    std::size_t getChildrenCount() const { return getChildren().size(); }
    Node* getChildByTag(int tag) const override;
    Node* getChildByName(const std::string& name) const override;

    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    void jumpToTopLeft();
    void jumpToTopRight();
    void jumpToBottomLeft();
    void jumpToBottomRight();
    // 0 is the top (or the left), 100 the bottom (or the right).
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void jumpToPercentBothDirection(const Point& percent);

    void scrollToTop(float time, bool attenuated);
    void scrollToBottom(float time, bool attenuated);
    void scrollToLeft(float time, bool attenuated);
    void scrollToRight(float time, bool attenuated);
    void scrollToTopLeft(float time, bool attenuated);
    void scrollToTopRight(float time, bool attenuated);
    void scrollToBottomLeft(float time, bool attenuated);
    void scrollToBottomRight(float time, bool attenuated);
    void scrollToPercentVertical(float percent, float time, bool attenuated);
    void scrollToPercentHorizontal(float percent, float time, bool attenuated);
    void scrollToPercentBothDirection(const Point& percent, float time, bool attenuated);

    bool isAutoScrolling() const { return m_autoScroll || m_flinging; }
    void stopAutoScrollChildren();
    void setBounceEnabled(bool enabled) { m_bounceEnabled = enabled; }
    bool isBounceEnabled() const { return m_bounceEnabled; }
    void setInertiaScrollEnabled(bool enabled) { m_inertiaScrollEnabled = enabled; }
    bool isInertiaScrollEnabled() const { return m_inertiaScrollEnabled; }
    bool isPressed() const { return m_bePressed; }

    template <class T, class C>
    void addEventListenerScrollView(T* target, void (C::*member)(Ref*, ScrollviewEventType)) {
        m_eventListener.set(static_cast<Ref*>(target), static_cast<SEL_ScrollViewEvent>(member));
    }
    void addEventListenerScrollView(Ref* target, SEL_ScrollViewEvent selector) { m_eventListener.set(target, selector); }
    void addEventListenerScrollView(std::function<void(Ref*, ScrollviewEventType)> listener) {
        m_eventListener.set(std::move(listener));
    }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) override;

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    bool isClippingWidget() const override { return true; }

protected:
    void onSizeChanged() override;
    // Moves the content by a finger's delta, within the ends or the bounce zones.
    virtual void scrollChildren(float dx, float dy);
    // Marks the ends the content has passed and raises each end's arrival once.
    virtual void checkBounceBoundary();
    // On release: bounce back from a passed end, or fling.
    virtual void endRecordSlidAction();

    void startAutoScroll(const Point& destination, float time, bool attenuated);
    void startFling(const Point& direction, float speed);
    void startBounceBack();
    // Puts the container at a position and reports the move.
    void moveInnerContainer(const Point& position);
    void dispatchScrollEvent(ScrollviewEventType type);
    void handlePressLogic(const Point& location);
    void handleMoveLogic(const Point& location);
    void handleReleaseLogic(const Point& location);
    // Lowest container positions; the highest are (0, 0).
    float minContainerX() const;
    float minContainerY() const;
    Point clampToBounds(const Point& position) const;
    void refreshArrivalState();

    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;
    void copyClonedWidgetChildren(Widget* model) override;
    // A child left the container by any path (removeFromParent included).
    virtual void onInnerChildRemoved(Node* child) { (void)child; }

    friend class ScrollInnerContainer;
    Layout* m_innerContainer = nullptr;
    ScrollViewDir m_direction = ScrollViewDir::VERTICAL;

    // View edges in the view's space.
    float m_topBoundary = 0;
    float m_bottomBoundary = 0;
    float m_leftBoundary = 0;
    float m_rightBoundary = 0;
    // How far the content may pass an end while bouncing.
    float m_bounceTopZone = 0;
    float m_bounceBottomZone = 0;
    float m_bounceLeftZone = 0;
    float m_bounceRightZone = 0;
    bool m_bounceEnabled = false;
    bool m_bounceTopFlag = false;
    bool m_bounceBottomFlag = false;
    bool m_bounceLeftFlag = false;
    bool m_bounceRightFlag = false;
    float m_bounceBackTime = 0.3f;

    bool m_inertiaScrollEnabled = true;
    float m_flingMaxSpeed = 1000;
    float m_flingDeceleration = 1000;
    // Kept for subclasses that tune timed scrolls.
    float m_autoScrollDeceleration = 1000;
    float m_childFocusCancelOffset = 5;

    Point m_touchBeganPoint;
    Point m_touchMovedPoint;
    Point m_touchEndedPoint;
    double m_slidTime = 0;
    bool m_bePressed = false;
    bool m_dragging = false;

    bool m_autoScroll = false;
    Point m_autoScrollStart;
    Point m_autoScrollDestination;
    double m_autoScrollTime = 0;
    double m_autoScrollElapsed = 0;
    bool m_autoScrollAttenuated = false;

    bool m_flinging = false;
    Point m_flingDirection;
    float m_flingSpeed = 0;

    bool m_atTop = false;
    bool m_atBottom = false;
    bool m_atLeft = false;
    bool m_atRight = false;

    WidgetListener<SEL_ScrollViewEvent, Ref*, ScrollviewEventType> m_eventListener;
};

} // namespace engine::ui
