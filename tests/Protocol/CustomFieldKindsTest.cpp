// The field kinds that the records of game state and the catalogue modules add to the wire's own,
// against numbers past every range.

#include "Model/RecordReadB.h"
#include "Net/JsonRead.h"
#include "Protocol/SchoolMessages.h"
#include "Protocol/ShopMessages.h"
#include "Protocol/TargetMessages.h"
#include "Protocol/UnionMessages.h"
#include "Protocol/WorldMessages.h"
#include "support/HostileNumbers.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <cstdint>
#include <string>

namespace {

// The Int64 field beside the Int one lets a single number show both widths: past its range id
// falls back to 0, while time takes what the 64-bit reader gives.
#define TM_FIELDS_KindsInner(F) \
    F(Int, id, "id") \
    F(Int64, time, "time")
struct KindsInner {
    VH_MODEL_RECORD(KindsInner, TM_FIELDS_KindsInner)
};

// Many kinds share the key "n" on purpose, so one number in the reply passes through each of their
// readers. IntFromText is bound twice, once to a JSON number and once to comma text, because the
// results differ: 0 for the first, the leading entry for the second.
#define TM_FIELDS_CustomKinds(F) \
    F(BoolAsInt, boolAsInt, "n") \
    F(ExactIntOne, exactOne, "n") \
    F(IntSetCsv, setOfNumber, "n") \
    F(IntSetCsv, set, "csv") \
    F(ResourceAmountsCsv, amounts, "csv") \
    F(TargetRewardList, rewards, "rewards") \
    F(IntArrayIfAny, ints, "ints") \
    F(IntFrom64, from64, "n") \
    F(Int64From32, from32, "n") \
    F(IntFlag, flag, "n") \
    F(OptInt, optInt, "n") \
    F(OptBool, optBool, "n") \
    F(Nested<KindsInner>, nested, "rec") \
    F(List<KindsInner>, list, "recs") \
    F(FreshList<KindsInner>, fresh, "recs") \
    F(Vector<KindsInner>, vector, "recs") \
    F(IntHashCsv, hash, "map") \
    F(IntOneFlag, oneFlag, "n") \
    F(IntFromText, fromNumber, "n") \
    F(IntFromText, fromText, "csv") \
    F(IntHashTriples, triples, "triples") \
    F(NoRefresh<Field::Int>, noRefresh, "n")
struct CustomKinds {
    VH_MODEL_RECORD_FIELDWISE(CustomKinds, TM_FIELDS_CustomKinds)
};

// No kind throws; a number saturates within its kind's range or gives the default, and a
// comma text that holds it reads its value.
TEST(CustomFieldKinds, NoKindThrowsOnAnyNumber)
{
    for (const varnhelm::test::HostileNumber& c : varnhelm::test::kHostileNumbers) {
        SCOPED_TRACE(c.text);
        const std::string n = c.text;
        Json::Value reply;
        // For a number N the texts become "N,7" under csv, "1,N,N" under map and "1,N,N,N" under
        // triples. The elements of recs carry only time, so their id is missing.
        ASSERT_TRUE(JsonRead::parseNetwork(
            "{\"n\":" + n + ",\"csv\":\"" + n + ",7\",\"map\":\"1," + n + "," + n + "\",\"triples\":\"1," + n + "," + n +
                "," + n + "\",\"ints\":[" + n + "],\"rec\":{\"id\":" + n + ",\"time\":" + n + "},\"recs\":[{\"time\":" +
                n + "}],\"rewards\":[{\"goods\":{\"id\":" + n + ",\"count\":" + n + "}},{\"res\":{\"type\":" + n +
                ",\"count\":" + n + "}}]}",
            reply));
        CustomKinds r;
        ASSERT_NO_THROW(r.decode(reply));
        const int c32 = c.inCommaText;
        EXPECT_FALSE(r.boolAsInt);
        EXPECT_FALSE(r.exactOne);
        EXPECT_TRUE(r.setOfNumber.empty());
        // The comma text is read entry by entry: N gives c32, and the 7 after it must survive
        // whatever N did.
        EXPECT_EQ(r.set, (std::set<int>{c32, 7}));
        // The keys are positions in the text, so "N,7" gives 0 -> c32 and 1 -> 7.
        EXPECT_EQ(r.amounts, (std::map<int, int>{{0, c32}, {1, 7}}));
        EXPECT_EQ(r.rewards.goods.size(), 1u);
        EXPECT_EQ(r.rewards.resources.size(), 1u);
        // An element out of range stays in the array as 0; it is not dropped.
        EXPECT_EQ(r.ints, std::vector<int>{0});
        EXPECT_EQ(r.from64, 0); // the low 32 bits of what the 64-bit reader gives
        EXPECT_EQ(r.from32, 0);
        EXPECT_EQ(r.flag, c.asInt64 != 0);
        EXPECT_EQ(r.optInt, 0);
        EXPECT_TRUE(r.optBool);
        EXPECT_EQ(r.nested.id, 0);
        EXPECT_EQ(r.nested.time, c.asInt64);
        ASSERT_EQ(r.list.size(), 1u);
        EXPECT_EQ(r.list.front().time, c.asInt64);
        EXPECT_EQ(r.fresh.size(), 1u);
        EXPECT_EQ(r.vector.size(), 1u);
        // The leading 1 of "1,N,N" does not show up in the map; the pair after it does.
        EXPECT_EQ(r.hash, (RecordCommaText::IntHashMap{{c32, c32}}));
        EXPECT_FALSE(r.oneFlag);
        EXPECT_EQ(r.fromNumber, 0);
        EXPECT_EQ(r.fromText, c32);
        // Three numbers follow the leading 1 and two of them form the entry. All three are equal
        // here, so this cannot tell which one is left out.
        EXPECT_EQ(r.triples, (RecordCommaText::IntHashMap{{c32, c32}}));
        EXPECT_EQ(r.noRefresh, 0);
        // Printing must cope with the same values that decoding stored.
        EXPECT_NO_THROW((void)r.describe());
    }
}

} // namespace
