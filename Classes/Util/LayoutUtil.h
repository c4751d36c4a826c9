#pragma once
// Placement helpers for nodes inside their parents.

namespace engine {
class Node;
}

class LayoutUtil {
public:
    // Puts the node's middle on its parent's middle (parent size times its scale), shifted by
    // the offsets; a node that ignores its anchor is measured from its corner.
    static void layoutParentCenter(engine::Node* node, float offsetX = 0.f, float offsetY = 0.f);
};
