/*
 * Checks the battle messages against a registry of their own: the JSON that requests send, the
 * class made for each reply pair, and the fields decoded from battle_replies.json. The
 * BattleReplies fixture loads that file anew for each test, and its reply<T>() turns a named entry
 * into a typed response. Group commands carry three parallel lists, stypes, actions and targets,
 * which requests send as comma-joined text and responses give back as vectors.
 */
#include "CatalogueCases.h"
#include "Protocol/BattleMessages.h"

#include <gtest/gtest.h>

namespace {

using namespace Protocol::Battle;
using catalogue::request;
using Ints = std::vector<int>;

const std::unique_ptr<MessageRegistry> g_registry = catalogue::registryOf({&registerMessages});

// Group requests take stypes, actions and targets in that order, while the expected JSON lists its
// keys alphabetically: Ints{2, 6}, Ints{1, 2}, Ints{3, 18} become stypes "2,6", actions "1,2" and
// targets "3,18". Empty vectors still send all three keys, each with an empty string.
TEST(BattleMessages, RequestsTravelWithTheirFields)
{
    cattest::checkRequests({
        {request<GetBattleDataRequest>(900), R"({"action":"getBattleData","battleId":900,"type":"Battle"})"},
        // The soldier type comes before the round in the arguments.
        {request<SetSoldierTacticsRequest>(5, 3, 2, 1, 7),
         R"({"action":"setSoldierTactics","battleId":5,"round":2,"soldierAction":1,"stype":3,"target":7,
             "type":"Battle"})"},
        {request<SetAllSoldierNextStepTacticsRequest>(5, 2, 3),
         R"({"action":"setAllSoldierNextStepTactics","battleId":5,"round":2,"soldierAction":3,"type":"Battle"})"},
        {request<SetAllSoldierNextStepDiffrentTacticsRequest>(5, 2, Ints{2, 6}, Ints{1, 2}, Ints{3, 18}),
         R"({"action":"setAllSoldierNextStepDiffrentTactics","actions":"1,2","battleId":5,"round":2,
             "stypes":"2,6","targets":"3,18","type":"Battle"})"},
        {request<EndCurrentRoundCommandRequest>(5, 4, Ints{2, 6, 7}, Ints{1, 1, 2}, Ints{3, 0, 6}),
         R"({"action":"endCurrentRoundCommand","actions":"1,1,2","battleId":5,"round":4,"stypes":"2,6,7",
             "targets":"3,0,6","type":"Battle"})"},
        {request<EndCurrentRoundCommandRequest>(5, 4, Ints{}, Ints{}, Ints{}),
         R"({"action":"endCurrentRoundCommand","actions":"","battleId":5,"round":4,"stypes":"","targets":"",
             "type":"Battle"})"},
    });
}

// Pairs are matched letter by letter, so the action strings here must keep the spelling used in
// the requests above.
TEST(BattleMessages, FactoryKnowsEveryReply)
{
    catalogue::expectPairs(*g_registry, {
        {"Battle", "getBattleData", typeid(GetBattleDataResponse)},
        {"Battle", "setSoldierTactics", typeid(SetSoldierTacticsResponse)},
        {"Battle", "setAllSoldierNextStepTactics", typeid(SetAllSoldierNextStepTacticsResponse)},
        {"Battle", "setAllSoldierNextStepDiffrentTactics", typeid(SetAllSoldierNextStepDiffrentTacticsResponse)},
        {"Battle", "endCurrentRoundCommand", typeid(EndCurrentRoundCommandResponse)},
    });
    catalogue::expectEmptyRepliesDecode(*g_registry);
}

class BattleReplies : public ::testing::Test {
protected:
    // The result is null when the entry makes another class or nothing, so callers assert on it
    // before reading fields.
    template <class T>
    std::shared_ptr<T> reply(const char* name)
    {
        return catalogue::responseOf<T>(*g_registry, replies[name]);
    }

    const Json::Value replies = catalogue::loadReplies("battle_replies.json");
};

TEST_F(BattleReplies, BattleDataFillsBothSidesAndKeepsTimesIn64Bits)
{
    auto r = reply<GetBattleDataResponse>("getBattleData");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->battleMainInfo.battleid, 900);
    EXPECT_EQ(r->battleMainInfo.attackcity, "Tarn");
    // The size is asserted before indexing, as operator[] past the end of a vector is undefined.
    ASSERT_EQ(r->attackSoldierList.size(), 2u);
    EXPECT_EQ(r->attackSoldierList[1].sid, 6);
    EXPECT_EQ(r->resistSoldierList.size(), 1u);
    ASSERT_EQ(r->defenceList.size(), 3u);
    EXPECT_EQ(r->defenceList[2].count, 2);
    EXPECT_EQ(r->round, 3);
    EXPECT_EQ(r->wallHp, 4200);
    EXPECT_EQ(r->attackHero.name, "Ingrid");
    EXPECT_EQ(r->resistHero.hid, 77);
    EXPECT_EQ(r->originAttackSoldier, 140);
    EXPECT_EQ(r->originResistSoldier, 95);
    // 6000000000 is above the unsigned 32-bit limit of 4294967295; cut to 32 bits it would read
    // 1705032704.
    EXPECT_EQ(r->nextRoundTime, 6000000000LL);
    EXPECT_EQ(r->roundTime, 30000);
    EXPECT_EQ(r->attackUid, 12);
    EXPECT_TRUE(r->attackEndCurrentRound);
    EXPECT_FALSE(r->resistEndCurrentRound);
}

TEST_F(BattleReplies, MissingEndFlagsReadFalse)
{
    auto r = reply<GetBattleDataResponse>("getBattleDataBare");
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->attackEndCurrentRound);
    EXPECT_FALSE(r->resistEndCurrentRound);
    EXPECT_EQ(r->nextRoundTime, 0);
    EXPECT_TRUE(r->attackSoldierList.empty());
}

TEST_F(BattleReplies, CommandRepliesEchoTheCommand)
{
    // Battle 5, round 2, stype 3, action 1 and target 7 all differ, so two fields read from each
    // other's keys would show.
    auto one = reply<SetSoldierTacticsResponse>("setSoldierTactics");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->battleId, 5);
    EXPECT_EQ(one->round, 2);
    EXPECT_EQ(one->stype, 3);
    EXPECT_EQ(one->soldierAction, 1);
    EXPECT_EQ(one->target, 7);

    auto all = reply<SetAllSoldierNextStepTacticsResponse>("setAllSoldierNextStepTactics");
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->soldierAction, 3);

    auto ended = reply<EndCurrentRoundCommandResponse>("endCurrentRoundCommand");
    ASSERT_NE(ended, nullptr);
    EXPECT_EQ(ended->round, 4);
}

TEST_F(BattleReplies, GroupListsSplitBackAsTheyCame)
{
    struct Case {
        const char* name;
        Ints stypes, actions, targets;
    };
    // The empty case must give empty vectors, not a single 0, and the uneven one keeps its lengths
    // of 3, 1 and 2 without padding or cutting.
    const Case cases[] = {
        {"differentTactics", {2, 6}, {1, 2}, {3, 18}},
        {"differentTacticsEmpty", {}, {}, {}},
        // Uneven lists are kept; the battle dialog applies none of them.
        {"differentTacticsUneven", {2, 6, 7}, {1}, {3, 0}},
    };
    for (const Case& c : cases) {
        auto r = reply<SetAllSoldierNextStepDiffrentTacticsResponse>(c.name);
        ASSERT_NE(r, nullptr) << c.name;
        EXPECT_EQ(r->stypes, c.stypes) << c.name;
        EXPECT_EQ(r->actions, c.actions) << c.name;
        EXPECT_EQ(r->targets, c.targets) << c.name;
        EXPECT_EQ(r->battleId, 5) << c.name;
    }
}

} // namespace
