/*
 * Describes goods, shop packs, market trades and resource prices as field lists that the record
 * macros turn into structs. MemGood and MemResourceGood are the building blocks: shop packs and
 * reward records, here and in the event records, nest them, so a change to either reaches all of
 * those. Most records take new values for their fields on a refresh, while MemTrade holds one
 * field back.
 */
#pragma once
// Goods, task things, resource amounts, the goods and gold shops and the market.

#include "Model/RecordReadB.h"

// Resource types of MemResourceGood and of a goods item's "resourceType".
enum GoodsResourceType {
    // The numbers are written out because they are compared with integers read from JSON, so
    // reordering the names must not change them. A MemResourceGood with type 3 and count 500 is
    // 500 stone. Since 0 is gold, 0 can't double as "no resource".
    GoodsResourceGold = 0,
    GoodsResourceFood = 1,
    GoodsResourceWood = 2,
    GoodsResourceStone = 3,
    GoodsResourceIron = 4,
};

// count and ownCount are separate numbers, so pick the one meant when showing an amount. A row
// added here also appears in the goods nested in packs and rewards.
#define VH_FIELDS_MemGood(F) \
    F(Str, name, "name") \
    F(Str, description, "description") \
    F(Str, special, "special") \
    F(Int, endtime, "endtime") \
    F(Int, uid, "uid") \
    F(Int, gid, "gid") \
    F(Int, count, "count") \
    F(Int, ownCount, "ownCount") \
    F(Int, id, "id") \
    F(Int, resourceType, "resourceType") \
    F(Int, directUse, "directUse") \
    F(Int, subType, "subType") \
    F(Str, subTypeDes, "subTypeDes") \
    F(Int, type, "type")
struct MemGood {
    VH_MODEL_RECORD(MemGood, VH_FIELDS_MemGood)
};

#define VH_FIELDS_MemThing(F) \
    F(Int, uid, "uid") \
    F(Int, tid, "tid") \
    F(Int, count, "count") \
    F(Int, id, "id") \
    F(Str, name, "name") \
    F(Str, description, "description") \
    F(Str, special, "special")
struct MemThing {
    VH_MODEL_RECORD(MemThing, VH_FIELDS_MemThing)
};

// type here takes a GoodsResourceType value. In MemGood that value is in resourceType, and its
// type is a different field, so don't compare MemGood's type with the enum.
#define VH_FIELDS_MemResourceGood(F) \
    F(Int, type, "type") \
    F(Int, count, "count")
struct MemResourceGood {
    VH_MODEL_RECORD(MemResourceGood, VH_FIELDS_MemResourceGood)
};

// onsale and hot use IntFlag, not Bool, and the two times use Int64 where the other records here
// use Int. The kind has to suit the JSON value, and copying these times into an Int member narrows
// them.
#define VH_FIELDS_MemShopInfo(F) \
    F(Int, type, "type") \
    F(Str, name, "name") \
    F(Int, id, "id") \
    F(Int, gid, "gid") \
    F(Int, pack, "pack") \
    F(Int, price, "price") \
    F(Int, oriPrice, "oriPrice") \
    F(IntFlag, onsale, "onsale") \
    F(Int, buycnt, "buycnt") \
    F(IntFlag, hot, "hot") \
    F(Int, position, "position") \
    F(Int64, starttime, "starttime") \
    F(Int64, endtime, "endtime") \
    F(Str, description, "description") \
    F(Str, special, "special")
struct MemShopInfo {
    VH_MODEL_RECORD(MemShopInfo, VH_FIELDS_MemShopInfo)
};

// "googleKey" is the platform store's product id of the pack.
#define VH_FIELDS_CfgMoneyShop(F) \
    F(Int, id, "id") \
    F(Int, price, "price") \
    F(Int, oriPrice, "oriPrice") \
    F(Int, startTime, "startTime") \
    F(Int, endTime, "endTime") \
    F(Int, count, "count") \
    F(Int, oriCount, "oriCount") \
    F(Str, googleKey, "googleKey") \
    F(List<MemGood>, extraGoodsList, "extraGoodsList") \
    F(Int, limitBuyCount, "limitBuyCount") \
    F(Str, rewardsPackname, "rewardsPackname") \
    F(Str, description, "description") \
    F(Int, uiType, "uiType") \
    F(Int, unionGiftType, "unionGiftType") \
    F(Int, countdownTime, "countdownTime") \
    F(Int, countdownInterval, "countdownInterval") \
    F(Int, expireTime, "expireTime")
// JSON keys are case-sensitive: this record reads "startTime" and "endTime", while MemShopInfo
// reads "starttime" and "endtime". extraGoodsList is a List, so refreshing a held pack adds goods
// to those already there.
struct CfgMoneyShop {
    VH_MODEL_RECORD(CfgMoneyShop, VH_FIELDS_CfgMoneyShop)
};

#define VH_FIELDS_MemNextReward(F) \
    F(Int, score, "score") \
    F(Int, totalMoney, "totalMoney") \
    F(Int, currentMoney, "currentMoney") \
    F(Int, stage, "stage") \
    F(List<MemGood>, goodsList, "goodsList")
struct MemNextReward {
    VH_MODEL_RECORD(MemNextReward, VH_FIELDS_MemNextReward)
};

// count, gold and price are floating point, so compare them with a tolerance and not for equality.
// A float holds every whole number only up to 16,777,216; larger amounts may be rounded. Seller
// and union names are found here but not in MemTrade.
#define VH_FIELDS_MemSellTrade(F) \
    F(Int, buycid, "buycid") \
    F(Int, cid, "cid") \
    F(Float, count, "count") \
    F(Float, distance, "distance") \
    F(Int, endtime, "endtime") \
    F(Float, gold, "gold") \
    F(Int, id, "id") \
    F(Int, limittime, "limittime") \
    F(Float, price, "price") \
    F(Int, restype, "restype") \
    F(Str, seller, "seller") \
    F(Int, state, "state") \
    F(Int, tooLong, "tooLong") \
    F(Str, unionName, "unionName") \
    F(Int, unionOnly, "unionOnly") \
    F(Str, unionTag, "unionTag") \
    F(Int, unionid, "unionid")
struct MemSellTrade {
    VH_MODEL_RECORD(MemSellTrade, VH_FIELDS_MemSellTrade)
};

// A refresh keeps the trade's own start time.
#define VH_FIELDS_MemTrade(F) \
    F(Int, buycid, "buycid") \
    F(Int, cid, "cid") \
    F(Float, count, "count") \
    F(Float, distance, "distance") \
    F(Int, endtime, "endtime") \
    F(Int, generateTime, "generateTime") \
    F(Float, gold, "gold") \
    F(Int, id, "id") \
    F(Int, limittime, "limittime") \
    F(Int, originalEndtime, "originalEndtime") \
    F(Float, price, "price") \
    F(Int, restype, "restype") \
    F(NoRefresh<Field::Int>, starttime, "starttime") \
    F(Int, state, "state") \
    F(Int, unionOnly, "unionOnly") \
    F(Int, unionid, "unionid")
// The fieldwise macro goes with the NoRefresh row. If a trade holds starttime 1000 and a refresh
// brings 1200, it stays 1000, while endtime takes the new value. Code that measures elapsed time
// must therefore not expect starttime to move with endtime.
struct MemTrade {
    VH_MODEL_RECORD_FIELDWISE(MemTrade, VH_FIELDS_MemTrade)
};

// Each of the four resources has a price with its own Max and Min; gold has none. The record only
// carries the limits, so keeping a price between them is up to the code that uses it.
#define VH_FIELDS_MemCitySellData(F) \
    F(Int, countLimit, "countLimit") \
    F(Float, foodPrice, "foodPrice") \
    F(Float, foodPriceMax, "foodPriceMax") \
    F(Float, foodPriceMin, "foodPriceMin") \
    F(Float, ironPrice, "ironPrice") \
    F(Float, ironPriceMax, "ironPriceMax") \
    F(Float, ironPriceMin, "ironPriceMin") \
    F(Float, rockPrice, "rockPrice") \
    F(Float, rockPriceMax, "rockPriceMax") \
    F(Float, rockPriceMin, "rockPriceMin") \
    F(Float, woodPrice, "woodPrice") \
    F(Float, woodPriceMax, "woodPriceMax") \
    F(Float, woodPriceMin, "woodPriceMin")
struct MemCitySellData {
    VH_MODEL_RECORD(MemCitySellData, VH_FIELDS_MemCitySellData)
};
