#pragma once
// What the road's player sees and touches: the visible texts under a node, nodes found by
// name, class names for the report, and touches sent through the engine's touch dispatch.

#include <string>
#include <typeinfo>
#include <vector>

#include "2d/Node.h"
#include "Core/ViewController.h"
#include "math/Geometry.h"

namespace engine {
namespace ui {
class Button;
}
} // namespace engine

namespace road {

// The design resolution the player's screen shows.
constexpr float kScreenWidth = 720.f;
constexpr float kScreenHeight = 1280.f;

// The class of the object as a player-facing report names it ("SelectServerDialog").
std::string className(const std::type_info& type);

// Visible text of labels and text widgets below the node (a hidden parent hides its subtree),
// in tree order, empty texts left out, at most `limit` of them.
std::vector<std::string> visibleTexts(engine::Node* root, size_t limit = 12);
// Names of the visible buttons below the node, in tree order, at most `limit`.
std::vector<std::string> visibleButtonNames(engine::Node* root, size_t limit = 4);
// The first node of that name at any depth below the root.
engine::Node* findNamed(engine::Node* root, const std::string& name);
// The centre of the node's content box in world (design) coordinates.
engine::Point worldCenter(const engine::Node* node);

// The current sub-scene's type, -1 without one.
int subSceneType();
// The top dialog when it is of class T.
template <class T> T* topDialogOf() { return dynamic_cast<T*>(ViewController::getInstance()->getTopDialog()); }
// Every node of class T in the subtree (the root included), in tree order.
template <class T> void collect(engine::Node* node, std::vector<T*>& out) {
    if (!node) return;
    if (auto* match = dynamic_cast<T*>(node)) out.push_back(match);
    for (engine::Node* child : node->getChildren()) collect(child, out);
}
// A button a player can press: on screen (a sliding dialog has come to rest), lit, taking touches.
bool isReady(const engine::ui::Button* button);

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
