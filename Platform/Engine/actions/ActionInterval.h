/*
 * Declares timed changes to a node's position, scale, rotation, opacity and colour, plus a plain
 * wait. Absolute kinds store an end value and work out the change at start, while relative kinds
 * store the change or factor itself, which also lets them build a reverse. MoveTo and ScaleBy
 * derive from their counterpart and fill in its delta fields, so its interpolation serves both.
 * Sampled fields hold one target's start state, so an object can serve only one target at a time.
 */
#pragma once
// Interval actions on a node's geometry and appearance.

#include "actions/Action.h"
#include "math/Color.h"
#include "math/Geometry.h"

namespace engine {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
};

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Point& delta);
    // Hides the one-argument initWithDuration of the base, so the implementation names
    // ActionInterval to set the duration.
    bool initWithDuration(float duration, const Point& delta);
    MoveBy* clone() const override;
    MoveBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // Fixed at init for a MoveBy, but overwritten at each start by MoveTo.
    Point m_delta;
    Point m_startPosition;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Point& position);
    bool initWithDuration(float duration, const Point& position);
    MoveTo* clone() const override;
    // Only the end point is known before a run, so there is no way back to build. Callers must be
    // ready for null.
    MoveTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;
    // Lands exactly on the end position at t = 1.
    void update(float t) override;

protected:
    // Kept beside the delta because clone needs the end point and the last step sets it exactly.
    Point m_endPosition;
};

// Scales each axis to an absolute value; the one-factor create uses the same value for both.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool initWithDuration(float duration, float scaleX, float scaleY);
    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // Start and delta values are placeholders until startWithTarget samples the node.
    float m_startScaleX = 1.f;
    float m_startScaleY = 1.f;
    float m_endScaleX = 1.f;
    float m_endScaleY = 1.f;
    float m_deltaX = 0.f;
    float m_deltaY = 0.f;
};

// Ends at start × factor.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    bool initWithDuration(float duration, float scaleX, float scaleY);
    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;
    void startWithTarget(Node* target) override;

protected:
    // The factors as given. The inherited end scales cannot stand in for them, as each start
    // overwrites those with start times factor.
    float m_byX = 1.f;
    float m_byY = 1.f;
};

// From the start rotation mod 360, the shorter way round.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    bool initWithDuration(float duration, float degrees);
    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float m_destination = 0.f;
    float m_start = 0.f;
    // Signed turn from m_start, in degrees, after the choice of direction; negative turns the
    // other way.
    float m_diff = 0.f;
};

// Turns by the full signed amount, however many turns that is, so negating it gives the reverse.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaDegrees);
    bool initWithDuration(float duration, float deltaDegrees);
    RotateBy* clone() const override;
    RotateBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float m_delta = 0.f;
    float m_start = 0.f;
};

// Opacity 255·t whatever it was.
class FadeIn : public ActionInterval {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
    ActionInterval* reverse() const override;
    void update(float t) override;
};

// Opacity 255·(1 − t) whatever it was.
class FadeOut : public ActionInterval {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
    ActionInterval* reverse() const override;
    void update(float t) override;
};

// Fades from the opacity found at start. The start is not known beforehand, so this class defines
// no reverse of its own.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, GLubyte opacity);
    bool initWithDuration(float duration, GLubyte opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    GLubyte m_toOpacity = 255;
    GLubyte m_fromOpacity = 255;
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, GLubyte red, GLubyte green, GLubyte blue);
    bool initWithDuration(float duration, GLubyte red, GLubyte green, GLubyte blue);
    TintTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // Set at init and read back by clone; m_from is sampled anew at each start.
    Color3B m_to;
    Color3B m_from;
};

} // namespace engine
