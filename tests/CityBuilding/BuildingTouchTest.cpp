// The pixel-exact tap test on a building picture.

#include "CityBuilding/CityBuildingFixture.h"
#include "platform/Image.h"
#include "sprites/SpriteFrame.h"
#include "sprites/SpriteFrameCache.h"
#include "textures/TextureCache.h"
#include "textures/Texture2D.h"
#include "View/City/Building/BaseBuilding.h"

namespace varnhelm::test {
namespace {

// Shows one inn whose picture is a 4 x 4 texture built from raw bytes, so a test knows the alpha
// under every point it taps.
class BuildingTouch : public CityBuildingFixture {
protected:
    void SetUp() override {
        CityBuildingFixture::SetUp();
        // 4 x 4 opaque pixels, rows from the top; the top-left one is transparent.
        unsigned char pixels[4 * 4 * 4];
        // Pixel i owns bytes i * 4 to i * 4 + 3, with alpha last: i = 0 puts alpha 0 at byte 3,
        // and i = 15 ends at byte 63, the last of the 64.
        for (int i = 0; i < 16; ++i) {
            pixels[i * 4 + 0] = pixels[i * 4 + 1] = pixels[i * 4 + 2] = 200;
            pixels[i * 4 + 3] = i == 0 ? 0 : 255;
        }
        engine::Image* image = engine::Image::create();
        ASSERT_TRUE(image->initWithRawData(pixels, sizeof(pixels), 4, 4));
        auto* texture = new engine::Texture2D();
        ASSERT_TRUE(texture->initWithImage(image));
        texture->autorelease();
        // The inn's level-0 picture.
        addFrameOn(texture, "inbuilding_inn.png", 4, 4);
        // Id 1, kind 18, level 1. The frame must be in the cache by now, because the building
        // looks its picture up by name.
        building = makeBuilding(addRecord(1, 18, 1));
        ASSERT_NE(building, nullptr);
        step();
    }
    // Takes a point in the picture's own space, y up from the bottom-left corner, and gives the
    // world point isTouched expects, so the tests do not depend on where the building stands.
    engine::Point world(float x, float y) const {
        return building->getBuildingImage()->convertToWorldSpace(engine::Point(x, y));
    }
    BaseBuilding* building = nullptr;
};

TEST_F(BuildingTouch, TransparentCornerMissesAndTheBodyHits) {
    // The raw rows run from the top but y runs up: (0.5, 3.5) is the centre of pixel 0, the
    // transparent one, and (3.5, 0.5) the centre of pixel 15.
    EXPECT_FALSE(building->isTouched(world(0.5f, 3.5f)));
    EXPECT_TRUE(building->isTouched(world(2.f, 2.f)));
    EXPECT_TRUE(building->isTouched(world(3.5f, 0.5f)));
}

TEST_F(BuildingTouch, PointOutsideTheFrameRectangleMisses) {
    EXPECT_FALSE(building->isTouched(world(5.f, 2.f)));
    EXPECT_FALSE(building->isTouched(world(2.f, -0.5f)));
    // No image is needed to refuse a point outside.
    EXPECT_EQ(building->getTouchImageBuilds(), 0);
}

TEST_F(BuildingTouch, TouchImageIsBuiltOnce) {
    for (int i = 0; i < 3; ++i) building->isTouched(world(2.f, 2.f));
    // This miss lies inside the frame, so unlike a point outside it needs the pixels too; four
    // taps must still share one image.
    building->isTouched(world(0.5f, 3.5f));
    EXPECT_EQ(building->getTouchImageBuilds(), 1);
    ASSERT_NE(building->getTouchImage(), nullptr);
    EXPECT_EQ(building->getTouchImage()->getWidth(), 4);
}

// The inn's picture from a decoded sheet page (tests/fixtures/images/building.plist): a 4 x 4
// trimmed rectangle in a 6 x 6 source, offset (1, -1), so it spans (2, 0)-(6, 4) of the picture;
// its top-right 2 x 2 quarter is transparent.
class DecodedBuildingTouch : public CityBuildingFixture {
protected:
    void SetUp() override {
        CityBuildingFixture::SetUp();
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("images/building.plist");
        // Nothing here loads the page itself, so finding it under its key shows that adding the
        // plist brought the texture in.
        engine::Texture2D* page = engine::TextureCache::getInstance()->textureForKey("images/building.png");
        ASSERT_NE(page, nullptr);
        // Without decoded pixels the taps below would fail with misleading results, so the set-up
        // stops here instead.
        ASSERT_NE(page->getImage(), nullptr) << "the page did not decode";
        building = makeBuilding(addRecord(1, 18, 1));
        ASSERT_NE(building, nullptr);
        step();
    }
    engine::Point world(float x, float y) const {
        return building->getBuildingImage()->convertToWorldSpace(engine::Point(x, y));
    }
    BaseBuilding* building = nullptr;
};

// The source's centre (3, 3) plus the offset (1, -1) is (4, 2); less half of 4 x 4 that gives the
// corner (2, 0). So (4.5, 2.5) becomes (2.5, 2.5) in the trimmed rectangle, inside the transparent
// quarter.
TEST_F(DecodedBuildingTouch, OpaquePixelsHitTransparentOnesAndTheTrimmedMarginMiss) {
    struct Case {
        float x, y;
        bool hits;
        const char* what;
    } cases[] = {
        {2.5f, 0.5f, true, "the trimmed rectangle's bottom-left pixel"},
        {5.5f, 1.5f, true, "opaque, right half, lower rows"},
        {3.5f, 3.5f, true, "opaque, left half, upper rows"},
        {4.5f, 2.5f, false, "the transparent quarter"},
        {5.5f, 3.5f, false, "the transparent quarter's corner"},
        {1.5f, 1.5f, false, "inside the source, left of the trimmed rectangle"},
        {3.5f, 4.5f, false, "inside the source, above the trimmed rectangle"},
    };
    for (const auto& c : cases) EXPECT_EQ(building->isTouched(world(c.x, c.y)), c.hits) << c.what;
    EXPECT_EQ(building->getTouchImageBuilds(), 1);
}

} // namespace
} // namespace varnhelm::test
