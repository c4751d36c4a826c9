#pragma once
// The one reading of a typed amount: the leading decimal digits (none gives 0), saturating at
// 2^31 - 1 instead of overflowing, then clamped to [0, maximum]. Nothing throws.

#include <string>

namespace TypedNumber {

int read(const std::string& text, int maximum);

} // namespace TypedNumber
