#pragma once
// The pointer to the player's current city: a bobbing marker over the city while it is in view,
// else an arrow on the view's inner edge with the distance in km.

#include "2d/Node.h"

namespace engine {
class Label;
class Scale9Sprite;
class Sprite;
} // namespace engine

class CurrentCityArrow : public engine::Node {
public:
    static constexpr float kEdgeInset = 32.f;
    static constexpr int kBobActionTag = 1;

    ENGINE_CREATE_FUNC(CurrentCityArrow)
    bool init() override;

    // The view rectangle, relative to the view centre.
    void prepareShow(const engine::Rect& viewRect);
    // The city relative to the view centre, its distance in tiles and the map's scale.
    void update(const engine::Point& point, int distance, float scale);
    using engine::Node::update;

    // Degrees in [0, 360) of the vector from one point to the other.
    static float calculateAngle(const engine::Point& from, const engine::Point& to);
    // Whether the segments cross with each one's ends strictly on both sides of the other.
    static bool segmentsIntersect(const engine::Point& a1, const engine::Point& a2, const engine::Point& b1,
                                  const engine::Point& b2, engine::Point& crossing);

    const engine::Rect& getInnerRect() const { return m_inner; }
    bool isPointingAtEdge() const { return m_atEdge; }
    engine::Sprite* getArrow() const { return m_arrow; }
    engine::Label* getLabel() const { return m_label; }
    engine::Scale9Sprite* getBackground() const { return m_background; }

private:
    engine::Sprite* m_arrow = nullptr;
    engine::Scale9Sprite* m_background = nullptr;
    engine::Label* m_label = nullptr;
    engine::Rect m_inner;
    float m_topRight = 0, m_topLeft = 0, m_bottomLeft = 0, m_bottomRight = 0;
    bool m_atEdge = false;
};
