#pragma once
// An off-screen target of w × h pixels. Between begin() and end(), a sprite that is visited
// writes its frame's pixels here instead of drawing: from its texture's Image, or opaque
// pixels in its colour when the texture has none. Pixel (x, y) from the bottom left is point
// (x, y) of the space the visit starts in, as with the engine's off-screen projection.

#include <vector>

#include "2d/Node.h"
#include "math/Color.h"
#include "sprites/BlendFunc.h"

namespace engine {

class Image;
class Sprite;
class Texture2D;

class RenderTexture : public Node {
public:
    // Null when a side is not positive.
    static RenderTexture* create(int width, int height);
    bool initWithWidthAndHeight(int width, int height);
    ~RenderTexture() override;

    // Starts capturing; the pixels are kept.
    void begin();
    // Starts capturing on pixels all of one colour (components 0 to 1).
    void beginWithClear(float r, float g, float b, float a);
    void end();
    void clear(float r, float g, float b, float a);
    bool isCapturing() const { return m_capturing; }

    // A new image of the pixels, top row first. The caller owns it (release it when done);
    // null while the target has no pixels.
    Image* newImage() const;
    // The same, under the engine's older name.
    Image* newCCImage() const { return newImage(); }
    // The texture of the target's size (without pixels).
    Texture2D* getTexture() const { return m_texture; }
    int getPixelsWide() const { return m_width; }
    int getPixelsHigh() const { return m_height; }
    // RGBA at (x, y), y from the bottom; transparent black outside.
    Color4B getPixel(int x, int y) const;

    // The innermost target capturing now, or null.
    static RenderTexture* activeTarget();
    // Writes the sprite's pixels through `toTarget` (sprite space to target pixels).
    void drawSprite(const Sprite* sprite, const AffineTransform& toTarget);

private:
    void blendPixel(int x, int y, const Color4B& source, const BlendFunc& blend);

    int m_width = 0;
    int m_height = 0;
    std::vector<unsigned char> m_pixels; // rows from the bottom
    Texture2D* m_texture = nullptr;
    bool m_capturing = false;
};

} // namespace engine
