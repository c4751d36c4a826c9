#pragma once
// World positions and their ids, and the isometric geometry of the world map. Tiles run 1..500
// on each axis; a tile (or city) id is y * 1000 + x; a block holds 10 x 10 tiles; the raw grid
// id ("wid") is block id * 100 + (y mod 10) * 10 + x mod 10. In the map's mother node, tile
// (x, y) sits at P(x, y) = (149 (x - y), 74.5 (500 - x - y) + 75), its diamond centre 75 below.

#include "Util/SaturatingMath.h"
#include "math/Geometry.h"

struct TilePosition {
    int x = 0;
    int y = 0;
    bool operator==(const TilePosition& o) const { return x == o.x && y == o.y; }
    bool operator!=(const TilePosition& o) const { return !(*this == o); }
};

// Continuous tile coordinates: tile (x, y) covers u in [x, x + 1) and v in [y, y + 1).
struct TileCoords {
    double u = 0;
    double v = 0;
};

namespace WorldIds {

constexpr int kMapSize = 500;
constexpr int kBlockSize = 10;
constexpr int kMaxBlock = 50;
constexpr double kTileHalfWidth = 149.0;
constexpr double kTileHalfHeight = 74.5;
// From a tile's place P to its diamond's centre.
constexpr float kDiamondCentreOffsetY = -75.f;
// The longest straight line between two tiles' places in the mother node, from (500, 1) to
// (1, 500): no march on the map is longer.
constexpr double kLongestMotherDistance = 2.0 * kTileHalfWidth * (kMapSize - 1);

bool isInsideMap(int x, int y);
// A tile (or city) id of a tile on the map (ids from the network are checked with this first).
bool isValidTileId(int tileId);
// Ids of places off the map (from the network) saturate rather than overflow.
inline int tileId(int x, int y) { return SaturatingMath::to32(int64_t{y} * 1000 + x); }
inline int tileId(const TilePosition& p) { return tileId(p.x, p.y); }
inline TilePosition positionOfTileId(int tileId) { return {tileId % 1000, tileId / 1000}; }
// The straight distance in tiles between two tile ids (root taken in double precision).
float tileDistance(int fromTileId, int toTileId);

inline int blockCoordinate(int value) { return value / kBlockSize; }
inline int blockId(int blockX, int blockY) { return SaturatingMath::to32(int64_t{blockY} * 100 + blockX); }
inline int blockIdOfTileId(int tileId) { return (tileId / 10000) * 100 + (tileId % 1000) / 10; }
inline int blockIdOfGridId(int gridId) { return gridId / 100; }

int gridId(int x, int y);
// A raw grid id of a tile on the map (ids from the network are checked with this first).
bool isValidGridId(int gridId);
int gridIdFromTileId(int tileId);
int tileIdFromGridId(int gridId);
TilePosition positionOfGridId(int gridId);
// The tile id of a grid id from the network, or 0 (no tile) with a log line naming the caller when
// it names no tile of the map.
int checkedTileIdFromGridId(int gridId, const char* owner);

// A continuous tile coordinate as a block coordinate of the visible-block walk: above 499 block
// 50, below 10 block 0.
int visibleBlockCoordinate(double value);

// P(x, y) times the scale.
engine::Point tileToMotherPoint(double x, double y, float scale = 1.f);
// The continuous tile coordinates of a point of the (scaled) mother node.
TileCoords motherPointToTileCoords(const engine::Point& point, float scale = 1.f);
// The (scaled) mother-node point of continuous tile coordinates; the inverse of the above.
engine::Point tileCoordsToMotherPoint(const TileCoords& coords, float scale = 1.f);
// The tile under a (scaled) mother-node point, each coordinate truncated toward zero.
TilePosition motherPointToTile(const engine::Point& point, float scale = 1.f);

} // namespace WorldIds
