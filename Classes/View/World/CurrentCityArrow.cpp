/*
 * Points the player to a city, with an arrow on the view's edge when the city is outside and a
 * bobbing marker above it when it is inside. prepareShow must come first: it stores the inset view
 * rectangle and the angles of its four corners as seen from the origin. Each update then uses the
 * city's angle to choose one edge and intersects the line from the origin to the city with that
 * edge. Whether they cross decides between the two looks.
 */
#include "View/World/CurrentCityArrow.h"

#include <string>

#include "Util/GraphicsUtil.h"
#include "Util/ResourceName.h"
#include "actions/ActionComposite.h"
#include "actions/ActionEase.h"
#include "actions/ActionInterval.h"
#include "label/Label.h"
#include "sprites/Scale9Sprite.h"
#include "sprites/Sprite.h"

namespace {
const engine::Rect kBackgroundInsets(6, 6, 18, 18);
constexpr float kFontSize = 22.f;
constexpr float kTextGap = 50.f;
constexpr float kMarkerLift = 60.f;
constexpr float kBobHeight = 40.f;
constexpr float kBobTime = 0.5f;

// Twice the signed area of the triangle o, a, b: positive when b lies left of the line from o to
// a, negative when right, zero when on it.
float cross(const engine::Point& o, const engine::Point& a, const engine::Point& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}
} // namespace

bool CurrentCityArrow::init() {
    if (!Node::init()) return false;
    m_arrow = engine::Sprite::createWithSpriteFrameName(ResourceName::Frame::WORLD_MYCITY_ARROW);
    // An empty sprite stands in when the frame is missing, so update can use m_arrow without a
    // check.
    if (!m_arrow) m_arrow = engine::Sprite::create();
    addChild(m_arrow, 0);
    m_background = engine::Scale9Sprite::createWithSpriteFrameName(ResourceName::Frame::COMMON_NAME_BG, kBackgroundInsets);
    if (m_background) {
        m_background->setPosition(engine::Point(0, -kTextGap));
        m_background->setAnchorPoint(engine::Point(0.5f, 0.5f));
        addChild(m_background, 1);
    }
    m_label = engine::Label::create("", "", kFontSize);
    if (!m_label) return false;
    m_label->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    m_label->setVerticalAlignment(engine::TextVAlignment::CENTER);
    m_label->setPosition(engine::Point(0, -kTextGap));
    addChild(m_label, 2);
    return true;
}

float CurrentCityArrow::calculateAngle(const engine::Point& from, const engine::Point& to) {
    const float angle = GraphicsUtil::calculateAngle(from, to);
    // Brings a full turn back to 0, so that angles can be compared with the corner angles in
    // update.
    return angle >= 360.f ? angle - 360.f : angle;
}

// The segments cross only if the ends of each lie strictly on opposite sides of the other.
// Touching or parallel segments return false and leave crossing untouched.
bool CurrentCityArrow::segmentsIntersect(const engine::Point& a1, const engine::Point& a2, const engine::Point& b1,
                                         const engine::Point& b2, engine::Point& crossing) {
    const float d1 = cross(b1, b2, a1);
    const float d2 = cross(b1, b2, a2);
    const float d3 = cross(a1, a2, b1);
    const float d4 = cross(a1, a2, b2);
    if (!(((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))) return false;
    // The signs differ here, so the divisor cannot be zero. From (0,0) to (300,60) against the
    // edge from (100,-100) to (100,100), d1 is 20000 and d2 is -40000, so t is 1/3 and the
    // crossing is (100,20).
    const float t = d1 / (d1 - d2);
    crossing = engine::Point(a1.x + (a2.x - a1.x) * t, a1.y + (a2.y - a1.y) * t);
    return true;
}

void CurrentCityArrow::prepareShow(const engine::Rect& viewRect) {
    m_inner = engine::Rect(viewRect.origin.x + kEdgeInset, viewRect.origin.y + kEdgeInset,
                           viewRect.size.width - 2 * kEdgeInset, viewRect.size.height - 2 * kEdgeInset);
    const engine::Point origin(0, 0);
    // For a square centred on the origin the corners lie at 45, 135, 225 and 315 degrees. update
    // relies on this rising order, so the origin must lie inside the inset rectangle.
    m_topRight = calculateAngle(origin, engine::Point(m_inner.getMaxX(), m_inner.getMaxY()));
    m_topLeft = calculateAngle(origin, engine::Point(m_inner.getMinX(), m_inner.getMaxY()));
    m_bottomLeft = calculateAngle(origin, engine::Point(m_inner.getMinX(), m_inner.getMinY()));
    m_bottomRight = calculateAngle(origin, engine::Point(m_inner.getMaxX(), m_inner.getMinY()));
}

void CurrentCityArrow::update(const engine::Point& point, int distance, float scale) {
    const float angle = calculateAngle(engine::Point(0, 0), point);
    m_label->setString(std::to_string(distance) + "km");
    const engine::Size text = m_label->getContentSize();
    if (m_background) m_background->setPreferredSize(engine::Size(text.width + 12, text.height + 6));
    // Turns the angle into a sprite rotation: 90 degrees gives 0, and 0 degrees gives 90.
    m_arrow->setRotation(90.f - angle);

    const float left = m_inner.getMinX(), right = m_inner.getMaxX();
    const float bottom = m_inner.getMinY(), top = m_inner.getMaxY();
    engine::Point edgeFrom, edgeTo, textPlace;
    if (angle >= m_topRight && angle < m_topLeft) {
        // In each branch the text is shifted towards the inside of the view, here downwards from
        // the top edge, so that it stays visible.
        edgeFrom = {right, top}, edgeTo = {left, top}, textPlace = {0, -kTextGap};
    } else if (angle >= m_topLeft && angle < m_bottomLeft) {
        edgeFrom = {left, top}, edgeTo = {left, bottom}, textPlace = {kTextGap, 0};
    } else if (angle >= m_bottomLeft && angle < m_bottomRight) {
        edgeFrom = {left, bottom}, edgeTo = {right, bottom}, textPlace = {0, kTextGap};
    } else {
        edgeFrom = {right, bottom}, edgeTo = {right, top}, textPlace = {-kTextGap, 0};
    }
    m_label->setPosition(textPlace);
    if (m_background) m_background->setPosition(textPlace);

    engine::Point crossing;
    // No crossing with the chosen edge means the city lies within the inset rectangle, so the
    // marker look follows.
    m_atEdge = segmentsIntersect(engine::Point(0, 0), point, edgeFrom, edgeTo, crossing);
    if (m_atEdge) {
        m_arrow->setSpriteFrame(ResourceName::Frame::WORLD_DIRECTION_ARROW);
        setPosition(crossing);
        m_label->setVisible(true);
        if (m_background) m_background->setVisible(true);
        // The bob may have been halted midway, so the sprite's offset is reset along with its
        // scale; otherwise the arrow would sit off the edge and the next bob would start from the
        // wrong height.
        m_arrow->stopAllActions();
        m_arrow->setPosition(engine::Point(0, 0));
        m_arrow->setScale(1.f);
        return;
    }
    m_arrow->setSpriteFrame(ResourceName::Frame::WORLD_MYCITY_ARROW);
    // The node sits 60 above the city, and the arrow turns by 180 to point down at it.
    setPosition(point + engine::Point(0, kMarkerLift));
    m_label->setVisible(false);
    if (m_background) m_background->setVisible(false);
    m_arrow->setRotation(180.f);
    m_arrow->setScale(scale);
    // update may run many times while the city is in view. The tag check keeps the running bob,
    // where a second one would add its moves to the first.
    if (!m_arrow->getActionByTag(kBobActionTag)) {
        auto* bob = engine::RepeatForever::create(engine::Sequence::create(
            engine::EaseExponentialInOut::create(engine::MoveBy::create(kBobTime, engine::Point(0, kBobHeight))),
            engine::EaseExponentialInOut::create(engine::MoveBy::create(kBobTime, engine::Point(0, -kBobHeight)))));
        bob->setTag(kBobActionTag);
        m_arrow->runAction(bob);
    }
}
