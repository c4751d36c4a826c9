/*
 * Checks a sprite that writes text with pictures cut from one strip of equally wide characters. A
 * helper builds the strip from a region of a texture, and setText() then turns each character that
 * has a picture into a child sprite. The tests read back the number, position and texture
 * rectangle of those children; no pixels are compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "View/Widget/MultipleSingleCharSprite.h"
#include "sprites/SpriteFrame.h"
#include "support/EngineFixture.h"
#include "textures/TextureCache.h"

namespace varnhelm::test {
namespace {

constexpr unsigned kCharWidth = 14;
constexpr unsigned kCharHeight = 20;

// Builds the digit strip in the scene and measures where its characters sit.
class DigitSprite : public EngineFixture {
protected:
    // A strip of the ten digits at (10, 20) of a sheet, stored flat or rotated.
    MultipleSingleCharSprite* makeDigits(bool rotated = false) {
        engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage("TarnholtUI/ui_test_icon.png");
        EXPECT_NE(texture, nullptr);
        // The rectangle is 140 by 20 for both layouts; only the flag says that the strip is stored
        // rotated. With no offset and an original size equal to the rectangle, no trimmed border
        // shifts the characters.
        engine::SpriteFrame* strip = engine::SpriteFrame::createWithTexture(
            texture, engine::Rect(10, 20, 10 * kCharWidth, kCharHeight), rotated, engine::Point(0, 0),
            engine::Size(10 * kCharWidth, kCharHeight));
        // '0' is the character in the first cell, so a character's cell is its distance from '0'.
        MultipleSingleCharSprite* digits = MultipleSingleCharSprite::create(strip, kCharWidth, kCharHeight, '0');
        // create() can return null, and the tests assert on the result before they use it.
        if (digits) scene()->addChild(digits);
        return digits;
    }
    // Measuring from half the content width keeps the expected numbers free of the strip's own
    // width.
    static std::vector<float> offsetsFromCentre(MultipleSingleCharSprite* digits) {
        std::vector<float> offsets;
        for (engine::Sprite* sprite : digits->getCharSprites())
            offsets.push_back(sprite->getPositionX() - digits->getContentSize().width / 2);
        return offsets;
    }
};

TEST_F(DigitSprite, TheStripIsInvisibleAndCentred) {
    MultipleSingleCharSprite* digits = makeDigits();
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(digits->getOpacity(), 0);
    // With cascading on, the strip's zero opacity would hide the character children too.
    EXPECT_FALSE(digits->isCascadeOpacityEnabled());
    EXPECT_EQ(digits->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_EQ(MultipleSingleCharSprite::create(nullptr, kCharWidth, kCharHeight, '0'), nullptr);
}

TEST_F(DigitSprite, CharactersSitOneWidthApartAroundTheCentre) {
    MultipleSingleCharSprite* digits = makeDigits();
    ASSERT_NE(digits, nullptr);
    digits->setText("7");
    EXPECT_EQ(offsetsFromCentre(digits), (std::vector<float>{0}));
    EXPECT_FLOAT_EQ(digits->getCharSprites()[0]->getPositionY(), kCharHeight / 2.f);

    // Each setText() replaces the previous text, so the child count follows the new length. For n
    // characters the first sits at -(n - 1) * 14 / 2: -14 for three, -7 for two.
    digits->setText("123");
    EXPECT_EQ(offsetsFromCentre(digits), (std::vector<float>{-14, 0, 14}));
    EXPECT_EQ(digits->getChildrenCount(), 3u);

    digits->setText("42");
    EXPECT_EQ(offsetsFromCentre(digits), (std::vector<float>{-7, 7}));
    EXPECT_EQ(digits->getChildrenCount(), 2u);

    digits->setText("");
    EXPECT_TRUE(digits->getCharSprites().empty());
    EXPECT_EQ(digits->getChildrenCount(), 0u);
}

TEST_F(DigitSprite, EachCharacterIsCutFromItsPlaceInTheStrip) {
    MultipleSingleCharSprite* digits = makeDigits();
    ASSERT_NE(digits, nullptr);
    digits->setText("70");
    // '7' is seven cells into the strip, so x is 10 + 98 = 108, while '0' starts at the strip's
    // own x of 10.
    EXPECT_EQ(digits->getCharSprites()[0]->getTextureRect(), engine::Rect(10 + 7 * 14, 20, 14, 20));
    EXPECT_EQ(digits->getCharSprites()[1]->getTextureRect(), engine::Rect(10, 20, 14, 20));
    EXPECT_FALSE(digits->getCharSprites()[0]->isTextureRectRotated());
}

TEST_F(DigitSprite, ARotatedStripRunsDownTheSheet) {
    MultipleSingleCharSprite* digits = makeDigits(true);
    ASSERT_NE(digits, nullptr);
    digits->setText("3");
    ASSERT_EQ(digits->getCharSprites().size(), 1u);
    // In a rotated strip the cells follow each other along y: 20 + 3 * 14 = 62, with x unchanged.
    // The size stays 14 by 20, as for an upright character.
    EXPECT_EQ(digits->getCharSprites()[0]->getTextureRect(), engine::Rect(10, 20 + 3 * 14, 14, 20));
    EXPECT_TRUE(digits->getCharSprites()[0]->isTextureRectRotated());
}

TEST_F(DigitSprite, CharactersWithoutAPictureAreSkipped) {
    MultipleSingleCharSprite* digits = makeDigits();
    ASSERT_NE(digits, nullptr);
    // Both '-' and ':' lie outside '0' to '9', and ':' comes directly after '9', so it tests the
    // upper limit exactly. Only 1 and 9 get a sprite.
    digits->setText("1-9:");
    EXPECT_EQ(digits->getCharSprites().size(), 2u);
    EXPECT_TRUE(logs().contains("no picture"));
}

} // namespace
} // namespace varnhelm::test
