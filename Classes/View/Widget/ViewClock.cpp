/*
 * Returns milliseconds despite the name: an engine reading of 0 comes back as 1.
 */
#include "View/Widget/ViewClock.h"

#include "base/Clock.h"

namespace ViewClock {

int64_t secondNow() { return engine::Clock::monotonicMillis() + 1; }

} // namespace ViewClock
