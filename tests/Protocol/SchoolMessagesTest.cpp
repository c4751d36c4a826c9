/*
 * Checks the messages of the School namespace, which carry the type "Ground" in their JSON.
 * Requests are compared with expected JSON, including the compact strings for soldiers and
 * resources and the nested tactic lists. Replies come from school_replies.json and are decoded
 * through the shared registry, and some requests and responses also write dump files that are read
 * back. The last fixture points the process-wide FileUtils at test data to check how default
 * tactics replace empty ones.
 */
#include "CatalogueCases.h"
#include "Protocol/SchoolDefaultTactics.h"
#include "Protocol/SchoolMessages.h"
#include "base/Log.h"
#include "platform/FileUtils.h"

#include <gtest/gtest.h>

namespace {

using namespace Protocol::School;
using catalogue::request;
using IntMap = std::map<int, int>;

// Filled before the tests run and only read by them; both the factory test and the reply fixture
// depend on it.
const std::unique_ptr<MessageRegistry> g_registry = catalogue::registryOf({&registerMessages});

TEST(SchoolMessages, RequestsTravelAsGround)
{
    // The type string is "Ground", not the name of the namespace, so search for that when tracing
    // these messages. GetStartTroopIndoByXYRequest differs from its neighbours by sending posx and
    // posy with no cityId.
    cattest::checkRequests({
        {request<GetWoundedSoldireRequest>(1002), R"({"action":"getWoundedSoldier","cityId":1002,"type":"Ground"})"},
        {request<CureWoundedSoldierRequest>(1002), R"({"action":"cureWoundedSoldier","cityId":1002,"type":"Ground"})"},
        {request<DismissWoundedSoldierRequest>(1002),
         R"({"action":"dismissWoundedSoldier","cityId":1002,"type":"Ground"})"},
        {request<GetEscapeSoldierRequest>(1002), R"({"action":"getEscapeSoldier","cityId":1002,"type":"Ground"})"},
        {request<CallbackEscapeSoldierRequest>(1002),
         R"({"action":"callbackEscapeSoldier","cityId":1002,"type":"Ground"})"},
        {request<DismissEscapeSoldierRequest>(1002),
         R"({"action":"dismissEscapeSoldier","cityId":1002,"type":"Ground"})"},
        {request<GetResistTacticsRequest>(1002), R"({"action":"getResistTactics","cityId":1002,"type":"Ground"})"},
        {request<GetAttackTacticsRequest>(1002), R"({"action":"getAttackTactics","cityId":1002,"type":"Ground"})"},
        {request<GetBattleOperationRequest>(), R"({"action":"getBattleOperation","type":"Ground"})"},
        {request<GetStartTroopInfoRequest>(1002), R"({"action":"getStartTroopInfo","cityId":1002,"type":"Ground"})"},
        {request<GetStartTroopIndoByXYRequest>(400, 250),
         R"({"action":"getStartTroopInfoByXY","posx":400,"posy":250,"type":"Ground"})"},
    });
}

TEST(SchoolMessages, DispatchWritesSoldierMapAndFiveResourceAmounts)
{
    // takeSoldiers starts with the number of kinds, then gives id and count for each. The map {5:
    // 20, 3: 100} becomes "2,3,100,5,20", since std::map iterates by ascending key and not in the
    // order written. takeResouces has no keys: it is five amounts for types 0 to 4, so {1: 500, 4:
    // 200} with zeros elsewhere gives "0,500,0,0,200".
    cattest::checkRequests({
        {request<StartTroopRequest>(1002, 250400, 501, StartTroopOrderPillage, IntMap{{5, 20}, {3, 100}},
                                    IntMap{{0, 0}, {1, 500}, {2, 0}, {3, 0}, {4, 200}}, 0),
         R"({"action":"startTroop","cityId":1002,"hid":501,"secondAdd":0,"takeResouces":"0,500,0,0,200",
             "takeSoldiers":"2,3,100,5,20","targetCid":250400,"task":3,"type":"Ground"})"},
        // Nothing chosen: an empty soldier map and no resources.
        {request<StartTroopRequest>(1002, 2003, 0, StartTroopOrderScout, IntMap{}, IntMap{}, 0),
         R"({"action":"startTroop","cityId":1002,"hid":0,"secondAdd":0,"takeResouces":"0,0,0,0,0",
             "takeSoldiers":"0","targetCid":2003,"task":2,"type":"Ground"})"},
        // A resource type missing from the map counts 0; other types are not sent.
        {request<StartTroopRequest>(1002, 2003, 0, StartTroopOrderTransfer, IntMap{{1, 7}}, IntMap{{4, 9}, {7, 1}}, 1),
         R"({"action":"startTroop","cityId":1002,"hid":0,"secondAdd":1,"takeResouces":"0,0,0,0,9",
             "takeSoldiers":"1,1,7","targetCid":2003,"task":0,"type":"Ground"})"},
    });
}

TEST(SchoolMessages, BattleOperationSendsTheSevenSwitches)
{
    // Only four switches are set. The other three must be sent as 0, which relies on a new
    // MemBattleOperation starting out zeroed.
    MemBattleOperation operation;
    operation.plunderNpcCity = 1;
    operation.antiPlunder = 1;
    operation.invadePlayerCity = 1;
    operation.field = 1;
    cattest::checkRequests({
        {request<SetBattleOperationRequest>(operation),
         R"({"action":"setBattleOperation","antiInvade":0,"antiPlunder":1,"field":1,"invadeNpcCity":0,
             "invadePlayerCity":1,"plunderNpcCity":1,"plunderPlayerCity":0,"type":"Ground"})"},
    });
}

// Builds a tactic with one entry in each of its three lists and numbers that are distinct enough
// to spot a mixed-up field. The expected JSON in the tactic test repeats these values, so edit
// both together.
MemResistTactic resistTactic()
{
    MemResistTactic t;
    MemResistDeplunder plunder;
    plunder.stype = 2;
    plunder.join = 1;
    plunder.action = 2;
    plunder.target = 6;
    t.deplunders.push_back(plunder);
    // An invade entry has a second action and target, which the plunder and defence entries lack.
    MemResistDeinvade invade;
    invade.stype = 4;
    invade.join = 0;
    invade.action = 1;
    invade.target = 18;
    invade.action2 = 3;
    invade.target2 = 5;
    t.deinvades.push_back(invade);
    MemResistDefence defence;
    defence.stype = 2;
    defence.action = 2;
    defence.target = 1;
    t.defences.push_back(defence);
    // The patrol setting is held in two plain members here, not in a list, and is sent as the
    // top-level keys depatrolJoin and depatrolAction.
    t.depatrolJoin = 1;
    t.depatrolAction = 3;
    return t;
}

// The attack counterpart, again with one entry per list; its values reappear in the expected
// request.
MemAttackTactic attackTactic()
{
    MemAttackTactic t;
    MemAttackBase plunder;
    plunder.stype = 4;
    plunder.action = 1;
    plunder.target = 2;
    t.plunders.push_back(plunder);
    MemAttackInvade invade;
    invade.stype = 6;
    invade.action = 1;
    invade.target = 18;
    invade.action2 = 2;
    invade.target2 = 3;
    t.invades.push_back(invade);
    // A copy of the plunder entry with another stype, so both lists share action 1 and target 2,
    // and only stype 4 against 7 tells them apart in the JSON.
    MemAttackBase field = plunder;
    field.stype = 7;
    t.field.push_back(field);
    t.patrol.action = 2;
    return t;
}

TEST(SchoolMessages, TacticsTravelWithDefenceKindShiftedAndEmptyListsLeftOut)
{
    // The defence kind is shifted by 12 when sent: stype 2 in the tactic becomes 14, while the
    // stype of the other lists goes out unchanged. A default-built tactic omits the list keys
    // altogether instead of sending empty arrays, but its patrol values still go out as 0. The
    // nested patrol.action of an attack is flattened to patrolAction.
    cattest::checkRequests({
        {request<SetResistTacticsRequest>(1002, resistTactic()),
         R"({"action":"setResistTactics","cityId":1002,"type":"Ground",
             "deplunders":[{"stype":2,"join":1,"action":2,"target":6}],
             "deinvades":[{"stype":4,"join":0,"action":1,"target":18,"action2":3,"target2":5}],
             "defences":[{"stype":14,"action":2,"target":1}],
             "depatrolJoin":1,"depatrolAction":3})"},
        {request<SetResistTacticsRequest>(1002, MemResistTactic()),
         R"({"action":"setResistTactics","cityId":1002,"depatrolAction":0,"depatrolJoin":0,"type":"Ground"})"},
        {request<SetAttackTacticsRequest>(1002, attackTactic()),
         R"({"action":"setAttackTactics","cityId":1002,"type":"Ground",
             "plunders":[{"stype":4,"action":1,"target":2}],
             "invades":[{"stype":6,"action":1,"target":18,"action2":2,"target2":3}],
             "field":[{"stype":7,"action":1,"target":2}],"patrolAction":2})"},
        {request<SetAttackTacticsRequest>(1002, MemAttackTactic()),
         R"({"action":"setAttackTactics","cityId":1002,"patrolAction":0,"type":"Ground"})"},
    });
}

TEST(SchoolMessages, DefenceTacticRequestKeepsAndDumpsWhatItSent)
{
    // Created first, because the defence request writes its file while it is being sent, not
    // through a separate dump() call.
    catalogue::DumpDirectory dumps;
    SetResistTacticsRequest first(1002, resistTactic());
    const Json::Value sentFirst = cattest::sent(first);
    // The request object keeps the JSON it sent, and the file holds the same value.
    EXPECT_EQ(first.data, sentFirst);
    EXPECT_EQ(dumps.read("SetResistTactics.txt"), sentFirst);

    SetResistTacticsRequest second(2003, MemResistTactic());
    const Json::Value sentSecond = cattest::sent(second);
    // Both requests use one file name, so the second send replaces the first. The empty tactic has
    // no "defences" key, and its absence from the file proves that the old content was not merged
    // in.
    EXPECT_EQ(dumps.read("SetResistTactics.txt"), sentSecond);
    EXPECT_FALSE(dumps.read("SetResistTactics.txt").isMember("defences"));

    SetAttackTacticsRequest attack(1002, attackTactic());
    cattest::sent(attack);
    // Sending an attack tactic leaves no file behind; only the defence request dumps itself.
    EXPECT_FALSE(dumps.exists("SetAttackTactics.txt"));
}

TEST(SchoolMessages, FactoryKnowsEveryReplyAndNoTacticSetReply)
{
    // The set and get forms of the battle operation both have a reply class, whereas the tactics
    // have one only for their get actions.
    catalogue::expectPairs(*g_registry, {
        {"Ground", "getWoundedSoldier", typeid(GetWoundedSoldireResponse)},
        {"Ground", "cureWoundedSoldier", typeid(CureWoundedSoldierRespons)},
        {"Ground", "dismissWoundedSoldier", typeid(DismissWoundedSoldierRespons)},
        {"Ground", "getEscapeSoldier", typeid(GetEscapeSoldierRespons)},
        {"Ground", "callbackEscapeSoldier", typeid(CallbackEscapeSoldierRespons)},
        {"Ground", "dismissEscapeSoldier", typeid(DismissEscapeSoldierRespons)},
        {"Ground", "getResistTactics", typeid(GetResistTacticsRespons)},
        {"Ground", "getAttackTactics", typeid(GetAttackTacticsRespons)},
        {"Ground", "getBattleOperation", typeid(GetBattleOperationRespons)},
        {"Ground", "setBattleOperation", typeid(SetBattleOperationRespons)},
        {"Ground", "getStartTroopInfo", typeid(GetStartTroopInfoRespons)},
        {"Ground", "getStartTroopInfoByXY", typeid(GetStartTroopIndoByXYRespons)},
        {"Ground", "startTroop", typeid(StartTroopRespons)},
    });
    catalogue::expectEmptyRepliesDecode(*g_registry);

    const Json::Value replies = catalogue::loadReplies("school_replies.json");
    AppMessageFactory factory(*g_registry);
    // Both replies are in the file but their actions have no registered class, so the factory
    // returns null. Code that sends a tactic must not wait for a typed answer.
    for (const char* name : {"setResistTactics", "setAttackTactics"}) {
        // The file's JSON is const, so the factory gets a copy of its own to work on.
        Json::Value copy(replies[name]);
        EXPECT_EQ(factory.createFromValue(copy), nullptr) << name;
    }
}

class SchoolReplies : public ::testing::Test {
protected:
    // Decodes the entry stored under the given key; T has to be the class registered for its type
    // and action.
    template <class T>
    std::shared_ptr<T> reply(const char* name)
    {
        return catalogue::responseOf<T>(*g_registry, replies[name]);
    }

    const Json::Value replies = catalogue::loadReplies("school_replies.json");
};

TEST_F(SchoolReplies, SoldierListsReadGoldAndKinds)
{
    auto wounded = reply<GetWoundedSoldireResponse>("getWoundedSoldier");
    auto escaped = reply<GetEscapeSoldierRespons>("getEscapeSoldier");
    ASSERT_TRUE(wounded && escaped);
    // goldNeed and the soldier list are read independently for wounded and escaped soldiers. For
    // the four cure, dismiss and callback replies after them it is enough that they decode to
    // their class.
    EXPECT_EQ(wounded->goldNeed, 120);
    ASSERT_EQ(wounded->soldiers.size(), 2u);
    EXPECT_EQ(wounded->soldiers[1].sid, 5);
    EXPECT_EQ(wounded->soldiers[1].count, 4);
    EXPECT_EQ(escaped->goldNeed, 45);
    ASSERT_EQ(escaped->soldiers.size(), 1u);
    EXPECT_NE(reply<CureWoundedSoldierRespons>("cureWoundedSoldier"), nullptr);
    EXPECT_NE(reply<DismissWoundedSoldierRespons>("dismissWoundedSoldier"), nullptr);
    EXPECT_NE(reply<CallbackEscapeSoldierRespons>("callbackEscapeSoldier"), nullptr);
    EXPECT_NE(reply<DismissEscapeSoldierRespons>("dismissEscapeSoldier"), nullptr);
}

TEST_F(SchoolReplies, TacticRepliesAreKeptAndDumped)
{
    // Must be in place before the two dump() calls below.
    catalogue::DumpDirectory dumps;
    auto resist = reply<GetResistTacticsRespons>("getResistTactics");
    auto attack = reply<GetAttackTacticsRespons>("getAttackTactics");
    ASSERT_TRUE(resist && attack);
    EXPECT_EQ(resist->data, replies["getResistTactics"]);
    EXPECT_EQ(attack->data, replies["getAttackTactics"]);
    // Unlike the defence request, which writes its file on sending, these responses write only
    // when dump() is called. Each has its own file name starting with "Get", so neither overwrites
    // the file of the request.
    resist->dump();
    attack->dump();
    EXPECT_EQ(dumps.read("GetResistTactics.txt"), replies["getResistTactics"]);
    EXPECT_EQ(dumps.read("GetAttackTactics.txt"), replies["getAttackTactics"]);
}

TEST_F(SchoolReplies, BattleOperationRepliesReadTheSwitches)
{
    auto got = reply<GetBattleOperationRespons>("getBattleOperation");
    auto set = reply<SetBattleOperationRespons>("setBattleOperation");
    ASSERT_TRUE(got && set);
    // The two replies use the same member for their switches. Values of 0 and 1 are mixed here so
    // that a switch read from another's key can be noticed.
    EXPECT_EQ(got->battleOpration.plunderNpcCity, 1);
    EXPECT_EQ(got->battleOpration.plunderPlayerCity, 0);
    EXPECT_EQ(got->battleOpration.antiInvade, 1);
    EXPECT_EQ(set->battleOpration.field, 1);
    EXPECT_EQ(set->battleOpration.antiPlunder, 0);
}

// A dispatch reply bundles soldiers, heroes, goods, city resources, technics, buffers and two
// building levels. All of them are checked, since a decoder that stopped early would leave the
// later ones empty.
TEST_F(SchoolReplies, DispatchInfoFillsEveryListAndLevels)
{
    auto r = reply<GetStartTroopInfoRespons>("getStartTroopInfo");
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->soldierList.size(), 2u);
    EXPECT_EQ(r->soldierList[0].count, 300);
    ASSERT_EQ(r->heroList.size(), 1u);
    EXPECT_EQ(r->heroList[0].name, "Ingrid");
    ASSERT_EQ(r->goodsList.size(), 1u);
    EXPECT_FLOAT_EQ(r->cityRes.food, 9000.0f);
    ASSERT_EQ(r->technics.size(), 1u);
    EXPECT_EQ(r->technics[0].level, 3);
    ASSERT_EQ(r->bufferList.size(), 1u);
    // A value beyond 32 bits, so endtime has to be a 64-bit field.
    EXPECT_EQ(r->bufferList[0].endtime, 1700009999000LL);
    EXPECT_EQ(r->groundBuildLevel, 4);
    EXPECT_EQ(r->dakBuildLevel, 2);

    auto noHeroes = reply<GetStartTroopInfoRespons>("getStartTroopInfoNoHeroes");
    ASSERT_NE(noHeroes, nullptr);
    // Without heroes only heroList is empty; the four other lists must still be filled.
    EXPECT_TRUE(noHeroes->heroList.empty());
    EXPECT_EQ(noHeroes->soldierList.size(), 1u);
    EXPECT_EQ(noHeroes->goodsList.size(), 1u);
    EXPECT_EQ(noHeroes->technics.size(), 1u);
    EXPECT_EQ(noHeroes->bufferList.size(), 1u);
}

TEST_F(SchoolReplies, TileInfoFlagsAMissingCity)
{
    auto city = reply<GetStartTroopIndoByXYRespons>("getStartTroopInfoByXY");
    ASSERT_NE(city, nullptr);
    // noGridInfo is a negative flag: false means gridInfo was read. For a tile without a city it
    // is true, but gridType and gridLevel are still valid, here 1 and 2, so they can be used
    // without looking at the flag.
    EXPECT_FALSE(city->noGridInfo);
    EXPECT_EQ(city->gridInfo.unionName, "South");
    EXPECT_EQ(city->gridType, 3);
    EXPECT_EQ(city->gridLevel, 7);

    auto empty = reply<GetStartTroopIndoByXYRespons>("getStartTroopInfoByXYEmpty");
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->noGridInfo);
    EXPECT_EQ(empty->gridInfo.userName, "");
    EXPECT_EQ(empty->gridType, 1);
    EXPECT_EQ(empty->gridLevel, 2);
}

TEST_F(SchoolReplies, StartedTroopIsRead)
{
    auto r = reply<StartTroopRespons>("startTroop");
    ASSERT_NE(r, nullptr);
    // The outer troop wraps an inner one: id and task sit in the inner record, the city name in
    // the outer. Task 3 is the number that StartTroopOrderPillage sends in the dispatch test.
    EXPECT_EQ(r->troop.troop.id, 31);
    EXPECT_EQ(r->troop.troop.task, 3);
    EXPECT_EQ(r->troop.fromcity, "Tarn");
}

// The default tactic files of the app, read from the fixture directory.
class DefaultTactics : public ::testing::Test {
protected:
    void SetUp() override
    {
        // FileUtils is one instance for the whole process, so state left by an earlier test is
        // cleared before the root path is set. Doing it the other way round could undo the path
        // just set.
        engine::FileUtils::getInstance()->reset();
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(std::string(VARNHELM_FIXTURES_DIR) + "/protocol");
    }
    // Also runs after a failed assertion, so later tests do not inherit the fixture path.
    void TearDown() override { engine::FileUtils::getInstance()->reset(); }

    // Calls decode() on the tactic directly, with no registry or response in between, because
    // these tests are about the tactic object alone.
    MemResistTactic resistFrom(const char* name)
    {
        MemResistTactic t;
        t.decode(replies[name]);
        return t;
    }
    // Same approach for the attack tactic, which has its own decode().
    MemAttackTactic attackFrom(const char* name)
    {
        MemAttackTactic t;
        t.decode(replies[name]);
        return t;
    }

    const Json::Value replies = catalogue::loadReplies("school_replies.json");
};

TEST_F(DefaultTactics, ResistTacticWithoutDefencesIsReplacedWholly)
{
    MemResistTactic fromFile;
    // The file is loaded separately to serve as the expected result. It must contain defences, or
    // a replaced tactic would look as empty as one that was left alone.
    ASSERT_TRUE(loadDefaultResistTactic(fromFile));
    ASSERT_FALSE(fromFile.defences.empty());

    MemResistTactic t = resistFrom("getResistTacticsNoDefences");
    // An empty defence list alone triggers the replacement, and then the whole tactic comes from
    // the file, including deplunders the reply may have carried. The true result reports that this
    // happened.
    EXPECT_TRUE(useDefaultResistTacticIfEmpty(t));
    EXPECT_EQ(t.describe(), fromFile.describe());
    ASSERT_EQ(t.deplunders.size(), fromFile.deplunders.size());
    EXPECT_EQ(t.deplunders.front().target, fromFile.deplunders.front().target);
    // After the replacement the nested depatrol holds the same values as the flat depatrolAction
    // and depatrolJoin. The two forms exist side by side, so code changing one has to keep the
    // other in step.
    EXPECT_EQ(t.depatrol.action, fromFile.depatrolAction);
    EXPECT_EQ(t.depatrol.join, fromFile.depatrolJoin);

    MemResistTactic own = resistFrom("getResistTactics");
    // A tactic with defences of its own is left alone: the call returns false, and its single
    // deplunder entry and patrol action 3 are still there.
    EXPECT_FALSE(useDefaultResistTacticIfEmpty(own));
    ASSERT_EQ(own.deplunders.size(), 1u);
    EXPECT_EQ(own.depatrolAction, 3);
}

TEST_F(DefaultTactics, AttackTacticWithoutPlundersIsReplacedWholly)
{
    MemAttackTactic fromFile;
    ASSERT_TRUE(loadDefaultAttackTactic(fromFile));
    ASSERT_FALSE(fromFile.plunders.empty());

    MemAttackTactic t = attackFrom("getAttackTacticsNoPlunders");
    // For attacks the deciding list is plunders, not defences. If it is empty, invades, field and
    // patrol are taken from the file as well.
    EXPECT_TRUE(useDefaultAttackTacticIfEmpty(t));
    EXPECT_EQ(t.invades.size(), fromFile.invades.size());
    EXPECT_EQ(t.field.size(), fromFile.field.size());
    EXPECT_EQ(t.plunders.size(), fromFile.plunders.size());
    EXPECT_EQ(t.patrol.action, fromFile.patrol.action);

    MemAttackTactic own = attackFrom("getAttackTactics");
    // One plunder entry is enough to keep the player's own tactic, patrol action 2 included.
    EXPECT_FALSE(useDefaultAttackTacticIfEmpty(own));
    ASSERT_EQ(own.plunders.size(), 1u);
    EXPECT_EQ(own.patrol.action, 2);
}

TEST_F(DefaultTactics, MissingFilesLeaveEmptyTacticsAndALogLine)
{
    // Overrides the root path from SetUp with a directory that holds no tactic files; TearDown
    // resets it afterwards.
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(std::string(VARNHELM_FIXTURES_DIR) + "/nowhere");
    // Has to be created before the calls, so that the lines they log are captured.
    engine::LogCapture log;
    MemResistTactic resist = resistFrom("getResistTacticsNoDefences");
    // The result is true even though no file could be read: it says that the tactic was empty, not
    // that defaults were loaded. Callers who need to know whether defaults arrived must look at
    // the lists.
    EXPECT_TRUE(useDefaultResistTacticIfEmpty(resist));
    EXPECT_TRUE(resist.deplunders.empty());
    EXPECT_EQ(resist.depatrolAction, 0);

    MemAttackTactic attack = attackFrom("getAttackTacticsNoPlunders");
    EXPECT_TRUE(useDefaultAttackTacticIfEmpty(attack));
    EXPECT_TRUE(attack.invades.empty());
    EXPECT_TRUE(attack.field.empty());
    // Each failed load leaves a log line with its file name, the only trace that tells a missing
    // file from a default that is empty.
    EXPECT_TRUE(log.contains(kDefaultResistTacticFile));
    EXPECT_TRUE(log.contains(kDefaultAttackTacticFile));
}

} // namespace
