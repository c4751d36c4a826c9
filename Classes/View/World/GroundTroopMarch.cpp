#include "View/World/GroundTroopMarch.h"

#include <cmath>

#include "Util/WorldIds.h"

namespace GroundTroopMarch {

double fraction(const MemTroopInWorld& troop, double nowMillis) {
    const TilePosition from = WorldIds::positionOfTileId(troop.cid);
    const TilePosition to = WorldIds::positionOfTileId(troop.targetcid);
    const double distance = std::hypot(static_cast<double>(to.x - from.x), static_cast<double>(to.y - from.y));
    if (!(distance > 0)) return 1.0;
    const double remaining = (static_cast<double>(troop.endtime) * 1000.0 - nowMillis) / 1000.0;
    const double f = 1.0 - troop.speed * remaining / distance;
    return std::isfinite(f) ? f : 1.0;
}

bool isOver(const MemTroopInWorld& troop, double nowSeconds) {
    return static_cast<int64_t>(std::trunc(nowSeconds)) >= troop.endtime;
}

} // namespace GroundTroopMarch
