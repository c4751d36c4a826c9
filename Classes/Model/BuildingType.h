#pragma once
// The twenty building kinds.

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
