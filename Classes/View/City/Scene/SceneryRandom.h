#pragma once
// The integer draws of the city's decoration: lo + (next process value mod (hi - lo + 1)),
// from the process-wide generator that tests seed.

#include "base/Random.h"

namespace SceneryRandom {

inline int randomInt(int lo, int hi) {
    if (hi <= lo) return lo;
    const long span = static_cast<long>(hi) - lo + 1;
    return static_cast<int>(lo + engine::lrand48() % span);
}

} // namespace SceneryRandom
