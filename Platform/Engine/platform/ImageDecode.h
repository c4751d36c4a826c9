#pragma once
// PNG (libpng) and JPEG (libjpeg-turbo) files decoded into 8-bit RGBA rows, top row first, with
// the alpha as the file has it (not premultiplied).

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
};

// Sides above this are refused, as the header reader refuses them.
constexpr long long kMaxDecodedSide = 65535;
// At most this many pixels (64 MiB of RGBA) are decoded; the count is checked before allocating.
constexpr long long kMaxDecodedPixels = 4096LL * 4096LL;

// False, with a short reason, for data that is neither format, is damaged, or is too large.
bool decodeImage(const unsigned char* data, std::size_t size, DecodedImage& out, std::string& error);

} // namespace engine
