#pragma once
// Action bases: the timing rules every action shares.

#include "base/Macros.h"
#include "base/Ref.h"
#include "base/SmallBlocks.h"

namespace engine {

class Node;
struct ActionEntry;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;
    ENGINE_SMALL_BLOCKS

    // An autoreleased copy in its unstarted state.
    virtual Action* clone() const = 0;
    Action* copy() const { return clone(); }
    // Null when the action has no reverse.
    virtual Action* reverse() const { return nullptr; }

    virtual bool isDone() const { return true; }
    // Resets the action's progress and reads its start values from the target.
    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual void step(float dt) { (void)dt; }
    // t runs from 0 to 1.
    virtual void update(float t) { (void)t; }

    Node* getTarget() const { return m_target; }
    void setTarget(Node* target) { m_target = target; }
    Node* getOriginalTarget() const { return m_originalTarget; }
    void setOriginalTarget(Node* target) { m_originalTarget = target; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    Node* m_target = nullptr;
    Node* m_originalTarget = nullptr;
    int m_tag = INVALID_TAG;

private:
    // The action manager's entry while the action runs, null otherwise.
    friend class ActionManager;
    ActionEntry* m_runningEntry = nullptr;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }
    virtual void setDuration(float duration) { m_duration = duration; }

protected:
    float m_duration = 0.f;
};

// Elapsed time summed in double; done once it reaches the duration less the time epsilon,
// and update() then gets exactly 1.
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);

    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    double getElapsed() const { return m_elapsed; }

protected:
    // The progress for an elapsed time: exactly 1 once the span has passed.
    float progressAt(double elapsed) const;

    double m_elapsed = 0.0;
};

// Done on its first step, which calls update(1).
class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return true; }
    void step(float dt) override;
};

} // namespace engine
