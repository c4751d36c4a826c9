#pragma once
// The clock of the views' taps, gestures and timers: monotonic milliseconds in 64 bits, one past
// the engine's, so no real time reads as 0 ("none").

#include <cstdint>

namespace ViewClock {

int64_t secondNow();

} // namespace ViewClock
