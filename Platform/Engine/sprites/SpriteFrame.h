#pragma once
// A rectangle of a texture with the trim data of its sheet: the trimmed rectangle in texture
// pixels (a rotated frame keeps its unrotated size), the offset of the trimmed centre and the
// untrimmed size.

#include "base/Ref.h"
#include "math/Geometry.h"

namespace engine {

class Texture2D;

class SpriteFrame : public Ref {
public:
    SpriteFrame() = default;
    ~SpriteFrame() override;

    // Null when the texture is null. Without an original size the rectangle's size is used.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Point& offset,
                                          const Size& originalSize);
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Point& offset,
                         const Size& originalSize);

    // An autoreleased frame with the same texture and values.
    SpriteFrame* clone() const;

    Texture2D* getTexture() const { return m_texture; }
    // Retains the new texture, releases the old one.
    void setTexture(Texture2D* texture);

    const Rect& getRect() const { return m_rect; }
    void setRect(const Rect& rect) { m_rect = rect; }
    const Rect& getRectInPixels() const { return m_rect; }
    bool isRotated() const { return m_rotated; }
    void setRotated(bool rotated) { m_rotated = rotated; }
    const Point& getOffset() const { return m_offset; }
    void setOffset(const Point& offset) { m_offset = offset; }
    const Point& getOffsetInPixels() const { return m_offset; }
    const Size& getOriginalSize() const { return m_originalSize; }
    void setOriginalSize(const Size& size) { m_originalSize = size; }
    const Size& getOriginalSizeInPixels() const { return m_originalSize; }

private:
    Texture2D* m_texture = nullptr;
    Rect m_rect;
    bool m_rotated = false;
    Point m_offset;
    Size m_originalSize;
};

} // namespace engine
