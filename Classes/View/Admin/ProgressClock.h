#pragma once
// The queue screens compare server seconds with the game clock cut to whole seconds.

namespace ProgressClock {

long long nowSeconds();

} // namespace ProgressClock
