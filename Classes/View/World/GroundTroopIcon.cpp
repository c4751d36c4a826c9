/*
 * Draws a marching troop as an animated figure moving along a straight line between two points.
 * prepareShow stores the ends and the troop, turns the march angle and the task into a Facing and
 * starts its loop; after that updatePerFrame only moves the figure. The place comes from the clock
 * through GroundTroopMarch, not from added frame times, so skipped frames cause no drift.
 */
#include "View/World/GroundTroopIcon.h"

#include "Core/GameController.h"
#include "Util/GraphicsUtil.h"
#include "Util/ResourceName.h"
#include "View/World/GroundTroopMarch.h"
#include "actions/ActionComposite.h"
#include "base/Macros.h"
#include "sprites/Animate.h"
#include "sprites/Animation.h"
#include "sprites/SpriteFrameCache.h"

namespace {

namespace A = ResourceName::Frames;

// Rows are families and columns directions, in the numbering of Facing. The eastern directions
// have no column; they are the western ones flipped.
const char* const* const kFrames[3][5] = {
    {A::WORLD_TROOP_ICON_DISPATCH_WEST, A::WORLD_TROOP_ICON_DISPATCH_NORTHWEST, A::WORLD_TROOP_ICON_DISPATCH_NORTH,
     A::WORLD_TROOP_ICON_DISPATCH_SOUTHWEST, A::WORLD_TROOP_ICON_DISPATCH_SOUTH},
    {A::WORLD_TROOP_ICON_SCOUT_WEST, A::WORLD_TROOP_ICON_SCOUT_NORTHWEST, A::WORLD_TROOP_ICON_SCOUT_NORTH,
     A::WORLD_TROOP_ICON_SCOUT_SOUTHWEST, A::WORLD_TROOP_ICON_SCOUT_SOUTH},
    {A::WORLD_TROOP_ICON_ATTACK_WEST, A::WORLD_TROOP_ICON_ATTACK_NORTHWEST, A::WORLD_TROOP_ICON_ATTACK_NORTH,
     A::WORLD_TROOP_ICON_ATTACK_SOUTHWEST, A::WORLD_TROOP_ICON_ATTACK_SOUTH},
};
const float kFamilyScale[3] = {1.5f, 1.4f, 1.5f};

// Flipping mirrors the picture but not the anchor, so octants that share a direction have anchor x
// values adding up to 1, such as 0.45 and 0.55 for the attack figure going east and west. Change
// them in pairs.
struct Octant {
    int direction;
    bool flip;
    engine::Point anchors[3]; // dispatch, scout, attack
};
// Octants of 45 degrees from 22.5; the first also takes angles above 337.5.
const Octant kOctants[8] = {
    {0, true, {{0.50333333f, 0.44f}, {0.49666667f, 0.44333333f}, {0.45f, 0.41333333f}}},
    {1, true, {{0.50333333f, 0.47333333f}, {0.52f, 0.46333334f}, {0.45f, 0.37333333f}}},
    {2, false, {{0.49666667f, 0.42666668f}, {0.47f, 0.45333335f}, {0.51666665f, 0.40333334f}}},
    {1, false, {{0.49666667f, 0.47333333f}, {0.48f, 0.46333334f}, {0.55f, 0.37333333f}}},
    {0, false, {{0.49666667f, 0.44f}, {0.50333333f, 0.44333333f}, {0.55f, 0.41333333f}}},
    {3, false, {{0.50333333f, 0.40666667f}, {0.49333334f, 0.44f}, {0.54f, 0.44f}}},
    {4, false, {{0.49666667f, 0.44333333f}, {0.46666667f, 0.42f}, {0.51666665f, 0.45f}}},
    {3, true, {{0.49666667f, 0.40666667f}, {0.50666666f, 0.44f}, {0.46f, 0.44f}}},
};

// Octant i ends at 22.5 + 45 * i, inclusive: 100 passes 67.5 and stops at 112.5, which is octant
// 2. The last return is reached only by an angle that is no number.
int octantOf(float angle) {
    if (angle > 337.5f || angle <= 22.5f) return 0;
    for (int i = 1; i < 8; ++i)
        if (angle <= 22.5f + 45.f * static_cast<float>(i)) return i;
    return 0;
}

} // namespace

// Tasks other than 0, 1 and 2 get the attack figure. An angle of 100 with task 2 gives north,
// unflipped, scale 1.4 and tag 112; the tag leaves out the flip.
GroundTroopIcon::Facing GroundTroopIcon::facingFor(float angle, int task) {
    Facing facing;
    facing.family = (task == 0 || task == 1) ? 0 : (task == 2 ? 1 : 2);
    const Octant& octant = kOctants[octantOf(angle)];
    facing.direction = octant.direction;
    facing.flip = octant.flip;
    facing.scale = kFamilyScale[facing.family];
    facing.anchor = octant.anchors[facing.family];
    facing.tag = 100 + facing.family * 10 + facing.direction;
    return facing;
}

const char* const* GroundTroopIcon::framesOf(int family, int direction) {
    if (family < 0 || family > 2 || direction < 0 || direction > 4) return nullptr;
    return kFrames[family][direction];
}

GroundTroopIcon* GroundTroopIcon::create() { return engine::createAutoreleased<GroundTroopIcon>(); }

bool GroundTroopIcon::init() {
    if (!initWithSpriteFrameName(ResourceName::Frame::WORLD_TROOP_PATH_SEG)) return false;
    // This sprite is just an unseen carrier: cascading is off so that its zero opacity does not
    // reach the figure, and the zero anchor makes the figure's coordinates start at the node's
    // position.
    setOpacity(0);
    setCascadeOpacityEnabled(false);
    setAnchorPoint(engine::Point(0, 0));
    m_figure = engine::Sprite::createWithSpriteFrameName(ResourceName::Frame::WORLD_TROOP_ICON_ATTACK_SOUTH_1);
    if (!m_figure) return false;
    addChild(m_figure);
    return true;
}

engine::Animation* GroundTroopIcon::createTroopAnimation(bool& flip, float& scale, engine::Point& anchor, int& tag) {
    const Facing facing = facingFor(GraphicsUtil::calculateAngle(m_from, m_to), m_troop.task);
    flip = facing.flip;
    scale = facing.scale;
    anchor = facing.anchor;
    tag = facing.tag;
    return GraphicsUtil::createAnimation(kFrameCount, framesOf(facing.family, facing.direction), kFrameDelay);
}

void GroundTroopIcon::prepareShow(const engine::Point& from, const engine::Point& to, const MemTroopInWorld* troop) {
    m_from = from;
    m_to = to;
    if (troop) m_troop = *troop;
    setPosition(from);
    bool flip = false;
    float scale = 1.f;
    engine::Point anchor;
    int tag = 0;
    engine::Animation* animation = createTroopAnimation(flip, scale, anchor, tag);
    // An action with this tag already plays the right frames, so the walk goes on without a jump
    // to its first frame.
    if (!m_figure->getActionByTag(tag) && animation && !animation->getFrames().empty()) {
        m_figure->setSpriteFrame(animation->getFrames().front()->getSpriteFrame());
        m_figure->stopAllActions();
        if (engine::Animate* animate = engine::Animate::create(animation)) {
            engine::Action* endless = engine::RepeatForever::create(animate);
            endless->setTag(tag);
            m_figure->runAction(endless);
        }
    }
    // Applied even when the loop is kept, because north-west and north-east share a tag and differ
    // in flip and anchor.
    m_figure->setFlippedX(flip);
    m_figure->setScale(scale);
    m_figure->setAnchorPoint(anchor);
    setVisible(m_troop.state < 2);
    setCorresPosition();
}

void GroundTroopIcon::setCorresPosition() {
    const float f = static_cast<float>(GroundTroopMarch::fraction(m_troop, GameController::getInstance()->getCurrentTimeMillis()));
    m_figure->setPosition((m_to - m_from) * f);
}
