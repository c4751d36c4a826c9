/*
 * Builds a ground position from a building record, using its inner field as the region.
 */
#include "View/City/Ground/MemBuildingPos.h"

#include "Model/MemBuilding.h"

MemBuildingPos MemBuildingPos::fromBuilding(const MemBuilding& building) {
    return MemBuildingPos(building.inner, building.x, building.y);
}
