#pragma once
// Fill a loading bar to a percentage over time; percents are cut toward zero, as the bar
// holds whole numbers.

#include "actions/Action.h"

// The shared shape: from and to percent; a target that is not a loading bar is left alone.
class BarProgressAction : public engine::ActionInterval {
public:
    bool initWithDuration(float duration, float fromPercent, float toPercent);
    void update(float t) override;

protected:
    float m_from = 0.f;
    float m_to = 0.f;
};

// Starts from the bar's current percent, or from 0 when the bar is full.
class BarProgressTo : public BarProgressAction {
public:
    static BarProgressTo* create(float duration, float toPercent);
    BarProgressTo* clone() const override;
    void startWithTarget(engine::Node* target) override;
};

class BarProgressFromTo : public BarProgressAction {
public:
    static BarProgressFromTo* create(float duration, float fromPercent, float toPercent);
    BarProgressFromTo* clone() const override;
    BarProgressFromTo* reverse() const override;
};
