#pragma once
// What animates on one world tile: the fire of a recently attacked city, the shelter of a
// protected one, and the shine of a lake or the bubbles of a swamp drawn from one batch node on
// the tile-map texture.

#include "2d/Node.h"

class DecorRandom;
namespace engine {
class Animation;
class Sprite;
class SpriteBatchNode;
} // namespace engine

class GroundTileEffect : public engine::Node {
public:
    static constexpr float kFireFrameDelay = 0.15f;
    static constexpr float kShineFrameDelay = 0.125f;
    static constexpr float kBubbleFrameDelay = 0.04f;
    static constexpr int kFireZ = 1;
    static constexpr int kShelterZ = 2;

    ENGINE_CREATE_FUNC(GroundTileEffect)

    // Burns until hidden; a second call keeps the fire there is.
    void showAttackedEffect(int cityType);
    void hideAttackedEffect();
    void showProtectEffect(int cityType);
    // Both replace what the terrain batch showed before.
    void showLakeShineEffect(int level);
    void showSwampBubbleEffect(int level);
    // Fire, terrain batch or shelter.
    bool isEffectShown() const;

    // A terrain sprite looping the animation after a random wait below 1 s.
    void addAnimateSprite(const engine::Point& point, float rotation, const char* frame, engine::Animation* animation);
    // A terrain sprite that, forever: waits start, plays the animation once, waits out the period.
    void addFixedLifeTimeAnimateSprite(const engine::Point& point, float scale, float rotation, const char* frame,
                                       engine::Animation* animation, float start, float period);

    engine::Sprite* getFireSprite() const { return m_fire; }
    engine::Sprite* getShelterSprite() const { return m_shelter; }
    engine::SpriteBatchNode* getTerrainBatch() const { return m_terrain; }
    // The source of the shines' waits; tests reseed it.
    static DecorRandom& randomSource();

private:
    // The batch emptied (made on first use); null when the tile map is missing.
    engine::SpriteBatchNode* freshTerrainBatch();

    engine::Sprite* m_fire = nullptr;
    engine::SpriteBatchNode* m_terrain = nullptr;
    engine::Sprite* m_shelter = nullptr;
};
