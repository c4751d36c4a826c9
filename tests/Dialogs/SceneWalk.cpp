/*
 * Walks the node tree under the running scene with its own stack of pending nodes and returns what
 * it finds as lines of text. Nodes are counted before their values are read, so an overfull scene
 * ends the walk early, while nodes that are not finite are written out up to a small cap and then
 * only counted.
 */
#include "Dialogs/SceneWalk.h"

#include <cmath>

#include "2d/Node.h"
#include "2d/Scene.h"
#include "base/Director.h"

namespace varnhelm::test {

std::vector<std::string> walkRunningScene(std::size_t maxNodes) {
    std::vector<std::string> faults;
    engine::Node* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return faults;
    constexpr std::size_t kMaxLines = 5;
    std::size_t count = 0;
    std::size_t odd = 0;
    // Iterative: a hostile depth must not exhaust the stack.
    std::vector<engine::Node*> pending{scene};
    while (!pending.empty()) {
        engine::Node* node = pending.back();
        pending.pop_back();
        // A scene of exactly maxNodes nodes still passes; the next one ends the walk.
        if (++count > maxNodes) {
            faults.push_back("the running scene holds more than " + std::to_string(maxNodes) + " nodes");
            break;
        }
        const engine::Point& at = node->getPosition();
        if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(node->getScaleX()) ||
            !std::isfinite(node->getScaleY())) {
            if (odd++ < kMaxLines)
                faults.push_back("node \"" + node->getName() + "\" at " + std::to_string(at.x) + "," +
                                 std::to_string(at.y) + " scaled " + std::to_string(node->getScaleX()) + "," +
                                 std::to_string(node->getScaleY()));
        }
        for (engine::Node* child : node->getChildren()) pending.push_back(child);
    }
    // With 8 such nodes, five have lines of their own and this one says 3 more.
    if (odd > kMaxLines) faults.push_back(std::to_string(odd - kMaxLines) + " more nodes not finite");
    return faults;
}

} // namespace varnhelm::test
