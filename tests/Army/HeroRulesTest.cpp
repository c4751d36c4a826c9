// The hero rules every recruit-hall screen applies: salary, effective attributes in single
// precision, experience progress against the level table, and the chief's bonuses.

#include "Army/RecruitHallFixture.h"

#include "Model/MemHero.h"
#include "Service/RecruitUtil.h"

namespace varnhelm::test {
namespace {

using HeroRules = RecruitHallFixture;

MemHero heroAt(int level, int exp) {
    MemHero hero;
    hero.level = level;
    hero.exp = exp;
    return hero;
}

// 20 per level plus 50 per point above ninety in each attribute: 200 + 50 x (5 + 0 + 30) is 1950.
// Attributes below ninety count as 0 and take nothing away, so level 3 earns 60.
TEST_F(HeroRules, SalaryCountsOnlyThePartsAboveNinety) {
    EXPECT_EQ(RecruitUtil::getSalary(10, 95, 90, 120), 1950);
    EXPECT_EQ(RecruitUtil::getSalary(3, 10, 90, 0), 60);
}

TEST_F(HeroRules, EffectiveAttributesAreSinglePrecisionCutTowardZero) {
    MemHero hero;
    hero.affairsBase = 40;
    hero.affairsAdd = 10;
    hero.affairsGoodsAddPercent = 15;
    hero.braveryBase = 100;
    hero.braveryGoodsAddPercent = 10;
    // (40 + 10) x 1.15 is 57.5, cut to 57. Rounding would give 58, and raising only the base would
    // give 56.
    EXPECT_EQ(RecruitUtil::getActualAffairs(&hero), 57);
    EXPECT_EQ(RecruitUtil::getActualBravery(&hero), 110);
    // The chief's bonuses are the effective values, not the raw ones: affairs drives resource and
    // build, bravery drives train. No attribute behind technic was set, so it stays 0.
    const RecruitUtil::ChiefBuffs buffs = RecruitUtil::getChiefBuffs(&hero);
    EXPECT_TRUE(buffs.hasChief);
    EXPECT_EQ(buffs.resource, 57);
    EXPECT_EQ(buffs.build, 57);
    EXPECT_EQ(buffs.train, 110);
    EXPECT_EQ(buffs.technic, 0);
    EXPECT_FALSE(RecruitUtil::getChiefBuffs(nullptr).hasChief);
}

// At level 5, 300 gained out of 1200 means the level starts at 900, and 300 of 600 is 50 percent.
// The gained value may be negative, as in the second case.
TEST_F(HeroRules, ExperienceProgressFollowsTheNextLevelsRow) {
    struct Case {
        const char* name;
        int level, exp;
        int gained, needed, percent;
        bool top;
    };
    for (const Case& c : {
             Case{"inside level 5", 5, 1200, 300, 600, 50, false},
             // The level 8 row needs nothing to rise: a full bar, no division.
             Case{"upgrade of zero", 7, 1000, -1000, 0, 100, false},
             Case{"top level", 9, 99999, 0, 0, 100, true},
         }) {
        SCOPED_TRACE(c.name);
        const RecruitUtil::ExpProgress progress = RecruitUtil::getExpProgress(heroAt(c.level, c.exp));
        EXPECT_EQ(progress.top, c.top);
        EXPECT_EQ(progress.percent, c.percent);
        // At the top level only the flag and the full bar are checked; the zeros in that row of
        // the table are not compared.
        if (!c.top) {
            EXPECT_EQ(progress.gained, c.gained);
            EXPECT_EQ(progress.needed, c.needed);
        }
    }
}

} // namespace
} // namespace varnhelm::test
