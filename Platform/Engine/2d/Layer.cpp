/*
 * Gives a node the size of the window and connects it to the director's touch and keypad
 * dispatchers, with a coloured variant on top. The setters store a wish; the registration belongs
 * to the time the layer is running, so onEnter makes it, onExit takes it back, and a setter called
 * in between applies the change at once. Mode and swallowing are fixed at registration, so
 * changing them registers again.
 */
#include "2d/Layer.h"

#include "base/Director.h"
#include "base/TouchDispatcher.h"

namespace engine {

Layer::Layer() {
    // The position places the origin corner, and scale and rotation work about it too; the anchor
    // at the centre still counts in the conversions measured from it.
    m_ignoreAnchorPointForPosition = true;
    m_anchorPoint = Point(0.5f, 0.5f);
}

Layer::~Layer() {
    // Handlers must never outlive the layer.
    Director* director = Director::getInstance();
    // Asked for whatever the flags say, so a registration made past the setters goes too.
    director->getTouchDispatcher()->removeDelegate(this);
    director->getKeypadDispatcher()->removeDelegate(this);
}

bool Layer::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::onEnter() {
    // Comes before Node::onEnter, so a layer's touches are registered ahead of those of its child
    // layers; its keys follow after theirs.
    if (m_touchEnabled) registerWithTouchDispatcher();
    Node::onEnter();
    if (m_keypadEnabled) Director::getInstance()->getKeypadDispatcher()->addDelegate(this);
}

void Layer::onExit() {
    if (m_touchEnabled) unregisterTouch();
    if (m_keypadEnabled) Director::getInstance()->getKeypadDispatcher()->removeDelegate(this);
    Node::onExit();
}

void Layer::registerWithTouchDispatcher() {
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    if (m_touchMode == TouchMode::ALL_AT_ONCE) {
        dispatcher->addStandardDelegate(this, m_touchPriority);
    } else {
        // The swallow flag reaches the dispatcher only here; with ALL_AT_ONCE it is stored without
        // effect.
        dispatcher->addTargetedDelegate(this, m_touchPriority, m_swallowsTouches);
    }
}

void Layer::unregisterTouch() { Director::getInstance()->getTouchDispatcher()->removeDelegate(this); }

void Layer::setTouchEnabled(bool enabled) {
    if (m_touchEnabled == enabled) return;
    m_touchEnabled = enabled;
    if (!m_running) return;
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        unregisterTouch();
    }
}

void Layer::setTouchMode(TouchMode mode) {
    if (m_touchMode == mode) return;
    m_touchMode = mode;
    if (m_touchEnabled && m_running) {
        unregisterTouch();
        registerWithTouchDispatcher();
    }
}

void Layer::setTouchPriority(int priority) {
    if (m_touchPriority == priority) return;
    m_touchPriority = priority;
    if (m_touchEnabled && m_running) Director::getInstance()->getTouchDispatcher()->setPriority(priority, this);
}

void Layer::setSwallowsTouches(bool swallows) {
    if (m_swallowsTouches == swallows) return;
    m_swallowsTouches = swallows;
    if (m_touchEnabled && m_running) {
        unregisterTouch();
        registerWithTouchDispatcher();
    }
}

void Layer::setKeypadEnabled(bool enabled) {
    if (m_keypadEnabled == enabled) return;
    m_keypadEnabled = enabled;
    if (!m_running) return;
    KeypadDispatcher* keypad = Director::getInstance()->getKeypadDispatcher();
    if (enabled) {
        keypad->addDelegate(this);
    } else {
        keypad->removeDelegate(this);
    }
}

// ---- LayerColor ----

LayerColor* LayerColor::create(const Color4B& color) {
    return createWithInit<LayerColor>([&](LayerColor* l) { return l->initWithColor(color); });
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return createWithInit<LayerColor>([&](LayerColor* l) { return l->initWithColor(color, width, height); });
}

bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Color4B& color) {
    Size win = Director::getInstance()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // Layer::init sets the window size first; the size given here then replaces it.
    if (!Layer::init()) return false;
    m_anchorPoint = Point(0.5f, 0.5f);
    // The colour is split in two: (255, 0, 0, 128) becomes red with an opacity of 128, so fades
    // work through setOpacity.
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::changeWidth(float width) { setContentSize(Size(width, m_contentSize.height)); }
void LayerColor::changeHeight(float height) { setContentSize(Size(m_contentSize.width, height)); }
void LayerColor::changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }

void LayerColor::draw() {
    Node::draw();
    // Counted once per draw, even at opacity 0.
    Director::getInstance()->incrementDrawCalls();
}

} // namespace engine
