#pragma once
// What the troop information rows share: the task and state icons, the location link text and
// the jump from a row to a tile of the world map.

#include <initializer_list>
#include <string>

namespace TroopInfoUtil {
const char* getTroopTypeImage(int task);
const char* getTroopStateImage(int state, bool gathering);
// The name (escaped), a line break, then the blue "(x,y)" of the tile.
std::string getTroopLocationJumpStr(const std::string& name, int tileId);
// Hides the dialogs of the given types that are open, switches the city scene to the world and
// centres the map on the tile (event 24).
void jumpToWorld(int tileId, bool alsoTroopDetail);
// The same, hiding the open dialogs of these types first.
void jumpToWorld(int tileId, std::initializer_list<int> dialogTypes);
} // namespace TroopInfoUtil
