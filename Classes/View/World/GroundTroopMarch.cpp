/*
 * Works out march progress backwards from the arrival time, so no start time is needed.
 */
#include "View/World/GroundTroopMarch.h"

#include <algorithm>
#include <cmath>

#include "Util/WorldIds.h"

namespace GroundTroopMarch {

namespace {
// Far beyond any screen, and small enough that the place stays a finite float.
constexpr double kFurthestShare = 1e6;
} // namespace

// With tiles 5 apart, a speed of 0.1 tiles a second and 20 s left, the share is 1 - 0.1 * 20 / 5 =
// 0.6.
double fraction(const MemTroopInWorld& troop, double nowMillis) {
    const TilePosition from = WorldIds::positionOfTileId(troop.cid);
    const TilePosition to = WorldIds::positionOfTileId(troop.targetcid);
    const double distance = std::hypot(static_cast<double>(to.x - from.x), static_cast<double>(to.y - from.y));
    // Keeps a march to its own tile from dividing by zero.
    if (!(distance > 0)) return 1.0;
    const double remaining = (static_cast<double>(troop.endtime) * 1000.0 - nowMillis) / 1000.0;
    const double f = 1.0 - troop.speed * remaining / distance;
    if (!std::isfinite(f)) return 1.0;
    return std::clamp(f, -kFurthestShare, kFurthestShare);
}

bool isOver(const MemTroopInWorld& troop, double nowSeconds) {
    return static_cast<int64_t>(std::trunc(nowSeconds)) >= troop.endtime;
}

} // namespace GroundTroopMarch
