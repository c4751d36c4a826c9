#pragma once
// The place of a tile as the world screens write it: "(x, y)"; "--" for an id off the map.

#include <string>

#include "Util/WorldIds.h"

namespace WorldPlaceText {
inline std::string of(int tileId) {
    if (!WorldIds::isValidTileId(tileId)) return "--";
    const TilePosition p = WorldIds::positionOfTileId(tileId);
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}
} // namespace WorldPlaceText
