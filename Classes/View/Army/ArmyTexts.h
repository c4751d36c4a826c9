#pragma once
// Names and texts the barrack and wall screens share.

#include <string>

struct MemBarrackArmy;

namespace ArmyTexts {

std::string text(const char* key);
// The defence's configured name on the wall, else the army's own name.
std::string armyName(const MemBarrackArmy& army, bool isWall);
// The level of the player's technic, 0 without it.
int technicLevel(int tid);

} // namespace ArmyTexts
