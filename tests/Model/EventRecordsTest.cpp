/*
 * Covers the event, ranking and sign-in reward records. The table rows give them the shared checks
 * for full, sparse and wrong input, refresh and repeated decoding. Two separate tests then pin
 * down the goods list that is replaced on each decode and the forms a sign-in flag may take.
 */
#include "Model/EventRecords.h"
#include "RecordCaseTable.h"

#include <gtest/gtest.h>

namespace {

using recordtable::parse;
using recordtable::recordCase;

// The two rows with empties() name a list that decode clears first. Without that mark the
// second-decode test would expect their goods twice. A record whose list changes between appending
// and replacing needs its row changed too.
const recordtable::RecordCase kEventRecords[] = {
    recordCase<MemEventItem>("event", "MemEventItem"),
    recordCase<MemEventGoodInfoItem>("event", "MemEventGoodInfoItem"),
    recordCase<MemEventExchangeScoreItem>("event", "MemEventExchangeScoreItem"),
    recordCase<MemSoliderKillRankItemInfo>("event", "MemSoliderKillRankItemInfo"),
    recordCase<MemSoliderKillSoldierItemInfo>("event", "MemSoliderKillSoldierItemInfo"),
    recordCase<MemSoldierKillUnionMemberItem>("event", "MemSoldierKillUnionMemberItem"),
    recordCase<MemSoldierKillUnionRewardItem>("event", "MemSoldierKillUnionRewardItem").empties({"goodsList"}),
    recordCase<MemSoldierKillRewardItem>("event", "MemSoldierKillRewardItem").empties({"goodsList"}),
    recordCase<MemKingdomRoalEvent>("event", "MemKingdomRoalEvent"),
    recordCase<MemMainEventStartEndInfo>("event", "MemMainEventStartEndInfo"),
    recordCase<MemSignGood>("event", "MemSignGood"),
    recordCase<MemSignTime>("event", "MemSignTime"),
    recordCase<MemUserSignReward>("event", "MemUserSignReward"),
    recordCase<MemOnlineTimeInfo>("event", "MemOnlineTimeInfo"),
    recordCase<MemGetOnlineReward>("event", "MemGetOnlineReward"),
    recordCase<MemOnlineReward>("event", "MemOnlineReward"),
    recordCase<MemOnlineRewardInfo>("event", "MemOnlineRewardInfo"),
};
VH_RECORD_TABLE(EventRecords, kEventRecords);

// The stage first holds goods 5 and 6, and after the second reply only 7, so a record can be
// decoded again without piling up old goods.
TEST(EventRecords, KillRewardStageHoldsOnlyTheLastRepliesGoods)
{
    MemSoldierKillUnionRewardItem stage;
    stage.decode(parse(R"({"id":1,"minScore":100,"goodsList":[{"gid":5},{"gid":6}]})"));
    stage.decode(parse(R"({"id":2,"minScore":300,"goodsList":[{"gid":7}]})"));
    ASSERT_EQ(stage.goodsList.size(), 1u);
    EXPECT_EQ(stage.goodsList.front().gid, 7);

    MemSoldierKillUnionRewardItem other;
    other.decode(parse(R"({"id":9,"minScore":50,"goodsList":[{"gid":1},{"gid":2},{"gid":3}]})"));
    // The target starts with three goods and ends with the source's one, which shows that refresh
    // replaces the list and does not merge into it.
    other.refresh(stage);
    EXPECT_EQ(other.goodsList.size(), 1u);
    EXPECT_EQ(other.id, 2);
    EXPECT_EQ(other.minScore, 300);
}

// A missing key reads as false and the number 1 as true. The text "true" is not converted and
// reads as false.
TEST(EventRecords, SignInFlagIsABoolean)
{
    const struct {
        const char* json;
        bool expected;
    } cases[] = {{R"({"todayIsSign":true})", true}, {R"({"todayIsSign":false})", false}, {"{}", false},
                 {R"({"todayIsSign":1})", true}, {R"({"todayIsSign":"true"})", false}};
    for (const auto& c : cases) {
        MemSignTime sign;
        sign.decode(parse(c.json));
        EXPECT_EQ(sign.todayIsSign, c.expected) << c.json;
    }
}

} // namespace
