/*
 * Covers the goods, shop and market records, first through the shared table tests and then with
 * cases for integer flags and fractional amounts.
 */
#include "Model/GoodsRecords.h"
#include "RecordCaseTable.h"

#include <gtest/gtest.h>

namespace {

using recordtable::parse;
using recordtable::recordCase;

// MemTrade's refresh keeps the target's own "starttime", so its row says so. The refresh test then
// expects the old value for that key and the source's values for the rest.
const recordtable::RecordCase kGoodsRecords[] = {
    recordCase<MemGood>("goods", "MemGood"),
    recordCase<MemThing>("goods", "MemThing"),
    recordCase<MemResourceGood>("goods", "MemResourceGood"),
    recordCase<MemShopInfo>("goods", "MemShopInfo"),
    recordCase<CfgMoneyShop>("goods", "CfgMoneyShop"),
    recordCase<MemNextReward>("goods", "MemNextReward"),
    recordCase<MemSellTrade>("goods", "MemSellTrade"),
    recordCase<MemTrade>("goods", "MemTrade").keeps({"starttime"}),
    recordCase<MemCitySellData>("goods", "MemCitySellData"),
};
VH_RECORD_TABLE(GoodsRecords, kGoodsRecords);

// Any non-zero integer counts as true, including 2 and -1, and JSON booleans are accepted as well.
// A quoted "1" is text and reads as false.
TEST(GoodsRecords, ShopFlagsAreTrueForAnyIntegerButZero)
{
    const struct {
        const char* value;
        bool expected;
    } cases[] = {{"0", false}, {"1", true}, {"2", true}, {"-1", true}, {"true", true}, {"false", false}, {"\"1\"", false}};
    for (const auto& c : cases) {
        MemShopInfo shop;
        // The same value goes into both keys, so one row checks that both flags are read by the
        // same rule.
        shop.decode(parse(std::string("{\"onsale\":") + c.value + ",\"hot\":" + c.value + "}"));
        EXPECT_EQ(shop.onsale, c.expected) << c.value;
        EXPECT_EQ(shop.hot, c.expected) << c.value;
    }
}

// Prices, counts, gold and distance are fractional here, so an integer read would turn 300.5 into
// 300. The countLimit is a whole number in the same reply.
TEST(GoodsRecords, MarketAmountsKeepTheirFractions)
{
    MemSellTrade offer;
    offer.decode(parse(R"({"price":1.25,"count":300.5,"gold":0.75,"distance":12.125})"));
    EXPECT_FLOAT_EQ(offer.price, 1.25f);
    EXPECT_FLOAT_EQ(offer.count, 300.5f);
    EXPECT_FLOAT_EQ(offer.gold, 0.75f);
    MemCitySellData prices;
    prices.decode(parse(R"({"foodPrice":0.5,"ironPriceMin":2.25,"countLimit":9})"));
    EXPECT_FLOAT_EQ(prices.foodPrice, 0.5f);
    EXPECT_FLOAT_EQ(prices.ironPriceMin, 2.25f);
    EXPECT_EQ(prices.countLimit, 9);
}

} // namespace
