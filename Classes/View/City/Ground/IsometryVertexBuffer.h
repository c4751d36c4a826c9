#pragma once
// The GPU side of an isometric batch: the quads of one draw in a vertex buffer, with a shared
// index buffer that only ever grows to the largest batch drawn.

#include <cstdint>
#include <vector>

#include "sprites/BlendFunc.h"
#include "sprites/Quad.h"

// The two triangles of quad k: top-left, bottom-left, top-right and bottom-right, top-right,
// bottom-left.
struct QuadIndices {
    uint16_t indices[6] = {0, 0, 0, 0, 0, 0};

    static QuadIndices forQuad(uint32_t k);
};
static_assert(sizeof(QuadIndices) == 12, "six 16-bit indices");

class VertexBuffer {
public:
    VertexBuffer() = default;
    VertexBuffer(const VertexBuffer&) = delete;
    VertexBuffer& operator=(const VertexBuffer&) = delete;

    // Empties the quads; the index records stay.
    void Clear();
    // Adds the next index record too when the records do not cover this quad yet.
    void AddQuad(const engine::V3F_C4B_T2F_Quad& quad);
    int32_t Quads() const { return m_quadCount; }
    // Uploads what changed: the quads every time, the indices only when they grew.
    void MapBuffers();
    // One draw of `count` quads from `start`. The brightness takes no part in drawing.
    void Draw(int32_t start, int32_t count, uint32_t texture, const engine::BlendFunc& blend, float brightness);
    void DrawAll(uint32_t texture, const engine::BlendFunc& blend, float brightness);
    // Names the two GPU buffers; no vertex array object is made.
    void SetupVao();

    const std::vector<engine::V3F_C4B_T2F_Quad>& quadData() const { return m_quads; }
    const std::vector<QuadIndices>& indexRecords() const { return m_indices; }
    uint32_t vertexBufferName() const { return m_buffers[0]; }
    uint32_t indexBufferName() const { return m_buffers[1]; }
    bool quadsChanged() const { return m_quadsDirty; }
    bool indicesChanged() const { return m_indicesDirty; }

private:
    std::vector<engine::V3F_C4B_T2F_Quad> m_quads;
    std::vector<QuadIndices> m_indices;
    int32_t m_quadCount = 0;
    uint32_t m_buffers[2] = {0, 0}; // vertex, then index
    bool m_quadsDirty = true;
    bool m_indicesDirty = true;
};
