/*
 * Checks the "Office" message group in both directions: request objects against the JSON they
 * send, and JSON replies against the typed responses built from them. One registry, filled by
 * registerMessages, serves the factory test and the decoding tests alike. The decoding tests pick
 * a reply by name from office_replies.json, run it through that registry and compare single
 * fields. Most of their expected values are literals that mirror the JSON file, so the two have to
 * be changed together.
 */
#include "CatalogueCases.h"
#include "Protocol/OfficeMessages.h"

#include <gtest/gtest.h>

namespace {

using namespace Protocol::Office;
using catalogue::request;

// Filled during static initialization and only read afterwards, so tests share it without
// depending on their order. The unnamed namespace keeps it apart from the g_registry of the other
// test files.
const std::unique_ptr<MessageRegistry> g_registry = catalogue::registryOf({&registerMessages});

TEST(OfficeMessages, RequestsTravelWithTheirFields)
{
    // Each row pairs a request with the JSON it must send. Where a request takes several numbers
    // they differ, so swapped arguments show up: AddHeroPointRequest(1002, 501, 1, 2, 3) has to
    // arrive as cityId 1002, hid 501, affairs 1, bravery 2, wisdom 3.
    cattest::checkRequests({
        {request<GetHeroDetailRequest>(501), R"({"action":"getHeroDetail","hid":501,"type":"Office"})"},
        {request<GetHeroListWithLargessResquest>(1002),
         R"({"action":"getHeroListWithLargessTime","cityId":1002,"type":"Office"})"},
        {request<AddHeroPointRequest>(1002, 501, 1, 2, 3),
         R"({"action":"addHeroPoint","affairs":1,"bravery":2,"cityId":1002,"hid":501,"type":"Office","wisdom":3})"},
        {request<ClearHeroPointRequest>(1002, 501),
         R"({"action":"clearHeroPoint","cityId":1002,"hid":501,"type":"Office"})"},
        {request<GetLargessInfoRequest>(1002, 501),
         R"({"action":"getLargessInfo","cityId":1002,"hid":501,"type":"Office"})"},
        {request<GetHeroBufferGoodsRequest>(1002, 501),
         R"({"action":"getHeroBufferGoods","cityId":1002,"hid":501,"type":"Office"})"},
        {request<LargessHeroRequest>(1002, 501, 2),
         R"({"action":"largessHero","cityId":1002,"hid":501,"type":"Office","typeIndex":2})"},
        {request<DismissHeroRequest>(1002, 501),
         R"({"action":"dismissHero","cityId":1002,"hid":501,"type":"Office"})"},
        {request<ReleaseHeroRequest>(1002, 501),
         R"({"action":"releaseHero","cityId":1002,"hid":501,"type":"Office"})"},
        {request<TrySummonHeroRequest>(501), R"({"action":"trySummonHero","hid":501,"type":"Office"})"},
        {request<SureSummonHeroRequest>(1002, 501),
         R"({"action":"sureSummonHero","cityId":1002,"hid":501,"type":"Office"})"},
        {request<GetCallbackHeroListRequest>(), R"({"action":"getCallbackHeroList","type":"Office"})"},
        {request<TryCallbackHeroRequest>(8), R"({"action":"tryCallbackHero","hid":8,"type":"Office"})"},
        {request<SureCallbackHeroRequest>(1002, 8),
         R"({"action":"sureCallbackHero","cityId":1002,"hid":8,"type":"Office"})"},
        {request<SetCityChiefRequest>(1002, 1),
         R"({"action":"setCityChief","cityId":1002,"hid":1,"type":"Office"})"},
    });
}

TEST(OfficeMessages, FactoryKnowsEveryReply)
{
    // Rows map a type and action pair to the response class registered for it. The list is not a
    // mirror of the request table: changeHeroName has a reply here but no request row above.
    catalogue::expectPairs(*g_registry, {
        {"Office", "getHeroDetail", typeid(GetHeroDetailResponse)},
        {"Office", "getHeroListWithLargessTime", typeid(GetHeroListWithLargessRespons)},
        {"Office", "addHeroPoint", typeid(AddHeroPointResponse)},
        {"Office", "clearHeroPoint", typeid(ClearHeroPointResponse)},
        {"Office", "changeHeroName", typeid(ChangeHeroNameResponse)},
        {"Office", "getLargessInfo", typeid(GetLargessInfoResponse)},
        {"Office", "getHeroBufferGoods", typeid(GetHeroBufferGoodsResponse)},
        {"Office", "largessHero", typeid(LargessHeroResponse)},
        {"Office", "dismissHero", typeid(DismissHeroResponse)},
        {"Office", "releaseHero", typeid(ReleaseHeroResponse)},
        {"Office", "trySummonHero", typeid(TrySummonHeroResponse)},
        {"Office", "sureSummonHero", typeid(SureSummonHeroResponse)},
        {"Office", "getCallbackHeroList", typeid(GetCallbackHeroListResponse)},
        {"Office", "tryCallbackHero", typeid(TryCallbackHeroResponse)},
        {"Office", "sureCallbackHero", typeid(SureCallbackHeroResponse)},
        {"Office", "setCityChief", typeid(SetCityChiefResponse)},
    });
    catalogue::expectEmptyRepliesDecode(*g_registry);
}

// Gives each reply test the loaded JSON and a typed way to decode one entry of it.
class OfficeReplies : public ::testing::Test {
protected:
    // The name is a key of the JSON file, which need not equal the action: the hero list with
    // times is stored as "heroListWithLargess". T must be the class registered for that entry's
    // type and action, since the caller reads its fields through the returned pointer.
    template <class T>
    std::shared_ptr<T> reply(const char* name)
    {
        return catalogue::responseOf<T>(*g_registry, replies[name]);
    }

    // GoogleTest builds a new fixture object per test, so the file is loaded anew for each one.
    // Being const, the value is read with the lookup that does not insert a member for an unknown
    // key.
    const Json::Value replies = catalogue::loadReplies("office_replies.json");
};

// The replies that carry one hero under "hero".
TEST_F(OfficeReplies, SingleHeroRepliesReadTheHero)
{
    // The response classes differ but each has its own hero member, so a row stores a callable
    // that decodes its reply and returns only the id. That lets one loop cover eight types.
    struct Case {
        const char* name;
        std::function<int32_t()> hid;
    };
    const Case cases[] = {
        {"getHeroDetail", [&] { return reply<GetHeroDetailResponse>("getHeroDetail")->hero.hid; }},
        {"addHeroPoint", [&] { return reply<AddHeroPointResponse>("addHeroPoint")->hero.hid; }},
        {"clearHeroPoint", [&] { return reply<ClearHeroPointResponse>("clearHeroPoint")->hero.hid; }},
        {"changeHeroName", [&] { return reply<ChangeHeroNameResponse>("changeHeroName")->hero.hid; }},
        {"dismissHero", [&] { return reply<DismissHeroResponse>("dismissHero")->hero.hid; }},
        {"releaseHero", [&] { return reply<ReleaseHeroResponse>("releaseHero")->hero.hid; }},
        {"sureSummonHero", [&] { return reply<SureSummonHeroResponse>("sureSummonHero")->hero.hid; }},
        {"sureCallbackHero", [&] { return reply<SureCallbackHeroResponse>("sureCallbackHero")->hero.hid; }},
    };
    // The expected id comes from the same JSON that was decoded, so ids in the file can change
    // without touching this loop. The name check after it is a literal and does depend on the
    // file.
    for (const Case& c : cases)
        EXPECT_EQ(c.hid(), replies[c.name]["hero"]["hid"].asInt()) << c.name;
    EXPECT_EQ(reply<ChangeHeroNameResponse>("changeHeroName")->hero.name, "New");
}

TEST_F(OfficeReplies, HeroListKeepsLargessTimesOrEmptyWithout)
{
    auto r = reply<GetHeroListWithLargessRespons>("heroListWithLargess");
    ASSERT_NE(r, nullptr);
    // ASSERT rather than EXPECT, because a failure must leave the test before element 1 is
    // indexed.
    ASSERT_EQ(r->heroList.size(), 2u);
    EXPECT_EQ(r->heroList[1]->name, "B");
    // Three times stand beside two heroes: the time list is read at its own length, not cut to the
    // hero count, and the 0 in the middle is kept as an entry.
    EXPECT_EQ(r->largessTimeList, (std::vector<int>{300, 0, 45}));

    auto noTimes = reply<GetHeroListWithLargessRespons>("heroListNoTimes");
    ASSERT_NE(noTimes, nullptr);
    // A reply without times must still decode its heroes; the absent list becomes an empty one.
    EXPECT_TRUE(noTimes->largessTimeList.empty());
    ASSERT_EQ(noTimes->heroList.size(), 1u);
    EXPECT_EQ(noTimes->heroList[0]->hid, 3);
}

TEST_F(OfficeReplies, LargessRepliesReadItemsAndTimes)
{
    auto info = reply<GetLargessInfoResponse>("getLargessInfo");
    ASSERT_NE(info, nullptr);
    // This value is far above 2147483647, the largest signed 32-bit number, so the field has to be
    // 64 bits wide. The same holds for largessTime further down.
    EXPECT_EQ(info->lastLargessTime, 1700000000999LL);
    ASSERT_EQ(info->infoList.size(), 2u);
    EXPECT_EQ(info->infoList[0]->name, "Wine");
    EXPECT_EQ(info->infoList[1]->ownCount, 2);

    auto buffers = reply<GetHeroBufferGoodsResponse>("getHeroBufferGoods");
    ASSERT_NE(buffers, nullptr);
    ASSERT_EQ(buffers->infoList.size(), 1u);
    EXPECT_EQ(buffers->infoList[0]->gid, 90);

    auto given = reply<LargessHeroResponse>("largessHero");
    ASSERT_NE(given, nullptr);
    EXPECT_EQ(given->largessTime, 4102444800000LL);
    EXPECT_EQ(given->hero.loyalty, 80);

    auto back = reply<GetCallbackHeroListResponse>("getCallbackHeroList");
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->callbackHeroList.size(), 2u);
    EXPECT_EQ(back->callbackHeroList[1]->hid, 9);
}

TEST_F(OfficeReplies, SummonAndCallbackReadTheirCondition)
{
    auto summon = reply<TrySummonHeroResponse>("trySummonHero");
    ASSERT_NE(summon, nullptr);
    EXPECT_EQ(summon->escapeCdTime, 600);
    // The three condition fields agree with each other: 500 needed against 320 held goes with a
    // false matchCondition. Keep them consistent when editing the reply.
    EXPECT_EQ(summon->condition.needGold, 500);
    EXPECT_EQ(summon->condition.currentGold, 320);
    EXPECT_FALSE(summon->condition.matchCondition);
    ASSERT_EQ(summon->condition.needTreasureList.size(), 1u);
    EXPECT_EQ(summon->condition.needTreasureList[0].gid, 70);

    auto callback = reply<TryCallbackHeroResponse>("tryCallbackHero");
    ASSERT_NE(callback, nullptr);
    EXPECT_EQ(callback->escapeCdTime, 30);
    EXPECT_TRUE(callback->condition.matchCondition);
}

TEST_F(OfficeReplies, ChiefIsNullWithoutHero)
{
    auto named = reply<SetCityChiefResponse>("setCityChief");
    ASSERT_NE(named, nullptr);
    // Here hero is a pointer, unlike the value member read in the single-hero test. A null pointer
    // is how the response says that no chief is set, so code using it has to test it first.
    ASSERT_NE(named->hero, nullptr);
    EXPECT_EQ(named->hero->name, "A");

    auto none = reply<SetCityChiefResponse>("setCityChiefNone");
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->hero, nullptr);
}

} // namespace
