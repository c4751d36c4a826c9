// The building-state and queue records: the unit key of the draft queue, the barrack list
// that grows with each reply, and refreshes that copy empty names.

#include "Model/MemBuildingState.h"
#include "Model/MemQueue.h"
#include "RecordsTestSupport.h"

#include <gtest/gtest.h>

namespace {

using records_test::parsed;

// Presence decides, not type: a sid of "x" is still chosen over did and then reads as 0, and a
// null did counts as present too. Only when both keys are missing does the old value stay.
TEST(RecordsQueue, DraftUnitComesFromSidThenDidElseStays)
{
    struct Case {
        const char* json;
        int expected;
    };
    const Case cases[] = {
        {R"({"sid":5,"did":6})", 5},
        {R"({"did":6})", 6},
        {R"({})", 9},
        {R"({"sid":"x","did":6})", 0}, // present, though of the wrong type
        {R"({"did":null})", 0},
    };
    for (const Case& c : cases) {
        MemBarrackQueue q;
        // The 9 matches no value in the JSON, so a field left alone can be told from one set to 0.
        q.sid = 9;
        q.decode(parsed(c.json));
        EXPECT_EQ(q.sid, c.expected) << c.json;
    }
}

TEST(RecordsQueue, RefreshEmptiesNamesTheSourceLacks)
{
    // The source is a record that decoded nothing. Its empty name and zero id must overwrite the
    // target's values, not be skipped as absent.
    MemBarrackQueue soldier;
    soldier.decode(parsed(R"({"qid":3,"sname":"Pikeman","count":20})"));
    soldier.refresh(MemBarrackQueue());
    EXPECT_EQ(soldier.sname, "");
    EXPECT_EQ(soldier.qid, 0);

    MemDefenceQueue defence;
    defence.decode(parsed(R"({"qid":3,"dname":"Caltrop","timeLeft":5000000000})"));
    EXPECT_EQ(defence.timeLeft, 5000000000LL);
    defence.refresh(MemDefenceQueue());
    EXPECT_EQ(defence.dname, "");
}

TEST(RecordsQueue, TimesReadAs32BitAreSignExtended)
{
    // The -2 must not turn into 4294967294, as it would if widened without its sign. 1767225600
    // still fits below 2147483647. 5000000000 does not, and gives 0 instead of its low 32 bits,
    // 705032704.
    MemBarrackQueue q;
    q.decode(parsed(R"({"stateStartTime":-2,"stateEndTime":1767225600,"originalEndtime":5000000000})"));
    EXPECT_EQ(q.stateStartTime, -2);
    EXPECT_EQ(q.stateEndTime, 1767225600);
    EXPECT_EQ(q.originalEndtime, 0); // beyond 32 bits: no value
}

// SetUp decodes into a new state before each test, so every test starts with one queue row and its
// counts build on that.
class RecordsBuildingState : public ::testing::Test {
protected:
    MemBuildingState state;
    void SetUp() override
    {
        state.decode(parsed(R"({"market":{"myCount":2,"refreshTime":600},
            "soldierQueue":[{"id":1,"sname":"a","xy":123,"draft_interval":1.5}],
            "unionTroop":{"troopNum":4},"upgradingTechnic":{"tid":8,"name":"Forging"},
            "woundedNum":30,"captiveHeroCount":1})"));
    }
};

TEST_F(RecordsBuildingState, BarrackListGrowsWithEachReply)
{
    ASSERT_EQ(state.soldierQueue.size(), 1u);
    EXPECT_EQ(state.soldierQueue.front().xy, 123); // kept whole
    EXPECT_FLOAT_EQ(state.soldierQueue.front().draft_interval, 1.5f);

    // A reply without the queue key leaves the rows alone, but the missing market falls back to
    // defaults, so myCount goes from 2 to 0.
    state.decode(parsed(R"({"woundedNum":31})"));
    EXPECT_EQ(state.soldierQueue.size(), 1u);
    EXPECT_EQ(state.woundedNum, 31);
    EXPECT_EQ(state.market.myCount, 0);

    // The row from SetUp stays in front and the three new ones follow, which makes four with id 4
    // last.
    state.decode(parsed(R"({"soldierQueue":[{"id":2},{"id":3},{"id":4}]})"));
    ASSERT_EQ(state.soldierQueue.size(), 4u);
    EXPECT_EQ(state.soldierQueue.back().id, 4);
}

TEST_F(RecordsBuildingState, RefreshReplacesTheListAndCopiesTheParts)
{
    // Refresh must give the source's two rows, not three as a second decode would. Parts the
    // source lacks are reset as well: the name Forging is cleared and woundedNum drops from 30 to
    // 0.
    MemBuildingState next;
    next.decode(parsed(R"({"soldierQueue":[{"id":7},{"id":8}],"upgradingTechnic":{"tid":9},"captiveHeroCount":2})"));
    state.refresh(next);
    ASSERT_EQ(state.soldierQueue.size(), 2u);
    EXPECT_EQ(state.soldierQueue.front().id, 7);
    EXPECT_EQ(state.upgradingTechnic.tid, 9);
    EXPECT_EQ(state.upgradingTechnic.name, "");
    EXPECT_EQ(state.unionTroop.troopNum, 0);
    EXPECT_EQ(state.woundedNum, 0);
    EXPECT_EQ(state.captiveHeroCount, 2);
}

} // namespace
