/*
 * Checks the one store request against its JSON and decodes its reply, full and bare, through a
 * registry that picks the class by type and action.
 */
#include "CatalogueCases.h"
#include "Protocol/StoreMessages.h"

#include <gtest/gtest.h>

namespace {

using namespace Protocol::Store;
using catalogue::request;

const std::unique_ptr<MessageRegistry> g_registry = catalogue::registryOf({&registerMessages});

TEST(StoreMessages, RatesTravelWithTheWarehousePlace)
{
    // The arguments run city, x, y, food, wood, rock, iron, while the JSON keys are alphabetical.
    // The seven numbers all differ, so swapping wood (20) and rock (10) would show.
    cattest::checkRequests({
        {request<ModifyStoreRateRequest>(1002, 6, 7, 30, 20, 10, 40),
         R"({"action":"modifyStoreRate","cityId":1002,"foodRate":30,"ironRate":40,"rockRate":10,
             "type":"Store","woodRate":20,"x":6,"y":7})"},
    });
}

TEST(StoreMessages, FactoryKnowsEveryReply)
{
    catalogue::expectPairs(*g_registry, {{"Store", "modifyStoreRate", typeid(ModifyStoreRateResponse)}});
    catalogue::expectEmptyRepliesDecode(*g_registry);
}

TEST(StoreMessages, ReplyFillsStoreRecordOrLeavesItZero)
{
    const Json::Value replies = catalogue::loadReplies("store_replies.json");
    auto full = catalogue::responseOf<ModifyStoreRateResponse>(*g_registry, replies["modifyStoreRate"]);
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->storeInfo.foodRate, 30);
    EXPECT_EQ(full->storeInfo.ironRate, 40);
    // 5000000000 is above 4294967295, the largest unsigned 32-bit number, so foodBase needs 64
    // bits from parsing to storage.
    EXPECT_EQ(full->storeInfo.foodBase, 5000000000LL);
    EXPECT_FLOAT_EQ(full->storeInfo.storageTechFactor, 1.5f);

    // The bare reply must still decode, and the numbers of its record must then read as zero.
    auto bare = catalogue::responseOf<ModifyStoreRateResponse>(*g_registry, replies["modifyStoreRateBare"]);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->storeInfo.foodRate, 0);
    EXPECT_EQ(bare->storeInfo.foodBase, 0);
    EXPECT_EQ(bare->storeInfo.storageCount, 0);
}

} // namespace
