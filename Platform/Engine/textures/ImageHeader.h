#pragma once
// Pixel sizes read from image file headers, without decoding: PNG IHDR and JPEG SOF0-SOF3.

#include <cstddef>

namespace engine {

struct ImagePixelSize {
    int width = 0;
    int height = 0;
};

// False when the bytes are not a PNG, or are too short to hold the IHDR size.
bool readPngSize(const unsigned char* data, std::size_t size, ImagePixelSize& out);
// False when the bytes are not a JPEG or hold no complete SOF0-SOF3 segment.
bool readJpegSize(const unsigned char* data, std::size_t size, ImagePixelSize& out);
// Either of the two; false for any other data.
bool readImageSize(const unsigned char* data, std::size_t size, ImagePixelSize& out);

} // namespace engine
