/*
 * Draws sprites in software into an RGBA byte array whose row 0 is the bottom one. begin puts the
 * target on a shared stack and starts a fresh model-view matrix; end undoes both, and activeTarget
 * gives the innermost target. drawSprite walks the target's pixels, finds the texel for those the
 * sprite covers and mixes it in through blendPixel. newImage copies the pixels out with the rows
 * turned over, top row first.
 */
#include "renderer/RenderTexture.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "platform/Image.h"
#include "renderer/GL.h"
#include "sprites/Sprite.h"
#include "textures/Texture2D.h"

namespace engine {

namespace {
std::vector<RenderTexture*>& activeTargets() {
    static std::vector<RenderTexture*> targets;
    return targets;
}

GLubyte toByte(float component) {
    const float clamped = std::min(1.f, std::max(0.f, component));
    return static_cast<GLubyte>(std::lround(clamped * 255.f));
}

// One blend factor for one component, all values 0 to 1.
float factor(GLenum f, float srcAlpha, float dstAlpha) {
    switch (f) {
    case GL_ZERO_FACTOR: return 0.f;
    case GL_ONE_FACTOR: return 1.f;
    case GL_SRC_ALPHA_FACTOR: return srcAlpha;
    case GL_ONE_MINUS_SRC_ALPHA_FACTOR: return 1.f - srcAlpha;
    case 0x0304: return dstAlpha;       // DST_ALPHA
    case 0x0305: return 1.f - dstAlpha; // ONE_MINUS_DST_ALPHA
    default: return 1.f;
    }
}
} // namespace

RenderTexture* RenderTexture::create(int width, int height) {
    return createWithInit<RenderTexture>([&](RenderTexture* t) { return t->initWithWidthAndHeight(width, height); });
}

bool RenderTexture::initWithWidthAndHeight(int width, int height) {
    if (width <= 0 || height <= 0 || !Node::init()) {
        log("RenderTexture: no target of %d x %d", width, height);
        return false;
    }
    m_width = width;
    m_height = height;
    // Widened before multiplying, so the byte count is not computed in int. All zero is
    // transparent black.
    m_pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    m_texture = retained(Texture2D::createWithSize(width, height));
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    return m_texture != nullptr;
}

RenderTexture::~RenderTexture() {
    // The stack holds bare pointers, so a target destroyed while capturing must leave it first, or
    // activeTarget would return a dead object.
    if (m_capturing) end();
    safeRelease(m_texture);
}

void RenderTexture::begin() {
    // A repeated begin is ignored, which keeps one stack entry and one matrix push per end.
    if (m_capturing) return;
    m_capturing = true;
    activeTargets().push_back(this);
    gl::beginMatrixTracking();
    gl::pushMatrix();
    gl::loadIdentity();
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    clear(r, g, b, a);
}

void RenderTexture::end() {
    if (!m_capturing) return;
    m_capturing = false;
    auto& targets = activeTargets();
    // Found by value rather than taken off the back. popMatrix, though, drops whatever is on top,
    // so nested targets must end innermost first.
    targets.erase(std::remove(targets.begin(), targets.end(), this), targets.end());
    gl::popMatrix();
    gl::endMatrixTracking();
}

void RenderTexture::clear(float r, float g, float b, float a) {
    const GLubyte c[4] = {toByte(r), toByte(g), toByte(b), toByte(a)};
    for (std::size_t i = 0; i < m_pixels.size(); i += 4) std::copy(c, c + 4, m_pixels.begin() + static_cast<std::ptrdiff_t>(i));
}

RenderTexture* RenderTexture::activeTarget() {
    auto& targets = activeTargets();
    return targets.empty() ? nullptr : targets.back();
}

Image* RenderTexture::newImage() const {
    if (m_pixels.empty()) return nullptr;
    const std::size_t row = static_cast<std::size_t>(m_width) * 4;
    std::vector<unsigned char> flipped(m_pixels.size());
    for (int y = 0; y < m_height; ++y)
        std::copy_n(m_pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)), row,
                    flipped.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(m_height - 1 - y)));
    // Made with new and not autoreleased here, so the caller has to release it.
    auto* image = new Image();
    image->initWithRawData(flipped.data(), flipped.size(), m_width, m_height);
    return image;
}

Color4B RenderTexture::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return Color4B();
    // Four bytes per pixel: in a target 10 wide, (3, 2) starts at (20 + 3) * 4 = 92.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)) * 4;
    return Color4B(m_pixels[i], m_pixels[i + 1], m_pixels[i + 2], m_pixels[i + 3]);
}

void RenderTexture::blendPixel(int x, int y, const Color4B& source, const BlendFunc& blend) {
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)) * 4;
    const float sa = source.a / 255.f;
    const float da = m_pixels[i + 3] / 255.f;
    // Both factors are fixed before the loop, since its last step overwrites the target alpha they
    // come from. With source alpha and one minus source alpha, red 255 at alpha 128 over red 0
    // gives 128, and the alpha over 255 becomes 191.
    const float fs = factor(blend.src, sa, da);
    const float fd = factor(blend.dst, sa, da);
    const GLubyte s[4] = {source.r, source.g, source.b, source.a};
    for (int k = 0; k < 4; ++k) m_pixels[i + static_cast<std::size_t>(k)] = toByte((s[k] / 255.f) * fs + (m_pixels[i + static_cast<std::size_t>(k)] / 255.f) * fd);
}

// Each target pixel whose centre falls inside the sprite's shown rectangle takes the texel
// under it, tinted by the sprite's displayed colour and opacity.
void RenderTexture::drawSprite(const Sprite* sprite, const AffineTransform& toTarget) {
    if (sprite == nullptr) return;
    const Rect& rect = sprite->getTextureRect();
    if (rect.size.width <= 0.f || rect.size.height <= 0.f) return;
    const Point origin = sprite->getOffsetPosition();
    const Rect local(origin.x, origin.y, rect.size.width, rect.size.height);
    const Rect bounds = RectApplyAffineTransform(local, toTarget);
    // Going back from target to sprite gives each covered pixel exactly one texel; mapping texels
    // forward would leave gaps when the sprite is scaled up.
    const AffineTransform toSprite = AffineTransformInvert(toTarget);
    const Image* image = sprite->getTexture() ? sprite->getTexture()->getImage() : nullptr;
    const Color3B tint = sprite->getDisplayedColor();
    const GLubyte opacity = sprite->getDisplayedOpacity();

    // Clipping keeps the index in blendPixel, which has no check of its own, in range; a sprite
    // wholly outside leaves the loops empty. Bounds from 2.3 to 5.1 visit columns 2 to 5.
    const int x0 = std::max(0, static_cast<int>(std::floor(bounds.getMinX())));
    const int x1 = std::min(m_width, static_cast<int>(std::ceil(bounds.getMaxX())));
    const int y0 = std::max(0, static_cast<int>(std::floor(bounds.getMinY())));
    const int y1 = std::min(m_height, static_cast<int>(std::ceil(bounds.getMaxY())));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Point p = PointApplyAffineTransform(Point(x + 0.5f, y + 0.5f), toSprite);
            float u = p.x - local.origin.x; // 0 .. width from the left of the shown rectangle
            float v = p.y - local.origin.y; // 0 .. height from its bottom
            // The bounds of a rotated sprite also cover corners outside it, so each centre is
            // tested. The far edges are excluded, so sprites side by side do not both paint a
            // shared edge.
            if (u < 0.f || v < 0.f || u >= local.size.width || v >= local.size.height) continue;
            if (sprite->isFlippedX()) u = local.size.width - u;
            if (sprite->isFlippedY()) v = local.size.height - v;
            Color4B texel(255, 255, 255, 255);
            if (image) {
                // Texture rows run downwards; a rotated frame is stored turned a quarter clockwise.
                int tx, ty;
                // With rect origin (100, 40), height 20, u = 3.5 and v = 7.5, a rotated frame
                // reads (107, 43) and an upright one (103, 52).
                if (sprite->isTextureRectRotated()) {
                    tx = static_cast<int>(rect.origin.x + v);
                    ty = static_cast<int>(rect.origin.y + u);
                } else {
                    tx = static_cast<int>(rect.origin.x + u);
                    ty = static_cast<int>(rect.origin.y + (local.size.height - v));
                }
                const unsigned int rgba = image->getPixelRGBA(tx, ty);
                texel = Color4B(static_cast<GLubyte>(rgba >> 24), static_cast<GLubyte>(rgba >> 16),
                                static_cast<GLubyte>(rgba >> 8), static_cast<GLubyte>(rgba));
            }
            // Integer maths rounding down: 200 tinted by 128 gives 100. Opacity scales only the
            // alpha; the colours are left for the blend factors.
            const Color4B source(static_cast<GLubyte>(texel.r * tint.r / 255), static_cast<GLubyte>(texel.g * tint.g / 255),
                                 static_cast<GLubyte>(texel.b * tint.b / 255), static_cast<GLubyte>(texel.a * opacity / 255));
            blendPixel(x, y, source, sprite->getBlendFunc());
        }
    }
}

} // namespace engine
