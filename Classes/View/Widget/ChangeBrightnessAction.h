#pragma once
// Fades a node's brightness; a fade that ends exactly at 1 puts the node back on the default
// program, so a lit-up node costs nothing once it is back to normal.

#include "actions/Action.h"

class ChangeBrightnessAction : public engine::ActionInterval {
public:
    static ChangeBrightnessAction* create(float duration, float from, float to);
    bool initWithDuration(float duration, float from, float to);

    ChangeBrightnessAction* clone() const override;
    ChangeBrightnessAction* reverse() const override;
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

private:
    float m_from = 1.f;
    float m_to = 1.f;
};
