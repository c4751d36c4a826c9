#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "CityIsometry/IsometryFixture.h"
#include "View/City/Ground/IsometryQuads.h"
#include "support/CaseName.h"

namespace varnhelm::test {
namespace {

namespace gl = engine::gl;

// Random grounds of three textures with a few lit sprites: whatever the batching, every
// entry is drawn exactly once, and of two overlapping entries the earlier is drawn first.
class IsometryPainterProperty : public IsometryFixture, public ::testing::WithParamInterface<unsigned> {
protected:
    static bool sameQuad(const engine::V3F_C4B_T2F_Quad& a, const engine::V3F_C4B_T2F_Quad& b) {
        return a.bl.vertices.x == b.bl.vertices.x && a.bl.vertices.y == b.bl.vertices.y &&
               a.tr.vertices.x == b.tr.vertices.x && a.tr.vertices.y == b.tr.vertices.y;
    }
    // The draw (0-based) that drew each entry, -1 when none; -2 when drawn twice.
    std::vector<int> drawOfEachEntry() const {
        const auto& entries = node->getEntries();
        std::vector<int> drawOf(entries.size(), -1);
        auto mark = [&](std::size_t entry, int draw) { drawOf[entry] = drawOf[entry] == -1 ? draw : -2; };
        const auto uploads = gl::recorder().uploads(gl::ARRAY_BUFFER);
        std::size_t batch = 0;
        for (std::size_t d = 0; d < draws().size(); ++d) {
            const gl::DrawCall& draw = draws()[d];
            if (draw.kind == gl::CallKind::DrawArrays) {
                for (std::size_t e = 0; e < entries.size(); ++e)
                    if (entries[e].sprite == draw.source) mark(e, static_cast<int>(d));
                continue;
            }
            const auto& bytes = uploads.at(batch++)->bytes;
            std::vector<engine::V3F_C4B_T2F_Quad> quads(bytes.size() / sizeof(engine::V3F_C4B_T2F_Quad));
            std::memcpy(quads.data(), bytes.data(), quads.size() * sizeof(engine::V3F_C4B_T2F_Quad));
            EXPECT_EQ(static_cast<int>(quads.size()) * 6, draw.count);
            for (const auto& quad : quads)
                for (std::size_t e = 0; e < entries.size(); ++e)
                    if (sameQuad(entries[e].quad, quad)) mark(e, static_cast<int>(d));
        }
        return drawOf;
    }
};

TEST_P(IsometryPainterProperty, EveryEntryDrawnOnceAndOverlapsInPaintersOrder) {
    std::mt19937 random(GetParam());
    std::uniform_int_distribution<int> coordinate(0, 400), side(8, 60), texture(0, 2), lit(0, 9);
    for (int i = 0; i < 60; ++i) {
        // Positions on distinct columns keep every quad distinguishable.
        IsometrySprite* sprite = place(texture(random), static_cast<float>(i * 7 + coordinate(random) % 5),
                                       static_cast<float>(coordinate(random)), static_cast<float>(side(random)));
        if (lit(random) == 0) sprite->setBrightness(1.3f);
    }
    frame();
    const auto& entries = node->getEntries();
    ASSERT_EQ(entries.size(), 60u);
    const std::vector<int> drawOf = drawOfEachEntry();
    for (std::size_t e = 0; e < entries.size(); ++e) EXPECT_GE(drawOf[e], 0) << "entry " << e;
    // In one batch the quads keep the entries' order, so sharing a draw is fine.
    for (std::size_t j = 0; j < entries.size(); ++j) {
        for (std::size_t i = 0; i < j; ++i) {
            if (QuadOverlaps(entries[i].quad, entries[j].quad)) {
                EXPECT_LE(drawOf[i], drawOf[j]) << "entry " << i << " must be drawn before " << j;
            }
        }
    }
    EXPECT_EQ(node->getDrawCount(), static_cast<int>(draws().size()));
}

INSTANTIATE_TEST_SUITE_P(Seeds, IsometryPainterProperty, ::testing::Values(1u, 7u, 42u, 2026u), ::varnhelm::test::CaseName());

} // namespace
} // namespace varnhelm::test
