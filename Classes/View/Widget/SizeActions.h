#pragma once
// Interval actions that animate a size: a node's content size, or a widget's size.

#include "actions/Action.h"
#include "math/Geometry.h"

// The shared shape: a from and a to size, reversed by swapping them.
class SizeLerpAction : public engine::ActionInterval {
public:
    bool initWithDuration(float duration, const engine::Size& from, const engine::Size& to);
    void update(float t) override;

protected:
    virtual void applySize(const engine::Size& size) = 0;
    engine::Size m_from;
    engine::Size m_to;
};

class ChangeContentSizeAction : public SizeLerpAction {
public:
    static ChangeContentSizeAction* create(float duration, const engine::Size& from, const engine::Size& to);
    ChangeContentSizeAction* clone() const override;
    ChangeContentSizeAction* reverse() const override;

protected:
    void applySize(const engine::Size& size) override;
};

// Leaves a target that is not a widget alone.
class ChangeSizeAction : public SizeLerpAction {
public:
    static ChangeSizeAction* create(float duration, const engine::Size& from, const engine::Size& to);
    ChangeSizeAction* clone() const override;
    ChangeSizeAction* reverse() const override;

protected:
    void applySize(const engine::Size& size) override;
};
