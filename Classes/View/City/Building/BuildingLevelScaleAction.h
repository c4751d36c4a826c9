#pragma once
// A scale-to that animates a level label's digit factor instead of the node's scale.

#include "actions/ActionInterval.h"

class BuildingLevelScaleAction : public engine::ScaleTo {
public:
    static BuildingLevelScaleAction* create(float duration, float endFactor);
    BuildingLevelScaleAction* clone() const override;
    // A target that is not a level label is left alone.
    void update(float t) override;
};
