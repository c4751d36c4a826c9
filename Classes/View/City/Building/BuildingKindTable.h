#pragma once
// What the twenty building kinds share as plain data: their pictures and tap sounds.

#include <string>

// The record's "bid"; plain ints so that they compare with record values.
struct BuildingType {
    enum : int {
        Farmland = 1,
        LumberMill = 2,
        Quarry = 3,
        IronMine = 4,
        House = 5,
        Government = 6,
        College = 7,
        SchoolField = 8,
        Barrack = 9,
        Hotel = 10,
        Office = 11,
        HongluTemple = 12,
        Market = 13,
        BlackSmith = 14,
        WarHouse = 15,
        Stable = 16,
        Barn = 17,
        Inn = 18,
        Tower = 19,
        Wall = 20,
    };
    static constexpr int kFirst = Farmland;
    static constexpr int kLast = Wall;
    static bool isValid(int type) { return type >= kFirst && type <= kLast; }
};

struct BuildingKindInfo {
    const char* firstPicture;  // levels 0 to 4
    const char* secondPicture; // level 5 and above
    const char* sound;
};

namespace BuildingKindTable {
// Level at which a kind switches to its second picture.
constexpr int kSecondPictureLevel = 5;
// Null outside 1 to 20.
const BuildingKindInfo* find(int type);
// The kind's picture for the level; the house pictures for an unknown type.
std::string pictureFor(int type, int level);
} // namespace BuildingKindTable
