#pragma once
// A walk of a running scene after hostile input: every node stands at a finite place with a
// finite scale, and the tree stays within a size a screen can hold.

#include <cstddef>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace varnhelm::test {

// Far more nodes than any screen of the game makes; a tree past it grew with a server count.
constexpr std::size_t kSceneNodeBound = 100000;

// Sixteen times the longest text a server field holds in the sweeps: a label past it grew by
// filling a text into itself.
constexpr std::size_t kSceneTextBound = 16 * 64 * 1024;

struct SceneWalk {
    std::size_t nodes = 0;
    // One line per node out of place ("<path> at nan,0 scale 1,1") or label holding a text past
    // kSceneTextBound, then one when the count passes the bound; the walk stops there.
    std::vector<std::string> faults;
};

// Walks the root and everything under it.
SceneWalk walkScene(engine::Node* root, std::size_t bound = kSceneNodeBound);

} // namespace varnhelm::test
