/*
 * Checks the shop messages in both directions: requests are built and held against the JSON they
 * should send, and replies are decoded and read back field by field. The registry links the reply
 * tests: it ties a type and action pair to a response class, so a test asks for a reply by its
 * JSON and gets the matching object. Sample replies come from a file that the fixture loads, while
 * the table tests carry their JSON inline.
 */
#include "CatalogueCases.h"
#include "LocalReplyTables.h"
#include "Protocol/ShopMessages.h"

#include <gtest/gtest.h>

namespace {

using namespace Protocol::Shop;
using catalogue::request;

// The name registerMessages resolves through the using-directive above, so this registry is filled
// from Protocol::Shop. It is built once and shared by the tests; the pointer is const, so no test
// can swap it for another.
const std::unique_ptr<MessageRegistry> g_registry = catalogue::registryOf({&registerMessages});

// GoogleTest makes a new fixture object for each test, so the file is loaded anew each time and no
// state passes between tests.
class ShopMessages : public ::testing::Test {
protected:
    const Json::Value replies = catalogue::loadReplies("rank_friend_buffer_shop_replies.json");
};

TEST_F(ShopMessages, RequestsTravelWithTheirFields)
{
    // The expected keys are in alphabetical order, not in the order of the arguments:
    // BuyGoodsRequest(501, 2, 1) means id 501, count 2, buyType 1. The gids travel as one
    // comma-separated text in the order of the set, so {57, 12} becomes "12,57", and an empty set
    // still sends the key.
    cattest::checkRequests({
        {request<GetShopInfoByTypeRequest>(3), R"({"action":"getShopInfoByType","goodsType":3,"type":"Shop"})"},
        {request<GetShopInfoByGidsRequest>(std::set<int>{57, 12}),
         R"({"action":"getShopInfoByGids","gids":"12,57","type":"Shop"})"},
        {request<GetShopInfoByGidsRequest>(std::set<int>{}),
         R"({"action":"getShopInfoByGids","gids":"","type":"Shop"})"},
        {request<BuyGoodsRequest>(501, 2, 1), R"({"action":"buyGoods","buyType":1,"count":2,"id":501,"type":"Shop"})"},
        {request<BuyGoodsAndUseRequest>(601, 1, 1),
         R"({"action":"buyGoodsAndUse","buyType":1,"count":1,"id":601,"type":"Shop"})"},
        {request<GetGoldShopExpireTimeRequest>(), R"({"action":"getGoldShopExpireTime","type":"Shop"})"},
    });
}

TEST_F(ShopMessages, FactoryKnowsEveryReply)
{
    catalogue::expectPairs(*g_registry, {
        {"Shop", "getShopInfoByType", typeid(GetShopInfoByTypeResponse)},
        {"Shop", "getShopInfoByGids", typeid(GetShopInfoByGidsResponse)},
        {"Shop", "buyGoods", typeid(BuyGoodsResponse)},
        {"Shop", "buyGoodsAndUse", typeid(BuyGoodsAndUseResponse)},
        {"Shop", "getGoldShopExpireTime", typeid(GetGoldShopExpireTimeResponse)},
    });
    catalogue::expectEmptyRepliesDecode(*g_registry);
}

TEST_F(ShopMessages, ListingsAndPurchasesAreRead)
{
    auto listing = catalogue::responseOf<GetShopInfoByGidsResponse>(*g_registry, replies["getShopInfoByGids"]);
    ASSERT_NE(listing, nullptr);
    // The size has to be asserted first, because the lines below index the list and dereference
    // the pointers it holds.
    ASSERT_EQ(listing->goodsList.size(), 2u);
    EXPECT_EQ(listing->goodsList[0]->id, 501);
    EXPECT_EQ(listing->goodsList[1]->gid, 57);

    auto bought = catalogue::responseOf<BuyGoodsResponse>(*g_registry, replies["buyGoods"]);
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(bought->mySpinCount, 3);
    EXPECT_EQ(bought->moneyCost, 90);
    EXPECT_EQ(bought->buyCount, 2);
    EXPECT_EQ(bought->goods.gid, 57);

    auto used = catalogue::responseOf<BuyGoodsAndUseResponse>(*g_registry, replies["buyGoodsAndUse"]);
    ASSERT_NE(used, nullptr);
    // The two spin fields expect different numbers, 10 and 13, so a value read from the other's
    // key would show.
    EXPECT_EQ(used->getSpinCount, 10);
    EXPECT_EQ(used->mySpinCount, 13);
    EXPECT_EQ(used->goods.gid, 99);

    auto expiry = catalogue::responseOf<GetGoldShopExpireTimeResponse>(*g_registry, replies["getGoldShopExpireTime"]);
    ASSERT_NE(expiry, nullptr);
    EXPECT_EQ(expiry->goldShopExpireTime, 86400);
}

TEST_F(ShopMessages, RepliesReadEveryFieldFromItsKey)
{
    // The two listing replies are separate classes under separate actions but share one field
    // list.
    cattest::checkRepliesIn(*g_registry, {
        CT_REPLY(GetShopInfoByTypeResponse, VH_FIELDS_Shop_ShopListResponse,
                 R"({"type":"Shop","action":"getShopInfoByType","ret":0,"goodsList":[{"id":501,"gid":12,"price":30}]})"),
        CT_REPLY(GetShopInfoByGidsResponse, VH_FIELDS_Shop_ShopListResponse,
                 R"({"type":"Shop","action":"getShopInfoByGids","ret":0,"goodsList":[{"id":502,"gid":57}]})"),
        CT_REPLY(BuyGoodsResponse, VH_FIELDS_Shop_BuyGoodsResponse,
                 R"({"type":"Shop","action":"buyGoods","ret":0,"mySpinCount":3,"moneyCost":90,"buyCount":2,
                     "goods":{"gid":57,"count":2}})"),
        CT_REPLY(BuyGoodsAndUseResponse, VH_FIELDS_Shop_BuyGoodsAndUseResponse,
                 R"({"type":"Shop","action":"buyGoodsAndUse","ret":0,"mySpinCount":13,"moneyCost":100,
                     "getSpinCount":10,"buyCount":1,"goods":{"gid":99,"count":1}})"),
        CT_REPLY(GetGoldShopExpireTimeResponse, VH_FIELDS_Shop_GetGoldShopExpireTimeResponse,
                 R"({"type":"Shop","action":"getGoldShopExpireTime","ret":0,"goldShopExpireTime":86400})"),
    });
}

} // namespace
