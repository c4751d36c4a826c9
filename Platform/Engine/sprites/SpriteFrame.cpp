/*
 * Ties a retained texture to the rectangle, rotation, offset and untrimmed size of one picture in
 * it. Both factories and clone() go through initWithTexture, the one place that refuses a null
 * texture. A clone shares the texture and copies only the values.
 */
#include "sprites/SpriteFrame.h"

#include "base/Macros.h"
#include "textures/Texture2D.h"

namespace engine {

SpriteFrame::~SpriteFrame() { safeRelease(m_texture); }

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    // Describes an untrimmed, unrotated picture: zero offset, and the rectangle's own size as the
    // original size.
    return createWithTexture(texture, rect, false, Point(), rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Point& offset,
                                            const Size& originalSize) {
    return createWithInit<SpriteFrame>([&](SpriteFrame* o) { return o->initWithTexture(texture, rect, rotated, offset, originalSize); });
}

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Point& offset,
                                  const Size& originalSize) {
    if (texture == nullptr) return false;
    setTexture(texture);
    m_rect = rect;
    m_rotated = rotated;
    m_offset = offset;
    m_originalSize = originalSize;
    return true;
}

SpriteFrame* SpriteFrame::clone() const {
    return createWithTexture(m_texture, m_rect, m_rotated, m_offset, m_originalSize);
}

void SpriteFrame::setTexture(Texture2D* texture) {
    if (texture == m_texture) return;
    // Retain comes before release, so letting go of the old texture cannot destroy the new one.
    if (texture) texture->retain();
    safeRelease(m_texture);
    m_texture = texture;
}

} // namespace engine
