#pragma once
// Where a rumour places its hero as seen from the player's city: the marker's angle on the
// compass map and the compass word of its eighth of the circle.

namespace RumorCompass {

// The server's direction turned into the marker's angle in radians; 0 for a direction that is
// not finite.
float markerAngle(float direction);
// 0 east, 1 northeast … 7 southeast; 0 for a direction that is not finite.
int sector(float direction);
// The string key of a sector (taken modulo 8).
const char* sectorKey(int sector);

} // namespace RumorCompass
