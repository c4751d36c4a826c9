#include "View/City/Scene/GroundScenery.h"

#include "Util/GraphicsUtil.h"
#include "View/City/Ground/CityGround.h"
#include "actions/ActionComposite.h"
#include "base/Log.h"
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
    if (animation) sprite->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    return sprite;
}

engine::Point backgroundScale(const CityGround* ground, float fallback) {
    const engine::Sprite* background = ground ? ground->getBackground() : nullptr;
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

} // namespace GroundScenery
