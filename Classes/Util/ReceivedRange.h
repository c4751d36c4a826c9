#pragma once
// A received value that a screen keeps to a range, as it keeps a typed one.

namespace ReceivedRange {

// value held to [lo, hi]; the first cut at a site (its `logged` flag) logs
// "<what>: a received <value> is cut to <lo>..<hi>".
int clamp(int value, int lo, int hi, const char* what, bool& logged);

} // namespace ReceivedRange
