// The union flag: the five components of an id, the default flag, the part frames with their
// trims, anchors and tints by the style's row, and ids outside the tables drawn without an
// out-of-range read.

#include "Union/UnionFixture.h"
#include "Util/UnionUtil.h"
#include "View/Widget/FaceBase.h"
#include "View/Widget/UnionFlagNode.h"
#include "View/Widget/UnionFlagStyle.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrame.h"
#include "sprites/SpriteFrameCache.h"

namespace varnhelm::test {
namespace {

using UnionFlagTest = UnionFixture;

// Reads the table without a range check, so the index must already be in range. For colours
// outside the table, such as 25 and 41, the tests compare with colour(0) instead.
engine::Color3B colour(int index) { return UnionUtil::UNION_FLAG_COLORS[index]; }

// The parts as the id spells them, not as they are drawn: an icon colour of 41 stays 41 here
// although it is painted as colour 0.
struct Components {
    int style, first, second, icon, iconColor;
};

void expectComponents(const UnionFlagNode* flag, const Components& c) {
    EXPECT_EQ(flag->getStyle(), c.style);
    EXPECT_EQ(flag->getFirstColor(), c.first);
    EXPECT_EQ(flag->getSecondColor(), c.second);
    EXPECT_EQ(flag->getIcon(), c.icon);
    EXPECT_EQ(flag->getIconColor(), c.iconColor);
}

// The frame set, container place, colours and anchors drawn for a shape and four colours.
void expectField(engine::Node* container, engine::Sprite* const* parts, int shape, const int colours[4]) {
    // A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_NE(container, nullptr);
    // The container of shape 1 sits 15 lower than that of shape 0.
    EXPECT_EQ(container->getPosition(), shape == 1 ? engine::Point(76, 70) : engine::Point(76, 85));
    // The numbers cross over: shape 1 uses the frames named flag_0, shape 0 those named flag_1.
    const char* prefix = shape == 1 ? "union_ui_flag_0_" : "union_ui_flag_1_";
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(parts[i], nullptr);
        const std::string name = prefix + std::to_string(i) + ".png";
        // Only the texture is compared, because the rectangle drawn is trimmed and differs from
        // the cached frame's. The trim has its own test below.
        EXPECT_EQ(parts[i]->getSpriteFrame()->getTexture(),
                  engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)->getTexture());
        EXPECT_EQ(parts[i]->getColor(), colour(colours[i]));
        // The anchor table holds four entries for each shape, one per part, so part 2 of shape 1
        // is entry 1 * 4 + 2 = 6.
        EXPECT_EQ(parts[i]->getAnchorPoint(), UnionUtil::UNION_FLAG_STYLE_ANCHARS[shape * 4 + i]);
    }
}

// Returned by value; the callers' .data() stays valid because the temporary vector lives until the
// end of the full expression that calls expectField.
std::vector<engine::Sprite*> partsOf(const UnionFlagNode* flag) {
    return {flag->getPart(0), flag->getPart(1), flag->getPart(2), flag->getPart(3)};
}

TEST_F(UnionFlagTest, AnIdUnpacksIntoItsFivePartsAndAnIconColourOutsideTheTablePaintsColourZero) {
    UnionFlagNode* flag = UnionFlagNode::create();
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->getSize(), engine::Size(152, 144));
    // The id reads from the left as one digit of style and four pairs of digits: 5 | 01 | 19 | 19
    // | 41.
    flag->setFlagId(501191941);
    expectComponents(flag, {5, 1, 19, 19, 41});
    EXPECT_EQ(flag->getShape(), 1);
    const int colours[4] = {1, 19, 1, 19};
    expectField(flag->getPartContainer(), partsOf(flag).data(), 1, colours);
    EXPECT_EQ(flag->getIconFace()->getIcon(), 19);
    // Colour 41 is outside the table, so the icon is painted with colour 0, while the getters
    // still return 41 and the unchanged id.
    EXPECT_EQ(flag->getIconFace()->getFaceSprite()->getColor(), colour(0));
    EXPECT_EQ(flag->getFlagId(), 501191941);
}

TEST_F(UnionFlagTest, ANewFlagShowsTheDefaultAndASecondIdReplacesAllFiveParts) {
    UnionFlagNode* flag = UnionFlagNode::create();
    expectComponents(flag, {2, 0, 1, 1, 1});
    // Style 2 gives the first colour to parts 0 and 1 and the second to parts 2 and 3, hence 0, 0,
    // 1, 1.
    const int defaults[4] = {0, 0, 1, 1};
    expectField(flag->getPartContainer(), partsOf(flag).data(), 0, defaults);
    EXPECT_EQ(flag->getIconFace()->getFaceSprite()->getColor(), colour(1));

    flag->setFlagId(501191941);
    // Splits as 1 | 03 | 07 | 09 | 05. All five parts differ from those of the id before, and the
    // shape changes from 1 to 0, so a value left over from the first id would show.
    flag->setFlagId(103070905);
    expectComponents(flag, {1, 3, 7, 9, 5});
    const int second[4] = {3, 7, 7, 3};
    expectField(flag->getPartContainer(), partsOf(flag).data(), 0, second);
    EXPECT_EQ(flag->getIconFace()->getFaceSprite()->getColor(), colour(5));
}

TEST_F(UnionFlagTest, PartsTakeTheFramesRectangleTrimmedByShape) {
    UnionFlagNode* flag = UnionFlagNode::create();
    struct Trim {
        int id;
        int part;
        engine::Rect rect; // the fixture's frame k of a set lies at (set * 80 + k * 2, k * 4), 40 x 30
    };
    // Shape 1 loses a pixel on all four sides: part 3 starts at (6, 12), 40 x 30, and becomes (7,
    // 13), 38 x 28. Shape 0, at x offset 80, loses one edge per part: right, top, left and bottom
    // for parts 0 to 3. Part 2 starts at (84, 8) and becomes (85, 8), 39 wide.
    const Trim trims[] = {
        {501191941, 0, {1, 1, 38, 28}},   {501191941, 3, {7, 13, 38, 28}},
        {0, 0, {80, 0, 39, 30}},          {0, 1, {82, 5, 40, 29}},
        {0, 2, {85, 8, 39, 30}},          {0, 3, {86, 12, 40, 29}},
    };
    for (const Trim& t : trims) {
        SCOPED_TRACE(std::to_string(t.id) + " part " + std::to_string(t.part));
        flag->setFlagId(t.id);
        EXPECT_EQ(flag->getPart(t.part)->getTextureRect(), t.rect);
    }
}

TEST_F(UnionFlagTest, IdsOutsideTheTablesDrawStyleZeroAndNoIcon) {
    struct Case {
        const char* name;
        int id;
    };
    for (const Case& c : {Case{"zero", 0}, Case{"negative", -501191941}, Case{"style 9", 901191941}}) {
        SCOPED_TRACE(c.name);
        UnionFlagNode* flag = UnionFlagNode::create();
        flag->setFlagId(c.id);
        EXPECT_EQ(flag->getShape(), 0);
        // The expected colours come from the same utility that decodes ids for drawing, so they
        // are indices colour() can read.
        const UnionFlagParts drawn = UnionUtil::decodeFlagIdForDrawing(c.id);
        const int colours[4] = {drawn.firstColor, drawn.secondColor, drawn.firstColor, drawn.secondColor};
        expectField(flag->getPartContainer(), partsOf(flag).data(), 0, colours);
    }
    UnionFlagNode* zero = UnionFlagNode::create();
    zero->setFlagId(0);
    EXPECT_EQ(zero->getIconFace()->getIcon(), 0);
    EXPECT_EQ(zero->getIconFace()->getFaceSprite()->getColor(), colour(0));
    UnionFlagNode* negative = UnionFlagNode::create();
    // A remainder in C++ takes the sign of the dividend, so the negative id has a negative icon:
    // -5011919 % 100 is -19. Zero, in contrast, is an icon of its own.
    negative->setFlagId(-501191941);
    EXPECT_FALSE(negative->getIconFace()->getFaceSprite()->isVisible()) << "icon -19 shows none";
}

TEST_F(UnionFlagTest, TheFieldAloneTintsThePartsItsStyleRowMarks) {
    UnionFlagStyle* field = UnionFlagStyle::create();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getContentSize(), engine::Size(152, 144));
    EXPECT_EQ(field->getPart(0)->getSpriteFrame(), nullptr) << "empty until the first style";
    // The colours are set before the first style, so setStyle has to apply stored colours as well
    // as frames.
    field->setColor(3, 7);
    struct Case {
        int style;
        int shape;
        int colours[4];
    };
    // Each row lists which parts take the first colour (3) and which the second (7). Styles 0 to 2
    // have shape 0, styles 3 to 5 shape 1.
    const Case cases[] = {
        {0, 0, {3, 7, 3, 7}}, {1, 0, {3, 7, 7, 3}}, {2, 0, {3, 3, 7, 7}},
        {3, 1, {3, 7, 7, 3}}, {4, 1, {3, 3, 7, 7}}, {5, 1, {3, 7, 3, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        field->setStyle(c.style);
        engine::Sprite* parts[4] = {field->getPart(0), field->getPart(1), field->getPart(2), field->getPart(3)};
        expectField(field->getPartContainer(), parts, c.shape, c.colours);
    }
    // Here the order is reversed: the style stands and new colours must repaint it. Part 0 takes
    // the first colour in all six styles, so it shows what becomes of 25.
    field->setColor(25, 19);
    EXPECT_EQ(field->getPart(0)->getColor(), colour(0)) << "colour 25 paints colour 0";
}

} // namespace
} // namespace varnhelm::test
