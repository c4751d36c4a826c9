#pragma once
// A walk of the running scene after hostile input: a node placed or scaled by a value that
// overflowed shows as a position or scale that is not finite, and rows made from a server count
// show as a node count past any screen's.

#include <cstddef>
#include <string>
#include <vector>

namespace varnhelm::test {

// More nodes than any screen of the game makes from bounded lists.
constexpr std::size_t kMaxSceneNodes = 20000;

// One line per node whose position or scale is not finite (the first few), and one when the
// scene holds more than maxNodes nodes; empty when all is well or no scene runs.
std::vector<std::string> walkRunningScene(std::size_t maxNodes = kMaxSceneNodes);

} // namespace varnhelm::test
