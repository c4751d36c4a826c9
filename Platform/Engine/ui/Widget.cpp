/*
 * Implements the state, size, touch, child and clone behaviour that widget kinds adapt through
 * virtual hooks. Size changes end in onSizeChanged, once m_size and the Node content size agree. A
 * touch updates the focus and climbs the widget parents through interceptTouchEvent before the
 * listener hears of it. Children are stored in Node's own list and also in m_widgetChildren or
 * m_nodes, which must change together with it; protected children are in Node's list alone.
 */
#include "ui/Widget.h"

#include <algorithm>

#include "base/Log.h"
#include "ui/LayoutAnimationManager.h"
#include "ui/KindCast.h"

namespace engine::ui {

namespace {
void eraseFrom(std::vector<Node*>& list, Node* node) {
    auto it = std::find(list.begin(), list.end(), node);
    if (it != list.end()) list.erase(it);
}
bool contains(const std::vector<Node*>& list, const Node* node) {
    return std::find(list.begin(), list.end(), node) != list.end();
}
}

Widget::Widget() {
    m_anchorPoint = Point(0.5f, 0.5f);
    m_cascadeOpacityEnabled = true;
    m_cascadeColorEnabled = true;
}

Widget::~Widget() {
    if (m_layoutRecordGeneration != 0) LayoutAnimationManager::rootGone(this);
}

bool Widget::init() {
    if (!Node::init()) return false;
    setBright(true);
    return true;
}

// ---- state ----

void Widget::setEnabled(bool enabled) {
    m_enabled = enabled;
    if (!enabled) {
        onPressStateChangedToDisabled();
    } else if (m_bright) {
        // Force the normal look back, whatever style was recorded before.
        m_brightStyle = BrightStyle::NONE;
        setBrightStyle(BrightStyle::NORMAL);
    } else {
        onPressStateChangedToDisabled();
    }
}

void Widget::setBright(bool bright) {
    m_bright = bright;
    if (bright) {
        // setBrightStyle returns early on an unchanged style. After setBright(false) the recorded
        // style can still be NORMAL while the disabled look shows, so it is reset to make the hook
        // run.
        m_brightStyle = BrightStyle::NONE;
        setBrightStyle(BrightStyle::NORMAL);
    } else {
        onPressStateChangedToDisabled();
    }
}

void Widget::setBrightStyle(BrightStyle style) {
    if (m_brightStyle == style) return;
    m_brightStyle = style;
    if (style == BrightStyle::NORMAL) onPressStateChangedToNormal();
    else if (style == BrightStyle::HIGHLIGHT) onPressStateChangedToPressed();
}

void Widget::setFocused(bool focused) {
    if (m_focus == focused) return;
    m_focus = focused;
    // A dimmed widget keeps its disabled look through a touch, and m_brightStyle is left alone.
    if (m_bright) setBrightStyle(focused ? BrightStyle::HIGHLIGHT : BrightStyle::NORMAL);
    else onPressStateChangedToDisabled();
}

// ---- size ----

void Widget::setSize(const Size& size) {
    // The requested size is kept even when the content decides. With 70 by 18 of content, asking
    // for 200 by 40 leaves m_size at 70 by 18, and a later ignoreContentAdaptWithSize(false)
    // brings 200 by 40.
    m_customSize = size;
    m_size = m_ignoreSize ? getContentRendererSize() : size;
    // Qualified because Widget's own setContentSize calls setSize and would recurse without end.
    Node::setContentSize(m_size);
    onSizeChanged();
}

void Widget::setContentSize(const Size& size) { setSize(size); }

void Widget::ignoreContentAdaptWithSize(bool ignore) {
    m_ignoreSize = ignore;
    refreshSize();
}

void Widget::refreshSize() {
    m_size = m_ignoreSize ? getContentRendererSize() : m_customSize;
    Node::setContentSize(m_size);
    onSizeChanged();
}

void Widget::onSizeChanged() {}

Point Widget::getWorldPosition() const {
    return m_parent ? m_parent->convertToWorldSpace(m_position) : m_position;
}

// ---- touch ----

Widget* Widget::getWidgetParent() const { return kindCast<Widget>(m_parent); }

bool Widget::onTouchBegan(Touch* touch) {
    m_touchStartPos = touch->getLocation();
    m_touchMovePos = m_touchStartPos;
    setFocused(true);
    if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(TouchEventType::BEGAN, this, touch);
    pushDownEvent();
    return true;
}

void Widget::onTouchMoved(Touch* touch) {
    m_touchMovePos = touch->getLocation();
    // Sliding off the widget drops the focus and sliding back restores it; the focus at the end
    // decides between release and cancel.
    setFocused(hitTest(m_touchMovePos));
    if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(TouchEventType::MOVED, this, touch);
    moveEvent();
}

void Widget::onTouchEnded(Touch* touch) {
    m_touchEndPos = touch->getLocation();
    if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(TouchEventType::ENDED, this, touch);
    // Read after the parents were told, so an ancestor that cleared the focus turns the release
    // into a cancel, and before setFocused(false) wipes it.
    bool focus = m_focus;
    setFocused(false);
    if (focus) releaseUpEvent();
    else cancelUpEvent();
}

void Widget::onTouchCancelled(Touch* touch) {
    m_touchEndPos = touch->getLocation();
    if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(TouchEventType::CANCELED, this, touch);
    setFocused(false);
    cancelUpEvent();
}

void Widget::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
    // An override that does not call this stops the climb, as does a parent that is not a widget.
    if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(event, sender, touch);
}

void Widget::pushDownEvent() { m_touchListener(this, TouchEventType::BEGAN); }
void Widget::moveEvent() { m_touchListener(this, TouchEventType::MOVED); }
void Widget::releaseUpEvent() { m_touchListener(this, TouchEventType::ENDED); }
void Widget::cancelUpEvent() { m_touchListener(this, TouchEventType::CANCELED); }

bool Widget::hitTest(const Point& worldPoint) {
    Point local = convertToNodeSpace(worldPoint);
    return Rect(0, 0, m_size.width, m_size.height).containsPoint(local);
}

bool Widget::clippingParentAreaContainPoint(const Point& worldPoint) {
    for (Node* node = m_parent; node; node = node->getParent()) {
        auto* widget = dynamic_cast<Widget*>(node);
        // Calls the base test so that a clipping ancestor's plain rectangle counts, not a kind's
        // own hitTest such as TextField's touch size.
        if (widget && widget->isClippingWidget() && !widget->Widget::hitTest(worldPoint)) return false;
    }
    return true;
}

// ---- children ----

void Widget::addChildNode(Node* child, int localZOrder, int tag, bool keepZ, bool keepTag) {
    if (!child) return;
    // Checked before either list changes, so a refused child leaves no entry behind.
    if (child->getParent()) {
        engine::log("Widget::addChild: child already has a parent");
        return;
    }
    // addChild with an order alone keeps the child's tag; with an order and a tag, both are
    // replaced.
    int z = keepZ ? child->getLocalZOrder() : localZOrder;
    int t = keepTag ? child->getTag() : tag;
    if (kindCast<Widget>(child)) m_widgetChildren.push_back(child);
    else m_nodes.push_back(child);
    Node::addChild(child, z, t);
}

void Widget::addChild(Node* child) { addChildNode(child, 0, 0, true, true); }
void Widget::addChild(Node* child, int localZOrder) { addChildNode(child, localZOrder, 0, false, true); }
void Widget::addChild(Node* child, int localZOrder, int tag) { addChildNode(child, localZOrder, tag, false, false); }

void Widget::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    // The lists hold bare pointers, so the entries go before Node::removeChild can drop the last
    // reference.
    eraseFrom(m_widgetChildren, child);
    eraseFrom(m_nodes, child);
    Node::removeChild(child, cleanup);
}

void Widget::removeAllChildrenWithCleanup(bool cleanup) {
    // Copied because removeChild erases from the list that would be walked.
    std::vector<Node*> widgets = m_widgetChildren;
    for (Node* child : widgets) removeChild(child, cleanup);
    std::vector<Node*> nodes = m_nodes;
    for (Node* node : nodes) removeChild(node, cleanup);
}

Node* Widget::getChildByTag(int tag) const {
    // Plain nodes are not searched; getNodeByTag finds those. Among duplicate tags the first added
    // wins.
    for (Node* child : m_widgetChildren)
        if (child->getTag() == tag) return child;
    return nullptr;
}

Node* Widget::getChildByName(const std::string& name) const {
    for (Node* child : m_widgetChildren)
        if (child->getName() == name) return child;
    return nullptr;
}

Widget* Widget::getWidgetChildByName(const std::string& name) const {
    // The cast holds because addChildNode puts only nodes that pass kindCast<Widget> into
    // m_widgetChildren. Only direct children are searched.
    return static_cast<Widget*>(getChildByName(name));
}

void Widget::reserveChildren(std::size_t count) {
    m_widgetChildren.reserve(m_widgetChildren.size() + count);
    m_children.reserve(m_children.size() + count);
}

void Widget::addNode(Node* node) { addNode(node, node ? node->getLocalZOrder() : 0, node ? node->getTag() : -1); }
void Widget::addNode(Node* node, int localZOrder) { addNode(node, localZOrder, node ? node->getTag() : -1); }

void Widget::addNode(Node* node, int localZOrder, int tag) {
    if (!node) return;
    if (node->getParent()) {
        engine::log("Widget::addNode: node already has a parent");
        return;
    }
    // Unlike addChild, this puts even a widget into m_nodes, so getChildren and clone pass over
    // it.
    m_nodes.push_back(node);
    Node::addChild(node, localZOrder, tag);
}

Node* Widget::getNodeByTag(int tag) const {
    for (Node* node : m_nodes)
        if (node->getTag() == tag) return node;
    return nullptr;
}

void Widget::removeNode(Node* node, bool cleanup) {
    // Refuses widget children and renderers, which are not in m_nodes.
    if (!node || !contains(m_nodes, node)) return;
    eraseFrom(m_nodes, node);
    Node::removeChild(node, cleanup);
}

void Widget::removeNodeByTag(int tag, bool cleanup) { removeNode(getNodeByTag(tag), cleanup); }

void Widget::removeAllNodes() {
    std::vector<Node*> nodes = m_nodes;
    for (Node* node : nodes) removeNode(node, true);
}

void Widget::addProtectedChild(Node* node, int localZOrder) {
    // The node enters neither list, so removeAllChildrenWithCleanup leaves it in place and lookups
    // by name or tag do not find it.
    if (node) Node::addChild(node, localZOrder, node->getTag());
}

// ---- clone ----

Widget* Widget::createCloneInstance() { return Widget::create(); }

Widget* Widget::clone() {
    Widget* copy = createCloneInstance();
    if (!copy) return nullptr;
    // Properties come first, so that content set by copySpecialProperties is sized in the right
    // mode; children come last. Plain nodes and listeners are not copied.
    copy->copyProperties(this);
    copy->copySpecialProperties(this);
    copy->copyClonedWidgetChildren(this);
    return copy;
}

void Widget::copyProperties(Widget* model) {
    setName(model->getName());
    setTag(model->getTag());
    // Must precede setSize, which reads it.
    m_ignoreSize = model->m_ignoreSize;
    setSize(model->m_customSize);
    setPosition(model->getPosition());
    setAnchorPoint(model->getAnchorPoint());
    setVisible(model->isVisible());
    setEnabled(model->isEnabled());
    setBright(model->isBright());
    setTouchEnabled(model->isTouchEnabled());
    setLocalZOrder(model->getLocalZOrder());
    setScaleX(model->getScaleX());
    setScaleY(model->getScaleY());
    setRotation(model->getRotation());
    setFlipX(model->isFlipX());
    setFlipY(model->isFlipY());
    setOpacity(model->getOpacity());
    setColor(model->getColor());
}

void Widget::copyClonedWidgetChildren(Widget* model) {
    for (Node* child : model->getChildren()) {
        if (auto* widget = dynamic_cast<Widget*>(child)) {
            // The clone already carries its model's order and tag, which this addChild keeps.
            if (Widget* copy = widget->clone()) addChild(copy);
        }
    }
}

// ---- drawing ----

void Widget::visit() {
    // Node::visit also draws the children, so returning here skips the whole subtree.
    if (!m_enabled) return;
    Node::visit();
}

} // namespace engine::ui
