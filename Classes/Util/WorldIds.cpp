/*
 * Converts between tile positions, tile ids, grid ids and points of the map's mother node. The id
 * functions regroup decimal digits by integer division and remainder, and the validity checks
 * unpack an id and test the position it names. The point functions work on continuous coordinates
 * in double and share one origin, so they invert each other.
 */
#include "Util/WorldIds.h"

#include <cmath>

#include "base/Log.h"
#include "base/RealToInt.h"

namespace WorldIds {

namespace {
// This is 37250 + 74.5: half a tile along both u and v takes off 74.5, so (x + 0.5, y + 0.5) lands
// 75 below P(x, y).
constexpr double kOriginY = 37324.5; // the y of u = v = 0
} // namespace

bool isInsideMap(int x, int y) { return x >= 1 && x <= kMapSize && y >= 1 && y <= kMapSize; }

bool isValidTileId(int t) {
    if (t < 0) return false;
    const TilePosition p = positionOfTileId(t);
    return isInsideMap(p.x, p.y);
}

float tileDistance(int fromTileId, int toTileId) {
    const TilePosition a = positionOfTileId(fromTileId);
    const TilePosition b = positionOfTileId(toTileId);
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

int gridId(int x, int y) {
    // Tile (123, 45) lies in block 4 * 100 + 12 = 412, and its digits 5 and 3 inside the block
    // make the id 41253. Its tile id is 45123.
    const int64_t block = int64_t{blockCoordinate(y)} * 100 + blockCoordinate(x);
    return SaturatingMath::to32(block * 100 + (y % 10) * 10 + x % 10);
}

bool isValidGridId(int w) {
    if (w < 0 || w > gridId(kMapSize, kMapSize)) return false;
    // The range alone is not enough: 5100 is below gridId(500, 500) = 505000, yet reads as x =
    // 510, y = 0.
    const TilePosition p = positionOfGridId(w);
    return isInsideMap(p.x, p.y);
}

// Summed in 64 bits: an id near either end of int would pass it when its digits are reordered.
int gridIdFromTileId(int t) {
    return SaturatingMath::to32(int64_t{t / 10000} * 10000 + ((t % 1000) / 10) * 100 + ((t / 1000) % 10) * 10 + t % 10);
}

int tileIdFromGridId(int w) {
    return SaturatingMath::to32(int64_t{(w % 100) / 10} * 1000 + int64_t{w / 10000} * 10000 + ((w % 10000) / 100) * 10 +
                                w % 10);
}

TilePosition positionOfGridId(int w) {
    return {((w % 10000) / 100) * 10 + w % 10, (w / 10000) * 10 + (w % 100) / 10};
}

int checkedTileIdFromGridId(int w, const char* owner) {
    if (isValidGridId(w)) return tileIdFromGridId(w);
    engine::log("%s: grid id %d names no tile of the map", owner ? owner : "WorldIds", w);
    return 0;
}

int visibleBlockCoordinate(double value) {
    // Both ends are settled before the cast, which is undefined for a double outside int. In
    // between, 37.9 gives block 3.
    if (value > kMapSize - 1) return kMaxBlock;
    if (!(value >= kBlockSize)) return 0; // NaN too
    return static_cast<int>(value) / kBlockSize;
}

engine::Point tileToMotherPoint(double x, double y, float scale) {
    const double px = kTileHalfWidth * (x - y);
    const double py = kTileHalfHeight * (kMapSize - x - y) + 75.0;
    return engine::Point(static_cast<float>(px * scale), static_cast<float>(py * scale));
}

TileCoords motherPointToTileCoords(const engine::Point& point, float scale) {
    // A scale of 0 is read as 1 to avoid dividing by it.
    const double s = scale != 0.f ? scale : 1.0;
    const double a = point.x / s / kTileHalfWidth;
    const double b = (point.y / s - kOriginY) / kTileHalfHeight;
    // Here a is u - v and b is -(u + v), so half their difference is u and half their negated sum
    // is v.
    return {(a - b) / 2.0, -(a + b) / 2.0};
}

engine::Point tileCoordsToMotherPoint(const TileCoords& c, float scale) {
    const double px = kTileHalfWidth * (c.u - c.v);
    const double py = kOriginY - kTileHalfHeight * (c.u + c.v);
    return engine::Point(static_cast<float>(px * scale), static_cast<float>(py * scale));
}

TilePosition motherPointToTile(const engine::Point& point, float scale) {
    const TileCoords c = motherPointToTileCoords(point, scale);
    // A coordinate that converts to no int becomes 0, which isInsideMap refuses.
    return {engine::realToInt<int>(c.u).value_or(0), engine::realToInt<int>(c.v).value_or(0)};
}

} // namespace WorldIds
