#pragma once
// The widget base: size, enabled/bright/touch state, the touch listener, hit testing with
// clipping ancestors, widget children kept apart from plain nodes, and cloning.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "2d/Node.h"
#include "base/Touch.h"

namespace engine::ui {

enum class TouchEventType { BEGAN = 0, MOVED = 1, ENDED = 2, CANCELED = 3 };

// Textures come from a file or from a sprite frame of a loaded sheet.
enum class TextureResType { LOCAL = 0, PLIST = 1 };

enum class BrightStyle { NONE = -1, NORMAL = 0, HIGHLIGHT = 1 };

typedef void (Ref::*SEL_TouchEvent)(Ref* sender, TouchEventType type);
#define toucheventselector(_SELECTOR) static_cast<::engine::ui::SEL_TouchEvent>(&_SELECTOR)

// A listener kept as a target and a member of it, or as a function; the next one replaces it.
template <class Selector, class... Args>
class WidgetListener {
public:
    void set(Ref* target, Selector selector) {
        m_target = target;
        m_selector = selector;
        m_function = nullptr;
    }
    void set(std::function<void(Args...)> function) {
        m_target = nullptr;
        m_selector = nullptr;
        m_function = std::move(function);
    }
    void clear() { set(nullptr, nullptr); }
    bool isSet() const { return (m_target && m_selector) || m_function; }
    void operator()(Args... args) const {
        if (m_target && m_selector) (m_target->*m_selector)(args...);
        else if (m_function) m_function(args...);
    }

private:
    Ref* m_target = nullptr;
    Selector m_selector = nullptr;
    std::function<void(Args...)> m_function;
};

class Widget : public Node {
public:
    ENGINE_CREATE_FUNC(Widget)
    Widget();
    ~Widget() override;
    bool init() override;

    // The kind's name, as layout files call it ("Button", "Panel", ...).
    virtual std::string getDescription() const { return "Widget"; }

    // ---- state ----
    // A disabled widget and its whole subtree are neither drawn nor touchable.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    // Dims the look only.
    virtual void setBright(bool bright);
    bool isBright() const { return m_bright; }
    void setBrightStyle(BrightStyle style);
    BrightStyle getBrightStyle() const { return m_brightStyle; }
    virtual void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }
    bool isTouchEnabled() const { return m_touchEnabled; }
    virtual void setFocused(bool focused);
    bool isFocused() const { return m_focus; }

    // ---- size ----
    virtual void setSize(const Size& size);
    const Size& getSize() const { return m_size; }
    const Size& getCustomSize() const { return m_customSize; }
    void setContentSize(const Size& size) override;
    // True: the size follows the content. False: the renderer is stretched to the set size.
    virtual void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return m_ignoreSize; }
    // World position of the anchor point.
    Point getWorldPosition() const;

    // ---- flips, applied to the renderer by the kinds that have one ----
    virtual void setFlipX(bool flip) { m_flipX = flip; }
    virtual void setFlipY(bool flip) { m_flipY = flip; }
    bool isFlipX() const { return m_flipX; }
    bool isFlipY() const { return m_flipY; }

    // ---- touch ----
    template <class T, class C>
    void addTouchEventListener(T* target, void (C::*member)(Ref*, TouchEventType)) {
        m_touchListener.set(static_cast<Ref*>(target), static_cast<SEL_TouchEvent>(member));
    }
    void addTouchEventListener(Ref* target, SEL_TouchEvent selector) { m_touchListener.set(target, selector); }
    void addTouchEventListener(std::function<void(Ref*, TouchEventType)> listener) {
        m_touchListener.set(std::move(listener));
    }

    // The touch pipeline's calls; false from began declines the touch so it reaches what lies below.
    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchMoved(Touch* touch);
    virtual void onTouchEnded(Touch* touch);
    virtual void onTouchCancelled(Touch* touch);
    // Told of a descendant's touch; by default passed upwards.
    virtual void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch);

    // In node space through the full transform, (0, 0, w, h) with edges.
    virtual bool hitTest(const Point& worldPoint);
    // The point also falls inside every clipping ancestor.
    bool clippingParentAreaContainPoint(const Point& worldPoint);
    // Whether this widget cuts its children to its rectangle.
    virtual bool isClippingWidget() const { return false; }

    const Point& getTouchBeganPosition() const { return m_touchStartPos; }
    const Point& getTouchMovePosition() const { return m_touchMovePos; }
    const Point& getTouchEndPosition() const { return m_touchEndPos; }

    // ---- children ----
    // Widgets become widget children; any other node goes in as a plain node.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    // Widget children only.
    const std::vector<Node*>& getChildren() const { return m_widgetChildren; }
    std::size_t getChildrenCount() const { return m_widgetChildren.size(); }
    Node* getChildByTag(int tag) const override;
    Node* getChildByName(const std::string& name) const override;
    Widget* getWidgetChildByName(const std::string& name) const;
    // Room for that many more widget children, where addChild puts them.
    virtual void reserveChildren(std::size_t count);

    virtual void addNode(Node* node);
    virtual void addNode(Node* node, int localZOrder);
    virtual void addNode(Node* node, int localZOrder, int tag);
    Node* getNodeByTag(int tag) const;
    const std::vector<Node*>& getNodes() const { return m_nodes; }
    virtual void removeNode(Node* node, bool cleanup = true);
    void removeNodeByTag(int tag, bool cleanup = true);
    void removeAllNodes();

    // The sprite, nine-slice sprite or label that shows this widget; the widget itself otherwise.
    virtual Node* getVirtualRenderer() { return this; }

    // ---- clone ----
    Widget* clone();

    // ---- drawing ----
    void visit() override;

protected:
    virtual void onSizeChanged();
    // Adapts the size to the renderer's content when ignoring the set size.
    virtual Size getContentRendererSize() const { return m_size; }
    // After the content changed: the size follows it when adapting, then renderers are laid out.
    void refreshSize();

    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}

    virtual void pushDownEvent();
    virtual void moveEvent();
    virtual void releaseUpEvent();
    virtual void cancelUpEvent();

    virtual Widget* createCloneInstance();
    void copyProperties(Widget* model);
    virtual void copySpecialProperties(Widget* model) { (void)model; }
    virtual void copyClonedWidgetChildren(Widget* model);

    // Renderers and other internals live outside both child lists.
    void addProtectedChild(Node* node, int localZOrder = -1);
    Widget* getWidgetParent() const;

    bool m_enabled = true;
    bool m_bright = true;
    BrightStyle m_brightStyle = BrightStyle::NONE;
    bool m_touchEnabled = false;
    bool m_focus = false;
    bool m_ignoreSize = true;
    bool m_flipX = false;
    bool m_flipY = false;
    Size m_size;
    Size m_customSize;
    Point m_touchStartPos;
    Point m_touchMovePos;
    Point m_touchEndPos;
    std::vector<Node*> m_widgetChildren;
    std::vector<Node*> m_nodes;
    WidgetListener<SEL_TouchEvent, Ref*, TouchEventType> m_touchListener;

private:
    friend class LayoutAnimationManager;
    void addChildNode(Node* child, int localZOrder, int tag, bool keepZ, bool keepTag);
    // Where a layout build recorded this widget as its root, so its end drops its records: its
    // slot in the manager's table of roots, which holds its newest record's place, while the
    // list is of that generation (0: none).
    std::size_t m_layoutRecordSlot = 0;
    std::uint64_t m_layoutRecordGeneration = 0;
};

} // namespace engine::ui
