/*
 * Checks the three kinds of text label: how big each one becomes, which font settings it keeps and
 * when it records a draw. Sizes follow a fixed rule and not real glyph shapes: a code point of a
 * Label is half the font size wide and a line is one font size high, so expected values can be
 * worked out by hand. Setters are expected to measure again at once, without a frame in between.
 * Only the drawing test puts labels into the scene and steps it.
 */
#include <gtest/gtest.h>

#include "label/Label.h"
#include "label/LabelAtlas.h"
#include "label/LabelBMFont.h"
#include "sprites/DrawRecorder.h"
#include "support/EngineFixture.h"

using engine::Label;
using engine::Size;
using engine::TextHAlignment;
using engine::TextVAlignment;

namespace {
class LabelTest : public varnhelm::test::EngineFixture {};
}

TEST_F(LabelTest, ContentSizeFollowsTheDimensionsRule) {
    // At font size 20 a code point is 10 wide. "abcd efgh ijkl" in a width of 100 puts nine code
    // points, 90 wide, on the first line and ijkl on the second, yet the content is 100 wide
    // because a given width wins over the measured one. A height counts only together with a
    // width.
    struct Case {
        const char* what;
        const char* text;
        float fontSize;
        Size dimensions;
        Size expected;
        std::size_t lines;
    } cases[] = {
        {"no dimensions: widest line", "abcd\nab", 20, {0, 0}, {40, 40}, 2},
        {"both dimensions win", "abcd efgh ijkl", 20, {50, 300}, {50, 300}, 3},
        {"width only wraps and grows in height", "abcd efgh ijkl", 20, {100, 0}, {100, 40}, 2},
        {"height only is ignored", "abcd", 20, {0, 300}, {40, 20}, 1},
        {"empty text", "", 24, {0, 0}, {0, 0}, 0},
        {"empty text with a width", "", 24, {120, 0}, {120, 0}, 0},
        {"multi-byte text counts code points", "\xC3\xA9\xC3\xA9\xC3\xA9", 10, {0, 0}, {15, 10}, 1},
    };
    for (const auto& c : cases) {
        Label* label = Label::create(c.text, "Arial", c.fontSize, c.dimensions, TextHAlignment::LEFT);
        ASSERT_NE(label, nullptr) << c.what;
        EXPECT_EQ(label->getContentSize(), c.expected) << c.what;
        EXPECT_EQ(label->getStringNumLines(), c.lines) << c.what;
    }
}

TEST_F(LabelTest, SettersRemeasure) {
    Label* label = Label::create("abc", "Arial", 20);
    EXPECT_EQ(label->getContentSize(), Size(30, 20));
    label->setString("abc def");
    EXPECT_EQ(label->getContentSize(), Size(70, 20));
    // Seven code points at half of 10 are 35 wide.
    label->setFontSize(10);
    EXPECT_EQ(label->getContentSize(), Size(35, 10));
    // A width of 20 holds four code points at size 10, so the text breaks at its space into two
    // lines of 10.
    label->setDimensions(Size(20, 0));
    EXPECT_EQ(label->getContentSize(), Size(20, 20));
    EXPECT_EQ(label->getLines(), (std::vector<std::string>{"abc", "def"}));
}

TEST_F(LabelTest, DefaultsAndAlignments) {
    Label* label = Label::create("x", "Arial", 20, Size(100, 50), TextHAlignment::RIGHT, TextVAlignment::BOTTOM);
    EXPECT_EQ(label->getHorizontalAlignment(), TextHAlignment::RIGHT);
    EXPECT_EQ(label->getVerticalAlignment(), TextVAlignment::BOTTOM);
    EXPECT_EQ(label->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_EQ(label->getShaderProgramName(), "ShaderPositionTextureColor");
    EXPECT_TRUE(label->isCascadeOpacityEnabled());
    // A default-made definition centres its text.
    engine::FontDefinition fresh;
    EXPECT_EQ(fresh.alignment, TextHAlignment::CENTER);
    EXPECT_EQ(fresh.vertAlignment, TextVAlignment::TOP);
    EXPECT_FALSE(fresh.shadow.shadowEnabled);
}

TEST_F(LabelTest, FontStyleOnlySetsTheLook) {
    Label* label = Label::create("styled", "Arial", 20);
    const Size before = label->getContentSize();
    // The order matters: shadow follows stroke, and the plain styles follow shadow, so each step
    // also shows that the look of the one before is switched off again.
    struct Case {
        int style;
        bool stroke, shadow;
    } cases[] = {{2, true, false}, {3, false, true}, {0, false, false}, {1, false, false}};
    for (const auto& c : cases) {
        label->setFontStyle(c.style);
        EXPECT_EQ(label->getFontStyle(), c.style);
        EXPECT_EQ(label->getTextDefinition().stroke.strokeEnabled, c.stroke) << c.style;
        EXPECT_EQ(label->getTextDefinition().shadow.shadowEnabled, c.shadow) << c.style;
        EXPECT_EQ(label->getContentSize(), before) << c.style;
    }
    // An unknown style is logged and becomes 1; it neither keeps the previous value nor stores the
    // 7.
    label->setFontStyle(7);
    EXPECT_EQ(label->getFontStyle(), 1);
    EXPECT_TRUE(logs().contains("font style 7"));
}

TEST_F(LabelTest, FontDefinitionRoundTrips) {
    engine::FontDefinition def;
    def.fontName = "Serif";
    def.fontSize = 28;
    def.alignment = TextHAlignment::LEFT;
    def.vertAlignment = TextVAlignment::CENTER;
    def.fontFillColor = engine::Color3B(199, 98, 9);
    def.stroke.strokeEnabled = true;
    def.stroke.strokeColor = def.fontFillColor;
    def.stroke.strokeSize = 2;
    Label* label = Label::createWithFontDefinition("tab", def);
    EXPECT_EQ(label->getColor(), engine::Color3B(199, 98, 9));
    // Three code points at half of 28 are 42 wide; the stroke of 2 adds nothing.
    EXPECT_EQ(label->getContentSize(), Size(42, 28));
    const engine::FontDefinition back = label->getTextDefinition();
    EXPECT_EQ(back.fontName, "Serif");
    EXPECT_FLOAT_EQ(back.fontSize, 28);
    EXPECT_EQ(back.vertAlignment, TextVAlignment::CENTER);
    EXPECT_TRUE(back.stroke.strokeEnabled);
    EXPECT_FLOAT_EQ(back.stroke.strokeSize, 2);
    EXPECT_EQ(back.fontFillColor, engine::Color3B(199, 98, 9));
}

TEST_F(LabelTest, LabelAtlasIsLengthTimesGlyphWidth) {
    engine::LabelAtlas* digits = engine::LabelAtlas::create("/128", "sheets/units.png", 23, 32, '/');
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(digits->getContentSize(), Size(4 * 23, 32));
    digits->setString("");
    // An empty atlas label keeps its glyph height, whereas an empty Label without dimensions
    // shrinks to 0 x 0.
    EXPECT_EQ(digits->getContentSize(), Size(0, 32));
    EXPECT_EQ(digits->getStartCharMap(), '/');
    // No label comes back when the texture is missing or a glyph has no width, so callers have to
    // test the result.
    EXPECT_EQ(engine::LabelAtlas::create("1", "sheets/missing_digits.png", 23, 32, '0'), nullptr);
    EXPECT_EQ(engine::LabelAtlas::create("1", "sheets/units.png", 0, 32, '0'), nullptr);
}

TEST_F(LabelTest, BitmapFontUsesTheFileLineHeightElseTwenty) {
    struct Case {
        const char* file;
        float lineHeight;
    } cases[] = {{"sheets/digits.fnt", 36}, {"sheets/noheight.fnt", 20}, {"sheets/missing.fnt", 20}};
    for (const auto& c : cases) {
        engine::LabelBMFont* label = engine::LabelBMFont::create("12\n345", c.file);
        ASSERT_NE(label, nullptr) << c.file;
        EXPECT_FLOAT_EQ(label->getLineHeight(), c.lineHeight) << c.file;
        // A glyph counts as half the line height. The widest line, 345, has three: for 36 that
        // gives 54 x 72, for the fallback of 20 it gives 30 x 40.
        EXPECT_EQ(label->getContentSize(), Size(3 * c.lineHeight / 2, 2 * c.lineHeight)) << c.file;
    }
    engine::LabelBMFont* wrapped = engine::LabelBMFont::create("123456", "sheets/digits.fnt", 72);
    // Glyphs are 18 wide here, so four fit into 72 and the text becomes 1234 and 56, two lines of
    // 36.
    EXPECT_EQ(wrapped->getContentSize(), Size(72, 72));
}

TEST_F(LabelTest, LineHeightParsingRejectsNonsense) {
    // 0 means that no usable height was found. Only the common line counts, so a lineHeight on the
    // info line is ignored, and negative, non-numeric or absurdly large values are turned down.
    struct Case {
        const char* text;
        float height;
    } cases[] = {
        {"common lineHeight=32 base=26", 32},
        {"info face=x\r\ncommon lineHeight=18.5 base=1", 18.5f},
        {"common lineHeight=-4", 0},
        {"common lineHeight=abc", 0},
        {"common lineHeight=99999999", 0},
        {"info lineHeight=30", 0},
        {"", 0},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(engine::LabelBMFont::parseLineHeight(c.text), c.height) << c.text;
}

TEST_F(LabelTest, TextLabelsRecordADrawOnlyWithText) {
    Label* shown = Label::create("hello", "Arial", 20);
    Label* empty = Label::create("", "Arial", 20);
    scene()->addChild(shown);
    scene()->addChild(empty);
    // Both labels must be in the scene before the step, as the records are made while the frame is
    // drawn.
    step();
    EXPECT_NE(engine::DrawRecorder::getInstance()->findDraw(shown), nullptr);
    EXPECT_EQ(engine::DrawRecorder::getInstance()->findDraw(empty), nullptr);
    // The empty label was still reached by the drawing pass, so its missing record is due to the
    // missing text.
    EXPECT_TRUE(wasDrawn(empty));
}
