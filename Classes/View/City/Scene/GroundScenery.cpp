/*
 * Makes the backgrounds, looping sprites and walk paths that a ground puts on its layers. Sprites
 * come back without a parent, for the caller to place, while makeWalkPath adds its walkers to the
 * given layer itself.
 */
#include "View/City/Scene/GroundScenery.h"

#include "Util/GraphicsUtil.h"
#include "View/City/Ground/CityGround.h"
#include "View/City/Scene/CityCivilian.h"
#include "View/City/Scene/CivilianWalkPath.h"
#include "actions/ActionComposite.h"
#include "base/Log.h"
#include "base/Random.h"
#include "sprites/Animate.h"
#include "sprites/Animation.h"
#include "sprites/Sprite.h"

namespace GroundScenery {

engine::Sprite* makeBackground(const char* frameName) {
    if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frameName)) return sprite;
    engine::log("ground background %s is not loaded", frameName);
    return engine::Sprite::create();
}

engine::Sprite* makeAnimatedSprite(const char* firstFrame, const char* const* frames, int count, float delay) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(firstFrame);
    if (!sprite) return nullptr;
    engine::Animation* animation = GraphicsUtil::createAnimation(count, frames, delay);
    // Without an animation the sprite is still returned, showing its first frame.
    if (animation) sprite->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    return sprite;
}

engine::Point backgroundScale(const CityGround* ground, float fallback) {
    const engine::Sprite* background = ground ? ground->getBackground() : nullptr;
    // A background with no width or height, such as an empty sprite, has no useful scale, so the
    // fallback is used.
    if (!background || background->getContentSize().width <= 0.f || background->getContentSize().height <= 0.f) {
        return engine::Point(fallback, fallback);
    }
    return engine::Point(background->getScaleX(), background->getScaleY());
}

void scaleLike(engine::Node* node, const engine::Point& scale) {
    if (!node) return;
    node->setScaleX(scale.x);
    node->setScaleY(scale.y);
}

std::unique_ptr<CivilianWalkPath> makeWalkPath(const std::vector<engine::Point>& picturePoints, engine::Node* layer,
                                               const engine::Point& scale, CityCivilian* (*make)()) {
    auto path = std::make_unique<CivilianWalkPath>();
    for (const engine::Point& point : picturePoints) path->addPoint(CityGround::pictureToLocal(point));
    // The remainder runs from 0 to limit - 1: 16 points give a limit of 8, hence 1 to 8 walkers,
    // and 3 points give 1 or 2.
    const int count = static_cast<int>(engine::lrand48() % CivilianWalkPath::walkerLimit(path->getPointCount())) + 1;
    for (int i = 0; i < count; ++i) {
        CityCivilian* civilian = make();
        // A walker that cannot be made is skipped, so the path may end up with fewer than count.
        if (!civilian) continue;
        layer->addChild(civilian, i, i);
        // Replaces the z-order i given to addChild with the depth at the walker's place.
        path->addCivilian(civilian);
        scaleLike(civilian, scale);
    }
    return path;
}

} // namespace GroundScenery
