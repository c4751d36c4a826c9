#pragma once
// Decoded pixels, only when a test or a render target supplies them: 8-bit RGBA rows, top row first.

#include <cstddef>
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
