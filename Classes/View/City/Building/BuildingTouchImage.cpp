/*
 * Draws one sprite frame into an offscreen target and reads its pixels back as an image.
 */
#include "View/City/Building/BuildingTouchImage.h"

#include <cmath>

#include "platform/Image.h"
#include "renderer/RenderTexture.h"
#include "sprites/Sprite.h"

engine::Image* BuildingTouchImage::build(const std::string& frame, const engine::Size& size) {
    // Sizes round up, so a box of 100.2 by 50 gets a target of 101 by 50 and no edge pixel is cut
    // off.
    const int width = static_cast<int>(std::ceil(size.width));
    const int height = static_cast<int>(std::ceil(size.height));
    if (width <= 0 || height <= 0) return nullptr;
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    engine::RenderTexture* target = engine::RenderTexture::create(width, height);
    if (!sprite || !target) return nullptr;
    sprite->setAnchorPoint(engine::Point(0.f, 0.f));
    // The trimmed rectangle, not the untrimmed box, lands on the target's origin.
    sprite->setPosition(engine::Point(0.f, 0.f) - sprite->getOffsetPosition());
    // The sprite is visited between begin and end so that it lands in the target, which is read
    // only after that.
    target->beginWithClear(1.f, 1.f, 1.f, 0.f);
    sprite->visit();
    target->end();
    return target->newImage();
}
