// Image files decoded through libpng and libjpeg-turbo, and what a texture keeps of them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Image.h"
#include "platform/ImageDecode.h"
#include "renderer/RenderTexture.h"
#include "sprites/Sprite.h"
#include "support/EngineFixture.h"
#include "textures/Texture2D.h"
#include "textures/TextureCache.h"

namespace {

// Gives an empty vector when the file cannot be opened, so a wrong name shows up as a failed
// decode and not as an error here.
std::vector<unsigned char> fixtureBytes(const std::string& name) {
    std::ifstream in(std::string(VARNHELM_FIXTURES_DIR) + "/images/" + name, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// rgba4x4.png as make_images.py writes it.
unsigned int expected4x4(int x, int y) {
    // Packs red, green, blue and alpha from the top byte down. Pixel (1, 2) has red 60, green 120,
    // blue 100 and alpha 255, which is 0x3C7864FF. Pixel (0, 0) keeps its blue of 100 under an
    // alpha of 0, so a decoder that multiplied colour by alpha would not match.
    const unsigned int alpha = (x == 0 && y == 0) ? 0 : (x == 3 && y == 3) ? 128 : 255;
    return (unsigned(x * 60) << 24) | (unsigned(y * 60) << 16) | (100u << 8) | alpha;
}

class ImageDecodeTest : public varnhelm::test::EngineFixture {
protected:
    engine::TextureCache* cache() { return engine::TextureCache::getInstance(); }
};

} // namespace

TEST_F(ImageDecodeTest, PngGivesItsRgbaPixelsTopRowFirst) {
    const auto bytes = fixtureBytes("rgba4x4.png");
    engine::Image* image = engine::Image::create();
    std::string error;
    ASSERT_TRUE(image->initWithImageData(bytes.data(), bytes.size(), error)) << error;
    ASSERT_EQ(image->getWidth(), 4);
    ASSERT_EQ(image->getHeight(), 4);
    // 4 x 4 pixels at four bytes each.
    EXPECT_EQ(image->getDataLen(), 64u);
    EXPECT_FALSE(image->hasPremultipliedAlpha());
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(image->getPixelRGBA(x, y), expected4x4(x, y)) << x << "," << y;
}

TEST(ImageDecode, JpegGivesOpaquePixelsCloseToItsColours) {
    const auto bytes = fixtureBytes("two_colors.jpg");
    engine::DecodedImage image;
    std::string error;
    ASSERT_TRUE(engine::decodeImage(bytes.data(), bytes.size(), image, error)) << error;
    ASSERT_EQ(image.width, 16);
    ASSERT_EQ(image.height, 8);
    ASSERT_EQ(image.rgba.size(), 16u * 8u * 4u);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Rows are packed without padding: pixel (3, 2) starts at byte (2 * 16 + 3) * 4 = 140.
            const unsigned char* p = &image.rgba[(y * 16 + x) * 4];
            // The left eight columns are red and the right eight blue. JPEG is lossy, so each
            // colour channel may be off by up to 8, while alpha is filled in by the decoder and
            // must be exactly 255.
            const int red = x < 8 ? 255 : 0, blue = x < 8 ? 0 : 255;
            EXPECT_LE(std::abs(p[0] - red), 8) << x << "," << y;
            EXPECT_LE(std::abs(int(p[1])), 8) << x << "," << y;
            EXPECT_LE(std::abs(p[2] - blue), 8) << x << "," << y;
            EXPECT_EQ(p[3], 255) << x << "," << y;
        }
    }
}

TEST_F(ImageDecodeTest, OversizedDamagedAndForeignDataIsRefused) {
    const auto png = fixtureBytes("rgba4x4.png");
    const auto jpeg = fixtureBytes("two_colors.jpg");
    // The two size cases meet different limits. 20000 is within the limit for a side, but 20000 x
    // 20000 is 400,000,000 pixels, or 1.6 GB as RGBA. The PNG cut at 40 bytes still has its 8-byte
    // signature and 25-byte header chunk, so it fails in the data that follows.
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
        const char* reason; // part of the error
    } cases[] = {
        {"a side over 65535", fixtureBytes("claims_70000.png"), "70000x70000 out of range"},
        {"more pixels than the cap", fixtureBytes("claims_20000.png"), "20000x20000 has too many pixels"},
        {"an IDAT that does not inflate", fixtureBytes("corrupt.png"), "png: "},
        {"a PNG cut after its header", std::vector<unsigned char>(png.begin(), png.begin() + 40), "png: "},
        {"a JPEG cut in its scan", std::vector<unsigned char>(jpeg.begin(), jpeg.begin() + jpeg.size() / 2), "jpeg: "},
        {"a JPEG without its frame", std::vector<unsigned char>(jpeg.begin(), jpeg.begin() + 20), "jpeg: "},
        {"text", {'h', 'e', 'l', 'l', 'o'}, "neither PNG nor JPEG"},
        {"nothing", {}, "neither PNG nor JPEG"},
    };
    for (const auto& c : cases) {
        // A fresh image for each case, so the check that rgba is empty shows that a failed decode
        // leaves no partial pixels behind.
        engine::DecodedImage image;
        std::string error;
        EXPECT_FALSE(engine::decodeImage(c.bytes.data(), c.bytes.size(), image, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        EXPECT_TRUE(image.rgba.empty()) << c.what;
        // The same bytes through the Image wrapper, which must pass the failure on and hold no
        // data.
        engine::Image* kept = engine::Image::create();
        EXPECT_FALSE(kept->initWithImageData(c.bytes.data(), c.bytes.size(), error)) << c.what;
        EXPECT_EQ(kept->getData(), nullptr) << c.what;
    }
}

TEST_F(ImageDecodeTest, TextureOfADecodedFileHoldsItsPixels) {
    engine::Texture2D* texture = cache()->addImage("images/rgba4x4.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 4);
    EXPECT_EQ(texture->getPixelsHigh(), 4);
    ASSERT_NE(texture->getImage(), nullptr);
    // x and y differ on purpose: swapped axes would give red 120 and green 60 in place of 60 and
    // 120.
    EXPECT_EQ(texture->getImage()->getPixelRGBA(1, 2), expected4x4(1, 2));
    EXPECT_FALSE(logs().contains("has no pixels"));
}

TEST_F(ImageDecodeTest, FileThatDoesNotDecodeKeepsATextureWithoutPixels) {
    // A texture is still made when decoding fails, so its size has to come from elsewhere.
    // corrupt.png and claims_20000.png have a usable header and keep its size; the 70000 side is
    // out of range, so that one falls back to 100 x 100.
    struct Case {
        const char* file;
        int width, height; // from the header, else the default
    } cases[] = {{"images/corrupt.png", 4, 4}, {"images/claims_70000.png", 100, 100}, {"images/claims_20000.png", 20000, 20000}};
    for (const auto& c : cases) {
        // Emptied so that the message looked for below belongs to this case.
        logs().clear();
        engine::Texture2D* texture = cache()->addImage(c.file);
        ASSERT_NE(texture, nullptr) << c.file;
        EXPECT_EQ(texture->getImage(), nullptr) << c.file;
        EXPECT_EQ(texture->getPixelsWide(), c.width) << c.file;
        EXPECT_EQ(texture->getPixelsHigh(), c.height) << c.file;
        EXPECT_TRUE(logs().contains(std::string("TextureCache: ") + c.file + " has no pixels: ")) << c.file;
    }
}

TEST_F(ImageDecodeTest, RenderTargetReadsBackTheDecodedPixels) {
    engine::Sprite* sprite = engine::Sprite::create("images/rgba4x4.png");
    ASSERT_NE(sprite, nullptr);
    // With the corner as anchor the 4 x 4 sprite covers the 4 x 4 target exactly; a centred anchor
    // would leave only a quarter of it inside.
    sprite->setAnchorPoint(engine::Point(0, 0));
    sprite->setPosition(engine::Point(0, 0));
    engine::RenderTexture* target = engine::RenderTexture::create(4, 4);
    // Cleared to nothing, so what is read back can only come from the sprite. The loop below also
    // expects the blue under alpha 0 at (0, 0), which weighting colours by source alpha would wipe
    // out.
    target->beginWithClear(0, 0, 0, 0);
    sprite->visit();
    target->end();
    engine::Image* image = target->newImage();
    ASSERT_NE(image, nullptr);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(image->getPixelRGBA(x, y), expected4x4(x, y)) << x << "," << y;
    // The reference from newImage is the test's to give back, unlike the images from Image::create
    // above.
    image->release();
}
