// The world's ids and isometric geometry: the fixed examples, then every tile of the map through
// every conversion and back.

#include <gtest/gtest.h>

#include "Service/TroopUtil.h"
#include "Util/WorldIds.h"

namespace varnhelm::test {
namespace {

// These tests pin down the arithmetic that turns map coordinates into tile, block and grid ids and
// into points on the isometric map. Worked examples fix the formats, then each tile of the map and
// a few fractional positions go through the conversions and back.
TEST(WorldIds, FixedExamples) {
    EXPECT_EQ(WorldIds::tileId(5, 11), 11005);
    // The tile id is 11 * 1000 + 5. Its block is column 5 / 10 = 0 and row 11 / 10 = 1, so 1 * 100
    // + 0 = 100. The grid id below appends the last digits of y and x to that, giving 10015.
    EXPECT_EQ(WorldIds::blockIdOfTileId(11005), 100);
    EXPECT_EQ(WorldIds::gridId(5, 11), 10015);
    EXPECT_EQ(WorldIds::gridIdFromTileId(11005), 10015);
    EXPECT_EQ(WorldIds::tileIdFromGridId(10015), 11005);
    EXPECT_EQ(WorldIds::positionOfGridId(10015), (TilePosition{5, 11}));
    EXPECT_EQ(WorldIds::blockIdOfTileId(WorldIds::tileId(500, 500)), 5050);
    const engine::Point centre = WorldIds::tileToMotherPoint(250, 250);
    EXPECT_FLOAT_EQ(centre.x, 0.f);
    EXPECT_FLOAT_EQ(centre.y, 75.f);
    // Coordinates start at 1, so block 0 is one short, and 500 stands alone in block 50.
    for (int x = 1; x <= 9; ++x) EXPECT_EQ(WorldIds::blockCoordinate(x), 0) << x;
    EXPECT_EQ(WorldIds::blockCoordinate(500), 50);

    struct Case {
        double value;
        int block;
    };
    for (const Case& c : {Case{-3.0, 0}, Case{9.99, 0}, Case{10.0, 1}, Case{255.0, 25}, Case{499.0, 49},
                          Case{499.5, 50}, Case{620.0, 50}})
        EXPECT_EQ(WorldIds::visibleBlockCoordinate(c.value), c.block) << c.value;
}

TEST(WorldIds, EveryTileRoundTripsThroughEveryIdAndItsDiamondCentre) {
    const float scales[] = {0.75f, 0.9f, 1.35f};
    // Failures are counted and the first is kept, so a broken formula gives one message instead of
    // up to 250,000.
    int mismatches = 0;
    int firstBad = 0;
    for (int y = 1; y <= WorldIds::kMapSize; ++y) {
        for (int x = 1; x <= WorldIds::kMapSize; ++x) {
            const int tile = WorldIds::tileId(x, y);
            const int wid = WorldIds::gridId(x, y);
            const TilePosition p = WorldIds::positionOfGridId(wid);
            bool ok = WorldIds::gridIdFromTileId(tile) == wid && TroopUtil::tileIdToGridId(tile) == wid &&
                      WorldIds::tileIdFromGridId(wid) == tile && p.x == x && p.y == y &&
                      WorldIds::blockIdOfGridId(wid) == WorldIds::blockIdOfTileId(tile) &&
                      WorldIds::blockIdOfTileId(tile) == WorldIds::blockId(x / 10, y / 10);
            for (float s : scales) {
                // The tile's point is not the middle of its diamond, so the offset is added,
                // scaled like the point itself.
                const engine::Point centre =
                    WorldIds::tileToMotherPoint(x, y, s) + engine::Point(0, WorldIds::kDiamondCentreOffsetY * s);
                ok = ok && WorldIds::motherPointToTile(centre, s) == p;
            }
            // The increment runs only for a failed tile, and the tile is stored only while the
            // count was still 0.
            if (!ok && mismatches++ == 0) firstBad = tile;
        }
    }
    EXPECT_EQ(mismatches, 0) << "first failing tile " << firstBad;
}

TEST(WorldIds, ContinuousCoordinatesInvertExactly) {
    for (const TileCoords c : {TileCoords{0.5, 0.5}, TileCoords{499.5, 0.5}, TileCoords{123.25, 456.75}}) {
        // Both directions must be given the same scale, or the coordinates would not come back.
        const TileCoords back = WorldIds::motherPointToTileCoords(WorldIds::tileCoordsToMotherPoint(c, 0.9f), 0.9f);
        EXPECT_NEAR(back.u, c.u, 1e-3);
        EXPECT_NEAR(back.v, c.v, 1e-3);
    }
}

} // namespace
} // namespace varnhelm::test
