#pragma once
// The place of a tile as the world screens write it: "(x, y)".

#include <string>

#include "Util/WorldIds.h"

namespace WorldPlaceText {
inline std::string of(int tileId) {
    const TilePosition p = WorldIds::positionOfTileId(tileId);
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}
} // namespace WorldPlaceText
