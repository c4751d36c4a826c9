#pragma once
// What the pan-and-zoom node reports to the ground it moves. Locations are screen points.

#include "math/Geometry.h"

namespace engine {
class Touch;
}

class MoveScaleNodeProtocol {
public:
    virtual ~MoveScaleNodeProtocol() = default;

    // A finger has rested on a point long enough to highlight it.
    virtual void handleTouchBegin(const engine::Point& location) = 0;
    // A tap, reported with the location where the finger went down.
    virtual void handleTouch(const engine::Point& location) = 0;
    // The gesture ended or turned into a pan: remove the highlight.
    virtual void handleTouchEnd() = 0;
    // Not called by the node itself; the grounds raise their own events from them.
    virtual void handleFirstTouchBegan(engine::Touch* touch) = 0;
    virtual void handleLastTouchEnd(engine::Touch* touch) = 0;
};
