#pragma once
// Eases: a wrapped interval action sees an eased time. One ease over a Spawn eases every part.

#include "actions/Action.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;
    bool initWithAction(ActionInterval* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return m_inner; }

    // The eased time for t in [0, 1].
    virtual float ease(float t) const = 0;

protected:
    ActionInterval* m_inner = nullptr;
};

// One declaration shape for every ease kind.
#define ENGINE_DECLARE_EASE(Name)                          \
    class Name : public ActionEase {                       \
    public:                                                \
        static Name* create(ActionInterval* action);       \
        Name* clone() const override;                      \
        ActionInterval* reverse() const override;          \
        float ease(float t) const override;                \
    };

// t = 1 ? 1 : 1 − 2^(−10t)
ENGINE_DECLARE_EASE(EaseExponentialOut)
// 0 and 1 exact; t < ½: ½·2^(10(2t−1)); else ½·(2 − 2^(−10(2t−1)))
ENGINE_DECLARE_EASE(EaseExponentialInOut)
// sin(t·π/2)
ENGINE_DECLARE_EASE(EaseSineOut)

} // namespace engine
