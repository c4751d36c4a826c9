// Hero, hotel, trick and buffer records: the 64-bit hero id, the chief read from its own
// object, the rumour refresh that keeps four fields, the summoning condition's treasure
// text and the enquiry order.

#include "Model/MemHero.h"
#include "Model/MemHotelHero.h"
#include "Model/MemSummonHeroCondition.h"
#include "Model/MemTrick.h"
#include "RecordsTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>

namespace {

using records_test::parsed;

// The id 4294967373 is 2^32 + 77, so keeping the low 32 bits leaves 77. An id too big for the
// field is cut down, not read as zero.
TEST(RecordsHero, HeroIdBeyond32BitsKeepsTheLowBits)
{
    MemHero h;
    h.decode(parsed(R"({"hid":4294967373,"name":"Aldric"})"));
    EXPECT_EQ(h.hid, 77);
    EXPECT_EQ(h.name, "Aldric");
}

TEST(RecordsHero, ChiefReadsTheHeroFromItsOwnObject)
{
    // The JSON has no nested hero: the chief and its hero member decode the same flat object. A
    // key both of them know, such as leadGoodsAddPercent, lands in both, so the 7 is expected
    // twice below.
    MemChiefHero chief;
    chief.decode(parsed(R"({"hid":12,"level":30,"name":"Brenna","affairsGoodsAddPercent":5,
        "braveryGoodsAddPercent":6,"leadGoodsAddPercent":7,"wisdomGoodsAddPercent":8})"));
    EXPECT_EQ(chief.hero.hid, 12);
    EXPECT_EQ(chief.hero.level, 30);
    EXPECT_EQ(chief.hero.name, "Brenna");
    EXPECT_EQ(chief.hero.leadGoodsAddPercent, 7);
    EXPECT_EQ(chief.affairsGoodsAddPercent, 5);
    EXPECT_EQ(chief.braveryGoodsAddPercent, 6);
    EXPECT_EQ(chief.leadGoodsAddPercent, 7);
    EXPECT_EQ(chief.wisdomGoodsAddPercent, 8);

    MemChiefHero copy;
    copy.refresh(chief);
    EXPECT_EQ(copy.hero.name, "Brenna");
    EXPECT_EQ(copy.wisdomGoodsAddPercent, 8);
}

TEST(RecordsHero, DetailReadsItsHeroUnderTheKey)
{
    // Here the hero sits under its own key, so the outer hid of 99 must not reach it.
    MemHeroDetail d;
    d.decode(parsed(R"({"hero":{"hid":3,"star":4},"userName":"Cato","hid":99})"));
    EXPECT_EQ(d.hero.hid, 3);
    EXPECT_EQ(d.hero.star, 4);
    EXPECT_EQ(d.userName, "Cato");
}

TEST(RecordsHero, RumourTargetRefreshKeepsAdditionsAndLevel)
{
    // The two sides differ in each key they share, so every expectation shows which side won.
    // commandAdd is copied (5 becomes 50) although its name resembles the additions that stay.
    MemRumorTargetInfo kept;
    kept.decode(parsed(R"({"affairsAdd":1,"braveryAdd":2,"level":3,"wisdomAdd":4,"name":"old","commandAdd":5})"));
    MemRumorTargetInfo incoming;
    incoming.decode(parsed(R"({"affairsAdd":10,"braveryAdd":20,"level":30,"wisdomAdd":40,"name":"new",
        "commandAdd":50,"zi":"Z","province":6})"));
    kept.refresh(incoming);
    EXPECT_EQ(kept.affairsAdd, 1);
    EXPECT_EQ(kept.braveryAdd, 2);
    EXPECT_EQ(kept.level, 3);
    EXPECT_EQ(kept.wisdomAdd, 4);
    EXPECT_EQ(kept.name, "new");
    EXPECT_EQ(kept.commandAdd, 50);
    EXPECT_EQ(kept.zi, "Z");
    EXPECT_EQ(kept.province, 6);
}

TEST(RecordsHero, RumourKeepsTheTypeIdKey)
{
    // The wire key is typeid in lower case while the field is typeId; type is a separate key, and
    // its 2 must not replace the 14.
    MemRumorHeroInfo r;
    r.decode(parsed(R"({"typeid":14,"type":2})"));
    EXPECT_EQ(r.typeId, 14);
    EXPECT_EQ(r.type, 2);
}

TEST(RecordsHero, EnquiriesSortLatestFirst)
{
    std::list<MemAskTimeInfo> asks;
    for (int t : {5, 9, 1, 9}) {
        MemAskTimeInfo a;
        a.time = t;
        a.id = static_cast<int>(asks.size());
        asks.push_back(a);
    }
    asks.sort(MemAskTimeInfo::sort);
    std::vector<int> times;
    for (const auto& a : asks)
        times.push_back(a.time);
    EXPECT_EQ(times, (std::vector<int>{9, 9, 5, 1}));
    // std::list::sort needs a strict ordering, so equal times must compare false.
    MemAskTimeInfo a, b;
    a.time = b.time = 4;
    EXPECT_FALSE(MemAskTimeInfo::sort(a, b));
}

TEST(RecordsSummonCondition, TreasureTextAddsPairsAndFlagIsNonZero)
{
    struct Case {
        const char* json;
        RecordCommaText::IntHashMap treasure;
        bool match;
    };
    // The number in front is not a key; pairs of key and value follow it. In the first text 2
    // stands before the pairs 5,1 and 7,3. A huge leading number with no pairs adds nothing, and
    // the pair 1,50 leaves the value 1 already held for key 1. For the flag, the number 2 gives
    // true but the text "1" gives false.
    const Case cases[] = {
        {R"({"currentTreasure":"2,5,1,7,3","matchCondition":2})", {{1, 1}, {5, 1}, {7, 3}}, true},
        {R"({"currentTreasure":"","matchCondition":0})", {{1, 1}}, false},
        {R"({"currentTreasure":"2000000000","matchCondition":1})", {{1, 1}}, true},
        {R"({"currentTreasure":"1,1,50","matchCondition":"1"})", {{1, 1}}, false},
    };
    for (const Case& c : cases) {
        MemSummonHeroCondition s;
        s.currentTreasure = {{1, 1}};
        s.decode(parsed(c.json));
        EXPECT_EQ(s.currentTreasure, c.treasure) << c.json; // added to what the map held
        EXPECT_EQ(s.matchCondition, c.match) << c.json;
    }
}

TEST(RecordsSummonCondition, DecodesNobilitiesAndTreasuresAndRefreshReplacesThem)
{
    MemSummonHeroCondition s;
    s.decode(parsed(R"({"currentNobility":{"id":2,"name":"Knight","sarary":40},"needNobility":{"id":3},
        "needGold":500,"currentGold":200,"needTreasureList":[{"gid":17,"count":2},{"gid":18,"count":1}]})"));
    EXPECT_EQ(s.currentNobility.name, "Knight");
    EXPECT_EQ(s.currentNobility.sarary, 40);
    EXPECT_EQ(s.needNobility.id, 3);
    ASSERT_EQ(s.needTreasureList.size(), 2u);
    EXPECT_EQ(s.needTreasureList[1].gid, 18);
    EXPECT_FALSE(s.matchCondition);

    // Unlike decode, refresh replaces currentTreasure: key 9 goes and 4 takes its place. The
    // source's other members are untouched defaults, which empties the list and clears the name.
    MemSummonHeroCondition other;
    other.currentTreasure = {{4, 4}};
    s.currentTreasure = {{9, 9}};
    s.refresh(other);
    EXPECT_TRUE(s.needTreasureList.empty());
    EXPECT_EQ(s.currentTreasure, (RecordCommaText::IntHashMap{{4, 4}}));
    EXPECT_EQ(s.currentNobility.name, "");
}

TEST(RecordsTrick, BufferAndTroopTrickKeep64BitEndTimes)
{
    // Both times lie far above 2147483647, so a 32-bit read would change them. The buffer's key is
    // endtime, the trick's endTime.
    MemBuffer buf;
    buf.decode(parsed(R"({"endtime":1767225600123,"useName":"Tui En Ling","buftype":3})"));
    EXPECT_EQ(buf.endtime, 1767225600123LL);
    EXPECT_EQ(buf.useName, "Tui En Ling");
    MemTroopTrick trick;
    trick.decode(parsed(R"({"endTime":1767225600999,"trickType":2})"));
    EXPECT_EQ(trick.endTime, 1767225600999LL);
    EXPECT_EQ(trick.trickType, 2);
}

} // namespace
