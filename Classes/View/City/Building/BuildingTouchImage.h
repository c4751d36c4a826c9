#pragma once
// The pixels of a building picture, read back once for pixel-exact taps.

#include <string>

#include "math/Geometry.h"

namespace engine {
class Image;
}

namespace BuildingTouchImage {
// The frame's trimmed pixels in an image of `size` (transparent white around them); the caller
// owns the image. Null when the frame is not loaded or the size is empty.
engine::Image* build(const std::string& frame, const engine::Size& size);
} // namespace BuildingTouchImage
