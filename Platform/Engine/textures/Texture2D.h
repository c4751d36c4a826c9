#pragma once
// A texture without GL: its pixel size, format and GL name, and its pixels (an Image) when its
// file decoded or a test gave them.

#include <cstddef>
#include <string>

#include "base/Ref.h"
#include "math/Geometry.h"

namespace engine {

class Image;

using GLuint = unsigned int;

class Texture2D : public Ref {
public:
    enum class PixelFormat {
        RGBA8888, // 32 bits
        RGB888,   // 24
        RGB565,   // 16
        RGBA4444, // 16
        RGB5A1,   // 16
        AI88,     // 16
        A8,       // 8
        I8,       // 8
    };

    Texture2D();
    ~Texture2D() override;

    // An autoreleased texture of the given pixel size; null when a side is not positive.
    static Texture2D* createWithSize(int pixelsWide, int pixelsHigh);
    bool initWithSize(int pixelsWide, int pixelsHigh);
    // Takes the size from the image and keeps it (retained) for pixel reads.
    bool initWithImage(Image* image);

    int getPixelsWide() const { return m_pixelsWide; }
    int getPixelsHigh() const { return m_pixelsHigh; }
    // Equal to the pixel size: the content scale is 1.
    Size getContentSize() const;
    Size getContentSizeInPixels() const { return getContentSize(); }

    GLuint getName() const { return m_name; }

    PixelFormat getPixelFormat() const { return m_pixelFormat; }
    void setPixelFormat(PixelFormat format) { m_pixelFormat = format; }
    unsigned int getBitsPerPixelForFormat() const { return bitsPerPixel(m_pixelFormat); }
    static unsigned int bitsPerPixel(PixelFormat format);

    bool hasPremultipliedAlpha() const { return true; }

    Image* getImage() const { return m_image; }
    // Retained while set; null drops the pixels.
    void setImage(Image* image);

    // The full path it was loaded from, empty when made in code.
    const std::string& getPath() const { return m_path; }
    void setPath(const std::string& path) { m_path = path; }

    // GL names are handed out from 1. After an engine reset they start over at 1 with the
    // first texture made while no older one is alive, so names stay unique.
    static void restartNames();
    static std::size_t liveCount();

private:
    int m_pixelsWide = 0;
    int m_pixelsHigh = 0;
    GLuint m_name = 0;
    PixelFormat m_pixelFormat = PixelFormat::RGBA8888;
    Image* m_image = nullptr;
    std::string m_path;
};

} // namespace engine
