#pragma once
// What the road's player sees and touches: the visible texts under a node, nodes found by
// name, class names for the report, and touches sent through the engine's touch dispatch.

#include <string>
#include <typeinfo>
#include <vector>

#include "math/Geometry.h"

namespace engine {
class Node;
}

namespace road {

// The class of the object as a player-facing report names it ("SelectServerDialog").
std::string className(const std::type_info& type);

// Visible text of labels and text widgets below the node (a hidden parent hides its subtree),
// in tree order, empty texts left out, at most `limit` of them.
std::vector<std::string> visibleTexts(engine::Node* root, size_t limit = 12);
// The first node of that name at any depth below the root.
engine::Node* findNamed(engine::Node* root, const std::string& name);
// The centre of the node's content box in world (design) coordinates.
engine::Point worldCenter(const engine::Node* node);

// A finger: down on one frame, up on the next, as a tap is on the device.
class Finger {
public:
    void tap(const engine::Point& point);
    // Called once a frame before the frame runs: lifts a finger put down on the last frame.
    void beforeFrame();
    bool isDown() const { return m_down; }

private:
    bool m_down = false;
    bool m_liftNext = false;
    engine::Point m_point;
};

} // namespace road
