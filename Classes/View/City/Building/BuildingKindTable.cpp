/*
 * Supplies the picture names and the tap sound of a building kind from one constant table. find
 * turns a type number into a row or null, and pictureFor builds on it to choose between the row's
 * two pictures by level. The table is never changed, so row pointers stay valid for the whole run
 * and callers own nothing.
 */
#include "View/City/Building/BuildingKindTable.h"

namespace {
// A kind's index is its type number less one, so rows cannot be reordered freely: type 5 reads
// index 4, the house.
const BuildingKindInfo kKinds[BuildingType::kLast] = {
    {"outbuilding_farmland.png", "outbuilding_farmland2.png", "music/enter_farm.ogg"},
    {"outbuilding_lumbermill.png", "outbuilding_lumbermill2.png", "music/enter_lumberjack.ogg"},
    {"outbuilding_quarry.png", "outbuilding_quarry2.png", "music/enter_quarry.ogg"},
    {"outbuilding_ironmine.png", "outbuilding_ironmine2.png", "music/enter_ironmine.ogg"},
    {"inbuilding_house.png", "inbuilding_house2.png", "music/enter_house.ogg"},
    {"inbuilding_goverment.png", "inbuilding_goverment2.png", "music/enter_government.ogg"},
    {"inbuilding_institute.png", "inbuilding_institute2.png", "music/enter_college.ogg"},
    {"inbuilding_forceyard.png", "inbuilding_forceyard2.png", "music/enter_schoolfield.ogg"},
    {"inbuilding_barrack.png", "inbuilding_barrack2.png", "music/enter_barrack.ogg"},
    {"inbuilding_hotel.png", "inbuilding_hotel2.png", "music/enter_hotel.ogg"},
    {"inbuilding_recruithall.png", "inbuilding_recruithall2.png", "music/enter_recruithall.ogg"},
    {"inbuilding_temple.png", "inbuilding_temple2.png", "music/enter_embassy.ogg"},
    {"inbuilding_market.png", "inbuilding_market2.png", "music/enter_market.ogg"},
    {"inbuilding_blacksmith.png", "inbuilding_blacksmith2.png", "music/enter_blacksmith.ogg"},
    {"inbuilding_warhouse.png", "inbuilding_warhouse2.png", "music/enter_workshop.ogg"},
    {"inbuilding_stable.png", "inbuilding_stable2.png", "music/enter_stable.ogg"},
    {"inbuilding_barn.png", "inbuilding_barn2.png", "music/enter_warehouse.ogg"},
    {"inbuilding_inn.png", "inbuilding_inn2.png", "music/enter_inn.ogg"},
    {"inbuilding_tower.png", "inbuilding_tower2.png", "music/enter_balefire.ogg"},
    {"inbuilding_wall.png", "inbuilding_wall2.png", "music/enter_wall.ogg"},
};
} // namespace

const BuildingKindInfo* BuildingKindTable::find(int type) {
    return BuildingType::isValid(type) ? &kKinds[type - 1] : nullptr;
}

// Level 4 still gives the first picture and level 5 the second. An unknown type falls back to the
// house row, so type 0 at level 5 gives inbuilding_house2.png.
std::string BuildingKindTable::pictureFor(int type, int level) {
    const BuildingKindInfo* info = find(type);
    if (!info) info = find(BuildingType::House);
    return level < kSecondPictureLevel ? info->firstPicture : info->secondPicture;
}
