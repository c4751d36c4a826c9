/*
 * Creates clipping nodes and keeps a reference on their stencil from setStencil until it is
 * replaced or the node is destroyed.
 */
#include "2d/ClippingNode.h"

namespace engine {

ClippingNode* ClippingNode::create() {
    return createAutoreleased<ClippingNode>();
}

ClippingNode* ClippingNode::create(Node* stencil) {
    return createAutoreleased<ClippingNode>(stencil);
}

ClippingNode::~ClippingNode() { safeRelease(m_stencil); }

bool ClippingNode::init() { return init(nullptr); }

bool ClippingNode::init(Node* stencil) {
    if (!Node::init()) return false;
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == m_stencil) return;
    // Retained first, since releasing the old stencil could free the new one.
    if (stencil) stencil->retain();
    safeRelease(m_stencil);
    m_stencil = stencil;
}

} // namespace engine
