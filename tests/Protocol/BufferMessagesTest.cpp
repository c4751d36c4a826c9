/*
 * Checks the buffer messages: what requests send, which class each reply pair makes, and how
 * replies decode through a registry built for this module alone. Named entries of a JSON fixture
 * feed the tests on particular values, while the last test carries its reply texts inline and runs
 * them against the field lists. Much of the checking concerns 64-bit server times and parts of a
 * reply that may be absent.
 */
#include "CatalogueCases.h"
#include "LocalReplyTables.h"
#include "Protocol/BufferMessages.h"

#include <gtest/gtest.h>

namespace {

using namespace Protocol::Buffer;
using catalogue::request;

const std::unique_ptr<MessageRegistry> g_registry = catalogue::registryOf({&registerMessages});

class BufferMessages : public ::testing::Test {
protected:
    // As a fixture member this is read from disk again for each TEST_F, including those that do
    // not use it.
    const Json::Value replies = catalogue::loadReplies("rank_friend_buffer_shop_replies.json");
};

// The two by-type requests use different keys for the type: bufType for the user, here 5, and
// bufferType for the city, here 9. The city request takes the city first, so 1002 lands under
// cityId.
TEST_F(BufferMessages, RequestsTravelWithTheirFields)
{
    cattest::checkRequests({
        {request<GetUserBufferRequest>(), R"({"action":"getUserBuffer","type":"Buffer"})"},
        {request<GetCityBufferRequest>(1002), R"({"action":"getCityBuffer","cityId":1002,"type":"Buffer"})"},
        {request<GetHeroBufferRequest>(12), R"({"action":"getHeroBuffer","hid":12,"type":"Buffer"})"},
        {request<GetUserBufferByTypeRequest>(5),
         R"({"action":"getUserBufferByType","bufType":5,"type":"Buffer"})"},
        {request<GetCityBufferByTypeRequest>(1002, 9),
         R"({"action":"getCityBufferByType","bufferType":9,"cityId":1002,"type":"Buffer"})"},
        {request<GetMianzhanpaiBufferRequest>(), R"({"action":"getMianzhanpaiBuffer","type":"Buffer"})"},
    });
}

TEST_F(BufferMessages, FactoryKnowsEveryReply)
{
    catalogue::expectPairs(*g_registry, {
        {"Buffer", "getUserBuffer", typeid(GetUserBufferResponse)},
        {"Buffer", "getCityBuffer", typeid(GetCityBufferRespons)},
        {"Buffer", "getHeroBuffer", typeid(GetHeroBufferResponse)},
        {"Buffer", "getUserBufferByType", typeid(GetUserBufferByTypeResponse)},
        {"Buffer", "getCityBufferByType", typeid(GetCityBufferByTypeResponse)},
        {"Buffer", "getMianzhanpaiBuffer", typeid(GetMianzhanpaiBufferResponse)},
    });
    catalogue::expectEmptyRepliesDecode(*g_registry);
}

TEST_F(BufferMessages, UserBuffersKeepTheServerClockAndOptionalGoods)
{
    auto plain = catalogue::responseOf<GetUserBufferResponse>(*g_registry, replies["getUserBuffer"]);
    ASSERT_NE(plain, nullptr);
    // 1700000000123 does not fit in 32 bits, so nowTime has to be a 64-bit field.
    EXPECT_EQ(plain->nowTime, 1700000000123);
    ASSERT_EQ(plain->bufferList.size(), 2u);
    EXPECT_EQ(plain->bufferList[1]->type, 6);
    // A reply without goods leaves the list empty and still decodes; the second reply brings one
    // entry with gid 57.
    EXPECT_TRUE(plain->goodsList.empty());

    auto goods = catalogue::responseOf<GetUserBufferResponse>(*g_registry, replies["getUserBufferWithGoods"]);
    ASSERT_NE(goods, nullptr);
    ASSERT_EQ(goods->goodsList.size(), 1u);
    EXPECT_EQ(goods->goodsList[0]->gid, 57);
}

// Besides its list, the hero reply carries one record about the hero itself; the by-type city
// reply carries a single cityBuffer in place of a list.
TEST_F(BufferMessages, HeroAndCityBuffersReadTheirRecords)
{
    auto hero = catalogue::responseOf<GetHeroBufferResponse>(*g_registry, replies["getHeroBuffer"]);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->heroOtherInfo.hid, 12);
    EXPECT_EQ(hero->heroOtherInfo.largessCdTime, 60);
    EXPECT_EQ(hero->bufferList.size(), 1u);
    auto city = catalogue::responseOf<GetCityBufferByTypeResponse>(*g_registry, replies["getCityBufferByType"]);
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->cityBuffer.type, 9);
    EXPECT_EQ(city->nowTime, 8);
}

// The records can be read even when the reply lacks them, so the has flags are what tells whether
// one came. In the first reply mianzhanBuffer.id is 0 with its flag false, while cdBuffer.id is 21
// with its flag true.
TEST_F(BufferMessages, NoWarRecordsAreMarkedByPresence)
{
    auto onlyCd = catalogue::responseOf<GetMianzhanpaiBufferResponse>(*g_registry, replies["mianzhanOnlyCd"]);
    ASSERT_NE(onlyCd, nullptr);
    EXPECT_FALSE(onlyCd->hasMianzhanBuffer);
    EXPECT_EQ(onlyCd->mianzhanBuffer.id, 0);
    EXPECT_TRUE(onlyCd->hasCdBuffer);
    EXPECT_EQ(onlyCd->cdBuffer.id, 21);

    auto both = catalogue::responseOf<GetMianzhanpaiBufferResponse>(*g_registry, replies["mianzhanBoth"]);
    ASSERT_NE(both, nullptr);
    EXPECT_TRUE(both->hasMianzhanBuffer);
    EXPECT_EQ(both->mianzhanBuffer.id, 20);
    EXPECT_TRUE(both->hasCdBuffer);
}

TEST_F(BufferMessages, RepliesReadEveryFieldFromItsKey)
{
    // Each case joins a response class, its field list and a reply text. The by-type replies name
    // their record differently, buffer for the user and cityBuffer for the city, so their field
    // lists are not interchangeable.
    cattest::checkRepliesIn(*g_registry, {
        CT_REPLY(GetUserBufferResponse, VH_FIELDS_Buffer_GetUserBufferResponse,
                 R"({"type":"Buffer","action":"getUserBuffer","ret":0,"bufferList":[{"id":1,"type":5}],
                     "nowTime":1700000000123,"goodsList":[{"gid":57}]})"),
        CT_REPLY(GetCityBufferRespons, VH_FIELDS_Buffer_GetCityBufferRespons,
                 R"({"type":"Buffer","action":"getCityBuffer","ret":0,"bufferList":[{"id":2}],"nowTime":7})"),
        CT_REPLY(GetHeroBufferResponse, VH_FIELDS_Buffer_GetHeroBufferResponse,
                 R"({"type":"Buffer","action":"getHeroBuffer","ret":0,"bufferList":[],"nowTime":9,
                     "heroOtherInfo":{"hid":12,"largessCdTime":60}})"),
        CT_REPLY(GetUserBufferByTypeResponse, VH_FIELDS_Buffer_GetUserBufferByTypeResponse,
                 R"({"type":"Buffer","action":"getUserBufferByType","ret":0,"buffer":{"id":3,"type":5}})"),
        CT_REPLY(GetCityBufferByTypeResponse, VH_FIELDS_Buffer_GetCityBufferByTypeResponse,
                 R"({"type":"Buffer","action":"getCityBufferByType","ret":0,"cityBuffer":{"id":4},"nowTime":8})"),
        CT_REPLY(GetMianzhanpaiBufferResponse, VH_FIELDS_Buffer_GetMianzhanpaiBufferResponse,
                 R"({"type":"Buffer","action":"getMianzhanpaiBuffer","ret":0,"mianzhanBuffer":{"id":20},
                     "cdBuffer":{"id":21}})"),
    });
}

} // namespace
