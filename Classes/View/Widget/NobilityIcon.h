#pragma once
// The icon of a nobility rank, as the nobility screen and the public cards show it.

#include <string>

namespace NobilityIcon {
constexpr int kCount = 12;
inline bool isKnown(int rank) { return rank >= 0 && rank < kCount; }
// An unknown rank shows the first rank's icon.
std::string path(int rank);
} // namespace NobilityIcon
