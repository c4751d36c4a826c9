#pragma once
// A node whose children would be clipped by a stencil. Recorded only: the stencil, the
// inversion and the alpha threshold are kept, and neither drawing nor hit tests change.

#include "2d/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static ClippingNode* create();
    // The stencil is retained (it may be null).
    static ClippingNode* create(Node* stencil);
    ~ClippingNode() override;
    bool init() override;
    virtual bool init(Node* stencil);

    Node* getStencil() const { return m_stencil; }
    void setStencil(Node* stencil);
    void setInverted(bool inverted) { m_inverted = inverted; }
    bool isInverted() const { return m_inverted; }
    // 1 (the default) draws the whole stencil.
    void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }
    float getAlphaThreshold() const { return m_alphaThreshold; }

private:
    Node* m_stencil = nullptr;
    bool m_inverted = false;
    float m_alphaThreshold = 1.f;
};

} // namespace engine
