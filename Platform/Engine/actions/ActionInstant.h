#pragma once
// Instant actions: done on their first step.

#include <functional>

#include "actions/Action.h"
#include "base/SchedulerTypes.h"
#include "math/Geometry.h"

namespace engine {

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
    Show* clone() const override;
    ActionInstant* reverse() const override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
    Hide* clone() const override;
    ActionInstant* reverse() const override;
};

class Place : public ActionInstant {
public:
    static Place* create(const Point& position);
    bool initWithPosition(const Point& position);
    void update(float t) override;
    Place* clone() const override;

private:
    Point m_position;
};

// Removes the target from its parent, with cleanup.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    void update(float t) override;
    RemoveSelf* clone() const override;
    RemoveSelf* reverse() const override { return clone(); }
};

// Calls a function, or a member of a target. The target is not retained (a node running an
// action that calls back into itself would never be freed); cleanup stops the action first.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(const std::function<void()>& function);
    static CallFunc* create(Ref* target, SEL_CallFunc selector);
    bool initWithFunction(const std::function<void()>& function);
    bool initWithTarget(Ref* target, SEL_CallFunc selector);

    void update(float t) override;
    CallFunc* clone() const override;
    CallFunc* reverse() const override { return clone(); }
    virtual void execute();

    Ref* getTargetCallback() const { return m_selectorTarget; }

protected:
    std::function<void()> m_function;
    Ref* m_selectorTarget = nullptr;
    SEL_CallFunc m_selector = nullptr;
};

// The same, handed the action's node.
class CallFuncN : public CallFunc {
public:
    static CallFuncN* create(const std::function<void(Node*)>& function);
    static CallFuncN* create(Ref* target, SEL_CallFuncN selector);
    bool initWithFunction(const std::function<void(Node*)>& function);
    bool initWithTarget(Ref* target, SEL_CallFuncN selector);

    CallFuncN* clone() const override;
    CallFuncN* reverse() const override { return clone(); }
    void execute() override;

private:
    std::function<void(Node*)> m_functionN;
    SEL_CallFuncN m_selectorN = nullptr;
};

} // namespace engine
