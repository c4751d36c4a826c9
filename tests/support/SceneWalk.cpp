/*
 * Visits a node tree depth first, parents before children, and gathers the count and fault texts
 * in one result passed down by reference. A misplaced node or oversized label is noted and the
 * walk goes on; only passing the bound unwinds it.
 */
#include "support/SceneWalk.h"

#include <cmath>
#include <cstdio>
#include <typeinfo>

#include "2d/Node.h"
#include "label/Label.h"

namespace varnhelm::test {
namespace {

// Faults name a node by its names from the root, a nameless one by its class.
std::string partOf(engine::Node* node) {
    if (!node->getName().empty()) return node->getName();
    return std::string("<") + typeid(*node).name() + ">";
}

// False once the count passed the bound: the walk stops.
bool walk(engine::Node* node, const std::string& path, std::size_t bound, SceneWalk& out) {
    // Counts before comparing, so with a bound of 3 the fourth node stops the walk and the count
    // ends at 4.
    if (++out.nodes > bound) {
        out.faults.push_back("more than " + std::to_string(bound) + " nodes under the scene");
        return false;
    }
    const engine::Point& at = node->getPosition();
    const float sx = node->getScaleX();
    const float sy = node->getScaleY();
    if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(sx) || !std::isfinite(sy)) {
        char text[160];
        std::snprintf(text, sizeof text, " at %g,%g scale %g,%g", at.x, at.y, sx, sy);
        out.faults.push_back(path + text);
    }
    if (auto* label = dynamic_cast<engine::Label*>(node); label && label->getString().size() > kSceneTextBound)
        out.faults.push_back(path + " holds a text of " + std::to_string(label->getString().size()) + " bytes");
    // The qualified call bypasses any override in a subclass, so the walk sees the children Node
    // itself reports.
    for (engine::Node* child : node->engine::Node::getChildren())
        if (!walk(child, path + "/" + partOf(child), bound, out)) return false;
    return true;
}

} // namespace

SceneWalk walkScene(engine::Node* root, std::size_t bound) {
    SceneWalk out;
    // A null root gives zero nodes and no faults.
    if (root) walk(root, partOf(root), bound, out);
    return out;
}

} // namespace varnhelm::test
