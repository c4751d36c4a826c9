#pragma once
// Actions made of actions: in turn, together, repeated.

#include <cstddef>
#include <type_traits>
#include <vector>

#include "actions/Action.h"

namespace engine {

namespace detail {
// List arguments: actions, or a terminating null written as nullptr or NULL.
inline FiniteTimeAction* listedAction(FiniteTimeAction* action) { return action; }
inline FiniteTimeAction* listedAction(std::nullptr_t) { return nullptr; }
template <class I, class = std::enable_if_t<std::is_integral<I>::value>>
FiniteTimeAction* listedAction(I) { return nullptr; }
} // namespace detail

// Runs its actions in turn; its duration is their sum. A step passes every phase its time
// reached: each finished phase gets update(1) and stop once, in order.
class Sequence : public ActionInterval {
public:
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    // Stops at the first null, so list-style calls may end with one.
    template <class... Rest>
    static Sequence* create(FiniteTimeAction* first, Rest... rest) {
        return create(std::vector<FiniteTimeAction*>{first, detail::listedAction(rest)...});
    }
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);

    Sequence() = default;
    ~Sequence() override;
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    Sequence* clone() const override;
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    const std::vector<FiniteTimeAction*>& getActions() const { return m_actions; }

private:
    std::vector<FiniteTimeAction*> m_actions;
    std::vector<double> m_ends;
    std::size_t m_current = 0;
    bool m_currentStarted = false;
};

// Starts its actions together; its duration is the longest, and each gets
// min(1, elapsed / its own duration).
class Spawn : public ActionInterval {
public:
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... Rest>
    static Spawn* create(FiniteTimeAction* first, Rest... rest) {
        return create(std::vector<FiniteTimeAction*>{first, detail::listedAction(rest)...});
    }
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);

    Spawn() = default;
    ~Spawn() override;
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    Spawn* clone() const override;
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<FiniteTimeAction*> m_actions;
    std::vector<bool> m_finished;
};

// Runs the inner action `times` times; a finished loop restarts with the surplus applied.
// An inner action of no duration runs one loop per step.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    Repeat() = default;
    ~Repeat() override;
    bool initWithAction(FiniteTimeAction* action, unsigned int times);

    Repeat* clone() const override;
    Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float t) override;
    bool isDone() const override;

    FiniteTimeAction* getInnerAction() const { return m_inner; }

private:
    bool innerIsInstant() const;

    FiniteTimeAction* m_inner = nullptr;
    unsigned int m_times = 0;
    unsigned int m_total = 0;
    bool m_innerRunning = false;
};

// Never done; an inner action of no duration restarts once per step.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    RepeatForever() = default;
    ~RepeatForever() override;
    bool initWithAction(ActionInterval* action);

    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

    ActionInterval* getInnerAction() const { return m_inner; }

private:
    ActionInterval* m_inner = nullptr;
};

} // namespace engine
