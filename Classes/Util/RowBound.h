#pragma once
// Rows, cards or entries a screen makes from a server list are bounded: a list longer than a
// screen can hold shows its first rows, with one log line naming the screen.

#include <cstddef>

namespace RowBound {

// Rows most screens' lists show at most: far above any list ordinary play gives them.
constexpr std::size_t kMostRows = 500;

// min(count, most); logs "<screen>: <count> rows cut to <most>" when it cuts.
std::size_t rowsShown(std::size_t count, const char* screen, std::size_t most = kMostRows);

} // namespace RowBound
