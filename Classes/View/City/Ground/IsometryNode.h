#pragma once
// Draws every IsometrySprite below it in painter's order with as few draw calls as it can:
// quads sharing texture, blend function and brightness go into one call unless one of them
// overlaps an earlier quad not drawn yet. Only brightness exactly 1.0 is batched; any other
// brightness is drawn alone through the sprite's own path.

#include <cstdint>
#include <functional>
#include <vector>

#include "2d/Node.h"
#include "View/City/Ground/IsometryVertexBuffer.h"
#include "sprites/BlendFunc.h"
#include "sprites/Quad.h"

class IsometrySprite;

class IsometryNode : public engine::Node {
public:
    struct Entry {
        uint32_t texture = 0;
        engine::V3F_C4B_T2F_Quad quad;
        engine::BlendFunc blend;
        float brightness = 1.f;
        IsometrySprite* sprite = nullptr; // not owned
    };

    // Generates the two GPU buffers.
    static IsometryNode* create();
    bool init() override;

    using engine::Node::addChild;
    // The child joins this node (with its descendants), is added, and is marked dirty.
    void addChild(engine::Node* child, int localZOrder, int tag) override;

    // Every descendant of node, depth first in pre-order through each child list in draw
    // order; the node itself is not passed.
    static void Each(engine::Node* node, const std::function<void(engine::Node*)>& function);

    // Children are never visited one by one: the node draws them itself.
    void visit() override;
    void draw() override;
    // Collects the entries and draws them in passes.
    void Process();

    const std::vector<Entry>& getEntries() const { return m_entries; }
    // Draws of the last frame.
    int32_t getDrawCount() const { return m_drawCount; }
    const VertexBuffer& getVertexBuffer() const { return m_vertexBuffer; }
    void setGLServerState(unsigned int state) { m_glServerState = state; }

private:
    void collectEntries();
    void recordBatch(const Entry& key);

    VertexBuffer m_vertexBuffer;
    std::vector<Entry> m_entries;
    std::vector<bool> m_drawn;
    std::vector<IsometrySprite*> m_alone;
    int32_t m_drawCount = 0;
    unsigned int m_glServerState = 0;
};
