/*
 * Draws sprites into a RenderTexture and checks the resulting pixels one by one. A test begins the
 * target with a clear colour, visits a node and ends the target; what is visited in between goes
 * to the target and not to the frame. Pixels are read either from the target directly or from an
 * image made from it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Image.h"
#include "renderer/RenderTexture.h"
#include "sprites/DrawRecorder.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrame.h"
#include "support/EngineFixture.h"
#include "textures/Texture2D.h"

using engine::Color4B;
using engine::Point;
using engine::Rect;
using engine::RenderTexture;
using engine::Sprite;

namespace {

// A 4 × 3 texture: the left two columns transparent, the rest opaque, each opaque pixel
// coded by its place (r = column, g = row from the top).
class RenderTextureTest : public varnhelm::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        std::vector<unsigned char> pixels;
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) {
                // The colour tells where a pixel came from: column 3, row 2 is (30, 20, 0, 255).
                const bool opaque = x >= 2;
                pixels.insert(pixels.end(), {static_cast<unsigned char>(opaque ? 10 * x : 0),
                                             static_cast<unsigned char>(opaque ? 10 * y : 0), 0,
                                             static_cast<unsigned char>(opaque ? 255 : 0)});
            }
        engine::Image* image = engine::Image::create();
        ASSERT_TRUE(image->initWithRawData(pixels.data(), pixels.size(), 4, 3));
        texture = engine::Texture2D::createWithSize(4, 3);
        texture->setImage(image);
    }
    // With the anchor at the corner, a sprite's position is where its first pixel lands, with no
    // half-size shift.
    Sprite* atOrigin(Sprite* sprite) {
        sprite->setAnchorPoint(Point(0, 0));
        sprite->setPosition(Point(0, 0));
        return sprite;
    }
    // The image's pixel as (r, g, b, a), row 0 at the top.
    static Color4B pixel(const engine::Image* image, int x, int y) {
        // Red sits in the highest byte and alpha in the lowest.
        const unsigned int rgba = image->getPixelRGBA(x, y);
        return Color4B(rgba >> 24, (rgba >> 16) & 0xff, (rgba >> 8) & 0xff, rgba & 0xff);
    }
    engine::Texture2D* texture = nullptr;
};

TEST_F(RenderTextureTest, VisitedSpriteWritesItsFramesPixelsAndKeepsTransparency) {
    // The frame is the right half of the texture's two lower rows.
    Sprite* sprite = atOrigin(Sprite::createWithSpriteFrame(engine::SpriteFrame::createWithTexture(texture, Rect(1, 1, 3, 2))));
    RenderTexture* target = RenderTexture::create(3, 2);
    ASSERT_NE(target, nullptr);
    // The clear colour is white with alpha 0, given in the range 0 to 1 but read back as 0 to 255.
    // It remains wherever the sprite's own pixel is transparent.
    target->beginWithClear(1, 1, 1, 0);
    sprite->visit();
    target->end();
    engine::Image* image = target->newImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), 3);
    EXPECT_EQ(image->getHeight(), 2);
    // Top row first: row 0 of the image is texture row 1.
    EXPECT_EQ(pixel(image, 0, 0), Color4B(255, 255, 255, 0)); // texture (1, 1): transparent
    EXPECT_EQ(pixel(image, 1, 0), Color4B(20, 10, 0, 255));   // texture (2, 1)
    EXPECT_EQ(pixel(image, 2, 1), Color4B(30, 20, 0, 255));   // texture (3, 2)
    // The image from newImage belongs to the caller, who has to release it.
    image->release();
}

TEST_F(RenderTextureTest, SpriteWithoutPixelsWritesOpaquePixelsOfItsColour) {
    // This texture has a size but no image, so there are no pixels to copy and the sprite's colour
    // fills its area instead. Placed at x = 1 and two wide, it covers columns 1 and 2; columns 0
    // and 3 keep the clear colour.
    Sprite* sprite = atOrigin(Sprite::createWithTexture(engine::Texture2D::createWithSize(2, 2)));
    sprite->setColor(engine::Color3B(200, 100, 50));
    sprite->setPosition(Point(1, 0));
    RenderTexture* target = RenderTexture::create(4, 2);
    target->beginWithClear(0, 0, 0, 0);
    sprite->visit();
    target->end();
    EXPECT_EQ(target->getPixel(0, 0), Color4B(0, 0, 0, 0));
    EXPECT_EQ(target->getPixel(1, 0), Color4B(200, 100, 50, 255));
    EXPECT_EQ(target->getPixel(2, 1), Color4B(200, 100, 50, 255));
    EXPECT_EQ(target->getPixel(3, 1), Color4B(0, 0, 0, 0));
}

TEST_F(RenderTextureTest, ChildrenAreWrittenThroughTheirParentsTransform) {
    engine::Node* holder = engine::Node::create();
    holder->setPosition(Point(2, 1));
    Sprite* sprite = atOrigin(Sprite::createWithTexture(engine::Texture2D::createWithSize(1, 1)));
    sprite->setPosition(Point(1, 0));
    holder->addChild(sprite);
    RenderTexture* target = RenderTexture::create(5, 3);
    target->beginWithClear(0, 0, 0, 0);
    holder->visit();
    target->end();
    // The positions add up: 2 + 1 gives column 3 and 1 + 0 gives row 1. Row 1 is the middle of
    // three, so the direction in which rows are counted does not matter.
    EXPECT_EQ(target->getPixel(3, 1).a, 255);
    int opaque = 0;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) opaque += target->getPixel(x, y).a == 255;
    // The count shows that the pixel was not also written at the untransformed place.
    EXPECT_EQ(opaque, 1);
}

TEST_F(RenderTextureTest, CapturedDrawsAreNotFrameDrawsAndCaptureEnds) {
    Sprite* sprite = atOrigin(Sprite::createWithTexture(texture));
    // The sprite is in the running scene as well, so the same node can be drawn by a capture and
    // later by a frame.
    scene()->addChild(sprite);
    RenderTexture* target = RenderTexture::create(4, 3);
    target->beginWithClear(0, 0, 0, 0);
    sprite->visit();
    target->end();
    EXPECT_EQ(RenderTexture::activeTarget(), nullptr);
    // The visit inside the capture must leave no record among the frame's draws.
    EXPECT_EQ(engine::DrawRecorder::getInstance()->findDraw(sprite), nullptr);
    step();
    // After a normal step the sprite is recorded, which shows that the null above came from the
    // capture and not from a sprite that is never recorded.
    EXPECT_NE(engine::DrawRecorder::getInstance()->findDraw(sprite), nullptr);
}

// A zero or negative side gives null instead of an empty target, so a caller with computed sizes
// has to check the result.
TEST_F(RenderTextureTest, EmptySizeGivesNoTarget) {
    EXPECT_EQ(RenderTexture::create(0, 5), nullptr);
    EXPECT_EQ(RenderTexture::create(5, -1), nullptr);
}

} // namespace
