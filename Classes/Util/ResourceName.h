#pragma once
// Names of images, sprite frames, animations, sprite sheets and string keys, generated from the
// tables in the ResourceName*.inc files next to this header. Add a name to its table, never here.

namespace ResourceName {

namespace Image {
#define RN_IMAGE(name, value) inline constexpr const char* name = value;
#include "Util/ResourceNameImage.inc"
#undef RN_IMAGE
} // namespace Image

namespace Frame {
#define RN_FRAME(name, value) inline constexpr const char* name = value;
#include "Util/ResourceNameFrame.inc"
#undef RN_FRAME
} // namespace Frame

// Each animation is an array of Frame constants with its element count, NAME_LEN.
namespace Frames {
#define RN_FRAMES(name, ...)                                   \
    inline constexpr const char* name[] = {__VA_ARGS__};       \
    inline constexpr int name##_LEN = static_cast<int>(sizeof(name) / sizeof(name[0]));
#include "Util/ResourceNameFrames.inc"
#undef RN_FRAMES
} // namespace Frames

namespace Plist {
#define RN_PLIST(name, value) inline constexpr const char* name = value;
#include "Util/ResourceNamePlist.inc"
#undef RN_PLIST
} // namespace Plist

namespace StrKey {
#define RN_STRKEY(name, value) inline constexpr const char* name = value;
#include "Util/ResourceNameStrKey.inc"
#undef RN_STRKEY
} // namespace StrKey

} // namespace ResourceName
