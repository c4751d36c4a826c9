/*
 * Pins down the lookup tables and flag arithmetic of the union helper with literal expected
 * values. The rights, ranking and flag tests call static functions and need no set-up, while names
 * and titles come from localized strings, so those tests load a small string table first. Much of
 * the checking concerns indexes outside a table, where each lookup has its own fallback: false, an
 * empty string, entry 0, neutral or -1.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Util/LocalizationManager.h"
#include "Util/UnionUtil.h"
#include "base/Random.h"
#include "common/GameFixture.h"

namespace varnhelm::test {
namespace {

// Each row lists the rights of one position, and every pair is checked both ways, so a right too
// many fails as well as one missing. Rows do not nest: right 10 is held by positions 2 to 4 but
// not by 1.
TEST(UnionUtilRights, EveryPositionHoldsExactlyItsRights) {
    const std::set<int> expected[UnionUtil::kPositionCount] = {
        {2, 3, 4, 7, 12},
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21},
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 18, 19, 20, 21},
        {0, 1, 2, 3, 4, 7, 10, 12, 14, 16, 19, 20, 21},
        {0, 1, 2, 3, 4, 7, 10, 12, 20},
    };
    for (int position = 0; position < UnionUtil::kPositionCount; ++position) {
        for (int right = 0; right < UnionRightCount; ++right) {
            EXPECT_EQ(UnionUtil::isMeetRight(position, right), expected[position].count(right) == 1)
                << "position " << position << " right " << right;
        }
    }
}

TEST(UnionUtilRights, PositionsAndRightsOutsideTheTableHoldNothing) {
    // Both indexes need their own range check. Read as one run of 22 per row, {1, 22} would land
    // on position 2's right 0, which is held, and give true.
    const int outside[][2] = {{-1, 2}, {5, 2}, {1, -1}, {1, 22}, {100, 100}, {0, 110}};
    for (const auto& pair : outside) EXPECT_FALSE(UnionUtil::isMeetRight(pair[0], pair[1])) << pair[0] << "," << pair[1];
}

TEST(UnionUtilRights, IconsExistOnlyForTheFirstFourteenRights) {
    EXPECT_EQ(UnionUtil::getUnionRightIcon(2), "TarnholtUI/union_ui/union_ui_option_gift.png");
    EXPECT_EQ(UnionUtil::getUnionRightIcon(0), "TarnholtUI/union_ui/union_ui_option_apply.png");
    EXPECT_EQ(UnionUtil::getUnionRightIcon(13), "TarnholtUI/union_ui/union_ui_option_announce.png");
    for (int right : {14, 16, 21, 22, -1}) EXPECT_EQ(UnionUtil::getUnionRightIcon(right), "") << right;
}

struct CompareCase {
    int a, b, result;
};

TEST(UnionUtilPositions, RankLeaderFirstAndOrdinaryMembersLast) {
    // The result is 1 when the first position ranks higher. The order is 1, 2, 3, 4 and then 0, so
    // comparing the numbers alone is not enough: 4 beats 0 but loses to 1.
    const CompareCase cases[] = {{1, 0, 1}, {0, 4, -1}, {2, 3, 1}, {3, 3, 0}, {4, 1, -1}, {0, 0, 0}, {4, 0, 1}};
    for (const CompareCase& c : cases)
        EXPECT_EQ(UnionUtil::compareUnionPosition(c.a, c.b), c.result) << c.a << " vs " << c.b;
}

TEST(UnionUtilFlag, ColourOutsideTheTableIsColourZero) {
    for (int index : {20, 57, -1}) EXPECT_EQ(UnionUtil::getUnionFlagColor(index), engine::Color3B(222, 222, 220));
    EXPECT_EQ(UnionUtil::getUnionFlagColor(19), engine::Color3B(255, 96, 178));
    EXPECT_EQ(UnionUtil::getUnionFlagColor(12), engine::Color3B(28, 106, 0));
}

TEST(UnionUtilFlag, PackAndUnpackRoundTrip) {
    const UnionFlagParts cases[] = {{3, 12, 5, 7, 19}, {0, 0, 0, 0, 0}, {5, 19, 19, 41, 19}};
    for (const UnionFlagParts& parts : cases) {
        const int id = UnionUtil::packFlagId(parts);
        const UnionFlagParts back = UnionUtil::unpackFlagId(id);
        EXPECT_EQ(back.style, parts.style);
        EXPECT_EQ(back.firstColor, parts.firstColor);
        EXPECT_EQ(back.secondColor, parts.secondColor);
        EXPECT_EQ(back.icon, parts.icon);
        EXPECT_EQ(back.iconColor, parts.iconColor);
    }
    // The style leads and each other part takes two decimal digits: 3, 12, 05, 07, 19. The largest
    // parts give 519194119, which still fits a 32-bit int.
    EXPECT_EQ(UnionUtil::packFlagId({3, 12, 5, 7, 19}), 312050719);
}

TEST(UnionUtilFlag, DrawingClampsPartsOutsideTheirTables) {
    // Style 9, colours 25, 3 and 77, icon 50.
    const UnionFlagParts drawn = UnionUtil::decodeFlagIdForDrawing(925035077);
    EXPECT_EQ(drawn.style, 0);
    EXPECT_EQ(drawn.firstColor, 0);
    EXPECT_EQ(drawn.secondColor, 3);
    // A bad icon becomes -1, not 0 as a bad style or colour does, because 0 is itself a usable
    // icon number.
    EXPECT_EQ(drawn.icon, -1);
    EXPECT_EQ(drawn.iconColor, 0);
}

TEST(UnionUtilFlag, RandomIdsStayInsideTheTables) {
    // The fixed seed makes the 500 draws repeatable, so the last check cannot fail by chance.
    // Styles lie in 0 to 5, so six distinct ones mean both ends are reached.
    engine::srand48(12345);
    std::set<int> styles;
    for (int i = 0; i < 500; ++i) {
        const UnionFlagParts parts = UnionUtil::unpackFlagId(UnionUtil::randomFlagId());
        EXPECT_GE(parts.style, 0);
        EXPECT_LE(parts.style, 5);
        EXPECT_LE(parts.firstColor, 19);
        EXPECT_LE(parts.secondColor, 19);
        EXPECT_LE(parts.icon, 41);
        EXPECT_LE(parts.iconColor, 19);
        styles.insert(parts.style);
    }
    EXPECT_EQ(styles.size(), 6u);
}

TEST(UnionUtilFlag, AnchorAndStyleTablesReadAsPublished) {
    EXPECT_EQ(UnionUtil::UNION_FLAG_STYLE_ANCHARS[1], engine::Point(0.5f, 0));
    EXPECT_EQ(UnionUtil::UNION_FLAG_STYLE_ANCHARS[7], engine::Point(1, 1));
    EXPECT_EQ(UnionUtil::UNION_FLAG_STYLES[3][0], 1);
    EXPECT_EQ(UnionUtil::UNION_FLAG_STYLES[2][3], 1);
}

class UnionTexts : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Lists are read by index, so their order matters: relation 1 is "neutral", the fallback
        // for relations such as 7 and -1, and position 3 is "elder".
        LocalizationManager::getInstance()->loadData(R"({
            "union_relation_type": ["friend", "neutral", "hostile"],
            "union_info_txt_position": ["member", "leader", "vice", "elder", "officer"],
            "union_info_txt_dealapply": "Applications",
            "setting_language_en_us": "English"})");
    }
};

TEST_F(UnionTexts, RelationsOutsideTheTableLookNeutral) {
    EXPECT_EQ(UnionUtil::getUnionRelationName(2), "hostile");
    EXPECT_EQ(UnionUtil::getUnionRelationName(7), "neutral");
    EXPECT_EQ(UnionUtil::getUnionRelationName(-1), "neutral");
    EXPECT_EQ(UnionUtil::getUnionRelationIcon(7), "TarnholtUI/union_ui/union_ui_relation_icon_neutral.png");
    EXPECT_EQ(UnionUtil::getUnionRelationIcon(2), "TarnholtUI/union_ui/union_ui_relation_icon_jostile.png");
    EXPECT_EQ(UnionUtil::getUnionRelationColor(9), engine::Color3B(130, 86, 1));
    EXPECT_EQ(UnionUtil::getUnionRelationColor(0), engine::Color3B(34, 118, 6));
}

TEST_F(UnionTexts, TitlesNamesAndLanguagesComeFromTheStrings) {
    EXPECT_EQ(UnionUtil::getUnionRightTitle(0), "Applications");
    for (int right : {14, 15, 18, 21, 30}) EXPECT_EQ(UnionUtil::getUnionRightTitle(right), "") << right;
    EXPECT_EQ(UnionUtil::getUnionPositionName(3), "elder");
    EXPECT_EQ(UnionUtil::getUnionPositionIcon(3), "TarnholtUI/union_ui/union_ui_position_icon_3.png");
    EXPECT_EQ(UnionUtil::getUnionFlagIcon(7), "TarnholtUI/union_ui/flagicon/union_io_flag_icon_7.png");
    // The zone name completes the string key, here setting_language_en_us.
    EXPECT_EQ(UnionUtil::getUnionLanguageByZoneName("en_us"), "English");
}

} // namespace
} // namespace varnhelm::test
