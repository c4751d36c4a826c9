#pragma once
// Decoded pixels: 8-bit RGBA rows, top row first, from a PNG or JPEG file, a render target or a test.

#include <cstddef>
#include <string>
#include <vector>

#include "base/Ref.h"

namespace engine {

class Image : public Ref {
public:
    Image() = default;
    // An empty image, autoreleased; fill it with initWithRawData.
    static Image* create();

    // Copies width × height RGBA8888 pixels; false (and nothing kept) when the data is too short
    // or the size is not positive. Only 8 bits per component are supported.
    bool initWithRawData(const unsigned char* data, std::size_t dataLen, int width, int height,
                         int bitsPerComponent = 8, bool preMulti = false);

    // Decodes a PNG or JPEG file's bytes; false (with the reason in error, nothing kept) when
    // they do not decode or the picture is too large.
    bool initWithImageData(const unsigned char* data, std::size_t dataLen, std::string& error);

    unsigned char* getData() { return m_data.empty() ? nullptr : m_data.data(); }
    const unsigned char* getData() const { return m_data.empty() ? nullptr : m_data.data(); }
    std::size_t getDataLen() const { return m_data.size(); }
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    bool hasPremultipliedAlpha() const { return m_preMulti; }

    // The RGBA of one pixel (row 0 at the top); transparent black outside the image.
    unsigned int getPixelRGBA(int x, int y) const;

private:
    std::vector<unsigned char> m_data;
    int m_width = 0;
    int m_height = 0;
    bool m_preMulti = false;
};

} // namespace engine
