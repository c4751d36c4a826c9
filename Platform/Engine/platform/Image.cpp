/*
 * Keeps a picture as rows of four bytes per pixel, filled either from raw bytes or through the
 * decoder. Both init functions finish their checks before they assign a member, so a refused input
 * leaves the earlier picture in place.
 */
#include "platform/Image.h"

#include "base/Log.h"
#include "platform/ImageDecode.h"

namespace engine {

namespace {
// Keeps width × height × 4 well inside memory limits and int range.
constexpr long long kMaxPixels = 16384LL * 16384LL;
}

Image* Image::create() {
    auto* image = new Image();
    image->autorelease();
    return image;
}

bool Image::initWithRawData(const unsigned char* data, std::size_t dataLen, int width, int height,
                            int bitsPerComponent, bool preMulti) {
    // Widened before multiplying, since 65536 × 65536 does not fit a 32-bit int. The limit is on
    // the area, not on each side.
    if (width <= 0 || height <= 0 || static_cast<long long>(width) * height > kMaxPixels) {
        log("Image: bad size %dx%d", width, height);
        return false;
    }
    if (bitsPerComponent != 8) {
        log("Image: %d bits per component not supported", bitsPerComponent);
        return false;
    }
    const std::size_t needed = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    if (data == nullptr || dataLen < needed) {
        log("Image: %zu bytes given, %zu needed for %dx%d", dataLen, needed, width, height);
        return false;
    }
    // Copies exactly the needed bytes, 16 for a 2×2 image, and ignores any beyond them.
    m_data.assign(data, data + needed);
    m_width = width;
    m_height = height;
    m_preMulti = preMulti;
    return true;
}

bool Image::initWithImageData(const unsigned char* data, std::size_t dataLen, std::string& error) {
    DecodedImage decoded;
    if (!decodeImage(data, dataLen, decoded, error)) return false;
    m_data = std::move(decoded.rgba);
    m_width = decoded.width;
    m_height = decoded.height;
    m_preMulti = false;
    return true;
}

unsigned int Image::getPixelRGBA(int x, int y) const {
    // 0 is also what a fully transparent black pixel gives, so it does not prove the position was
    // outside.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
    // In an image 4 wide, (1, 2) starts at byte (2 × 4 + 1) × 4 = 36. The first byte ends up
    // highest, so 255, 0, 0, 255 reads as 0xFF0000FF.
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)) * 4;
    return (static_cast<unsigned int>(m_data[at]) << 24) | (static_cast<unsigned int>(m_data[at + 1]) << 16) |
           (static_cast<unsigned int>(m_data[at + 2]) << 8) | static_cast<unsigned int>(m_data[at + 3]);
}

} // namespace engine
