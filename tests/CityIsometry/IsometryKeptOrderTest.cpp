#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "CityIsometry/IsometryFixture.h"

namespace varnhelm::test {
namespace {

namespace gl = engine::gl;

// What a frame drew: each call and the bytes of each vertex upload.
struct FrameDraws {
    struct Call {
        gl::CallKind kind;
        unsigned int texture;
        int count;
        const engine::Node* source;
        bool operator==(const Call& o) const {
            return kind == o.kind && texture == o.texture && count == o.count && source == o.source;
        }
    };
    std::vector<Call> calls;
    std::vector<std::vector<unsigned char>> uploads;
};

FrameDraws captured() {
    FrameDraws out;
    for (const gl::DrawCall& draw : gl::recorder().draws()) out.calls.push_back({draw.kind, draw.texture, draw.count, draw.source});
    for (const gl::Upload* upload : gl::recorder().uploads(gl::ARRAY_BUFFER)) out.uploads.push_back(upload->bytes);
    return out;
}

struct WalkerMove {
    const char* name;
    float fromX, fromY, toX, toY;
    int drawsAfter;
};

void PrintTo(const WalkerMove& c, std::ostream* out) { *out << c.name; }

class IsometryKeptOrder : public IsometryFixture, public ::testing::WithParamInterface<WalkerMove> {};

// A (texture 0), B (1), the walker (0), C (0), D (1) in painter's order. A frame keeps the
// overlap order of the one before for what did not move; after the walker's move it must
// draw what a node building the order afresh draws.
TEST_P(IsometryKeptOrder, MovedWalkerDrawsAsAnOrderBuiltAfresh) {
    const WalkerMove& c = GetParam();
    place(0, 50, 50);
    place(1, 100, 50);
    IsometrySprite* walker = place(0, c.fromX, c.fromY);
    place(0, 150, 50);
    place(1, 250, 50);
    frame();
    frame();
    walker->setPosition(engine::Point(c.toX, c.toY));
    frame();
    const FrameDraws kept = captured();
    EXPECT_EQ(static_cast<int>(kept.calls.size()), c.drawsAfter);
    node->forgetOverlapOrder();
    frame();
    const FrameDraws afresh = captured();
    EXPECT_EQ(kept.calls, afresh.calls);
    EXPECT_EQ(kept.uploads, afresh.uploads);
    // And the frame after, with nothing moved, keeps drawing the same.
    frame();
    const FrameDraws still = captured();
    EXPECT_EQ(still.calls, afresh.calls);
    EXPECT_EQ(still.uploads, afresh.uploads);
}

INSTANTIATE_TEST_SUITE_P(IsometryKeptOrder, IsometryKeptOrder,
                         ::testing::Values(WalkerMove{"IntoAnOverlap", 50, 200, 100, 55, 3},
                                           WalkerMove{"OutOfAnOverlap", 100, 55, 50, 200, 2},
                                           WalkerMove{"AcrossToALaterEntry", 100, 55, 250, 55, 2},
                                           WalkerMove{"AcrossFromALaterEntry", 250, 55, 100, 55, 3},
                                           WalkerMove{"WithinAnOverlap", 100, 55, 104, 57, 3},
                                           WalkerMove{"ToTouchingEdges", 50, 200, 120, 50, 3},
                                           WalkerMove{"ClearToClear", 50, 200, 60, 260, 2}),
                         [](const ::testing::TestParamInfo<WalkerMove>& info) { return std::string(info.param.name); });

// Nothing moves, but one sprite changes texture: the passes of the frame before no longer
// hold, and the frame draws what an order built afresh draws.
TEST_F(IsometryFixture, TextureChangeWithoutMoveRegroupsThePasses) {
    place(0, 50, 50);
    IsometrySprite* changing = place(1, 100, 50);
    place(0, 400, 50);
    frame();
    frame();
    changing->setTexture(textures[0]);
    frame();
    const FrameDraws kept = captured();
    EXPECT_EQ(kept.calls.size(), 1u);
    node->forgetOverlapOrder();
    frame();
    const FrameDraws afresh = captured();
    EXPECT_EQ(kept.calls, afresh.calls);
    EXPECT_EQ(kept.uploads, afresh.uploads);
}

// Dozens of entries, so that the bounds span several runs of the column test. Two walkers of
// one run wander across them, frame after frame, the later one (of the first pass's texture)
// always ending on the earlier: each frame redoes only what moved, and still draws what an
// order built afresh draws.
TEST_F(IsometryFixture, WalkersWanderingAmongManyDrawAsAnOrderBuiltAfresh) {
    for (int i = 0; i < 48; ++i) place(i % 2, static_cast<float>(20 + (i % 8) * 45), static_cast<float>(20 + (i / 8) * 45));
    IsometrySprite* first = place(1, 500, 500);
    IsometrySprite* second = place(0, 560, 560);
    std::mt19937 random(11);
    std::uniform_real_distribution<float> coordinate(0.f, 380.f);
    frame();
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        const engine::Point to(coordinate(random), coordinate(random));
        first->setPosition(to);
        frame();
        second->setPosition(to + engine::Point(6.f, 6.f));
        frame();
        const FrameDraws kept = captured();
        node->forgetOverlapOrder();
        frame();
        const FrameDraws afresh = captured();
        EXPECT_EQ(kept.calls, afresh.calls);
        EXPECT_EQ(kept.uploads, afresh.uploads);
    }
}

} // namespace
} // namespace varnhelm::test
