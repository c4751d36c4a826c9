#pragma once
// The integer draws of the city's decoration: lo + (next process value mod (hi - lo + 1)),
// from the process-wide generator that tests seed; lo when hi is not above it.

#include "View/Widget/DecorRandom.h"

namespace SceneryRandom {

inline int randomInt(int lo, int hi) { return hi <= lo ? lo : DecorRandom::randomIntBetween(lo, hi); }

} // namespace SceneryRandom
