// World, field and troop records: the bounded soldier text, the resource text, the partial
// troop refreshes, the favourite's comment number and the 64-bit and sign-extended times.

#include "Model/MemEnemyTroop.h"
#include "Model/MemTroop.h"
#include "Model/MemWorld.h"
#include "RecordsTestSupport.h"

#include <gtest/gtest.h>

namespace {

using records_test::parsed;
using SoldierMap = RecordCommaText::IntHashMap;

// The first number announces how many id and count pairs follow, but the text itself sets the
// limit: 2000000000 with nothing behind it gives an empty map, and 3 with one pair gives one
// entry. An id without a count is dropped, and for a repeated id the first count wins, so 101
// stays at 500.
TEST(RecordsTroop, SoldierTextStopsWhenItIsUsedUp)
{
    struct Case {
        const char* text;
        SoldierMap expected;
    };
    const Case cases[] = {
        {"2,101,500,102,30", {{101, 500}, {102, 30}}},
        {"0", {}},
        {"", {}},
        {"2000000000", {}},
        {"2000000000,101,5", {{101, 5}}},
        {"3,101,500", {{101, 500}}},
        {"2,101,500,101,9", {{101, 500}}},
        {"1,101", {}},
    };
    for (const Case& c : cases) {
        MemTroop t;
        t.decode(parsed(std::string("{\"soldiers\":\"") + c.text + "\"}"));
        EXPECT_EQ(t.soldiers, c.expected) << '"' << c.text << '"';
    }
}

// Values are taken by position. Missing ones become 0, a sixth is ignored, and an unreadable one
// such as x gives 0 without stopping those after it. A resource that is not a string gives five
// zeros.
TEST(RecordsTroop, ResourceTextFillsGoldFoodWoodStoneIron)
{
    struct Case {
        const char* json;
        int gold, food, wood, stone, iron;
    };
    const Case cases[] = {
        {R"({"resource":"1,2,3,4,5"})", 1, 2, 3, 4, 5},
        {R"({"resource":"10,20"})", 10, 20, 0, 0, 0},
        {R"({"resource":" 7,-1,x,4,5,6"})", 7, -1, 0, 4, 5},
        {R"({"resource":12345})", 0, 0, 0, 0, 0},
        {R"({})", 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        MemTroop t;
        // Starting at 99 shows that decode writes the zeros itself and does not rely on a new
        // record.
        t.resGold = t.resIron = 99;
        t.decode(parsed(c.json));
        EXPECT_EQ(t.resGold, c.gold) << c.json;
        EXPECT_EQ(t.resFood, c.food) << c.json;
        EXPECT_EQ(t.resWood, c.wood) << c.json;
        EXPECT_EQ(t.resStone, c.stone) << c.json;
        EXPECT_EQ(t.resIron, c.iron) << c.json;
    }
}

// The state held before a refresh. Its values differ from those in kTurning, so each check can
// tell which record a field came from.
const char* const kMarching = R"({"id":5,"uid":2,"cid":250125,"hid":8,"heroname":"Aldric","targetcid":251126,
    "task":1,"state":2,"starttime":1767225600000,"pathtime":60000,"endtime":1767225660000,
    "originalEndtime":1767225660000,"soldiers":"1,101,500","resource":"1,2,3,4,5",
    "fromcity":"Varn","targetcity":"Holt","username":"Ann","unionname":"Iron Pact","cityType":1,
    "isGather":1,"gatherStartTime":100,"gatherSecondTime":200,"gatherFoodStore":300,"heroface":4,
    "targetLevel":5,"gatherLevel":6,"heroStar":7,"heroLevel":8,"battleOperation":true,
    "trickList":[{"trickId":1},{"trickId":2}]})";

// The incoming state. fromcity, username and unionname are empty on purpose, to show which texts a
// refresh skips.
const char* const kTurning = R"({"id":6,"uid":3,"cid":1,"hid":9,"heroname":"Brenna","targetcid":2,
    "task":4,"state":5,"starttime":10,"pathtime":20,"endtime":30,"originalEndtime":40,
    "soldiers":"1,102,7","resource":"9,9,9,9,9","fromcity":"","targetcity":"Tarn","username":"",
    "unionname":"","cityType":2,"isGather":0,"gatherStartTime":1,"gatherSecondTime":2,
    "gatherFoodStore":3,"heroface":9,"targetLevel":9,"gatherLevel":9,"heroStar":9,"heroLevel":9,
    "battleOperation":false,"trickList":[{"trickId":3}]})";

class RecordsReportTroop : public ::testing::Test {
protected:
    MemReportTroop kept;
    MemReportTroop incoming;
    void SetUp() override
    {
        kept.decode(parsed(kMarching));
        incoming.decode(parsed(kTurning));
    }
};

// The troop's keys lie beside the report's own, such as id next to fromcity, so the same JSON
// object fills both the report and its nested troop.
TEST_F(RecordsReportTroop, ReadsTheTroopFromItsOwnObject)
{
    EXPECT_EQ(kept.troop.id, 5);
    EXPECT_EQ(kept.troop.heroname, "Aldric");
    EXPECT_EQ(kept.troop.soldiers, (SoldierMap{{101, 500}}));
    EXPECT_EQ(kept.troop.resIron, 5);
    EXPECT_EQ(kept.fromcity, "Varn");
    ASSERT_EQ(kept.trickList.size(), 2u);
    EXPECT_EQ(kept.trickList.back().trickId, 2);
}

// Only the four names are protected from empty values. Zero and false are copied like other
// values, and soldiers and trickList are replaced, not merged: id 101 is gone afterwards.
TEST_F(RecordsReportTroop, RefreshKeepsNamesTheSourceLeavesEmpty)
{
    kept.refresh(incoming);
    EXPECT_EQ(kept.fromcity, "Varn");
    EXPECT_EQ(kept.targetcity, "Tarn");
    EXPECT_EQ(kept.username, "Ann");
    EXPECT_EQ(kept.unionname, "Iron Pact");
    EXPECT_EQ(kept.troop.id, 6);
    EXPECT_EQ(kept.troop.heroname, "Brenna");
    EXPECT_EQ(kept.troop.soldiers, (SoldierMap{{102, 7}}));
    EXPECT_EQ(kept.heroLevel, 9);
    EXPECT_EQ(kept.cityType, 2);
    EXPECT_FALSE(kept.battleOperation);
    ASSERT_EQ(kept.trickList.size(), 1u);
    EXPECT_EQ(kept.trickList.front().trickId, 3);
}

// Although targetcity and the hero's face, star and level stay as they were, the nested troop is
// replaced. Afterwards the report can therefore name Brenna beside Aldric's face and level.
TEST_F(RecordsReportTroop, BackQueueRefreshTakesTroopAndGatheringOnly)
{
    kept.refreshBackQueue(incoming);
    EXPECT_EQ(kept.troop.id, 6);
    EXPECT_EQ(kept.troop.heroname, "Brenna"); // the troop is refreshed in full
    EXPECT_EQ(kept.isGather, 0);
    EXPECT_EQ(kept.gatherStartTime, 1);
    EXPECT_EQ(kept.gatherSecondTime, 2);
    EXPECT_EQ(kept.gatherFoodStore, 3);
    EXPECT_FALSE(kept.battleOperation);
    ASSERT_EQ(kept.trickList.size(), 1u);
    EXPECT_EQ(kept.targetcity, "Holt");
    EXPECT_EQ(kept.fromcity, "Varn");
    EXPECT_EQ(kept.heroface, 4);
    EXPECT_EQ(kept.heroStar, 7);
    EXPECT_EQ(kept.heroLevel, 8);
    EXPECT_EQ(kept.targetLevel, 5);
    EXPECT_EQ(kept.gatherLevel, 6);
    EXPECT_EQ(kept.cityType, 1);
}

// The troop's own version is narrower than the report's: ids, task, state and times move over, but
// hid stays 8 and the soldiers and resources remain those of the earlier march.
TEST_F(RecordsReportTroop, TroopBackQueueRefreshLeavesHeroSoldiersAndResources)
{
    kept.troop.refreshBackQueue(incoming.troop);
    const MemTroop& t = kept.troop;
    EXPECT_EQ(t.id, 6);
    EXPECT_EQ(t.uid, 3);
    EXPECT_EQ(t.cid, 1);
    EXPECT_EQ(t.targetcid, 2);
    EXPECT_EQ(t.task, 4);
    EXPECT_EQ(t.state, 5);
    EXPECT_EQ(t.starttime, 10);
    EXPECT_EQ(t.pathtime, 20);
    EXPECT_EQ(t.endtime, 30);
    EXPECT_EQ(t.originalEndtime, 40);
    EXPECT_EQ(t.hid, 8);
    EXPECT_EQ(t.heroname, "Aldric");
    EXPECT_EQ(t.soldiers, (SoldierMap{{101, 500}}));
    EXPECT_EQ(t.resGold, 1);
    EXPECT_EQ(t.resIron, 5);
}

// Checked on new records, before any decode. The test is for at least 100 because a hash map may
// round a requested bucket number up.
TEST(RecordsTroop, SoldierMapsStartWithAHundredBuckets)
{
    EXPECT_GE(MemReportTroop().troop.soldiers.bucket_count(), 100u);
    EXPECT_GE(MemEnemyReportTroop().technis.bucket_count(), 100u);
}

TEST(RecordsTroop, FieldTroopReadsItsTroopUnderTheKey)
{
    MemFieldTroopInfo f;
    f.decode(parsed(R"({"heroName":"Cato","heroStar":3,"troop":{"id":4,"soldiers":"1,5,6"}})"));
    EXPECT_EQ(f.heroName, "Cato");
    EXPECT_EQ(f.troop.id, 4);
    EXPECT_EQ(f.troop.soldiers, (SoldierMap{{5, 6}}));
}

// Unlike the report troop, this refresh copies empty values too: the second reply has no
// enemyUser, so Dax is erased, and the soldier list is emptied.
TEST(RecordsEnemyTroop, RefreshReplacesSoldiersTechnicsAndTroop)
{
    MemEnemyReportTroop a, b;
    a.decode(parsed(R"({"enemyUser":"Dax","technis":"2,1,3,2,4","soldierList":[{"sid":1,"countDesc":"~500"}],
        "enemyTroop":{"id":9,"endtime":1767225600000}})"));
    EXPECT_EQ(a.technis, (SoldierMap{{1, 3}, {2, 4}}));
    EXPECT_EQ(a.soldierList.front().countDesc, "~500");
    EXPECT_EQ(a.enemyTroop.endtime, 1767225600000LL);
    b.decode(parsed(R"({"technis":"1,7,1","enemyTroop":{"id":10}})"));
    a.refresh(b);
    EXPECT_EQ(a.enemyUser, "");
    EXPECT_EQ(a.technis, (SoldierMap{{7, 1}}));
    EXPECT_TRUE(a.soldierList.empty());
    EXPECT_EQ(a.enemyTroop.id, 10);
}

// The text must be exactly one character from 1 to 3. A space, a second digit or a JSON number
// leaves the field alone, as does a missing key. The 9 set beforehand is a value decode cannot
// produce, so it proves that nothing was written.
TEST(RecordsWorld, FavouriteCommentGivesOneToThreeElseStays)
{
    struct Case {
        const char* json;
        int expected;
    };
    const Case cases[] = {
        {R"({"comments":"2"})", 2}, {R"({"comments":"1"})", 1}, {R"({"comments":"3"})", 3},
        {R"({"comments":"4"})", 9}, {R"({"comments":""})", 9},  {R"({"comments":" 2"})", 9},
        {R"({"comments":"22"})", 9}, {R"({"comments":2})", 9}, {R"({})", 9},
    };
    for (const Case& c : cases) {
        MemWildFavour f;
        f.comments = 9;
        f.decode(parsed(c.json));
        EXPECT_EQ(f.comments, c.expected) << c.json;
    }
}

// 6000000000123 would be cut by a 32-bit field. The -7 must stay negative, since widening it
// without its sign would give 4294967289, and 2147483647 is the largest signed 32-bit value.
TEST(RecordsWorld, TimesKeepTheirWidths)
{
    MemWorldCityInfo city;
    city.decode(parsed(R"({"attackedShowEndTime":6000000000123})"));
    EXPECT_EQ(city.attackedShowEndTime, 6000000000123LL);

    MemWorldGridInfo grid;
    grid.decode(parsed(R"({"updatetime":-7})"));
    EXPECT_EQ(grid.updatetime, -7);

    MemDeclareWar war;
    war.decode(parsed(R"({"endtime":2147483647,"iamAttacker":1})"));
    EXPECT_EQ(war.endtime, 2147483647LL);
}

// Any non-zero integer counts as true, so 3 sets the flag, and a later 0 clears it.
TEST(RecordsWorld, FieldGatherFlagIsAnInteger)
{
    MemFieldState s;
    s.decode(parsed(R"({"isGather":3})"));
    EXPECT_TRUE(s.isGather);
    s.decode(parsed(R"({"isGather":0})"));
    EXPECT_FALSE(s.isGather);
}

// decode leaves the record as it was, even wid, which stays 0 although the JSON says 2. refresh
// does copy, so values set in code still travel between records.
TEST(RecordsWorld, WildTileReadsNothing)
{
    MemWild w;
    w.name = "kept";
    w.level = 4;
    w.decode(parsed(R"({"name":"x","level":1,"wid":2})"));
    EXPECT_EQ(w.name, "kept");
    EXPECT_EQ(w.level, 4);
    EXPECT_EQ(w.wid, 0);
    MemWild copy;
    copy.refresh(w);
    EXPECT_EQ(copy.name, "kept");
    EXPECT_EQ(copy.level, 4);
}

} // namespace
