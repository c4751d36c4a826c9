/*
 * Advances one shared 48-bit state with each draw, so a seed and the order of calls fix the
 * sequence.
 */
#include "base/Random.h"

#include <cstdint>

namespace engine {

namespace {
constexpr uint64_t kMask48 = (uint64_t(1) << 48) - 1;
uint64_t g_state = 0x1234ABCD330EULL;
}

void srand48(long seed) {
    g_state = ((static_cast<uint64_t>(static_cast<uint32_t>(seed)) << 16) | 0x330EULL) & kMask48;
}

long lrand48() {
    g_state = (0x5DEECE66DULL * g_state + 0xBULL) & kMask48;
    return static_cast<long>(g_state >> 17);
}

} // namespace engine
