/*
 * Works out hero figures from hero records, the level table in ConfigManager and the current city
 * in DataManager. Nothing is stored between calls, so the functions can be called in any order.
 * Experience becomes a level by walking the table up from level 1, and the percent lookup builds
 * on that walk. The four attribute getters share the formula in actual(), and getChiefBuffs reads
 * the chief through them. Sums that server values could push past the int range are widened or
 * saturated.
 */
#include "Service/RecruitUtil.h"

#include "base/RealToInt.h"

#include <climits>
#include <optional>

#include "Model/ConfigManager.h"
#include "Model/DataManager.h"
#include "Model/MemHero.h"
#include "Util/SaturatingMath.h"

namespace {

constexpr int kMaxHeroLevel = 99;
constexpr int kSalaryFreeAttribute = 90;
constexpr int kRecruitHallKind = 11;

// Anything up to 90, negatives included, counts as 0, so the subtraction cannot overflow; 95 gives
// 5.
int partAbove(int attribute) {
    return attribute > kSalaryFreeAttribute ? attribute - kSalaryFreeAttribute : 0;
}

// Single precision, cut toward zero, as the hero screens have always shown it.
int actual(int percent, int base, int add) {
    // Base 40, add 20 and percent 50 give 1.5 * 60 = 90. Reordering the float steps could change
    // the rounding and so the number after the cut.
    const float value =
        (100.0f + static_cast<float>(percent)) / 100.0f * static_cast<float>(SaturatingMath::add32(base, add));
    // Server percents can push the product past the int range: it saturates there.
    if (const std::optional<int> cut = engine::realToInt<int>(value)) return *cut;
    return value > 0 ? INT_MAX : INT_MIN;
}

} // namespace

int RecruitUtil::getSalary(int level, int attributeA, int attributeB, int attributeC) {
    using namespace SaturatingMath;
    // Level 10 with attributes 95, 90 and 100 has 5 + 0 + 10 = 15 points above, so the salary is
    // 200 + 750 = 950.
    const int64_t above = add(add(partAbove(attributeA), partAbove(attributeB)), partAbove(attributeC));
    return to32(add(multiply(20, level), multiply(50, above)));
}

engine::Color3B RecruitUtil::getHeroStateColor(int state) {
    switch (state) {
    case HeroStateIdle: return engine::Color3B(0, 255, 40);
    case HeroStateCaptured: return engine::Color3B(255, 0, 0);
    default: return engine::Color3B(255, 255, 255);
    }
}

int RecruitUtil::getTotalExpCorrespondingLevel(int totalExp) {
    const ConfigManager* config = ConfigManager::getInstance();
    // Relies on totalExp rising with the level. With rows at 0, 100 and 300, an experience of 150
    // stops at level 3 and returns 2. The result is 0 when row 1 is missing or already above
    // totalExp.
    for (int level = 1; level <= kMaxHeroLevel; ++level) {
        const CfgHeroLevel* row = config->getCfgHeroLevel(level);
        if (!row || row->totalExp > totalExp) return level - 1;
    }
    return kMaxHeroLevel;
}

int RecruitUtil::getTopHeroLevel() {
    const ConfigManager* config = ConfigManager::getInstance();
    for (int level = 1; level <= kMaxHeroLevel; ++level)
        if (!config->getCfgHeroLevel(level)) return level - 1;
    return kMaxHeroLevel;
}

double RecruitUtil::getCorrespondingLevelExpPercent(int totalExp) {
    const int level = getTotalExpCorrespondingLevel(totalExp);
    const CfgHeroLevel* row = ConfigManager::getInstance()->getCfgHeroLevel(level);
    // Reached when the walk returned a level that has no row of its own.
    if (!row) return 0.0;
    if (row->upgradeExp <= 0) return 1.0;
    // Not clamped: at level 99 experience beyond the row's need gives more than 1. A row with
    // totalExp 100 and upgradeExp 200 turns 150 into 0.25.
    return (static_cast<double>(totalExp) - static_cast<double>(row->totalExp)) / static_cast<double>(row->upgradeExp);
}

int RecruitUtil::getActualAffairs(const MemHero* hero) {
    return hero ? actual(hero->affairsGoodsAddPercent, hero->affairsBase, hero->affairsAdd) : 0;
}

int RecruitUtil::getActualBravery(const MemHero* hero) {
    return hero ? actual(hero->braveryGoodsAddPercent, hero->braveryBase, hero->braveryAdd) : 0;
}

int RecruitUtil::getActualWisdom(const MemHero* hero) {
    return hero ? actual(hero->wisdomGoodsAddPercent, hero->wisdomBase, hero->wisdomAdd) : 0;
}

int RecruitUtil::getActualLeadership(const MemHero* hero) {
    // Leadership is kept under two names in the record: the percent as lead, the points as
    // command.
    return hero ? actual(hero->leadGoodsAddPercent, hero->commandBase, hero->commandAdd) : 0;
}

int RecruitUtil::getFreeHeroSlots() {
    DataManager* data = DataManager::getInstance();
    const MemBuilding* hall = data->getFirstBuildingInCity(kRecruitHallKind);
    const MemCity* city = data->getCity();
    if (!hall || !city) return 0;
    // More heroes than hall levels makes this negative, which counts as no free slot: level 5 with
    // 7 heroes gives 0.
    const int64_t free = static_cast<int64_t>(hall->level) - city->currentCityHeroCount;
    return free > 0 ? SaturatingMath::to32(free) : 0;
}

int RecruitUtil::getMaxFreePoints(const MemHero& hero) {
    // One wide difference, saturated once: a chain of saturating steps could come back to 0.
    return SaturatingMath::to32(static_cast<int64_t>(hero.level) - hero.affairsAdd - hero.braveryAdd - hero.wisdomAdd);
}

// Adding 9 rounds the division up: level 10 costs 1, level 11 costs 2.
int RecruitUtil::getResetPointCost(int level) { return SaturatingMath::add32(level, 9) / 10; }

RecruitUtil::ExpProgress RecruitUtil::getExpProgress(const MemHero& hero) {
    ExpProgress progress;
    const CfgHeroLevel* next = ConfigManager::getInstance()->getCfgHeroLevel(SaturatingMath::add32(hero.level, 1));
    // Without a row for the next level the defaults stand: top is true and the bar is at 100.
    if (!next) return progress;
    progress.top = false;
    using namespace SaturatingMath;
    // The next row's totalExp less its upgradeExp is where the hero's level begins. With 300 and
    // 200 that is 100, so a hero with 150 has gained 50 and percent becomes 25.
    progress.gained = to32(add(add(static_cast<int64_t>(hero.exp), next->upgradeExp), -static_cast<int64_t>(next->totalExp)));
    progress.needed = next->upgradeExp;
    // A row that needs nothing would divide by zero: the bar is full.
    if (next->upgradeExp <= 0) return progress;
    const int64_t percent = static_cast<int64_t>(progress.gained) * 100 / next->upgradeExp;
    progress.percent = static_cast<int>(percent < 0 ? 0 : percent > 100 ? 100 : percent);
    return progress;
}

RecruitUtil::ChiefBuffs RecruitUtil::getChiefBuffs(const MemHero* chief) {
    ChiefBuffs buffs;
    if (!chief) return buffs;
    buffs.hasChief = true;
    buffs.resource = getActualAffairs(chief);
    buffs.train = getActualBravery(chief);
    // Building and resources both draw on affairs.
    buffs.build = getActualAffairs(chief);
    buffs.technic = getActualWisdom(chief);
    return buffs;
}
