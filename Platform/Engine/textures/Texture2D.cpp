/*
 * Holds a texture's size, format and optional pixels, and numbers textures from a counter shared
 * by the whole program. Constructor and destructor keep the count of live textures, which decides
 * when a requested restart of the names takes effect.
 */
#include "textures/Texture2D.h"

#include "base/Log.h"
#include "base/Macros.h"
#include "platform/Image.h"

namespace engine {

namespace {
GLuint g_nextName = 1;
std::size_t g_liveTextures = 0;
bool g_restartNames = false;
}

Texture2D::Texture2D() {
    // Textures of the last test may die after the reset; start over at the first new one
    // made when none is left.
    if (g_restartNames && g_liveTextures == 0) {
        g_nextName = 1;
        g_restartNames = false;
    }
    m_name = g_nextName++;
    ++g_liveTextures;
}

Texture2D::~Texture2D() {
    safeRelease(m_image);
    --g_liveTextures;
}

// Only asks for the restart. If names 1 to 3 were given out and texture 2 is still alive, the next
// one made is 4; once none is left, the next is 1.
void Texture2D::restartNames() { g_restartNames = true; }

std::size_t Texture2D::liveCount() { return g_liveTextures; }

Texture2D* Texture2D::createWithSize(int pixelsWide, int pixelsHigh) {
    return createWithInit<Texture2D>([&](Texture2D* o) { return o->initWithSize(pixelsWide, pixelsHigh); });
}

bool Texture2D::initWithSize(int pixelsWide, int pixelsHigh) {
    if (pixelsWide <= 0 || pixelsHigh <= 0) {
        log("Texture2D: bad size %dx%d", pixelsWide, pixelsHigh);
        return false;
    }
    m_pixelsWide = pixelsWide;
    m_pixelsHigh = pixelsHigh;
    return true;
}

bool Texture2D::initWithImage(Image* image) {
    // The size is checked first, so an image with a side of zero or less is not retained.
    if (image == nullptr || !initWithSize(image->getWidth(), image->getHeight())) return false;
    setImage(image);
    return true;
}

Size Texture2D::getContentSize() const {
    return Size(static_cast<float>(m_pixelsWide), static_cast<float>(m_pixelsHigh));
}

unsigned int Texture2D::bitsPerPixel(PixelFormat format) {
    switch (format) {
    case PixelFormat::RGBA8888: return 32;
    case PixelFormat::RGB888: return 24;
    case PixelFormat::RGB565:
    case PixelFormat::RGBA4444:
    case PixelFormat::RGB5A1:
    case PixelFormat::AI88: return 16;
    case PixelFormat::A8:
    case PixelFormat::I8: return 8;
    }
    // Reached only by a value outside the enum, which is counted as 32 bits.
    return 32;
}

void Texture2D::setImage(Image* image) {
    if (image == m_image) return;
    // Retained before the old image is released, so that release cannot destroy the new one.
    if (image) image->retain();
    safeRelease(m_image);
    m_image = image;
}

} // namespace engine
