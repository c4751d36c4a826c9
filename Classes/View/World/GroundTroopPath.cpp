/*
 * Draws a march as a row of moving dashes with a halo at the troop. The dashes lie along the x
 * axis of a container turned towards the target, while the halo sits outside it in unturned
 * coordinates. prepareShow stores the ends and the troop first, since the dash count, colours,
 * opacity and halo place are worked out from them. Each frame then places the halo by the clock
 * and moves the dashes by dt.
 */
#include "View/World/GroundTroopPath.h"

#include <algorithm>
#include <cmath>

#include "Core/GameController.h"
#include "Model/DataManager.h"
#include "Util/GraphicsUtil.h"
#include "Util/ResourceName.h"
#include "View/World/GroundTroopMarch.h"
#include "base/Macros.h"

namespace {
const engine::Color3B kOwnColor(26, 230, 205);
const engine::Color3B kHostileColor(245, 62, 62);
const engine::Color3B kOtherColor(255, 255, 255);
constexpr float kFadeSpan = 20.f;
constexpr float kFadeStep = 40.f;
} // namespace

// A length of 100 gives floor(3.03) = 3. The cap is compared before the cast, as a double too
// large for int has no defined conversion.
int GroundTroopPath::segmentsFor(float length) {
    const double count = std::floor(static_cast<double>(length) / kSegmentSpacing);
    if (!(count > 0)) return 0;
    return count < kMostSegments ? static_cast<int>(count) : kMostSegments;
}

GroundTroopPath* GroundTroopPath::create() { return engine::createAutoreleased<GroundTroopPath>(); }

bool GroundTroopPath::init() {
    if (!initWithSpriteFrameName(ResourceName::Frame::WORLD_TROOP_PATH_SEG)) return false;
    setOpacity(0);
    setCascadeOpacityEnabled(false);
    setAnchorPoint(engine::Point(0, 0));
    m_container = engine::Sprite::create();
    addChild(m_container);
    m_halo = engine::Sprite::createWithSpriteFrameName(ResourceName::Frame::WORLD_TROOP_HALO);
    if (m_halo) addChild(m_halo);
    return true;
}

float GroundTroopPath::getLength() const { return std::hypot(m_to.x - m_from.x, m_to.y - m_from.y); }

bool GroundTroopPath::isOwnTroop() const { return m_troop.uid == DataManager::getInstance()->getUser()->uid; }

bool GroundTroopPath::isHostileTroop() const {
    if (m_troop.task < 2 || m_troop.task > 4) return false;
    const auto& cities = DataManager::getInstance()->getCityList();
    return cities.find(m_troop.targetcid) != cities.end();
}

void GroundTroopPath::prepareShow(const engine::Point& from, const engine::Point& to, const MemTroopInWorld* troop) {
    m_from = from;
    m_to = to;
    if (troop) m_troop = *troop;
    setPosition(from);
    resizePathSegs(segmentsFor(getLength()));
    // The angle counts counter-clockwise and setRotation turns clockwise, hence the minus.
    m_container->setRotation(-GraphicsUtil::calculateAngle(from, to));
    setVisible(m_troop.state < 2);
    setCorresPosition();
    // Comes after the resizing, because new dashes are made without a colour.
    setCorresColor();
}

void GroundTroopPath::updatePerFrame(float dt) {
    setCorresPosition();
    moveSegs(dt);
}

void GroundTroopPath::resizePathSegs(int count) {
    count = std::clamp(count, 0, kMostSegments);
    while (static_cast<int>(m_segments.size()) > count) {
        // m_segments holds plain pointers, so a dash has to leave the container and the list
        // together.
        m_segments.back()->removeFromParent();
        m_segments.pop_back();
    }
    while (static_cast<int>(m_segments.size()) < count) {
        engine::Sprite* segment = engine::Sprite::createWithSpriteFrameName(ResourceName::Frame::WORLD_TROOP_PATH_SEG);
        if (!segment) break;
        segment->setPosition(engine::Point(kFirstSegmentX + kSegmentSpacing * static_cast<float>(m_segments.size()), 0));
        m_container->addChild(segment);
        m_segments.push_back(segment);
    }
    updateSegsOpacity();
}

void GroundTroopPath::moveSegs(float dt) {
    const float length = getLength();
    for (engine::Sprite* segment : m_segments) segment->setPositionX(segment->getPositionX() + kSegmentSpeed * dt);
    moveOutboundLastSegToFirst(length);
    updateSegsOpacity();
}

// Relies on the deque being ordered by x, with the furthest dash at the back. For length 100,
// dashes at 35, 68 and 101 become 2, 35 and 68. It loops because a long frame can carry several
// past the end.
void GroundTroopPath::moveOutboundLastSegToFirst(float length) {
    if (m_segments.size() < 2) return;
    while (m_segments.back()->getPositionX() > length) {
        engine::Sprite* last = m_segments.back();
        m_segments.pop_back();
        last->setPositionX(m_segments.front()->getPositionX() - kSegmentSpacing);
        m_segments.push_front(last);
    }
}

void GroundTroopPath::updateSegsOpacity() {
    const bool own = isOwnTroop();
    const float length = getLength();
    for (engine::Sprite* segment : m_segments) {
        if (own) {
            segment->setOpacity(255);
            continue;
        }
        const float x = segment->getPositionX();
        // A dash loses 40 of opacity for each 20 pixels to the nearer end: 50 pixels in gives 255
        // - 100 = 155, and from 127.5 pixels on it is invisible. So another player's line shows
        // only near its ends.
        const float opacity = std::clamp(255.f - std::min(x, length - x) / kFadeSpan * kFadeStep, 0.f, 255.f);
        segment->setOpacity(static_cast<uint8_t>(opacity));
    }
}

void GroundTroopPath::setCorresColor() {
    // Own is tested first, so a player's troop sent at one of the player's own cities keeps the
    // own colour.
    const engine::Color3B color = isOwnTroop() ? kOwnColor : (isHostileTroop() ? kHostileColor : kOtherColor);
    for (engine::Sprite* segment : m_segments) segment->setColor(color);
    if (m_halo) m_halo->setColor(color);
}

void GroundTroopPath::setCorresPosition() {
    if (!m_halo) return;
    const float f = static_cast<float>(GroundTroopMarch::fraction(m_troop, GameController::getInstance()->getCurrentTimeMillis()));
    m_halo->setPosition((m_to - m_from) * f);
}
