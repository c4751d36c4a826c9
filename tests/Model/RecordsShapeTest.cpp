// Every record of the player, city, building, queue, hero, army, tactic, world and account
// server replies, checked against fixtures written from the key tables: each key lands in
// its field, missing keys and wrong types give defaults, and a non-object reads as empty.

#include "Model/MemArmyOffer.h"
#include "Model/MemBuilding.h"
#include "Model/MemBuildingState.h"
#include "Model/MemCity.h"
#include "Model/MemEnemyTroop.h"
#include "Model/MemHero.h"
#include "Model/MemHotelHero.h"
#include "Model/MemQueue.h"
#include "Model/MemSoldier.h"
#include "Model/MemSummonHeroCondition.h"
#include "Model/MemTactic.h"
#include "Model/MemTechnic.h"
#include "Model/MemTrick.h"
#include "Model/MemTroop.h"
#include "Model/MemUser.h"
#include "Model/MemWorld.h"
#include "Model/ServerItem.h"
#include "RecordsTestSupport.h"

#include <gtest/gtest.h>

namespace {

using records_test::RecordCase;
using records_test::recordCase;
using records_test::Refresh;
using records_test::withoutKeys;

// File names only; fixture() puts the records folder in front of them.
const char* const kUserCity = "user_city.json";
const char* const kQueues = "queues.json";
const char* const kHeroes = "heroes.json";
const char* const kArmy = "army.json";
const char* const kTactics = "tactics.json";
const char* const kWorld = "world.json";
const char* const kServers = "servers.json";

// A macro because the type's spelling is needed as text: it serves both as the key of the record's
// entry in the fixture file and as the test name. Commas inside a braced key list split it into
// several macro arguments, but __VA_ARGS__ joins them again. The ## drops the comma before it when
// a row gives no extra arguments.
#define RECORD_CASE(Type, file, ...) recordCase<Type>(#Type, file, ##__VA_ARGS__)

// Each row runs through every RecordShape test. A new record needs a row here and an entry of the
// same name in the given fixture file. Keys in braces are left out of the fixture comparisons
// because the record does not write them back as they came. Refresh::Partial leaves out the
// refresh check for a record whose refresh keeps some of its fields.
const std::vector<RecordCase>& allCases()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<RecordCase> cases = {
        RECORD_CASE(MemUser, kUserCity),
        RECORD_CASE(MemCity, kUserCity),
        RECORD_CASE(CityListInfo, kUserCity),
        RECORD_CASE(MemCityResource, kUserCity),
        RECORD_CASE(MemAccountBinding, kUserCity, {"email", "facebook", "password"}),
        RECORD_CASE(MemUnionIntro, kUserCity),
        RECORD_CASE(MemNobilityInfo, kUserCity),
        RECORD_CASE(MemNobilityRequireInfo, kUserCity),
        RECORD_CASE(MemNobilityRewardInfo, kUserCity),
        RECORD_CASE(MemBuilding, kUserCity, {"xy"}),
        RECORD_CASE(UpgradeCondition, kUserCity),
        RECORD_CASE(BuildingInfo, kUserCity),
        RECORD_CASE(CfgBuilding, kUserCity),
        RECORD_CASE(MemBuildingLevel, kUserCity),
        RECORD_CASE(MemBuildingLevelUpInfo, kUserCity),

        RECORD_CASE(MemBuildingState, kQueues),
        RECORD_CASE(MemBuildingStateMarket, kQueues),
        RECORD_CASE(MemBuilingStateBarrack, kQueues),
        RECORD_CASE(MemBuildingStateCollege, kQueues),
        RECORD_CASE(MemBuildingStateEmbassy, kQueues),
        RECORD_CASE(MemBarrackQueue, kQueues),
        RECORD_CASE(MemDefenceQueue, kQueues),
        RECORD_CASE(MemTechnicQueue, kQueues),

        RECORD_CASE(MemHero, kHeroes),
        RECORD_CASE(MemChiefHero, kHeroes),
        RECORD_CASE(MemHeroDetail, kHeroes),
        RECORD_CASE(MemHeroOtherInfo, kHeroes),
        RECORD_CASE(MemHotelHero, kHeroes),
        RECORD_CASE(MemHotelStarHero, kHeroes),
        RECORD_CASE(CfgHeroLevel, kHeroes),
        RECORD_CASE(MemLargessInfo, kHeroes),
        RECORD_CASE(MemSummonHeroCondition, kHeroes),
        RECORD_CASE(MemRumorHeroInfo, kHeroes),
        RECORD_CASE(MemRumorTargetInfo, kHeroes, {}, Refresh::Partial),
        RECORD_CASE(MemAskTimeInfo, kHeroes),
        RECORD_CASE(MemTrickInfo, kHeroes),
        RECORD_CASE(MemTrickPointInfo, kHeroes),
        RECORD_CASE(MemTroopTrick, kHeroes),
        RECORD_CASE(MemBuffer, kHeroes),

        RECORD_CASE(MemSoldierInfo, kArmy),
        RECORD_CASE(MemSoldierOwned, kArmy),
        RECORD_CASE(MemWoundedSoldier, kArmy),
        RECORD_CASE(MemOutTroopOwned, kArmy),
        RECORD_CASE(MemUnionStayTroop, kArmy),
        RECORD_CASE(MemSoldierLockTroop, kArmy),
        RECORD_CASE(MemDefenceInfo, kArmy),
        RECORD_CASE(MemDefenceOwned, kArmy),
        RECORD_CASE(MemDefenceLockTroop, kArmy),
        RECORD_CASE(MemBarrackArmyCondition, kArmy),
        RECORD_CASE(MemBarrackArmy, kArmy),
        RECORD_CASE(MemWallArmy, kArmy),
        RECORD_CASE(MemSysTechnic, kArmy),
        RECORD_CASE(MemTechnicInfo, kArmy),
        RECORD_CASE(MemCollegeTech, kArmy),
        RECORD_CASE(MemScoutTechinic, kArmy),
        RECORD_CASE(MemStartTroopTechnic, kArmy),

        RECORD_CASE(MemResistTactic, kTactics, {"defences"}), // kinds shifted on the wire
        RECORD_CASE(MemResistDeplunder, kTactics),
        RECORD_CASE(MemResistDeinvade, kTactics),
        RECORD_CASE(MemResistDefence, kTactics),
        RECORD_CASE(MemAttackTactic, kTactics, {"patrolAction"}),
        RECORD_CASE(MemAttackInvade, kTactics),
        RECORD_CASE(MemAttackBase, kTactics),
        RECORD_CASE(MemBattleOperation, kTactics),

        RECORD_CASE(MemWorldGridInfo, kWorld),
        RECORD_CASE(MemWorldCityInfo, kWorld),
        RECORD_CASE(MemMapOverviewCityInfo, kWorld),
        RECORD_CASE(MemProvinceInfo, kWorld),
        RECORD_CASE(MemMyCityFavour, kWorld),
        RECORD_CASE(MemWildFavour, kWorld, {"comments"}),
        RECORD_CASE(MemCityField, kWorld),
        RECORD_CASE(MemFieldState, kWorld),
        RECORD_CASE(MemGatherInfo, kWorld),
        RECORD_CASE(MemTroop, kWorld, {"resource"}),
        RECORD_CASE(MemReportTroop, kWorld, {"resource"}, Refresh::Partial),
        RECORD_CASE(MemFieldTroopInfo, kWorld, {"resource"}),
        RECORD_CASE(MemTroopInWorld, kWorld),
        RECORD_CASE(MemEnemyReportTroop, kWorld),
        RECORD_CASE(MemEnemyTroopInfo, kWorld),
        RECORD_CASE(MemEnemySoldier, kWorld),
        RECORD_CASE(MemInvadeCity, kWorld),
        RECORD_CASE(MemDeclareWar, kWorld),

        RECORD_CASE(ServerItem, kServers),
        RECORD_CASE(ChatTranslateItem, kServers),
    };
    return cases;
}

// Every top-level value replaced by one of another JSON type.
Json::Value mistyped(const Json::Value& full)
{
    // Only the top level is changed; a nested object is replaced as a whole by 7. The text "12"
    // looks like a number on purpose: a reader that converted texts would yield 12, and the result
    // would no longer equal a fresh record.
    Json::Value out(Json::objectValue);
    for (const std::string& key : full.getMemberNames()) {
        const Json::Value& v = full[key];
        if (v.isString())
            out[key] = records_test::parsed(R"({"a":1})");
        else if (v.isBool() || v.isArray())
            out[key] = "12";
        else if (v.isObject())
            out[key] = 7;
        else
            out[key] = "12"; // a number sent as text
    }
    return out;
}

// Shared access to the current row of allCases(). entry() reads the fixture file again on each
// call, so a test may alter what it gets without touching other tests. trimmed() removes the
// derived keys at every depth, so a nested key of the same name goes unchecked too; it has to be
// applied to both sides of a comparison.
class RecordShape : public ::testing::TestWithParam<RecordCase> {
protected:
    Json::Value entry() const { return records_test::fixture(GetParam().file, GetParam().name); }
    Json::Value trimmed(const Json::Value& v) const { return withoutKeys(v, GetParam().derivedKeys); }
    Json::Value fresh() const { return GetParam().encodeFresh(); }
};

TEST_P(RecordShape, EveryKeyOfTheFullFixtureLandsInItsField)
{
    // The round trip must give back exactly the fixture. A key that decode misses or puts in the
    // wrong field fails, and so does a key that encode writes but the fixture lacks, so a new
    // field needs a value in the full entry.
    const Json::Value full = entry()["full"];
    ASSERT_TRUE(full.isObject());
    EXPECT_EQ(trimmed(GetParam().decodeThenEncode(full)), trimmed(full));
}

TEST_P(RecordShape, SparseFixtureFillsItsKeysAndLeavesTheRestAtDefaults)
{
    const Json::Value sparse = entry()["sparse"];
    // Starts from what an untouched record encodes and overlays the sparse values. The overlay
    // swaps whole values: a nested object in the sparse entry must therefore hold all the keys
    // that encode writes for it, not just the interesting ones.
    Json::Value expected = fresh();
    for (const std::string& key : sparse.getMemberNames())
        expected[key] = sparse[key];
    EXPECT_EQ(trimmed(GetParam().decodeThenEncode(sparse)), trimmed(expected));
}

TEST_P(RecordShape, EmptyObjectGivesZerosAndEmptyTexts)
{
    // Nothing is trimmed here, so derived keys must show their defaults as well.
    EXPECT_EQ(GetParam().decodeThenEncode(Json::Value(Json::objectValue)), fresh());
}

TEST_P(RecordShape, WrongTypesGiveDefaults)
{
    // Every known key is present but unreadable, which has to end the same as if it were missing:
    // no partial value and no list with an empty row.
    EXPECT_EQ(GetParam().decodeThenEncode(mistyped(entry()["full"])), fresh());
}

TEST_P(RecordShape, NonObjectReadsAsEmpty)
{
    // The last text is an array around an object; decode must not look inside it for the record.
    for (const char* text : {"null", "5", "\"text\"", "[1,2]", "true", "[{}]"})
        EXPECT_EQ(GetParam().decodeThenEncode(records_test::parsed(text)), fresh()) << text;
}

TEST_P(RecordShape, FullRefreshCopiesEveryField)
{
    // An empty function means there is nothing to check, and the early return counts as a pass.
    if (!GetParam().refreshThenEncode)
        return; // no refresh, or one that keeps some fields: covered by the record's own tests
    // The target first holds the sparse values, so a field that refresh forgets keeps an old value
    // or a default and differs from the full record. Both sides come out of encode, so no trimming
    // is needed.
    const Json::Value full = entry()["full"];
    const Json::Value expected = GetParam().decodeThenEncode(full);
    EXPECT_EQ(GetParam().refreshThenEncode(entry()["sparse"], full), expected);
    // From a fresh record everything goes back to the defaults, containers included.
    EXPECT_EQ(GetParam().refreshThenEncode(full, Json::Value(Json::objectValue)), fresh());
}

// The lambda makes the record's name the last part of the test name, as in
// Records/RecordShape.WrongTypesGiveDefaults/MemHero. GoogleTest wants these names unique and free
// of punctuation, so a type can be listed only once.
INSTANTIATE_TEST_SUITE_P(Records, RecordShape, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<RecordCase>& info) { return info.param.name; });

} // namespace
