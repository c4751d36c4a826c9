/*
 * Verifies what market requests put on the wire and what market replies decode into. Requests are
 * compared with literal JSON, with a separate test for the prices and hours of an offer, where
 * precision matters. Replies come from a stored document, are decoded through a registry filled by
 * registerMessages, and are returned as typed messages by a small fixture class.
 */
#include "CatalogueCases.h"
#include "Protocol/MarketMessages.h"

#include <gtest/gtest.h>

namespace {

using namespace Protocol::Market;
using catalogue::request;

const std::unique_ptr<MessageRegistry> g_registry = catalogue::registryOf({&registerMessages});

TEST(MarketMessages, RequestsTravelWithTheirFields)
{
    // The merchant requests take resources in the order food, wood, rock, iron: 1002, 100, 200, 0,
    // 50 sends food 100, wood 200, rock 0 and iron 50. The JSON shows its keys alphabetically, so
    // it is no guide to that order. A resource that is not traded is still sent, as 0.
    cattest::checkRequests({
        {request<BuyFromMerchantRequest>(1002, 100, 200, 0, 50),
         R"({"action":"buyFromMerchant","cityId":1002,"food":100,"iron":50,"rock":0,"type":"Market","wood":200})"},
        {request<SellToMerchantRequest>(1002, 0, 0, 300, 0),
         R"({"action":"sellToMerchant","cityId":1002,"food":0,"iron":0,"rock":300,"type":"Market","wood":0})"},
        {request<GetUserBuyListRequest>(1002, 2, 10, 19, 1),
         R"({"action":"getUserBuyList","cityId":1002,"endIndex":19,"onlyUnion":1,"resType":2,"startIndex":10,
             "type":"Market"})"},
        {request<BuyFromUserRequest>(1002, 103), R"({"action":"buyFromUser","cityId":1002,"tradeId":103,
            "type":"Market"})"},
        {request<GetUserSellDataRequest>(1002), R"({"action":"getUserSellData","cityId":1002,"type":"Market"})"},
        {request<SellToUserRequest>(1002, 1, 500, 12.5, 8.0, 0),
         R"({"action":"sellToUser","cityId":1002,"gold":12.5,"hour":8.0,"resCount":500,"resType":1,
             "type":"Market","unionSel":0})"},
        {request<DoGetCityTradeRequest>(1002), R"({"action":"doGetCityTrade","cityId":1002,"type":"Market"})"},
        {request<CancelSellRequest>(1002, 200), R"({"action":"cancelSell","cityId":1002,"tradeId":200,
            "type":"Market"})"},
        {request<AccelerateSellRequest>(1002, 200),
         R"({"action":"accelerateSell","cityId":1002,"tradeId":200,"type":"Market"})"},
    });
}

TEST(MarketMessages, OfferPricesTravelAsRealNumbersWithoutLosingUnits)
{
    struct Case {
        double gold;
        double hour;
    };
    // 2^24 + 1 is the first whole number a 32-bit float cannot hold.
    for (const Case& c : {Case{12.5, 8.0}, Case{16777217.0, 24.0}, Case{0.0, 0.5}}) {
        // Only gold and hour vary between rounds; the other arguments are fixed.
        SellToUserRequest offer(1002, 3, 1000, c.gold, c.hour, 1);
        const Json::Value sent = cattest::sent(offer);
        // Asserted first so that asDouble below is called only on a value that can be read as a
        // number.
        ASSERT_TRUE(sent["gold"].isDouble()) << c.gold;
        ASSERT_TRUE(sent["hour"].isDouble()) << c.hour;
        // Exact comparison is intended. A float comparison would round both sides, turning
        // 16777217 into 16777216, and so hide the very loss this test looks for.
        EXPECT_EQ(sent["gold"].asDouble(), c.gold);
        EXPECT_EQ(sent["hour"].asDouble(), c.hour);
    }
}

TEST(MarketMessages, FactoryKnowsEveryReply)
{
    // A reply is found by its type and action together, and the actions match those sent by the
    // requests above.
    catalogue::expectPairs(*g_registry, {
        {"Market", "buyFromMerchant", typeid(BuyFromMerchantResponse)},
        {"Market", "sellToMerchant", typeid(SellToMerchantResponse)},
        {"Market", "getUserBuyList", typeid(GetUserBuyListRespons)},
        {"Market", "buyFromUser", typeid(BuyFromUserRespons)},
        {"Market", "getUserSellData", typeid(GetUserSellDataRespons)},
        {"Market", "sellToUser", typeid(SellToUserRespons)},
        {"Market", "doGetCityTrade", typeid(DoGetCityTradeRespons)},
        {"Market", "cancelSell", typeid(CancelSellRespons)},
        {"Market", "accelerateSell", typeid(AccelerateSellRespons)},
    });
    catalogue::expectEmptyRepliesDecode(*g_registry);
}

class MarketReplies : public ::testing::Test {
protected:
    template <class T>
    std::shared_ptr<T> reply(const char* name)
    {
        return catalogue::responseOf<T>(*g_registry, replies[name]);
    }

    // Held for the length of a test, so one test can decode several replies from a single load.
    const Json::Value replies = catalogue::loadReplies("market_replies.json");
};

TEST_F(MarketReplies, BuyListKeepsTenOffersInOrderWithPaging)
{
    auto r = reply<GetUserBuyListRespons>("getUserBuyList");
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->tradeList.size(), 10u);
    // Offer i must carry id 100 + i, so index 0 is 100 and index 9 is 109; a reordered, repeated
    // or dropped offer breaks the sequence.
    for (size_t i = 0; i < 10; ++i)
        EXPECT_EQ(r->tradeList[i].id, 100 + static_cast<int>(i)) << i;
    EXPECT_EQ(r->tradeList[9].seller, "S9");
    // The paging fields describe more than this page: ten offers ending at index 19, out of 57 in
    // total.
    EXPECT_EQ(r->lastItemIndex, 19);
    EXPECT_EQ(r->totalCount, 57);
}

TEST_F(MarketReplies, TradeRepliesFillTheirRecords)
{
    auto bought = reply<BuyFromMerchantResponse>("buyFromMerchant");
    auto sold = reply<SellToMerchantResponse>("sellToMerchant");
    auto fromUser = reply<BuyFromUserRespons>("buyFromUser");
    auto sellData = reply<GetUserSellDataRespons>("getUserSellData");
    auto offered = reply<SellToUserRespons>("sellToUser");
    auto trading = reply<DoGetCityTradeRespons>("doGetCityTrade");
    // All six pointers are checked before the first is dereferenced, because the lines below read
    // fields from each.
    ASSERT_TRUE(bought && sold && fromUser && sellData && offered && trading);
    EXPECT_FLOAT_EQ(bought->cityResource.food, 1500.5f);
    EXPECT_FLOAT_EQ(sold->cityResource.wood, 300.0f);
    EXPECT_EQ(fromUser->trade.state, 2);
    EXPECT_EQ(sellData->citySellData.countLimit, 5);
    EXPECT_FLOAT_EQ(sellData->citySellData.ironPriceMax, 4.5f);
    EXPECT_FLOAT_EQ(offered->trade.gold, 12.5f);
    ASSERT_EQ(trading->tradingList.size(), 2u);
    EXPECT_EQ(trading->tradingList[1].restype, 4);
    // For these two replies the test asks only that a message of the right class is made.
    EXPECT_NE(reply<CancelSellRespons>("cancelSell"), nullptr);
    EXPECT_NE(reply<AccelerateSellRespons>("accelerateSell"), nullptr);
}

} // namespace
