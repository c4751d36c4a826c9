/*
 * Keeps a batch of textured quads in CPU arrays and copies them to GPU buffers when a draw needs
 * them. AddQuad fills the arrays and marks them dirty, and Draw calls MapBuffers first, so changes
 * reach the GPU before they are drawn. SetupVao must run before the first Draw, because it creates
 * the buffer names that the uploads bind.
 */
#include "View/City/Ground/IsometryVertexBuffer.h"

#include <cstddef>

#include "renderer/GL.h"

namespace gl = engine::gl;

// Quad k owns vertices 4k to 4k+3, so k = 2 gives 8, 9, 10, 11, 10, 9. The indices are 16 bits
// wide, which covers k up to 16383 (last vertex 65535).
QuadIndices QuadIndices::forQuad(uint32_t k) {
    const auto base = static_cast<uint16_t>(4 * k);
    QuadIndices record;
    const uint16_t pattern[6] = {0, 1, 2, 3, 2, 1};
    for (int i = 0; i < 6; ++i) record.indices[i] = static_cast<uint16_t>(base + pattern[i]);
    return record;
}

void VertexBuffer::Clear() {
    m_quads.clear();
    m_quadsDirty = true;
    m_quadCount = 0;
}

void VertexBuffer::AddQuad(const engine::V3F_C4B_T2F_Quad& quad) {
    m_quadsDirty = true;
    m_quads.push_back(quad);
    // Records outlive Clear, so a new one is needed only when the quads have caught up with them:
    // after a batch of 5, the next batch reuses records 0 to 4 and its sixth quad appends record
    // 5.
    if (m_indices.size() == static_cast<std::size_t>(m_quadCount)) {
        m_indices.push_back(QuadIndices::forQuad(static_cast<uint32_t>(m_indices.size())));
        m_indicesDirty = true;
    }
    ++m_quadCount;
}

void VertexBuffer::MapBuffers() {
    // An empty batch uploads nothing and keeps its dirty flags, so the upload happens once quads
    // exist.
    if (!(m_quadsDirty || m_indicesDirty) || m_quads.empty()) return;
    gl::bindVertexArray(0);
    if (m_quadsDirty) {
        gl::bindBuffer(gl::ARRAY_BUFFER, m_buffers[0]);
        gl::bufferData(gl::ARRAY_BUFFER, static_cast<gl::GLsizeiptr>(m_quads.size() * sizeof(engine::V3F_C4B_T2F_Quad)),
                       m_quads.data(), gl::DYNAMIC_DRAW);
        gl::bindBuffer(gl::ARRAY_BUFFER, 0);
        m_quadsDirty = false;
    }
    if (m_indicesDirty) {
        gl::bindBuffer(gl::ELEMENT_ARRAY_BUFFER, m_buffers[1]);
        gl::bufferData(gl::ELEMENT_ARRAY_BUFFER, static_cast<gl::GLsizeiptr>(m_indices.size() * sizeof(QuadIndices)),
                       m_indices.data(), gl::STATIC_DRAW);
        gl::bindBuffer(gl::ELEMENT_ARRAY_BUFFER, 0);
        m_indicesDirty = false;
    }
}

void VertexBuffer::Draw(int32_t start, int32_t count, uint32_t texture, const engine::BlendFunc& blend, float brightness) {
    (void)brightness;
    MapBuffers();
    gl::blendFunc(blend.src, blend.dst);
    gl::bindTexture2D(texture);
    gl::bindBuffer(gl::ARRAY_BUFFER, m_buffers[0]);
    gl::enableVertexAttribs(gl::VERTEX_ATTRIB_FLAG_POS_COLOR_TEX);
    constexpr gl::GLsizei stride = sizeof(engine::V3F_C4B_T2F);
    gl::vertexAttribPointer(gl::VERTEX_ATTRIB_POSITION, 3, gl::FLOAT, false, stride, offsetof(engine::V3F_C4B_T2F, vertices));
    gl::vertexAttribPointer(gl::VERTEX_ATTRIB_COLOR, 4, gl::UNSIGNED_BYTE, true, stride, offsetof(engine::V3F_C4B_T2F, colors));
    gl::vertexAttribPointer(gl::VERTEX_ATTRIB_TEX_COORDS, 2, gl::FLOAT, false, stride, offsetof(engine::V3F_C4B_T2F, texCoords));
    gl::bindBuffer(gl::ELEMENT_ARRAY_BUFFER, m_buffers[1]);
    // The offset is in bytes and the count in indices: start 10, count 3 reads 18 indices from
    // byte 120.
    gl::drawElements(gl::TRIANGLES, 6 * count, gl::UNSIGNED_SHORT, static_cast<std::size_t>(start) * sizeof(QuadIndices));
    gl::bindBuffer(gl::ARRAY_BUFFER, 0);
    gl::bindBuffer(gl::ELEMENT_ARRAY_BUFFER, 0);
    gl::incrementDrawCalls(1);
}

void VertexBuffer::DrawAll(uint32_t texture, const engine::BlendFunc& blend, float brightness) {
    Draw(0, Quads(), texture, blend, brightness);
}

void VertexBuffer::SetupVao() {
    gl::genBuffers(2, m_buffers);
    MapBuffers();
}
