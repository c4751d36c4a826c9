/*
 * Pins the JSON that hotel requests send and the objects that hotel replies decode into. Requests
 * are compared with literal JSON, while replies pass through one registry filled by
 * registerMessages. The field tests name a case in a stored reply document and get back a typed
 * message, whose pointer is asserted non-null before a field is read.
 */
#include "CatalogueCases.h"
#include "Protocol/HotelMessages.h"

#include <gtest/gtest.h>

namespace {

using namespace Protocol::Hotel;
using catalogue::request;

// Built once during static initialisation and not reseated afterwards, so the tests that use it do
// not depend on their order. The unnamed namespace keeps the name local, which lets other test
// sources define their own g_registry.
const std::unique_ptr<MessageRegistry> g_registry = catalogue::registryOf({&registerMessages});

TEST(HotelMessages, RequestsTravelWithTheirFields)
{
    // The meaning of an argument depends on the class: 1002, 7 becomes cityId and heroId for
    // recruitHero, but cityId and rumorId for askDetail. getRumor sends no cityId, so its single
    // argument 2 is the rumorId.
    cattest::checkRequests({
        {request<RecruitHeroRequest>(1002, 7),
         R"({"action":"recruitHero","cityId":1002,"heroId":7,"type":"Hotel"})"},
        {request<ResetRecruitHeroRequest>(1002),
         R"({"action":"resetRecruitHero","cityId":1002,"type":"Hotel"})"},
        {request<GetStarHeroRequest>(1002), R"({"action":"getStarHero","cityId":1002,"type":"Hotel"})"},
        {request<RecruitStarHeroRequest>(1002, 3),
         R"({"action":"recruitStarHero","cityId":1002,"heroId":3,"type":"Hotel"})"},
        {request<GetRumorListRequest>(1002), R"({"action":"getRumorList","cityId":1002,"type":"Hotel"})"},
        {request<GetRumorRequest>(2), R"({"action":"getRumor","rumorId":2,"type":"Hotel"})"},
        {request<AskDetailRequest>(1002, 7),
         R"({"action":"askDetail","cityId":1002,"rumorId":7,"type":"Hotel"})"},
    });
}

TEST(HotelMessages, FactoryKnowsEveryReply)
{
    // Each action string here is also the one its request sends in the table above, so renaming an
    // action means changing both tables.
    catalogue::expectPairs(*g_registry, {
        {"Hotel", "recruitHero", typeid(RecruitHeroResponse)},
        {"Hotel", "resetRecruitHero", typeid(ResetRecruitHeroResponse)},
        {"Hotel", "getStarHero", typeid(GetStarHeroRespons)},
        {"Hotel", "recruitStarHero", typeid(RecruitStarHeroRespons)},
        {"Hotel", "getRumorList", typeid(GetRumorListRespons)},
        {"Hotel", "getRumor", typeid(GetRumorRespons)},
        {"Hotel", "askDetail", typeid(AskDetailRespons)},
    });
    catalogue::expectEmptyRepliesDecode(*g_registry);
}

// GoogleTest builds a new fixture object for each test, so the replies are loaded afresh and
// nothing carries over between tests.
class HotelReplies : public ::testing::Test {
protected:
    template <class T>
    std::shared_ptr<T> reply(const char* name)
    {
        // The lookup is on a const value, so a name that is not in the document gives JSON null
        // here instead of adding a member.
        return catalogue::responseOf<T>(*g_registry, replies[name]);
    }

    const Json::Value replies = catalogue::loadReplies("hotel_replies.json");
};

TEST_F(HotelReplies, RecruitCarriesNewHeroTimesAndOffers)
{
    auto r = reply<RecruitHeroResponse>("recruitHero");
    ASSERT_NE(r, nullptr);
    // This time is wider than 32 bits, whereas freshUnitTime below fits in an int.
    EXPECT_EQ(r->freshLastTime, 1700000000123LL);
    EXPECT_EQ(r->freshUnitTime, 3600000);
    EXPECT_EQ(r->newHero.hid, 501);
    EXPECT_EQ(r->newHero.name, "Ingrid");
    // The size check has to be an ASSERT, because an EXPECT would let the test go on and index
    // past the end of a short list.
    ASSERT_EQ(r->recruitHeros.size(), 2u);
    EXPECT_EQ(r->recruitHeros[0]->name, "Bram");
    EXPECT_EQ(r->recruitHeros[1]->goldNeed, 450);

    auto bare = reply<RecruitHeroResponse>("recruitHeroBare");
    ASSERT_NE(bare, nullptr);
    // newHero has no null state, so a reply without a recruit shows as hid 0 and an empty name.
    EXPECT_EQ(bare->newHero.hid, 0);
    EXPECT_EQ(bare->newHero.name, "");
    EXPECT_TRUE(bare->recruitHeros.empty());

    auto reset = reply<ResetRecruitHeroResponse>("resetRecruitHero");
    ASSERT_NE(reset, nullptr);
    // Cut to 32 bits, 5000000000 would arrive as 705032704, so this also guards the width of the
    // field.
    EXPECT_EQ(reset->freshLastTime, 5000000000LL);
    ASSERT_EQ(reset->recruitHeros.size(), 1u);
    EXPECT_EQ(reset->recruitHeros[0]->name, "Dag");
}

TEST_F(HotelReplies, StarHeroAndRumourListsFillTheirRecords)
{
    auto star = reply<GetStarHeroRespons>("getStarHero");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->freshTime, 86400);
    EXPECT_EQ(star->hero.moneyNeed, 900);

    auto hired = reply<RecruitStarHeroRespons>("recruitStarHero");
    ASSERT_NE(hired, nullptr);
    EXPECT_EQ(hired->newHero.hid, 502);
    EXPECT_EQ(hired->user.money, 100);
    EXPECT_EQ(hired->hero.moneyNeed, 1200);
    EXPECT_EQ(hired->freshTime, 120);

    auto list = reply<GetRumorListRespons>("getRumorList");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->rumors.size(), 2u);
    EXPECT_EQ(list->rumors[0].typeId, 2);
    EXPECT_EQ(list->rumors[1].price, 50);
}

TEST_F(HotelReplies, RumourSortsAskTimesLatestFirstKeepingTies)
{
    auto r = reply<GetRumorRespons>("getRumor");
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->askTimeList.size(), 4u);
    // The list is ordered by time, largest first, and the id takes no part: 1 comes after 3
    // because time 5 is less than 9. Ids 2 and 3 share time 9 and keep their relative order.
    const int ids[] = {2, 3, 1, 4};
    const int times[] = {9, 9, 5, 1};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(r->askTimeList[i].id, ids[i]) << i;
        EXPECT_EQ(r->askTimeList[i].time, times[i]) << i;
    }
    EXPECT_FLOAT_EQ(r->info, 0.5f);
    EXPECT_EQ(r->paramList, (std::vector<std::string>{"north", "Tarn", "3"}));
    EXPECT_EQ(r->hasDetailInfo, 1);
    EXPECT_EQ(r->rumorTarget.zi, "Red");

    // Enough ties that an unstable sort would mix them.
    auto many = reply<GetRumorRespons>("getRumorManyTies");
    ASSERT_NE(many, nullptr);
    ASSERT_EQ(many->askTimeList.size(), 40u);
    int lastId = -1;
    // The walk accepts a run of time 7 followed by a run of time 4. The change to 4 resets lastId,
    // so ids must rise within each run but may start low again. A 7 that turned up after a 4 would
    // fail the check for 4.
    int lastTime = 7;
    for (const MemAskTimeInfo& ask : many->askTimeList) {
        if (ask.time != lastTime) {
            EXPECT_EQ(ask.time, 4);
            lastTime = ask.time;
            lastId = -1;
        }
        EXPECT_GT(ask.id, lastId);
        lastId = ask.id;
    }

    auto bare = reply<GetRumorRespons>("getRumorBare");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->info, 0.0f);
    EXPECT_TRUE(bare->askTimeList.empty());
    EXPECT_TRUE(bare->paramList.empty());
}

TEST_F(HotelReplies, AskDetailCarriesWhereTheHeroIs)
{
    auto r = reply<AskDetailRespons>("askDetail");
    ASSERT_NE(r, nullptr);
    // Nested records and plain fields sit side by side in this reply, and the checks sample both.
    EXPECT_EQ(r->askTime.time, 77);
    EXPECT_EQ(r->heroInCid, 37250);
    EXPECT_EQ(r->heroUserName, "Bjorn");
    EXPECT_EQ(r->report, "seen at the ford");
    EXPECT_EQ(r->rumor.id, 2);
    EXPECT_EQ(r->rumorTarget.name, "Raider");
    EXPECT_EQ(r->user.money, 40);
}

} // namespace
