#pragma once
// Where a building stands: the region (0 outer city, 1 inner city), and x, y on its ground.
// A ground keys its slots by x + 10 * y; the region is not part of the key.

struct MemBuilding;

struct MemBuildingPos {
    int region = 0;
    int x = 0;
    int y = 0;

    MemBuildingPos() = default;
    MemBuildingPos(int region_, int x_, int y_) : region(region_), x(x_), y(y_) {}

    static MemBuildingPos fromBuilding(const MemBuilding& building);

    // The slot key on a ground.
    int key() const { return x + 10 * y; }
    // The wall slot of the inner city stands at (9, 9).
    bool isWall() const { return x == 9 && y == 9; }

    bool operator==(const MemBuildingPos& other) const {
        return region == other.region && x == other.x && y == other.y;
    }
    bool operator!=(const MemBuildingPos& other) const { return !(*this == other); }
};
