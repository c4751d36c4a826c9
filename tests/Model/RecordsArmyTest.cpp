// Soldier, defence and technic records: the optional college flag, offers whose conditions
// are replaced on each decode, and a wall offer shown as a draft row.

#include "Model/MemArmyOffer.h"
#include "Model/MemSoldier.h"
#include "Model/MemTechnic.h"
#include "RecordsTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace {

using records_test::parsed;

// The flag is left alone when its key is missing, so the true set by hand survives a reply without
// it. A reply that does carry the key overwrites it, even with false. Reusing a condition object
// therefore keeps its earlier flag.
TEST(RecordsArmy, CollegeFlagIsReadOnlyWhenPresent)
{
    MemBarrackArmyCondition fresh;
    fresh.decode(parsed(R"({"canUpgrade":true,"upgradeNeedName":"College"})"));
    EXPECT_FALSE(fresh.collegeBuilding);

    MemBarrackArmyCondition set;
    set.collegeBuilding = true;
    set.decode(parsed(R"({"canUpgrade":false})"));
    EXPECT_TRUE(set.collegeBuilding);
    set.decode(parsed(R"({"collegeBuilding":false})"));
    EXPECT_FALSE(set.collegeBuilding);
}

// The fixture is empty: it exists so the tests below run once for each of the three offer types,
// which need the same conditions list, decode and refresh to compile here.
template <class Offer>
class RecordsArmyOffer : public ::testing::Test {};
using Offers = ::testing::Types<MemBarrackArmy, MemWallArmy, MemCollegeTech>;
// GoogleTest calls GetName with each type to label its tests, so a failure names the offer and not
// just a position. A type added to Offers should get its own branch, or it shows up as its index.
struct OfferName {
    template <class Offer> static std::string GetName(int index)
    {
        if constexpr (std::is_same_v<Offer, MemBarrackArmy>) return "BarrackArmy";
        else if constexpr (std::is_same_v<Offer, MemWallArmy>) return "WallArmy";
        else if constexpr (std::is_same_v<Offer, MemCollegeTech>) return "CollegeTech";
        else return std::to_string(index); // the case name check asks for a name
    }
};
TYPED_TEST_SUITE(RecordsArmyOffer, Offers, OfferName);

// Conditions describe the latest reply only: types 1 and 2 give way to 3, and a reply without the
// key empties the list. That differs from appending lists, which keep their elements in that case.
TYPED_TEST(RecordsArmyOffer, SecondDecodeKeepsOnlyTheSecondConditions)
{
    TypeParam offer;
    offer.decode(parsed(R"({"conditions":[{"type":1},{"type":2}]})"));
    offer.decode(parsed(R"({"conditions":[{"type":3,"collegeBuilding":true}]})"));
    ASSERT_EQ(offer.conditions.size(), 1u);
    EXPECT_EQ(offer.conditions.front().type, 3);
    // The optional flag is read inside nested conditions too, because the list is built from new
    // elements.
    EXPECT_TRUE(offer.conditions.front().collegeBuilding);
    offer.decode(parsed("{}"));
    EXPECT_TRUE(offer.conditions.empty());
}

// The old type 9 is gone and the source's order is kept, so front and back tell whether elements
// were merged or reversed.
TYPED_TEST(RecordsArmyOffer, RefreshReplacesConditionsInOrder)
{
    TypeParam offer, source;
    offer.decode(parsed(R"({"conditions":[{"type":9}]})"));
    source.decode(parsed(R"({"conditions":[{"type":1},{"type":2}]})"));
    offer.refresh(source);
    ASSERT_EQ(offer.conditions.size(), 2u);
    EXPECT_EQ(offer.conditions.front().type, 1);
    EXPECT_EQ(offer.conditions.back().type, 2);
}

// The wall offer uses other names for some values: did becomes sid, dname becomes sname, areaNeed
// becomes peopleNeed, canReinforce becomes canDraft and reinforceTime becomes draftTime, turning
// 90 into 90.0. The costs and stats keep their names, and their differing numbers would expose two
// swapped fields.
TEST(RecordsArmy, WallOfferBecomesADraftRow)
{
    MemWallArmy wall;
    wall.decode(parsed(R"({"ap":1,"areaNeed":2,"canReinforce":true,"carry":3,"count":4,"description":"d",
        "did":5,"dname":"Rolling log","dp":6,"foodNeed":7,"goldNeed":8,"hp":9,"ironNeed":10,"range":11,
        "reinforceTime":90,"rockNeed":12,"speed":13,"woodNeed":14,"conditions":[{"type":1},{"type":2}]})"));
    MemBarrackArmy row;
    // The row starts with values of its own so that leftovers would show. foodUse has no value in
    // the wall offer and must drop from 5 to 0, and the condition of type 8 must disappear.
    row.decode(parsed(R"({"foodUse":5,"draftTime":1.5,"conditions":[{"type":8}]})"));
    row.refreshByMemWallArmy(wall);
    EXPECT_FLOAT_EQ(row.draftTime, 90.0f);
    EXPECT_EQ(row.foodUse, 0);
    EXPECT_EQ(row.peopleNeed, 2);
    EXPECT_EQ(row.sid, 5);
    EXPECT_EQ(row.sname, "Rolling log");
    EXPECT_TRUE(row.canDraft);
    EXPECT_EQ(row.ap, 1);
    EXPECT_EQ(row.carry, 3);
    EXPECT_EQ(row.count, 4);
    EXPECT_EQ(row.description, "d");
    EXPECT_EQ(row.dp, 6);
    EXPECT_EQ(row.foodNeed, 7);
    EXPECT_EQ(row.goldNeed, 8);
    EXPECT_EQ(row.hp, 9);
    EXPECT_EQ(row.ironNeed, 10);
    EXPECT_EQ(row.range, 11);
    EXPECT_EQ(row.rockNeed, 12);
    EXPECT_EQ(row.speed, 13);
    EXPECT_EQ(row.woodNeed, 14);
    ASSERT_EQ(row.conditions.size(), 2u);
    EXPECT_EQ(row.conditions.back().type, 2);
}

// A defence lock takes its id from "sid" as a soldier lock does, so the "did" of 9 is ignored. Its
// lock flag also accepts the integer 1.
TEST(RecordsArmy, LockFlagsOfSoldiersAndDefencesShareTheSidKey)
{
    MemSoldierLockTroop soldier;
    soldier.decode(parsed(R"({"sid":3,"lock":true})"));
    MemDefenceLockTroop defence;
    defence.decode(parsed(R"({"sid":4,"lock":1,"did":9})"));
    EXPECT_EQ(soldier.sid, 3);
    EXPECT_TRUE(soldier.lock);
    EXPECT_EQ(defence.sid, 4);
    EXPECT_TRUE(defence.lock);
}

} // namespace
