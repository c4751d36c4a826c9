/*
 * Checks how an isometry node turns its sprites into GL draws: which quads share a batch, in what
 * order the batches go out, and which buffers are uploaded for them. Most tests build a small tree
 * with the fixture, run a frame, then compare the recorder's calls and uploads with the node's own
 * entries and draw count. Quads of one texture may be gathered into an earlier draw as long as no
 * overlapping sprite that must come between is still undrawn. Sprites with raised brightness leave
 * the batches and are drawn singly. A few tests call the quad, index and vertex buffer helpers
 * directly, without a node.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "CityIsometry/IsometryFixture.h"
#include "View/City/Ground/IsometryQuads.h"
#include "sprites/DrawRecorder.h"
#include "sprites/SpriteFrame.h"

namespace varnhelm::test {
namespace {

namespace gl = engine::gl;

// Reads the recorder back as batches and quads. Both readers see whatever was recorded since the
// last clear, so after frame() they describe one frame, and after a bare step() they also include
// what came before it.
class IsometryBatching : public IsometryFixture {
protected:
    // (texture, quads) of each batch draw and (texture, sprite) of each sprite drawn alone.
    struct Drawn {
        // The GL texture name, as name(i) returns it, not the index into the fixture's textures.
        unsigned int texture;
        int quads; // 0 for a sprite drawn alone
        // Null for a batch, so that comparing two lists also tells a batch from a sprite drawn
        // alone with the same texture.
        const engine::Node* sprite;
        bool operator==(const Drawn& o) const { return texture == o.texture && quads == o.quads && sprite == o.sprite; }
    };
    // A batch is recognised by its indexed draw, and its quads follow from six indices each: a
    // count of 12 is two quads. Any other kind of draw is listed as a lone sprite with its source
    // node.
    std::vector<Drawn> drawn() const {
        std::vector<Drawn> out;
        for (const gl::DrawCall& draw : draws()) {
            if (draw.kind == gl::CallKind::DrawElements) out.push_back({draw.texture, draw.count / 6, nullptr});
            else out.push_back({draw.texture, 0, draw.source});
        }
        return out;
    }
    // The quads the vertex buffer held for the n-th upload of the frame.
    std::vector<engine::V3F_C4B_T2F_Quad> uploadedQuads(std::size_t n) const {
        // The index n starts at 0 and counts vertex uploads, not draws. A sprite drawn alone adds
        // no such upload, so the two numberings part once a lit sprite is in the frame.
        std::vector<const gl::Upload*> uploads = gl::recorder().uploads(gl::ARRAY_BUFFER);
        std::vector<engine::V3F_C4B_T2F_Quad> quads;
        // Too few uploads give an empty list, which callers catch with a size assertion or with
        // at(), instead of reading past the end.
        if (n >= uploads.size()) return quads;
        quads.resize(uploads[n]->bytes.size() / sizeof(engine::V3F_C4B_T2F_Quad));
        // The recorder keeps raw bytes, so they are copied into real quads rather than read
        // through a cast pointer.
        std::memcpy(quads.data(), uploads[n]->bytes.data(), quads.size() * sizeof(engine::V3F_C4B_T2F_Quad));
        return quads;
    }
};

// P (texture 0), Q (texture 1), R (texture 0) in painter's order.
struct PainterCase {
    const char* name;
    float qx, qy;     // where Q stands; P is at (50, 50), R at (150, 50), all 20 wide
    // 2 when R can join P's draw, 3 when Q has to be drawn between them.
    int expectedDraws;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of its raw bytes. It has to stay in the namespace of PainterCase.
void PrintTo(const PainterCase& c, std::ostream* out) { *out << c.name; }

class PainterOrder : public IsometryBatching, public ::testing::WithParamInterface<PainterCase> {};

// P and R share a texture and Q between them does not, so R may move forward into P's draw just
// when it is clear of Q. The count is asserted first because the checks below depend on which of
// the two groupings was made.
TEST_P(PainterOrder, SharesADrawOnlyWhereNothingUndrawnLiesBetween) {
    const PainterCase& c = GetParam();
    IsometrySprite* p = place(0, 50, 50);
    place(1, c.qx, c.qy);
    IsometrySprite* r = place(0, 150, 50);
    frame();
    ASSERT_EQ(static_cast<int>(draws().size()), c.expectedDraws);
    EXPECT_EQ(node->getDrawCount(), c.expectedDraws);
    EXPECT_EQ(director()->getDrawCalls(), static_cast<unsigned int>(c.expectedDraws));
    if (c.expectedDraws == 3) {
        EXPECT_EQ(drawn(), (std::vector<Drawn>{{name(0), 1, nullptr}, {name(1), 1, nullptr}, {name(0), 1, nullptr}}));
        // Each of the three batches has its own vertex upload, so index 2 is R's.
        EXPECT_FLOAT_EQ(uploadedQuads(2).at(0).bl.vertices.x, r->getQuad().bl.vertices.x);
    } else {
        EXPECT_EQ(drawn(), (std::vector<Drawn>{{name(0), 2, nullptr}, {name(1), 1, nullptr}}));
        // Within the shared batch the quads keep painter's order, P before R, even though Q stands
        // between them in the tree.
        const auto first = uploadedQuads(0);
        ASSERT_EQ(first.size(), 2u);
        EXPECT_FLOAT_EQ(first[0].bl.vertices.x, p->getQuad().bl.vertices.x);
        EXPECT_FLOAT_EQ(first[1].bl.vertices.x, r->getQuad().bl.vertices.x);
    }
}

// P spans 40 to 60 in x and R 140 to 160. Q at 145 spans 135 to 155 and covers part of R, so R
// must wait. Q at 130 ends at exactly 140, and a shared edge already counts as overlap. Q at 55
// covers P alone: P is drawn before Q in any case, and R can still join P.
INSTANTIATE_TEST_SUITE_P(IsometryBatching, PainterOrder,
                         ::testing::Values(PainterCase{"QOverR", 145, 55, 3}, PainterCase{"QOverNeither", 100, 200, 2},
                                           PainterCase{"QTouchingREdge", 130, 50, 3},
                                           PainterCase{"QOverPOnly", 55, 55, 2}),
                         [](const ::testing::TestParamInfo<PainterCase>& info) { return std::string(info.param.name); });

// Builds an upright quad from its lower left (x1, y1) and upper right (x2, y2) corners, with y
// growing upwards. Only positions are set, which is all the overlap and outline tests look at.
engine::V3F_C4B_T2F_Quad quadAt(float x1, float y1, float x2, float y2) {
    engine::V3F_C4B_T2F_Quad q;
    q.tl.vertices = {x1, y2, 0};
    q.bl.vertices = {x1, y1, 0};
    q.tr.vertices = {x2, y2, 0};
    q.br.vertices = {x2, y1, 0};
    return q;
}

// Every case is also run with the arguments swapped, since the overlap test has to be symmetric.
TEST(IsometryQuads, OverlapCountsTouchingEdgesAndIgnoresTheBottomRightVertex) {
    const engine::V3F_C4B_T2F_Quad a = quadAt(0, 0, 10, 10);
    struct Case {
        const char* what;
        engine::V3F_C4B_T2F_Quad b;
        bool overlaps;
    };
    // Three corners lie in 20 to 30 and the bottom-right one is pulled to (5, 5), inside a. Bounds
    // that took in that vertex would start at 5 and overlap a; the expected answer is false.
    engine::V3F_C4B_T2F_Quad farCorner = quadAt(20, 20, 30, 30);
    farCorner.br.vertices = {5, 5, 0};
    const Case cases[] = {
        {"inside", quadAt(2, 2, 8, 8), true},
        {"right edge touching", quadAt(10, 0, 20, 10), true},
        {"top edge touching", quadAt(0, 10, 10, 20), true},
        {"corner touching", quadAt(10, 10, 20, 20), true},
        {"left edge touching", quadAt(-10, 0, 0, 10), true},
        {"just right of it", quadAt(10.01f, 0, 20, 10), false},
        {"just below it", quadAt(0, -10, 10, -0.01f), false},
        {"just left of it", quadAt(-10, 0, -0.01f, 10), false},
        {"just above it", quadAt(0, 10.01f, 10, 20), false},
        {"only its bottom-right vertex inside", farCorner, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuadOverlaps(a, c.b), c.overlaps) << c.what;
        EXPECT_EQ(QuadOverlaps(c.b, a), c.overlaps) << c.what << " (swapped)";
    }
}

TEST_F(IsometryBatching, BrightSpriteIsDrawnAloneAfterWhatItOverlaps) {
    // In x and y alike P spans 40 to 60, the lit sprite 50 to 70, R 60 to 80 and S 290 to 310. All
    // have one texture, so it is brightness and overlap that split the draws here.
    IsometrySprite* p = place(0, 50, 50);
    IsometrySprite* lit = place(0, 60, 60);
    lit->setBrightness(1.3f);
    IsometrySprite* r = place(0, 70, 70); // over the lit one
    IsometrySprite* s = place(0, 300, 300);
    frame();
    // R waits behind the lit sprite; S, clear of both, joins P.
    EXPECT_EQ(drawn(), (std::vector<Drawn>{{name(0), 2, nullptr}, {name(0), 0, lit}, {name(0), 1, nullptr}}));
    ASSERT_EQ(draws().size(), 3u);
    EXPECT_FLOAT_EQ(draws()[1].brightness, 1.3f);
    EXPECT_EQ(draws()[1].kind, gl::CallKind::DrawArrays);
    EXPECT_EQ(node->getDrawCount(), 3);
    const auto first = uploadedQuads(0);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_FLOAT_EQ(first[1].bl.vertices.x, s->getQuad().bl.vertices.x);
    // R's batch is the third draw but the second vertex upload, because the lit sprite between
    // them uploads nothing to the array buffer.
    const auto last = uploadedQuads(1);
    ASSERT_EQ(last.size(), 1u);
    EXPECT_FLOAT_EQ(last[0].bl.vertices.x, r->getQuad().bl.vertices.x);
    EXPECT_TRUE(wasDrawn(p));
    EXPECT_TRUE(wasDrawn(lit));
    // The frame's draw list agrees: the node's batch, the lit sprite, the node's batch.
    const auto& frameDraws = engine::DrawRecorder::getInstance()->getDraws();
    ASSERT_EQ(frameDraws.size(), 3u);
    EXPECT_EQ(frameDraws[0].node, node);
    EXPECT_EQ(frameDraws[0].quads, 2u);
    EXPECT_EQ(frameDraws[1].node, lit);
    EXPECT_FLOAT_EQ(frameDraws[1].brightness, 1.3f);
    EXPECT_EQ(frameDraws[2].node, node);
}

// The two share texture and brightness and lie far apart, so nothing but the raised brightness
// keeps them from sharing a draw.
TEST_F(IsometryBatching, BrightSpritesOfOneKeyEachDrawAlone) {
    IsometrySprite* a = place(0, 50, 50);
    IsometrySprite* b = place(0, 300, 50);
    a->setBrightness(1.3f);
    b->setBrightness(1.3f);
    frame();
    EXPECT_EQ(drawn(), (std::vector<Drawn>{{name(0), 0, a}, {name(0), 0, b}}));
    EXPECT_EQ(node->getDrawCount(), 2);
}

// What decides on an entry is the sprite's own visible flag, not its parent's. The child therefore
// keeps its place in the list, and its emptied quad is what keeps it off the screen: under a
// visible parent its right edge would be at 40 + 5 + 10 = 55, not 0.
TEST_F(IsometryBatching, InvisibleSpriteAddsNoEntryButItsVisibleChildDoes) {
    IsometrySprite* hidden = place(0, 50, 50);
    IsometrySprite* child = square(0, 5, 5);
    hidden->addChild(child);
    hidden->setVisible(false);
    IsometrySprite* later = place(1, 300, 300);
    frame();
    ASSERT_EQ(node->getEntries().size(), 2u);
    EXPECT_EQ(node->getEntries()[0].sprite, child);
    EXPECT_EQ(node->getEntries()[1].sprite, later);
    // Under a hidden sprite the child's quad is empty.
    EXPECT_FLOAT_EQ(child->getQuad().tr.vertices.x, 0.f);
    EXPECT_TRUE(child->isHiddenInBatch());
}

// A sprite comes before all of its children, even one with a z order of -1, and its whole subtree
// comes before the next sibling. Among siblings the z order decides, not the order in which they
// were added.
TEST_F(IsometryBatching, EntriesFollowPaintersOrderThroughNestedSprites) {
    IsometrySprite* front = place(0, 50, 50);
    front->setLocalZOrder(2);
    IsometrySprite* back = place(0, 60, 60);
    back->setLocalZOrder(1);
    IsometrySprite* backChildLate = square(0, 1, 1);
    IsometrySprite* backChildEarly = square(0, 2, 2);
    back->addChild(backChildLate, 5);
    back->addChild(backChildEarly, -1);
    frame();
    std::vector<const IsometrySprite*> order;
    for (const IsometryNode::Entry& entry : node->getEntries()) order.push_back(entry.sprite);
    EXPECT_EQ(order, (std::vector<const IsometrySprite*>{back, backChildEarly, backChildLate, front}));
}

// The node keeps its sprites in a list it makes again only for what changed below it: after
// each change the entries are what a fresh walk of the tree finds.
TEST_F(IsometryBatching, EntriesFollowEveryChangeOfTheTreeAsAFreshWalkFindsThem) {
    // The reference list: it visits the whole tree anew and keeps the visible isometry sprites. A
    // plain node adds nothing itself, but the sprites below it count.
    auto walked = [&] {
        std::vector<const engine::Node*> out;
        IsometryNode::Each(node, [&](engine::Node* n) {
            auto* sprite = dynamic_cast<IsometrySprite*>(n);
            if (sprite && sprite->isVisible()) out.push_back(sprite);
        });
        return out;
    };
    auto listed = [&] {
        std::vector<const engine::Node*> out;
        for (const IsometryNode::Entry& entry : node->getEntries()) out.push_back(entry.sprite);
        return out;
    };
    IsometrySprite* a = place(0, 50, 50);
    IsometrySprite* b = place(1, 100, 50);
    IsometrySprite* c = place(0, 150, 50);
    IsometrySprite* nested = square(1, 5, 5);
    a->addChild(nested);
    engine::Node* plain = engine::Node::create();
    node->addChild(plain);
    IsometrySprite* underPlain = square(0, 200, 200);
    plain->addChild(underPlain);
    plain->addChild(square(1, 210, 200));
    frame();
    ASSERT_EQ(listed(), walked());
    // The changes build on one another, each working on the tree the previous ones left. Their
    // order matters: a sprite taken out of the tree may be destroyed, so c, nested and underPlain
    // are not used again after the step that removes them or their parent.
    const std::function<void()> changes[] = {
        [&] { b->setLocalZOrder(-1); },
        [&] { a->setLocalZOrder(0); },
        [&] { a->addChild(square(0, 1, 1), -1); },
        [&] { nested->setLocalZOrder(-2); },
        [&] { c->removeFromParent(); },
        [&] { nested->setVisible(false); },
        [&] { underPlain->setOrderOfArrival(0); },
        [&] { plain->addChild(square(1, 3, 3), -1); },
        [&] { node->addChild(square(1, 300, 300), -3); },
        [&] { a->removeAllChildren(); },
        [&] { plain->removeFromParent(); },
    };
    for (std::size_t i = 0; i < sizeof(changes) / sizeof(changes[0]); ++i) {
        changes[i]();
        frame();
        EXPECT_EQ(listed(), walked()) << "after change " << i;
        // A second frame with nothing changed checks that the kept list itself is right, and not
        // just the pass that remade it.
        frame();
        EXPECT_EQ(listed(), walked()) << "a frame after change " << i;
    }
}

// Covers both an empty node and one whose single sprite is hidden. The draw count has to return to
// 0, and no empty buffer may be uploaded.
TEST_F(IsometryBatching, NoVisibleSpriteDrawsNothing) {
    frame();
    EXPECT_TRUE(draws().empty());
    EXPECT_EQ(node->getDrawCount(), 0);
    place(0, 50, 50)->setVisible(false);
    frame();
    EXPECT_TRUE(draws().empty());
    EXPECT_EQ(node->getDrawCount(), 0);
    EXPECT_TRUE(gl::recorder().uploads().empty());
}

TEST_F(IsometryBatching, IndexBufferIsUploadedOnlyWhenTheLargestBatchGrows) {
    std::vector<IsometrySprite*> sprites;
    // Sprites 20 wide stand 40 apart with one texture, so all ten fall into a single batch.
    for (int i = 0; i < 10; ++i) sprites.push_back(place(0, 30.f + 40.f * i, 50));
    frame();
    for (int i = 5; i < 10; ++i) sprites[static_cast<std::size_t>(i)]->setVisible(false);
    // step() is used instead of frame() so that the recorder is not cleared and the uploads of
    // both frames can be counted together.
    step();
    const auto indices = gl::recorder().uploads(gl::ELEMENT_ARRAY_BUFFER);
    ASSERT_EQ(indices.size(), 1u);
    // Six 16-bit indices make 12 bytes a quad, and four vertices of 24 bytes make 96. The smaller
    // second batch uploads 5 × 96 bytes of vertices but reuses the indices already there, drawing
    // the first 30.
    EXPECT_EQ(indices[0]->bytes.size(), 10u * 12u);
    EXPECT_EQ(indices[0]->usage, gl::STATIC_DRAW);
    EXPECT_EQ(indices[0]->buffer, node->getVertexBuffer().indexBufferName());
    const auto vertices = gl::recorder().uploads(gl::ARRAY_BUFFER);
    ASSERT_EQ(vertices.size(), 2u);
    EXPECT_EQ(vertices[0]->bytes.size(), 10u * 96u);
    EXPECT_EQ(vertices[1]->bytes.size(), 5u * 96u);
    EXPECT_EQ(vertices[1]->usage, gl::DYNAMIC_DRAW);
    ASSERT_EQ(draws().size(), 2u);
    EXPECT_EQ(draws()[1].count, 30);
    EXPECT_EQ(draws()[1].type, gl::UNSIGNED_SHORT);
    EXPECT_EQ(draws()[1].mode, gl::TRIANGLES);
    EXPECT_EQ(draws()[1].offset, 0u);
}

// The new frame changes the figure's size but not its position, so the size change alone has to
// bring its quad up to date. The left edge moves from 185 to 175 while the centre stays at 190.
TEST_F(IsometryBatching, NestedSpriteWhoseFrameChangesIsPlacedFromItsParentInTheSameFrame) {
    IsometrySprite* building = place(0, 200, 100, 40);
    IsometrySprite* figure = square(1, 10, 30, 10);
    building->addChild(figure);
    frame();
    auto* wide = engine::SpriteFrame::createWithTexture(textures[1], engine::Rect(0, 0, 30, 16));
    figure->setDisplayFrame(wide);
    frame();
    // The building's bottom-left is at (180, 80); the figure's centre 10, 30 into it.
    EXPECT_FLOAT_EQ(figure->getQuad().bl.vertices.x, 180.f + 10.f - 15.f);
    EXPECT_FLOAT_EQ(figure->getQuad().bl.vertices.y, 80.f + 30.f - 8.f);
    EXPECT_FLOAT_EQ(figure->getQuad().tr.vertices.x, 180.f + 10.f + 15.f);
}

// The building does not move in the second frame, yet its transform must still be applied to the
// figure. The left edge is then 195; placed without the parent it would be 15.
TEST_F(IsometryBatching, NestedSpriteMovedUnderAStillParentKeepsToTheParent) {
    IsometrySprite* building = place(0, 200, 100, 40);
    IsometrySprite* figure = square(1, 10, 30, 10);
    building->addChild(figure);
    frame();
    figure->setPosition(engine::Point(20, 30));
    frame();
    EXPECT_FLOAT_EQ(figure->getQuad().bl.vertices.x, 180.f + 20.f - 5.f);
    EXPECT_FLOAT_EQ(figure->getQuad().bl.vertices.y, 80.f + 30.f - 5.f);
}

// The node's position and scale reach the sprites through the matrix and must not be worked into
// the quads as well, or they would apply twice. The quad thus stays at 40 to 60, and the matrix
// stack is back at depth 0 after the frame.
TEST_F(IsometryBatching, QuadsAreInTheNodesSpaceAndTheNodeMatrixIsPushedOnce) {
    node->setPosition(engine::Point(100, 40));
    node->setScale(2.f);
    IsometrySprite* sprite = place(0, 50, 50);
    frame();
    EXPECT_FLOAT_EQ(sprite->getQuad().bl.vertices.x, 40.f);
    EXPECT_FLOAT_EQ(sprite->getQuad().tr.vertices.y, 60.f);
    int pushes = 0;
    for (const gl::Call& call : gl::recorder().calls()) pushes += call.kind == gl::CallKind::PushMatrix;
    EXPECT_EQ(pushes, 1);
    EXPECT_EQ(gl::recorder().matrixDepth(), 0);
    EXPECT_EQ(node->getOrderOfArrival(), 0u);
}

TEST_F(IsometryBatching, BatchDrawUsesTheNodesProgramAndTheStandardVertexLayout) {
    IsometrySprite* sprite = place(0, 50, 50);
    sprite->setBlendFunc(engine::BlendFunc::ADDITIVE);
    frame();
    ASSERT_EQ(draws().size(), 1u);
    EXPECT_EQ(draws()[0].blend, engine::BlendFunc::ADDITIVE);
    EXPECT_EQ(draws()[0].attribs, gl::VERTEX_ATTRIB_FLAG_POS_COLOR_TEX);
    EXPECT_EQ(draws()[0].arrayBuffer, node->getVertexBuffer().vertexBufferName());
    EXPECT_EQ(draws()[0].elementBuffer, node->getVertexBuffer().indexBufferName());
    EXPECT_EQ(node->getShaderProgramName(), "ShaderPositionTextureColor");
    std::vector<std::vector<long long>> pointers;
    for (const gl::Call& call : gl::recorder().calls())
        if (call.kind == gl::CallKind::VertexAttribPointer) pointers.push_back(call.args);
    // Each row is attribute, component count, type, normalised flag, stride and offset. Three
    // floats of position fill bytes 0 to 11, four colour bytes 12 to 15, and two texture floats 16
    // to 23, which gives the stride of 24.
    EXPECT_EQ(pointers, (std::vector<std::vector<long long>>{{0, 3, gl::FLOAT, 0, 24, 0},
                                                             {1, 4, gl::UNSIGNED_BYTE, 1, 24, 12},
                                                             {2, 2, gl::FLOAT, 0, 24, 16}}));
    // Both buffers are unbound again after the draw.
    EXPECT_EQ(gl::recorder().boundBuffer(gl::ARRAY_BUFFER), 0u);
    EXPECT_EQ(gl::recorder().boundBuffer(gl::ELEMENT_ARRAY_BUFFER), 0u);
}

// Each quad has four vertices, so quad 2 starts at vertex 8. The triangles 8, 9, 10 and 11, 10, 9
// share the edge between 9 and 10.
TEST(IsometryVertexBuffer, IndexRecordsNameTheTwoTrianglesOfEachQuad) {
    const QuadIndices third = QuadIndices::forQuad(2);
    const uint16_t expected[6] = {8, 9, 10, 11, 10, 9};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(third.indices[i], expected[i]) << i;
}

TEST_F(IsometryBatching, DrawStartsAtTwelveBytesARecord) {
    VertexBuffer buffer;
    buffer.SetupVao();
    for (int i = 0; i < 4; ++i) buffer.AddQuad(quadAt(0, 0, 1, 1));
    // Drops what the setup recorded, so the draw checked below is the one made here.
    gl::recorder().clear();
    // Draws two quads starting at quad 1 with texture 7: the offset is 1 × 12 bytes and the count
    // 2 × 6 indices.
    buffer.Draw(1, 2, 7, engine::BlendFunc::ALPHA_PREMULTIPLIED, 1.f);
    ASSERT_EQ(draws().size(), 1u);
    EXPECT_EQ(draws()[0].offset, 12u);
    EXPECT_EQ(draws()[0].count, 12);
    EXPECT_EQ(draws()[0].texture, 7u);
    // Cleared, the records stay: two more quads add none.
    buffer.Clear();
    buffer.AddQuad(quadAt(0, 0, 1, 1));
    buffer.AddQuad(quadAt(0, 0, 1, 1));
    EXPECT_EQ(buffer.indexRecords().size(), 4u);
    EXPECT_FALSE(buffer.indicesChanged());
    EXPECT_EQ(buffer.Quads(), 2);
}

// The outline runs from top left to top right, down to bottom right, across to bottom left and
// back up to the start.
TEST_F(IsometryBatching, DebugQuadOutlinesInFourColoursAndEndsWhite) {
    DebugQuad(quadAt(0, 0, 10, 20));
    const auto& lines = gl::recorder().lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].from, engine::Point(0, 20));
    EXPECT_EQ(lines[0].to, engine::Point(10, 20));
    EXPECT_EQ(lines[0].color, engine::Color4F(1, 0, 0, 1));
    EXPECT_EQ(lines[1].color, engine::Color4F(0, 1, 0, 1));
    EXPECT_EQ(lines[2].from, engine::Point(10, 0));
    EXPECT_EQ(lines[2].color, engine::Color4F(0, 0, 1, 1));
    EXPECT_EQ(lines[3].to, engine::Point(0, 20));
    EXPECT_EQ(lines[3].color, engine::Color4F(0, 1, 1, 1));
    // The draw colour is shared state that outlasts the call, so a line drawn afterwards shows
    // whether white was restored.
    gl::drawLine(engine::Point(), engine::Point(1, 1));
    EXPECT_EQ(gl::recorder().lines().back().color, engine::Color4F(1, 1, 1, 1));
}

// Callers get null for an unknown frame name as well as for a null frame, and have to check before
// using the sprite.
TEST_F(IsometryBatching, MissingFrameGivesNoSprite) {
    EXPECT_EQ(IsometrySprite::createWithSpriteFrameName("no_such_frame.png"), nullptr);
    EXPECT_EQ(IsometrySprite::createWithSpriteFrame(nullptr), nullptr);
}

} // namespace
} // namespace varnhelm::test
