/*
 * Implements the city slot that holds the wall, whose touch area is a polygon instead of a plain
 * box. A marker sprite gives the coordinate space for hit tests and, with the building if there is
 * one, the press feedback. initMarker must succeed before touches or feedback arrive, since those
 * methods use the marker unchecked.
 */
#include "View/City/Ground/WallBuildSlot.h"

#include "Core/ViewController.h"
#include "Util/ResourceName.h"
#include "View/City/Building/BaseBuilding.h"
#include "View/City/Ground/GroundHitTest.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/Log.h"
#include "base/Macros.h"

namespace {
// Edges of the outline count as the wall; no tolerance beyond the exact crossing.
constexpr double kOutlineEdge = 0.0;
}

WallBuildSlot* WallBuildSlot::create() {
    return engine::createAutoreleased<WallBuildSlot>();
}

bool WallBuildSlot::initMarker() {
    m_marker = IsometrySprite::createWithSpriteFrameName(ResourceName::Frame::WALL_GROUND);
    if (!m_marker) {
        // Without its picture the slot still exists; it just cannot be hit.
        engine::log("WallBuildSlot: no frame %s", ResourceName::Frame::WALL_GROUND);
        m_marker = IsometrySprite::create();
        if (!m_marker) return false;
    }
    // Transparent but kept visible: the feedback works by fading opacity, so the marker shows only
    // while the slot is dimmed.
    m_marker->setOpacity(0);
    m_marker->setColor(engine::Color3B(255, 255, 255));
    m_marker->setScale(kMarkerScale);
    addChild(m_marker, 0, 0);
    m_marker->setVisible(true);
    setCascadeColorEnabled(true);
    // Off until the ground hands its flag to the slots.
    m_showLevel = false;
    return true;
}

// Corners are listed in order around the shape, in the marker's scaled units. The static list is
// built once, so the returned reference stays valid.
const std::vector<engine::Point>& WallBuildSlot::outline() {
    static const std::vector<engine::Point> corners = {
        {0, 486},    {135, 482},  {199, 452}, {249, 359}, {623, 158}, {847, 159}, {1031, 243},
        {1300, 266}, {1300, 160}, {1032, 131}, {871, 42}, {623, 43},  {0, 341},
    };
    return corners;
}

void WallBuildSlot::setBaseBuilding(BaseBuilding* building) { placeBuilding(building, engine::Point::ZERO); }

bool WallBuildSlot::isTouched(const engine::Point& location) {
    if (!m_constructible) return false;
    // Node space ignores the marker's own scale, so the box test uses the unscaled content size.
    // The point is then scaled to match the outline: at scale 2, (100, 50) would be tested as
    // (200, 100).
    engine::Point p = m_marker->convertToNodeSpace(location);
    const engine::Size& size = m_marker->getContentSize();
    if (p.x < 0.f || p.y < 0.f || p.x > size.width || p.y > size.height) return false;
    p.x *= m_marker->getScaleX();
    p.y *= m_marker->getScaleY();
    return GroundHitTest::polygonContains(outline(), p, kOutlineEdge);
}

void WallBuildSlot::onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args) {
    (void)event;
    (void)count;
    (void)args;
}

void WallBuildSlot::onClick() {
    ViewController::getInstance()->showBottomMask();
    // Running this as an action of the slot shows the mask first and ties the pending click to the
    // slot.
    runAction(engine::CallFunc::create([this] { trueOnClick(); }));
}

void WallBuildSlot::trueOnClick() { BuildSlot::trueOnClick(); }

void WallBuildSlot::tintTodark() {
    // The same kDim serves as the building's grey tint and as the marker's opacity. An empty slot
    // dims through the marker alone.
    if (m_building) m_building->runAction(engine::TintTo::create(kFeedbackTime, kDim, kDim, kDim));
    m_marker->setVisible(true);
    m_marker->runAction(engine::FadeTo::create(kFeedbackTime, kDim));
}

void WallBuildSlot::tintToNormal() {
    if (m_building) m_building->runAction(engine::TintTo::create(kFeedbackTime, 255, 255, 255));
    m_marker->runAction(engine::FadeTo::create(kFeedbackTime, 0));
}

void WallBuildSlot::emptyBegin() { tintTodark(); }
void WallBuildSlot::emptyEnd() { tintToNormal(); }
void WallBuildSlot::emptyLightUp() { tintTodark(); }
void WallBuildSlot::emptyLightOff() { tintToNormal(); }
