/*
 * Covers sprites from creation to the recorded draw, alone, inside a SpriteBatchNode and as a
 * stretched Scale9Sprite. A frame or texture sets a sprite's rectangle, content size and offset,
 * and from these comes its quad, which the tests compare corner by corner. An unbatched sprite
 * keeps the quad in its own space and records its own draw. A batched one has its transform worked
 * into the quad when the batch updates, and the batch records one draw for all. Drawing happens in
 * step(), and DrawRecorder holds the result.
 */
#include <gtest/gtest.h>

#include "sprites/DrawRecorder.h"
#include "sprites/Scale9Sprite.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteBatchNode.h"
#include "sprites/SpriteFrame.h"
#include "sprites/SpriteFrameCache.h"
#include "support/EngineFixture.h"
#include "textures/Texture2D.h"
#include "textures/TextureCache.h"

using engine::BlendFunc;
using engine::Point;
using engine::Rect;
using engine::Size;
using engine::Sprite;

namespace {

class SpriteTest : public varnhelm::test::EngineFixture {
protected:
    // The base setup runs first because the frame cache belongs to the engine it prepares. Tests
    // that create sprites by frame name rely on this sheet.
    void SetUp() override {
        EngineFixture::SetUp();
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheets/units.plist");
    }
    engine::DrawRecorder* draws() { return engine::DrawRecorder::getInstance(); }
};

void expectVertex(const engine::V3F_C4B_T2F& v, float x, float y, const char* what) {
    EXPECT_FLOAT_EQ(v.vertices.x, x) << what;
    EXPECT_FLOAT_EQ(v.vertices.y, y) << what;
}

} // namespace

TEST_F(SpriteTest, MissingFileOrFrameGivesNull) {
    EXPECT_EQ(Sprite::create("sheets/absent.png"), nullptr);
    EXPECT_EQ(Sprite::create("sheets/absent.png", Rect(0, 0, 2, 2)), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("no_such_frame.png"), nullptr);
    // Null frames and textures are accepted as input and answered with null, just like missing
    // files and names.
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(engine::SpriteBatchNode::create("sheets/absent.png"), nullptr);
    EXPECT_EQ(engine::Scale9Sprite::create("sheets/absent.png", Rect(1, 1, 1, 1)), nullptr);
    EXPECT_EQ(engine::Scale9Sprite::createWithSpriteFrameName("no_such_frame.png"), nullptr);
    EXPECT_TRUE(logs().contains("no_such_frame.png"));
}

TEST_F(SpriteTest, FileSpriteHasTheTextureSizeAndTheSpriteDefaults) {
    Sprite* sprite = Sprite::create("sheets/units.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(64, 32));
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 64, 32));
    EXPECT_EQ(sprite->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_EQ(sprite->getShaderProgramName(), "ShaderPositionTextureColor");
    EXPECT_TRUE(sprite->isCascadeOpacityEnabled());
    EXPECT_TRUE(sprite->isCascadeColorEnabled());
    EXPECT_EQ(sprite->getBlendFunc(), (BlendFunc{1, 0x0303}));
    EXPECT_EQ(BlendFunc::ADDITIVE, (BlendFunc{1, 1}));
}

TEST_F(SpriteTest, TrimmedFrameTakesItsOriginalSizeAndSitsAtItsOffset) {
    // Frame rect 30x28 in a 31x31 original, offset (-0.5, 1.5).
    Sprite* sprite = Sprite::createWithSpriteFrameName("flag_&_pole.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(31, 31));
    // The offset is measured between centres, so half of the trimmed border is added to find the
    // lower-left corner: x = -0.5 + (31 - 30) / 2 = 0 and y = 1.5 + (31 - 28) / 2 = 3.
    EXPECT_EQ(sprite->getOffsetPosition(), Point(-0.5f + 0.5f, 1.5f + 1.5f));
    const auto& quad = sprite->getQuad();
    expectVertex(quad.bl, 0.f, 3.f, "bottom left");
    // The corner is the offset position plus the rectangle's size: 0 + 30 and 3 + 28.
    expectVertex(quad.tr, 30.f, 31.f, "top right");
    // Flipping mirrors the offset inside the content.
    sprite->setFlippedX(true);
    // Only the sign of the frame's x offset changes: 0.5 + 0.5 = 1, while y stays 3.
    EXPECT_EQ(sprite->getOffsetPosition(), Point(0.5f + 0.5f, 3.f));
    EXPECT_TRUE(sprite->isFlippedX());
}

TEST_F(SpriteTest, DisplayFrameByNameOrFrameSwitchesRectangleAndContent) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("unit_walk_0.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setDisplayFrame("unit_walk_1.png");
    EXPECT_EQ(sprite->getTextureRect(), Rect(16, 0, 10, 14));
    EXPECT_TRUE(sprite->isTextureRectRotated());
    // The content takes the original 16 × 16, not the trimmed 10 × 14, so animation frames of
    // different trims keep the same size.
    EXPECT_EQ(sprite->getContentSize(), Size(16, 16));
    engine::SpriteFrame* shown = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("unit_walk_1.png");
    // The sprite answers with the cached frame object itself, not with a copy.
    EXPECT_EQ(sprite->getDisplayFrame(), shown);
    EXPECT_TRUE(sprite->isFrameDisplayed(shown));
    // An unknown name changes nothing.
    sprite->setSpriteFrame("unknown.png");
    EXPECT_EQ(sprite->getDisplayFrame(), shown);
    // A file replaces frame and rectangle with the whole texture; a missing one changes nothing.
    EXPECT_FALSE(sprite->setTexture(std::string("sheets/absent.png")));
    EXPECT_EQ(sprite->getDisplayFrame(), shown);
    ASSERT_TRUE(sprite->setTexture(std::string("sheets/tiny.png")));
    // The whole of tiny.png is now shown, and rotation and offset left by the old frame are
    // cleared with it.
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 3, 2));
    EXPECT_FALSE(sprite->isTextureRectRotated());
    EXPECT_EQ(sprite->getContentSize(), Size(3, 2));
    EXPECT_EQ(sprite->getOffsetPosition(), Point(0, 0));
    // A rectangle set by hand gives a frame of its own.
    sprite->setTextureRect(Rect(0, 16, 8, 8));
    // No cached frame matches this rectangle, so one is made from the sprite's current texture and
    // rectangle.
    engine::SpriteFrame* made = sprite->getDisplayFrame();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getRect(), Rect(0, 16, 8, 8));
    EXPECT_EQ(made->getTexture(), sprite->getTexture());
}

TEST_F(SpriteTest, RotatedFrameTurnsItsTextureCoordinates) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("unit_walk_1.png");
    ASSERT_NE(sprite, nullptr);
    const auto& quad = sprite->getQuad();
    // Stored turned in the 64x32 sheet: 14 wide and 10 high from (16, 0).
    EXPECT_FLOAT_EQ(quad.bl.texCoords.u, 16.f / 64.f);
    EXPECT_FLOAT_EQ(quad.bl.texCoords.v, 0.f);
    EXPECT_FLOAT_EQ(quad.tr.texCoords.u, 30.f / 64.f);
    // The turned image spans u from 16 to 16 + 14 = 30 and v from 0 to 10, so its width and height
    // trade places in the sheet.
    EXPECT_FLOAT_EQ(quad.tr.texCoords.v, 10.f / 32.f);
    Sprite* plain = Sprite::createWithSpriteFrameName("unit_walk_0.png");
    // In an upright frame the bottom edge has the larger v, since v grows downwards in the image:
    // 16 / 32 at the bottom and 0 at the top.
    EXPECT_FLOAT_EQ(plain->getQuad().bl.texCoords.v, 16.f / 32.f);
    EXPECT_FLOAT_EQ(plain->getQuad().tl.texCoords.v, 0.f);
}

TEST_F(SpriteTest, UnbatchedDrawRecordsProgramBrightnessTextureAndBlend) {
    Sprite* lit = Sprite::create("sheets/units.png");
    Sprite* glow = Sprite::create("sheets/tiny.png");
    lit->setBrightness(1.3f);
    glow->setBlendFunc(BlendFunc::ADDITIVE);
    scene()->addChild(lit);
    scene()->addChild(glow);
    step();
    const engine::DrawRecord* litDraw = draws()->findDraw(lit);
    const engine::DrawRecord* glowDraw = draws()->findDraw(glow);
    ASSERT_NE(litDraw, nullptr);
    ASSERT_NE(glowDraw, nullptr);
    EXPECT_EQ(litDraw->program, "ShaderPositionTextureColor");
    EXPECT_FLOAT_EQ(litDraw->brightness, 1.3f);
    EXPECT_EQ(litDraw->texture, lit->getTexture()->getName());
    EXPECT_EQ(glowDraw->blend, BlendFunc::ADDITIVE);
    EXPECT_EQ(draws()->getDraws().size(), 2u);
    // The director's own count must agree with the recorder's.
    EXPECT_EQ(director()->getDrawCalls(), 2u);
    EXPECT_TRUE(wasDrawn(lit));
}

TEST_F(SpriteTest, EmptyOrHiddenSpriteRecordsNoDraw) {
    Sprite* empty = Sprite::create("sheets/units.png");
    // Three ways to have nothing to draw: an empty rectangle, a hidden node and a sprite without a
    // texture.
    empty->setTextureRect(Rect(0, 0, 0, 0));
    Sprite* hidden = Sprite::create("sheets/units.png");
    hidden->setVisible(false);
    Sprite* blank = Sprite::create();
    scene()->addChild(empty);
    scene()->addChild(hidden);
    scene()->addChild(blank);
    step();
    EXPECT_EQ(draws()->findDraw(empty), nullptr);
    EXPECT_EQ(draws()->findDraw(hidden), nullptr);
    EXPECT_EQ(draws()->findDraw(blank), nullptr);
    EXPECT_FALSE(wasDrawn(hidden));
    EXPECT_EQ(empty->getContentSize(), Size(0, 0));
}

TEST_F(SpriteTest, CascadingOpacityAndColourReachTheQuad) {
    Sprite* parent = Sprite::create("sheets/units.png");
    Sprite* child = Sprite::create("sheets/tiny.png");
    parent->addChild(child);
    parent->setOpacity(128);
    child->setOpacity(128);
    parent->setColor(engine::Color3B(255, 128, 0));
    // Opacities multiply along the tree: 128 * 128 / 255 is about 64.25, kept as 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    // The child's own colour is white, so the parent's colour passes through unchanged. The
    // opacity goes into alpha alone, and the colour channels are not scaled by it.
    EXPECT_EQ(child->getQuad().tl.colors, (engine::Color4B(255, 128, 0, 64)));
}

TEST_F(SpriteTest, BatchDrawsItsSpritesInOneCallWithItsOwnProgramAndBlend) {
    engine::SpriteBatchNode* batch = engine::SpriteBatchNode::create("sheets/units.png", 29);
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getCapacity(), 29u);
    batch->setBlendFunc(BlendFunc::ADDITIVE);
    batch->setShaderProgramName("ShaderPositionTextureColorBrightnessChange");
    Sprite* a = Sprite::createWithSpriteFrameName("unit_walk_0.png");
    Sprite* b = Sprite::createWithSpriteFrameName("flag_&_pole.png");
    Sprite* hidden = Sprite::createWithSpriteFrameName("unit_walk_1.png");
    hidden->setVisible(false);
    batch->addChild(a);
    batch->addChild(b, -1);
    batch->addChild(hidden);
    // Not on the batch's texture: refused.
    batch->addChild(Sprite::create("sheets/tiny.png"));
    // The three sprites on the batch's texture count as children, the hidden one included; the
    // refused one does not.
    EXPECT_EQ(batch->getChildrenCount(), 3u);
    EXPECT_EQ(a->getBatchNode(), batch);
    scene()->addChild(batch);
    step();
    ASSERT_EQ(draws()->getDraws().size(), 1u);
    const engine::DrawRecord& draw = draws()->getDraws()[0];
    EXPECT_EQ(draw.node, batch);
    // The hidden sprite stays a child but adds no quad to the draw.
    EXPECT_EQ(draw.quads, 2u);
    EXPECT_EQ(draw.blend, BlendFunc::ADDITIVE);
    EXPECT_EQ(draw.program, "ShaderPositionTextureColorBrightnessChange");
    EXPECT_TRUE(hidden->isHiddenInBatch());
    EXPECT_TRUE(wasDrawn(a));
    EXPECT_FALSE(wasDrawn(hidden));
    // Draw order follows z: b (z -1) first.
    ASSERT_EQ(batch->getQuads().size(), 2u);
    // The right edge tells the two apart. Both sit centred on the batch's origin, so b ends at
    // -15.5 + 30 = 14.5 and a at 8.
    EXPECT_FLOAT_EQ(batch->getQuads()[0].tr.vertices.x, b->getQuad().tr.vertices.x);
    // Reordering sends a to the front.
    batch->reorderChild(a, -2);
    // The new order reaches the batch's quads with the next frame.
    step();
    EXPECT_FLOAT_EQ(batch->getQuads()[0].tr.vertices.x, a->getQuad().tr.vertices.x);
}

TEST_F(SpriteTest, BatchedQuadsFollowTheTransformAndOnlyDirtySpritesAreRebuilt) {
    engine::SpriteBatchNode* batch = engine::SpriteBatchNode::create("sheets/units.png");
    Sprite* parent = Sprite::createWithSpriteFrameName("unit_walk_0.png"); // 16x16
    Sprite* nested = Sprite::createWithSpriteFrameName("unit_walk_0.png");
    batch->addChild(parent);
    parent->addChild(nested);
    parent->setPosition(100, 50);
    nested->setPosition(0, 0); // at the parent's lower-left corner
    scene()->addChild(batch);
    // An empty rectangle draws nothing of its own but still takes its place in the batch.
    Sprite* empty = Sprite::createWithSpriteFrameName("unit_walk_0.png");
    empty->setTextureRect(Rect(0, 0, 0, 0));
    batch->addChild(empty);
    step();
    // The parent, the nested sprite and the empty one each take a quad, so children of children
    // belong to the same batch.
    EXPECT_EQ(batch->getQuads().size(), 3u);
    // Anchor (0.5, 0.5): the parent spans 92..108 × 42..58 in the batch.
    expectVertex(parent->getQuad().bl, 92, 42, "parent bl");
    expectVertex(parent->getQuad().tr, 108, 58, "parent tr");
    // The parent's lower-left corner is at (92, 42) in the batch. The nested sprite is centred
    // there, so its own corner lies 8 lower on both axes, at (84, 34).
    expectVertex(nested->getQuad().bl, 84, 34, "nested bl");
    // The update clears the mark, and the quad is left alone until something changes again.
    EXPECT_FALSE(parent->isDirty());
    // Rotating the parent -90° turns +x into +y; the nested sprite follows in the same frame.
    parent->setRotation(-90);
    EXPECT_TRUE(parent->isDirty());
    // A change to the parent must mark its descendants too, or their quads would stay at the old
    // place.
    EXPECT_TRUE(nested->isDirty());
    step();
    // The turn is about (100, 50) and takes an offset (x, y) to (-y, x). The corner at (-8, -8)
    // moves to (8, -8), which is (108, 42).
    expectVertex(parent->getQuad().bl, 108, 42, "rotated parent bl");
    // The nested corner turns about the same point: (-16, -16) becomes (16, -16), which is (116,
    // 34).
    expectVertex(nested->getQuad().bl, 116, 34, "rotated nested bl");
    // Hiding the parent hides the nested sprite too.
    parent->setVisible(false);
    step();
    EXPECT_TRUE(nested->isHiddenInBatch());
    // A hidden sprite's quad collapses to zero, so a renderer that still reads it gets no area.
    expectVertex(nested->getQuad().tr, 0, 0, "hidden nested tr");
}

TEST_F(SpriteTest, OwnerSetOnlyForTheUpdateLeavesTheQuadInTheOwnersSpace) {
    // A renderer of its own names itself owner while it updates, then clears the owner again.
    engine::Node* owner = engine::Node::create();
    Sprite* sprite = Sprite::createWithSpriteFrameName("unit_walk_0.png");
    owner->addChild(sprite);
    sprite->setPosition(20, 10);
    // The owner and the transform to its space are set before updateTransform(), which uses both
    // to place the quad. With the identity the result is in the owner's own space.
    sprite->setBatchOwner(owner);
    sprite->setTransformToBatch(engine::AffineTransform::IDENTITY);
    sprite->updateTransform();
    sprite->setBatchOwner(nullptr);
    // The quad outlives the owner setting: centred on (20, 10), the 16 × 16 sprite starts at (20 -
    // 8, 10 - 8).
    expectVertex(sprite->getQuad().bl, 12, 2, "bl in the owner's space");
    EXPECT_FALSE(sprite->isDirty());
    // Updating a clean sprite changes nothing; a frame change marks it for the next update.
    sprite->setBatchOwner(owner);
    sprite->updateTransform();
    expectVertex(sprite->getQuad().bl, 12, 2, "clean sprite untouched");
    sprite->setDisplayFrame("flag_&_pole.png");
    // With an owner set, a new frame marks the sprite but does not place the quad yet; that waits
    // for the update below.
    EXPECT_TRUE(sprite->isDirty());
    sprite->updateTransform();
    // 31x31 content with the 30x28 rectangle at (0, 3), centred on (20, 10).
    expectVertex(sprite->getQuad().bl, 20 - 15.5f, 10 - 15.5f + 3, "new frame bl");
    sprite->setBatchOwner(nullptr);
}

TEST_F(SpriteTest, RemovedFromTheBatchDrawsOnItsOwnAgain) {
    engine::SpriteBatchNode* batch = engine::SpriteBatchNode::create("sheets/units.png");
    Sprite* sprite = Sprite::createWithSpriteFrameName("unit_walk_0.png");
    batch->addChild(sprite);
    // The batch may hold the last reference, so the sprite is retained across the move and
    // released once the scene has it.
    sprite->retain();
    batch->removeChild(sprite);
    // Removal takes away the owner as well, which lets the sprite record its own draw again.
    EXPECT_EQ(sprite->getBatchOwner(), nullptr);
    scene()->addChild(sprite);
    sprite->release();
    step();
    ASSERT_NE(draws()->findDraw(sprite), nullptr);
    // The quad is back in the sprite's own space and starts at (0, 0). Inside the batch the
    // centred sprite would start at (-8, -8).
    expectVertex(sprite->getQuad().bl, 0, 0, "own space bl");
}

TEST_F(SpriteTest, Scale9KeepsInsetsAndPreferredSize) {
    engine::Scale9Sprite* plate = engine::Scale9Sprite::create("sheets/units.png", Rect(6, 6, 18, 18));
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->getContentSize(), Size(64, 32));
    EXPECT_EQ(plate->getCapInsets(), Rect(6, 6, 18, 18));
    // The right inset is what the left inset and the middle leave of the image's width: 64 - 6 -
    // 18 = 40.
    EXPECT_FLOAT_EQ(plate->getInsetRight(), 64 - 6 - 18);
    plate->setPreferredSize(Size(200, 40));
    EXPECT_EQ(plate->getContentSize(), Size(200, 40));
    plate->setCapInsets(Rect(3, 3, 8, 34));
    // The insets are kept as given, and the preferred size does not alter them.
    EXPECT_EQ(plate->getCapInsets(), Rect(3, 3, 8, 34));
    // A new image keeps the preferred size.
    plate->setSpriteFrame(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("unit_walk_0.png"));
    EXPECT_EQ(plate->getContentSize(), Size(200, 40));
    // The original size follows the new image while the content size stays at the preferred one,
    // so the two must be kept apart.
    EXPECT_EQ(plate->getOriginalSize(), Size(16, 16));

    engine::Scale9Sprite* framed = engine::Scale9Sprite::createWithSpriteFrameName("flag_&_pole.png", Rect(5, 5, 2, 2));
    ASSERT_NE(framed, nullptr);
    // With no preferred size set, the plate takes the frame's untrimmed size, 31 × 31, not its 30
    // × 28 rectangle.
    EXPECT_EQ(framed->getContentSize(), Size(31, 31));
    EXPECT_EQ(framed->getShaderProgramName(), "ShaderPositionTextureColor");
    scene()->addChild(framed);
    step();
    // The plate is recorded under its own node, so it can be looked up like a plain sprite.
    EXPECT_NE(draws()->findDraw(framed), nullptr);
}
