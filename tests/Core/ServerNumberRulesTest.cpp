// Game rules and stores fed numbers at the edge of the int range: they saturate, never wrap.

#include <climits>
#include <vector>

#include <gtest/gtest.h>
#include <json/json.h>

#include "Model/DataManager.h"
#include "Model/MemHero.h"
#include "Model/MemTactic.h"
#include "Service/RecruitUtil.h"
#include "common/GameFixture.h"

namespace varnhelm::test {
namespace {

// The three huge attributes must each saturate and their sum must too, as one of them alone
// already fills the range.
TEST(ServerNumberRules, SalaryOfHugeLevelsAndAttributesSaturates) {
    EXPECT_EQ(RecruitUtil::getSalary(INT_MAX, 0, 0, 0), INT_MAX);
    EXPECT_EQ(RecruitUtil::getSalary(1, INT_MAX, INT_MAX, INT_MAX), INT_MAX);
    EXPECT_EQ(RecruitUtil::getSalary(INT_MIN, 0, 0, 0), INT_MIN);
    // Consistent with 20 for each of 3 levels, then 50 for each point above 90: 5 from 95 and 1
    // from 91.
    EXPECT_EQ(RecruitUtil::getSalary(3, 95, 0, 91), 60 + 50 * 6) << "in range, as before";
}

TEST(ServerNumberRules, AttributesOfHugeGoodsPercentsSaturate) {
    MemHero hero;
    hero.affairsBase = 1000;
    // 1000 raised by this percentage comes to about 21 billion, ten times what an int holds, while
    // 50 percent gives the plain 1500.
    hero.affairsGoodsAddPercent = INT_MAX;
    EXPECT_EQ(RecruitUtil::getActualAffairs(&hero), INT_MAX);
    hero.affairsGoodsAddPercent = INT_MIN;
    EXPECT_EQ(RecruitUtil::getActualAffairs(&hero), INT_MIN);
    hero.affairsGoodsAddPercent = 50;
    EXPECT_EQ(RecruitUtil::getActualAffairs(&hero), 1500);
}

TEST(ServerNumberRules, DefenceKindAtTheBottomOfTheRangeStaysThere) {
    Json::Value value;
    Json::Value row;
    row["stype"] = INT_MIN;
    value["defences"].append(row);
    MemResistTactic tactic;
    tactic.decode(value);
    // Calling front on an empty vector is undefined, so the size has to be asserted first.
    ASSERT_EQ(tactic.defences.size(), 1u);
    EXPECT_EQ(tactic.defences.front().stype, INT_MIN);
}

class ServerNumberStoreTest : public GameFixture {};

TEST_F(ServerNumberStoreTest, SoldierAndDefenceCountsSaturate) {
    DataManager* store = DataManager::getInstance();
    MemSoldierOwned soldier;
    soldier.sid = 3;
    // One below the limit, so adding 5 passes it by 4; the defence count mirrors this at the lower
    // end with INT_MIN + 1 and -5.
    soldier.count = INT_MAX - 1;
    store->refreshSoldierOwneds({soldier});
    store->addSoldiers(3, 5);
    EXPECT_EQ(store->getSoldierOwned(3)->count, INT_MAX);
    MemDefenceOwned defence;
    defence.did = 4;
    defence.count = INT_MIN + 1;
    store->refreshDefenceOwneds({defence});
    store->addDefences(4, -5);
    EXPECT_EQ(store->getDefenceOwned(4)->count, INT_MIN);
}

} // namespace
} // namespace varnhelm::test
