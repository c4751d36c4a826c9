/*
 * Lays the animated extras over one world tile as children of a single node, each layer made on
 * demand. Fire and shelter are single sprites above the terrain batch. The lake and swamp effects
 * share that batch: freshTerrainBatch makes or empties it, the caller sets the blend mode, and a
 * position table picked by tile level is turned into sprites that share one animation. A missing
 * frame or texture leaves out its own part and the rest goes on.
 */
#include "View/World/GroundTileEffect.h"

#include <algorithm>

#include "Util/GraphicsUtil.h"
#include "Util/ResourceName.h"
#include "View/Widget/DecorRandom.h"
#include "View/World/GroundTile.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInterval.h"
#include "base/Log.h"
#include "sprites/Animate.h"
#include "sprites/Animation.h"
#include "sprites/BlendFunc.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteBatchNode.h"

namespace {

namespace F = ResourceName::Frame;
namespace A = ResourceName::Frames;

// Shifts the batch so the table points, which lie around (150, 75), fall round this node's origin:
// with no content size on the batch, (152, 77) lands at (2, 2).
const engine::Point kTerrainPosition(-150, -75);
// Each anchor belongs to a scale. The fire's 0.25 at scale 2 and 0.125 at scale 4 both put the
// node's origin half an unscaled frame height above the sprite's bottom edge, so a new scale needs
// a new anchor. The shelter pairs 0.289 at 1 with 0.144 at 2 in the same way.
const engine::Point kSmallFireAnchor(0.5f, 0.25f);
const engine::Point kBigFireAnchor(0.5f, 0.125f);
const engine::Point kSmallShelterAnchor(0.5f, 0.28867513f);
const engine::Point kBigShelterAnchor(0.5f, 0.14433756f);

struct Shine {
    float x, y, rotation;
};
// The start is in seconds from the beginning of a period and has to leave room for the play: the
// latest are 0.8 in a period of 2 and 1.4 in one of 2.6.
struct Bubble {
    float x, y, scale, start;
};
template <class T> struct Band {
    const T* items;
    int count;
};

constexpr Shine kShineLow[] = {{117, 81, 98}, {152, 77, 176}, {183, 76, 205}, {133, 67, 11}};
constexpr Shine kShineMid[] = {{122, 89, 320}, {188, 69, 54}, {164, 63, 82}, {146, 54, 0}, {138, 73, 153}};
constexpr Shine kShineHigh[] = {{100, 90, 172.6f}, {137, 99, 327.6f}, {207, 73, 150.6f}, {175, 55, 153.6f},
                                {151, 68, 18.6f},  {124, 71, 63.6f},  {97, 67, 340.6f}};
constexpr Bubble kBubbleLow[] = {{199, 86, 1, 0}, {180, 64, 0.67f, 0.2f}, {145, 61, 0.67f, 0.8f}};
constexpr Bubble kBubbleMid[] = {{129, 81, 1, 0}, {205, 83, 1, 0.4f}, {143, 70, 0.67f, 0.6f}, {165, 110, 0.67f, 0.8f}};
constexpr Bubble kBubbleHigh[] = {{83, 72, 1, 0},          {205, 87, 1, 0.4f},  {128, 77, 0.67f, 0.6f},
                                  {194, 81, 0.67f, 0.8f}, {139, 66, 1, 1.2f}, {157, 114, 0.67f, 1.4f}};

// Level 3 or below, 4 to 6, 7 or above.
int levelBand(int level) { return level <= 3 ? 0 : (level <= 6 ? 1 : 2); }

// The array references let the compiler deduce the lengths, so a table can grow without a count to
// update. Level 5 falls in band 1 and gives the mid table: 5 shines or 4 bubbles.
template <class T, int L, int M, int H>
Band<T> band(int level, const T (&low)[L], const T (&mid)[M], const T (&high)[H]) {
    switch (levelBand(level)) {
    case 0:
        return {low, L};
    case 1:
        return {mid, M};
    default:
        return {high, H};
    }
}

engine::Sprite* frameSprite(const char* frame) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (!sprite) engine::log("GroundTileEffect: no frame %s; that part of the effect is left out", frame);
    return sprite;
}

} // namespace

// One generator serves all effect nodes, so the waits drawn depend on the order in which tiles
// ask.
DecorRandom& GroundTileEffect::randomSource() {
    static DecorRandom source;
    return source;
}

// A missing frame leaves m_fire null, so a later call tries again. While a fire burns, a call with
// another city type does not resize it.
void GroundTileEffect::showAttackedEffect(int cityType) {
    if (m_fire) return;
    m_fire = frameSprite(F::TILE_FIRE_1);
    if (!m_fire) return;
    const bool big = GroundTile::isBigCityType(cityType);
    m_fire->setScale(big ? 4.f : 2.f);
    m_fire->setAnchorPoint(big ? kBigFireAnchor : kSmallFireAnchor);
    addChild(m_fire, kFireZ);
    m_fire->runAction(engine::RepeatForever::create(
        engine::Animate::create(GraphicsUtil::createAnimation(A::TILE_FIRE_LEN, A::TILE_FIRE, kFireFrameDelay))));
}

void GroundTileEffect::hideAttackedEffect() {
    if (!m_fire) return;
    m_fire->removeFromParent();
    // Cleared because the removed sprite may be gone, and because showAttackedEffect takes a set
    // pointer for a burning fire.
    m_fire = nullptr;
}

void GroundTileEffect::showProtectEffect(int cityType) {
    if (m_shelter) return;
    m_shelter = frameSprite(F::TILE_SHELTER);
    if (!m_shelter) return;
    const bool big = GroundTile::isBigCityType(cityType);
    m_shelter->setScale(big ? 2.f : 1.f);
    m_shelter->setAnchorPoint(big ? kBigShelterAnchor : kSmallShelterAnchor);
    addChild(m_shelter, kShelterZ);
}

// The batch counts from the moment it exists, even with no sprite in it.
bool GroundTileEffect::isEffectShown() const { return m_fire || m_terrain || m_shelter; }

engine::SpriteBatchNode* GroundTileEffect::freshTerrainBatch() {
    if (m_terrain) {
        m_terrain->removeAllChildren();
        return m_terrain;
    }
    m_terrain = engine::SpriteBatchNode::create(ResourceName::Image::WORLD_TILEMAP);
    if (!m_terrain) {
        engine::log("GroundTileEffect: %s is missing; no terrain effect", ResourceName::Image::WORLD_TILEMAP);
        return nullptr;
    }
    m_terrain->setPosition(kTerrainPosition);
    m_terrain->setAnchorPoint(engine::Point(0.5f, 0.5f));
    addChild(m_terrain, 0);
    return m_terrain;
}

void GroundTileEffect::showLakeShineEffect(int level) {
    if (!freshTerrainBatch()) return;
    // Set on each call, since a reused batch still carries the mode of the effect before it.
    m_terrain->setBlendFunc(engine::BlendFunc::ADDITIVE);
    engine::Animation* shine =
        GraphicsUtil::createAnimation(A::WORLD_TILE_LAKE_SHINE_LEN, A::WORLD_TILE_LAKE_SHINE, kShineFrameDelay);
    const Band<Shine> shines = band(level, kShineLow, kShineMid, kShineHigh);
    for (int i = 0; i < shines.count; ++i) {
        const Shine& s = shines.items[i];
        addAnimateSprite(engine::Point(s.x, s.y), s.rotation, F::WORLD_TILE_LAKE_SHINE_1, shine);
    }
}

void GroundTileEffect::showSwampBubbleEffect(int level) {
    if (!freshTerrainBatch()) return;
    m_terrain->setBlendFunc(engine::BlendFunc::ALPHA_PREMULTIPLIED);
    engine::Animation* bubble =
        GraphicsUtil::createAnimation(A::WORLD_TILE_SWAMP_BUBBLE_LEN, A::WORLD_TILE_SWAMP_BUBBLE, kBubbleFrameDelay);
    const float period = levelBand(level) == 2 ? 2.6f : 2.f;
    const Band<Bubble> bubbles = band(level, kBubbleLow, kBubbleMid, kBubbleHigh);
    for (int i = 0; i < bubbles.count; ++i) {
        const Bubble& b = bubbles.items[i];
        addFixedLifeTimeAnimateSprite(engine::Point(b.x, b.y), b.scale, 0.f, F::WORLD_TILE_SWAMP_BUBBLE_0, bubble,
                                      b.start, period);
    }
}

void GroundTileEffect::addAnimateSprite(const engine::Point& point, float rotation, const char* frame,
                                        engine::Animation* animation) {
    if (!m_terrain) return;
    engine::Sprite* sprite = frameSprite(frame);
    if (!sprite) return;
    sprite->setPosition(point);
    sprite->setRotation(rotation);
    m_terrain->addChild(sprite);
    if (!animation) return;
    sprite->runAction(engine::Sequence::create(engine::DelayTime::create(randomSource().randomFloatBetween(0.f, 1.f)),
                                               engine::RepeatForever::create(engine::Animate::create(animation))));
}

void GroundTileEffect::addFixedLifeTimeAnimateSprite(const engine::Point& point, float scale, float rotation,
                                                     const char* frame, engine::Animation* animation, float start,
                                                     float period) {
    if (!m_terrain) return;
    engine::Sprite* sprite = frameSprite(frame);
    if (!sprite) return;
    sprite->setPosition(point);
    sprite->setScale(scale);
    sprite->setRotation(rotation);
    m_terrain->addChild(sprite);
    if (!animation) return;
    // The period counts from one start to the next, so the wait after the play fills it up.
    const float rest = std::max(0.f, period - start - animation->getDuration());
    // The three steps add up to the period, so bubbles sharing it keep their offsets from round to
    // round. With a 0.4 s animation, a start of 0.8 s and a period of 2 s, the rest is 0.8 s.
    sprite->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(start), engine::Animate::create(animation), engine::DelayTime::create(rest))));
}
