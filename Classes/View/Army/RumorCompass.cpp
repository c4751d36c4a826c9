/*
 * Turns a direction in radians into a marker angle and into one of eight compass words. The sector
 * is computed from the marker angle, so word and marker follow the same rotation.
 */
#include "View/Army/RumorCompass.h"

#include <cmath>

namespace RumorCompass {

namespace {

constexpr float kQuarterPi = 0.7853975f;
constexpr float kPi = 3.14159f;
constexpr float kHalfSector = 22.5f;
constexpr float kSector = 45.f;
constexpr int kSectors = 8;

const char* const kKeys[kSectors] = {
    "starhero_rumor_direction_east",      "starhero_rumor_direction_northeast",
    "starhero_rumor_direction_north",     "starhero_rumor_direction_northwest",
    "starhero_rumor_direction_west",      "starhero_rumor_direction_southwest",
    "starhero_rumor_direction_south",     "starhero_rumor_direction_southeast",
};

} // namespace

float markerAngle(float direction) {
    if (!std::isfinite(direction)) return 0.f;
    const float angle = -direction - kQuarterPi;
    return std::isfinite(angle) ? angle : 0.f;
}

int sector(float direction) {
    if (!std::isfinite(direction)) return 0;
    // The half sector centres each word on its direction. A direction of -1.5708 gives a marker at
    // 45 degrees, then 67.5, and 67.5 / 45 rounds down to 1, northeast.
    float degrees = markerAngle(direction) * 180.f / kPi + kHalfSector;
    if (!std::isfinite(degrees)) return 0;
    // One remainder instead of stepping by 360: a huge direction would never get there.
    degrees = std::fmod(degrees, 360.f);
    if (degrees < 0) degrees += 360.f;
    const int index = static_cast<int>(std::floor(degrees / kSector));
    // A tiny negative remainder plus 360 can round to exactly 360, which gives index 8; the modulo
    // brings it back to 0.
    return ((index % kSectors) + kSectors) % kSectors;
}

// Adding the count before the second modulo keeps negative sectors in range: -1 becomes 7.
const char* sectorKey(int sector) { return kKeys[((sector % kSectors) + kSectors) % kSectors]; }

} // namespace RumorCompass
