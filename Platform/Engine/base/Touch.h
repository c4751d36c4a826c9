/*
 * Keeps a touch's start, previous and current position: each setTouchInfo() shifts the current one
 * to previous, getDelta() is the step between them, and the start stays fixed.
 */
#pragma once
// One finger, in design points.

#include "math/Geometry.h"

namespace engine {

class Touch {
public:
    Touch() = default;
    // setTouchInfo() leaves the default point as the previous one, so it is overwritten to make
    // the first delta zero.
    Touch(int id, const Point& location) { setTouchInfo(id, location); m_startLocation = location; m_previousLocation = location; }

    int getID() const { return m_id; }
    const Point& getLocation() const { return m_location; }
    const Point& getPreviousLocation() const { return m_previousLocation; }
    const Point& getStartLocation() const { return m_startLocation; }
    Point getDelta() const { return m_location - m_previousLocation; }

    // The next position; the current one becomes the previous.
    void setTouchInfo(int id, const Point& location) {
        m_id = id;
        m_previousLocation = m_location;
        m_location = location;
    }

private:
    int m_id = 0;
    Point m_location;
    Point m_previousLocation;
    Point m_startLocation;
};

} // namespace engine
