// Resist and attack tactics: the patrol rows built from top-level integers, the lookups by
// soldier kind, and the resist tactic that replaces its rows where the attack tactic adds.

#include "Model/MemTactic.h"
#include "RecordsTestSupport.h"

#include <gtest/gtest.h>

namespace {

using records_test::parsed;

// Two deplunder rows share kind 1 but differ in action, which shows which of them a lookup picks.
// Kind 1 is absent from deinvades.
const char* const kResist = R"({"cityId":250125,
    "deplunders":[{"stype":1,"join":1,"action":2,"target":3},{"stype":1,"join":0,"action":5,"target":6},
                  {"stype":2,"action":7}],
    "deinvades":[{"stype":4,"action":1,"action2":2,"target2":3}],
    "defences":[{"stype":17,"action":1,"target":2}],
    "depatrolJoin":1,"depatrolAction":4})";

// The patrol has no row of its own here, only patrolAction at the top level. Both plunder rows
// have kind 2.
const char* const kAttack = R"({"cityId":250125,"patrolAction":6,
    "invades":[{"stype":1,"action":1,"action2":2,"target":3,"target2":4}],
    "plunders":[{"stype":2,"action":5},{"stype":2,"action":6}],
    "field":[{"stype":3,"action":7,"target":8}]})";

TEST(RecordsTactic, ResistLookupsReturnTheFirstRowOfTheKind)
{
    MemResistTactic t;
    t.decode(parsed(kResist));
    // Kind 1 matches the rows with actions 2 and 5; the earlier one wins. A kind without a row
    // gives null, so callers must check before use.
    MemResistDeplunder* first = t.getMemResistDeplunderBySid(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->action, 2);
    EXPECT_EQ(t.getMemResistDeplunderBySid(9), nullptr);
    ASSERT_NE(t.getMemResistDeinvadeBySid(4), nullptr);
    EXPECT_EQ(t.getMemResistDeinvadeBySid(4)->target2, 3);
    // Each lookup searches its own list: kind 1 exists among the deplunders only.
    EXPECT_EQ(t.getMemResistDeinvadeBySid(1), nullptr);
    // Defence kind 5 travels as 17.
    ASSERT_NE(t.getMemResistDefenceBySid(5), nullptr);
    EXPECT_EQ(t.getMemResistDefenceBySid(5)->target, 2);

    // Writing through the pointer changes the record itself. Do not keep it across another decode
    // or a refresh, since both replace the rows.
    first->action = 8; // the lookup points into the record's own list
    EXPECT_EQ(t.deplunders.front().action, 8);
}

TEST(RecordsTactic, PatrolRowsHaveKindAndTargetThree)
{
    MemResistTactic resist;
    // One key is enough to fill the patrol row: the missing action reads as 0, while kind and
    // target are 3 without any key for them.
    resist.decode(parsed(R"({"depatrolJoin":1})"));
    const MemResistDepatrol* patrol = resist.getMemResistDepatrol();
    ASSERT_NE(patrol, nullptr);
    EXPECT_EQ(patrol->action, 0);
    EXPECT_EQ(patrol->join, 1);
    EXPECT_EQ(patrol->stype, 3);
    EXPECT_EQ(patrol->target, 3);

    MemAttackTactic attack;
    attack.decode(parsed(kAttack));
    const MemAttackBase* attackPatrol = attack.getMemAttackPatrol();
    EXPECT_EQ(attackPatrol->action, 6);
    EXPECT_EQ(attackPatrol->stype, 3);
    EXPECT_EQ(attackPatrol->target, 3);

    MemResistDepatrol direct;
    // The action comes first, then join. Both are plain integers, so swapping them would still
    // compile.
    direct.decode(7, 0);
    EXPECT_EQ(direct.action, 7);
    EXPECT_EQ(direct.join, 0);
    EXPECT_EQ(direct.stype, 3);
    EXPECT_EQ(direct.target, 3);
}

TEST(RecordsTactic, SecondResistDecodeKeepsOnlyItsRows)
{
    MemResistTactic t;
    t.decode(parsed(kResist));
    // Lists missing from the second reply are emptied, not kept, and join falls from 1 to 0
    // because its key is missing.
    t.decode(parsed(R"({"deplunders":[{"stype":7}],"depatrolAction":2})"));
    ASSERT_EQ(t.deplunders.size(), 1u);
    EXPECT_EQ(t.deplunders.front().stype, 7);
    EXPECT_TRUE(t.deinvades.empty());
    EXPECT_TRUE(t.defences.empty());
    EXPECT_EQ(t.depatrol.action, 2);
    EXPECT_EQ(t.depatrol.join, 0);
}

TEST(RecordsTactic, SecondAttackDecodeAddsItsRows)
{
    MemAttackTactic t;
    t.decode(parsed(kAttack));
    // The same reply twice doubles each list, plunders going from 2 rows to 4. Lookups still
    // return the oldest match, action 5, so newer rows of a kind stay hidden behind it. Refresh is
    // the way to replace them.
    t.decode(parsed(kAttack));
    EXPECT_EQ(t.invades.size(), 2u);
    EXPECT_EQ(t.plunders.size(), 4u);
    EXPECT_EQ(t.field.size(), 2u);
    ASSERT_NE(t.getMemAttackPlunderBySid(2), nullptr);
    EXPECT_EQ(t.getMemAttackPlunderBySid(2)->action, 5);
    ASSERT_NE(t.getMemAttackFieldBySid(3), nullptr);
    EXPECT_EQ(t.getMemAttackFieldBySid(3)->target, 8);
    ASSERT_NE(t.getMemAttackInvadeBySid(1), nullptr);
    EXPECT_EQ(t.getMemAttackInvadeBySid(1)->action2, 2);
    EXPECT_EQ(t.getMemAttackInvadeBySid(2), nullptr);
    EXPECT_EQ(t.getMemAttackFieldBySid(1), nullptr);
}

TEST(RecordsTactic, RefreshReplacesRowsAndPatrol)
{
    MemAttackTactic a, b;
    a.decode(parsed(kAttack));
    // The source has no invades, so refresh must empty that list instead of leaving the old row.
    b.decode(parsed(R"({"cityId":9,"patrolAction":1,"plunders":[{"stype":4}]})"));
    a.refresh(b);
    EXPECT_EQ(a.cityId, 9);
    EXPECT_EQ(a.patrol.action, 1);
    EXPECT_TRUE(a.invades.empty());
    ASSERT_EQ(a.plunders.size(), 1u);
    EXPECT_EQ(a.plunders.front().stype, 4);

    // The source carries patrol values only, which still clears the target's rows.
    MemResistTactic r, s;
    r.decode(parsed(kResist));
    s.decode(parsed(R"({"depatrolJoin":0,"depatrolAction":5})"));
    r.refresh(s);
    EXPECT_TRUE(r.deplunders.empty());
    EXPECT_EQ(r.getMemResistDepatrol()->action, 5);
}

} // namespace
