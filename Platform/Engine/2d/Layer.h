/*
 * Joins a node to the touch and keypad delegate interfaces, so one object is placed in the tree
 * and called back with input. The protected flags hold what was asked for, and the virtual setters
 * carry a change to the dispatchers while the layer runs. LayerColor adds an initial colour and a
 * size of its own.
 */
#pragma once
// Layers: window-sized nodes that may take touches and keys.

#include "2d/Node.h"
#include "base/KeypadDispatcher.h"
#include "base/TouchDelegate.h"

namespace engine {

enum class TouchMode {
    ALL_AT_ONCE = 0,
    ONE_BY_ONE = 1,
};

class Layer : public Node, public TouchDelegate, public KeypadDelegate {
public:
    ENGINE_CREATE_FUNC(Layer)
    Layer();
    ~Layer() override;
    bool init() override;

    void onEnter() override;
    void onExit() override;

    // Registered with the touch dispatcher while on stage.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    virtual void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return m_touchMode; }
    virtual void setTouchPriority(int priority);
    int getTouchPriority() const { return m_touchPriority; }
    virtual void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return m_swallowsTouches; }
    // Registers this layer; overrides may register differently.
    virtual void registerWithTouchDispatcher();

    // Registered with the keypad dispatcher while on stage.
    virtual void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return m_keypadEnabled; }

    Node* getTouchNode() override { return this; }

protected:
    // Undoes registerWithTouchDispatcher. It is not virtual, so an override that registers
    // differently must still use this layer as the delegate, or the removal misses it.
    void unregisterTouch();

    // True also while off stage: it tells what onEnter should register, not whether a registration
    // exists.
    bool m_touchEnabled = false;
    TouchMode m_touchMode = TouchMode::ALL_AT_ONCE;
    int m_touchPriority = 0;
    bool m_swallowsTouches = true;
    bool m_keypadEnabled = false;
};

class LayerColor : public Layer {
public:
    ENGINE_CREATE_FUNC(LayerColor)
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);

    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);

    void draw() override;
};

} // namespace engine
