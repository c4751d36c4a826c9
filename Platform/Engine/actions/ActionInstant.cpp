/*
 * Applies one-shot changes to a node, or makes a callback, from update, whatever time it is
 * handed. The factories pass an init step to createWithInit. Callbacks go through the virtual
 * execute, so CallFuncN changes what is called without an update of its own. Clones are built anew
 * from the stored parameters and carry no running state.
 */
#include "actions/ActionInstant.h"

#include "2d/Node.h"

namespace engine {

namespace {
bool plainInit(ActionInstant*) { return true; }
}

Show* Show::create() { return createWithInit<Show>(plainInit); }
void Show::update(float) {
    if (m_target) m_target->setVisible(true);
}
Show* Show::clone() const { return create(); }
ActionInstant* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return createWithInit<Hide>(plainInit); }
void Hide::update(float) {
    if (m_target) m_target->setVisible(false);
}
Hide* Hide::clone() const { return create(); }
// Show and Hide reverse into each other, not into the earlier visibility: the reverse of a Hide
// shows a node even if it was hidden before.
ActionInstant* Hide::reverse() const { return Show::create(); }

Place* Place::create(const Point& position) {
    return createWithInit<Place>([&](Place* a) { return a->initWithPosition(position); });
}
bool Place::initWithPosition(const Point& position) {
    m_position = position;
    return true;
}
void Place::update(float) {
    if (m_target) m_target->setPosition(m_position);
}
Place* Place::clone() const { return create(m_position); }

RemoveSelf* RemoveSelf::create() { return createWithInit<RemoveSelf>(plainInit); }
void RemoveSelf::update(float) {
    // This may drop the last outside reference to the node. When the manager steps the action, its
    // update holds both node and action until the step returns.
    if (m_target) m_target->removeFromParentAndCleanup(true);
}
RemoveSelf* RemoveSelf::clone() const { return create(); }

CallFunc* CallFunc::create(const std::function<void()>& function) {
    return createWithInit<CallFunc>([&](CallFunc* a) { return a->initWithFunction(function); });
}

CallFunc* CallFunc::create(Ref* target, SEL_CallFunc selector) {
    return createWithInit<CallFunc>([&](CallFunc* a) { return a->initWithTarget(target, selector); });
}

bool CallFunc::initWithFunction(const std::function<void()>& function) {
    m_function = function;
    return true;
}

bool CallFunc::initWithTarget(Ref* target, SEL_CallFunc selector) {
    m_selectorTarget = target;
    m_selector = selector;
    return true;
}

void CallFunc::update(float) { execute(); }

void CallFunc::execute() {
    // The function wins over the selector. With an empty function and a null target or selector,
    // the call does nothing.
    if (m_function) {
        m_function();
    } else if (m_selectorTarget && m_selector) {
        (m_selectorTarget->*m_selector)();
    }
}

CallFunc* CallFunc::clone() const {
    // Picks the factory by what is set, so the clone makes the same call, on the same target
    // object.
    if (m_function) return create(m_function);
    return create(m_selectorTarget, m_selector);
}

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& function) {
    return createWithInit<CallFuncN>([&](CallFuncN* a) { return a->initWithFunction(function); });
}

CallFuncN* CallFuncN::create(Ref* target, SEL_CallFuncN selector) {
    return createWithInit<CallFuncN>([&](CallFuncN* a) { return a->initWithTarget(target, selector); });
}

bool CallFuncN::initWithFunction(const std::function<void(Node*)>& function) {
    m_functionN = function;
    return true;
}

bool CallFuncN::initWithTarget(Ref* target, SEL_CallFuncN selector) {
    // The base keeps only the target; its own selector stays null because the node-taking one has
    // another type and lives in m_selectorN.
    CallFunc::initWithTarget(target, nullptr);
    m_selectorN = selector;
    return true;
}

void CallFuncN::execute() {
    if (m_functionN) {
        m_functionN(m_target);
    } else if (m_selectorTarget && m_selectorN) {
        (m_selectorTarget->*m_selectorN)(m_target);
    }
}

CallFuncN* CallFuncN::clone() const {
    if (m_functionN) return create(m_functionN);
    return create(m_selectorTarget, m_selectorN);
}

} // namespace engine
