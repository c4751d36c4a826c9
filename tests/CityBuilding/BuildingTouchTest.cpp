// The pixel-exact tap test on a building picture.

#include "CityBuilding/CityBuildingFixture.h"
#include "platform/Image.h"
#include "sprites/SpriteFrame.h"
#include "sprites/SpriteFrameCache.h"
#include "textures/Texture2D.h"
#include "View/City/Building/BaseBuilding.h"

namespace varnhelm::test {
namespace {

class BuildingTouch : public CityBuildingFixture {
protected:
    void SetUp() override {
        CityBuildingFixture::SetUp();
        // 4 x 4 opaque pixels, rows from the top; the top-left one is transparent.
        unsigned char pixels[4 * 4 * 4];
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
        building = makeBuilding(addRecord(1, 18, 1));
        ASSERT_NE(building, nullptr);
        step();
    }
    engine::Point world(float x, float y) const {
        return building->getBuildingImage()->convertToWorldSpace(engine::Point(x, y));
    }
    BaseBuilding* building = nullptr;
};

TEST_F(BuildingTouch, TransparentCornerMissesAndTheBodyHits) {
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
    building->isTouched(world(0.5f, 3.5f));
    EXPECT_EQ(building->getTouchImageBuilds(), 1);
    ASSERT_NE(building->getTouchImage(), nullptr);
    EXPECT_EQ(building->getTouchImage()->getWidth(), 4);
}

} // namespace
} // namespace varnhelm::test
