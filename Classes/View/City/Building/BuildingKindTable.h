#pragma once
// What the twenty building kinds share as plain data: their pictures and tap sounds.

#include <string>

#include "Model/BuildingType.h"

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
