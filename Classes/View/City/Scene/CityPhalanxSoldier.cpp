/*
 * Shows a patrol soldier as a walk loop or a still frame, chosen from its type, direction and
 * speed. Both setters end in setDirection, which reduces angle and speed to one facing and calls
 * showFacing only when that facing changes. The two walk loops are prepared at creation and shared
 * by playWalk afterwards.
 */
#include "View/City/Scene/CityPhalanxSoldier.h"

#include "Util/GraphicsUtil.h"

namespace {
constexpr const char* kMaulerSouthWest = "civilian_soldier_mauler_southwest";
constexpr const char* kMaulerNorthEast = "civilian_soldier_mauler_northeast";
constexpr const char* kSpearmanSouthWest = "civilian_soldier_spearmen_southwest";
constexpr const char* kSpearmanNorthEast = "civilian_soldier_spearmen_northeast";
constexpr const char* kSpearmanStopSouthWest = "civilian_soldier_spearmen_southwest_stop.png";
constexpr const char* kSpearmanStopNorthEast = "civilian_soldier_spearmen_northeast_stop.png";
} // namespace

CityPhalanxSoldier* CityPhalanxSoldier::createWithSoldierType(int type) {
    auto* soldier = new CityPhalanxSoldier();
    if (soldier->initWithSoldierType(type)) {
        soldier->autorelease();
        return soldier;
    }
    delete soldier;
    return nullptr;
}

bool CityPhalanxSoldier::initWithSoldierType(int type) {
    // Any value other than the spearman's makes a mauler.
    m_type = type == CityPhalanxSoldierTypeSpearman ? CityPhalanxSoldierTypeSpearman : CityPhalanxSoldierTypeMauler;
    const std::string first = m_type == CityPhalanxSoldierTypeMauler ? std::string(kMaulerSouthWest) + "_1.png"
                                                                      : std::string(kSpearmanStopSouthWest);
    if (!initWithSpriteFrameName(first)) return false;
    const engine::Size& size = getContentSize();
    // Puts the foot pixel on the soldier's position: in a frame 300 wide the anchor's x is 150 /
    // 300 = 0.5. The check keeps an empty frame from dividing by zero.
    if (size.width > 0 && size.height > 0) setAnchorPoint(engine::Point(kFootX / size.width, kFootY / size.height));
    m_direction = engine::Point(0.f, 0.f);
    m_speed = 0.f;
    m_facing = FacingWalkSouthWest;
    // The two walk loops now, with the city, rather than on the soldier's first turns.
    const bool mauler = m_type == CityPhalanxSoldierTypeMauler;
    m_walks.prepare(FacingWalkSouthWest, kWalkFrameCount, kWalkFrameDelay,
                    [mauler] { return mauler ? kMaulerSouthWest : kSpearmanSouthWest; });
    m_walks.prepare(FacingWalkNorthEast, kWalkFrameCount, kWalkFrameDelay,
                    [mauler] { return mauler ? kMaulerNorthEast : kSpearmanNorthEast; });
    return true;
}

void CityPhalanxSoldier::setSpeed(float speed) {
    m_speed = speed;
    // Whether the soldier moves is part of the facing, so a new speed must be judged again with
    // the old direction. A spearman heading at 200 degrees whose speed drops from 20 to 0 goes
    // from the southwest walk to the southwest still frame.
    setDirection(m_direction);
}

void CityPhalanxSoldier::setDirection(const engine::Point& direction) {
    m_direction = direction;
    const float angle = GraphicsUtil::calculateAngle(engine::Point(0.f, 0.f), direction);
    const bool moving = m_speed != 0.f;
    int facing;
    // 90 degrees itself still counts as northeast and 270 as southwest.
    if (angle > 90.f && angle <= 270.f) {
        facing = moving ? FacingWalkSouthWest : FacingStandSouthWest;
    } else {
        facing = moving ? FacingWalkNorthEast : FacingStandNorthEast;
    }
    // Called again with an unchanged facing, it must not restart the loop, or the walk would stick
    // at its first frames.
    if (facing == m_facing) return;
    m_facing = facing;
    showFacing();
}

void CityPhalanxSoldier::showFacing() {
    // A walk loop left running would soon overwrite a still frame.
    stopAllActions();
    if (m_type == CityPhalanxSoldierTypeMauler) {
        playWalk(m_facing == FacingWalkSouthWest ? kMaulerSouthWest : kMaulerNorthEast);
        return;
    }
    switch (m_facing) {
    case FacingWalkSouthWest:
        playWalk(kSpearmanSouthWest);
        break;
    case FacingWalkNorthEast:
        playWalk(kSpearmanNorthEast);
        break;
    case FacingStandNorthEast: {
        // Static, so the name is built once and not at every halt.
        static const std::string kStop(kSpearmanStopNorthEast);
        setSpriteFrame(kStop);
        break;
    }
    default: {
        static const std::string kStop(kSpearmanStopSouthWest);
        setSpriteFrame(kStop);
        break;
    }
    }
}

void CityPhalanxSoldier::playWalk(const char* prefix) {
    // No tag is needed to find the loop again, since showFacing stops all actions before it starts
    // one.
    m_walks.play(this, m_facing, kWalkFrameCount, kWalkFrameDelay, engine::Node::INVALID_TAG, [prefix] { return prefix; });
}
