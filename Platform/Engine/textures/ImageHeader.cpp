/*
 * Finds an image's width and height in its leading bytes. PNG keeps them at fixed offsets, while
 * JPEG needs a walk from segment to segment up to a frame header. The result is written only on
 * success, so readImageSize can try both readers on the same object.
 */
#include "textures/ImageHeader.h"

#include <cstdint>

namespace engine {

namespace {

uint32_t bigEndian32(const unsigned char* p) {
    // Widened before shifting, since a byte of 0x80 or more shifted by 24 as an int would reach
    // the sign bit. The bytes 00 00 01 00 give 256.
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

unsigned bigEndian16(const unsigned char* p) { return (unsigned(p[0]) << 8) | unsigned(p[1]); }

// Sizes beyond this are treated as a corrupt header.
constexpr uint32_t kMaxSide = 65535;

} // namespace

bool readPngSize(const unsigned char* data, std::size_t size, ImagePixelSize& out) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // The signature takes 8 bytes, the chunk length 4 and the chunk type 4; width and height
    // follow at 16 and 20 and end at 24.
    if (data == nullptr || size < 24) return false;
    for (int i = 0; i < 8; ++i)
        if (data[i] != kSignature[i]) return false;
    if (data[12] != 'I' || data[13] != 'H' || data[14] != 'D' || data[15] != 'R') return false;
    const uint32_t w = bigEndian32(data + 16);
    const uint32_t h = bigEndian32(data + 20);
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return false;
    out.width = static_cast<int>(w);
    out.height = static_cast<int>(h);
    return true;
}

bool readJpegSize(const unsigned char* data, std::size_t size, ImagePixelSize& out) {
    if (data == nullptr || size < 4 || data[0] != 0xFF || data[1] != 0xD8) return false;
    std::size_t at = 2;
    while (at + 1 < size) {
        if (data[at] != 0xFF) return false;
        // Any number of fill bytes may precede a marker.
        while (at < size && data[at] == 0xFF) ++at;
        if (at >= size) return false;
        const unsigned char marker = data[at++];
        // Markers that stand alone, without a length.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;
        // End of image, or the scan started: a frame header can no longer follow.
        if (marker == 0xD9 || marker == 0xDA) return false;
        if (at + 2 > size) return false;
        const unsigned length = bigEndian16(data + at);
        // The length counts its own two bytes but not the marker, so less than 2 is corrupt. With
        // at on the length, at + length is the next marker: 4 + 16 gives 20.
        if (length < 2 || at + length > size) return false;
        if (marker >= 0xC0 && marker <= 0xC3) {
            // length(2) precision(1) height(2) width(2)
            if (length < 7) return false;
            // Height is stored before width. The last byte read is at + 6, which the minimum
            // length of 7 and the bounds check above keep inside the data.
            const unsigned h = bigEndian16(data + at + 3);
            const unsigned w = bigEndian16(data + at + 5);
            if (w == 0 || h == 0) return false;
            out.width = static_cast<int>(w);
            out.height = static_cast<int>(h);
            return true;
        }
        at += length;
    }
    return false;
}

bool readImageSize(const unsigned char* data, std::size_t size, ImagePixelSize& out) {
    return readPngSize(data, size, out) || readJpegSize(data, size, out);
}

} // namespace engine
