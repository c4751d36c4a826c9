/*
 * Carries a widget tree under one root Layout and sends a single touch through it. onTouchBegan
 * searches the tree and keeps the widget that accepts, with a reference to it and the touch's id.
 * Later events of that touch reach only this widget, after holdsTouch has checked that it is still
 * on stage below this layer. The end of the touch, or the layer's exit, lets it go.
 */
#include "ui/UILayer.h"

#include <vector>

#include "base/Director.h"

namespace engine::ui {

UILayer::UILayer() = default;

UILayer::~UILayer() {
    releaseTouchedWidget();
    safeRelease(m_rootWidget);
}

bool UILayer::init() {
    if (!Layer::init()) return false;
    m_rootWidget = Layout::create();
    if (!m_rootWidget) return false;
    // The layer's own reference keeps the root valid until the destructor, even if it is taken out
    // of the tree.
    m_rootWidget->retain();
    m_rootWidget->setName("root");
    m_rootWidget->setSize(Director::getInstance()->getWinSize());
    Node::addChild(m_rootWidget);
    setTouchMode(TouchMode::ONE_BY_ONE);
    setTouchEnabled(true);
    return true;
}

void UILayer::onExit() {
    releaseTouchedWidget();
    Layer::onExit();
}

void UILayer::addWidget(Widget* widget) { m_rootWidget->addChild(widget); }
void UILayer::removeWidget(Widget* widget) { m_rootWidget->removeChild(widget, true); }

Widget* UILayer::getWidgetByName(const std::string& name) const {
    return m_rootWidget->getWidgetChildByName(name);
}

Widget* UILayer::findTouchTarget(Node* root, Touch* touch) {
    if (!root || !root->isVisible()) return nullptr;
    auto* widget = dynamic_cast<Widget*>(root);
    if (widget && !widget->isEnabled()) return nullptr;
    // A copy: a declining widget's began may change the tree.
    std::vector<Node*> children = root->getChildrenInDrawOrder();
    // The child drawn last lies on top, so it is asked first.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Widget* found = findTouchTarget(*it, touch)) return found;
    if (!widget || !widget->isTouchEnabled()) return nullptr;
    const Point& location = touch->getLocation();
    if (!widget->hitTest(location) || !widget->clippingParentAreaContainPoint(location)) return nullptr;
    // The search itself delivers the began event, so a widget that declines has already seen it,
    // and the walk goes on to what lies below.
    return widget->onTouchBegan(touch) ? widget : nullptr;
}

bool UILayer::onTouchBegan(Touch* touch) {
    if (m_touchedWidget) return false;
    Widget* target = findTouchTarget(m_rootWidget, touch);
    if (!target) return false;
    m_touchedWidget = retained(target);
    m_touchId = touch->getID();
    return true;
}

bool UILayer::holdsTouch(Touch* touch) {
    if (!m_touchedWidget || touch->getID() != m_touchId) return false;
    // A running widget may have moved to another layer, so the parents are walked up to this one.
    if (m_touchedWidget->isRunning()) {
        for (Node* node = m_touchedWidget->getParent(); node; node = node->getParent())
            if (node == this) return true;
    }
    // The widget left the stage while the finger was down (its dialog closed, a push, a scene
    // change): what it would call may be gone, so the rest of the touch goes nowhere.
    m_touchedWidget->setFocused(false);
    releaseTouchedWidget();
    return false;
}

void UILayer::onTouchMoved(Touch* touch) {
    if (holdsTouch(touch)) m_touchedWidget->onTouchMoved(touch);
}

void UILayer::onTouchEnded(Touch* touch) {
    if (!holdsTouch(touch)) return;
    Widget* widget = m_touchedWidget;
    widget->retain();
    // The layer lets go first and uses no member after the call, while the extra reference keeps
    // the widget alive if its listener removes it.
    releaseTouchedWidget();
    widget->onTouchEnded(touch);
    widget->release();
}

void UILayer::onTouchCancelled(Touch* touch) {
    if (!holdsTouch(touch)) return;
    Widget* widget = m_touchedWidget;
    widget->retain();
    releaseTouchedWidget();
    widget->onTouchCancelled(touch);
    widget->release();
}

void UILayer::releaseTouchedWidget() {
    safeRelease(m_touchedWidget);
    m_touchId = -1;
}

} // namespace engine::ui
