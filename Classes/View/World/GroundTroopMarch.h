#pragma once
// Where a marching troop stands: the share of its march done, from its speed, the time left and
// the distance between its city and its target, in tiles. Before the start the share is negative.

#include "Model/MemTroop.h"

namespace GroundTroopMarch {

// f = 1 - speed * remaining seconds / distance, unclamped but for server numbers far out of
// any march (kept within +-10^6); 1 when the distance is not above 0.
double fraction(const MemTroopInWorld& troop, double nowMillis);
// Whether the march is over: the server's whole seconds have reached "endtime".
bool isOver(const MemTroopInWorld& troop, double nowSeconds);

} // namespace GroundTroopMarch
