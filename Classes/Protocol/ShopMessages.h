/*
 * Declares the shop's requests and replies as field lists, from which the VH_REQUEST and
 * VH_RESPONSE macros build the message classes. Messages with the same content share one list, so
 * changing a list changes each class that names it. IntSetCsv adds the field kind needed to ask
 * for several goods at once, passing between a set of ids and a comma text.
 */
#pragma once
// The goods shop: listings by goods type or ids, buying, buying spins used at once, and the
// gold shop's offer end time.

#include "Model/GoodsRecords.h"
#include "Protocol/CatalogueModule.h"

#include <set>

namespace Field {

// An ordered set of ids, sent ascending as one comma text.
struct IntSetCsv {
    using type = std::set<int>;
    static void read(const Json::Value& o, const char* k, type& v)
    {
        // The whole set is replaced, and building it drops duplicates and sorts: "7,3,7" is read
        // as {3, 7} and would be written as "3,7".
        const std::vector<int> ids = CommaText::splitInts(JsonRead::toString(detail::source(o, k)));
        v = type(ids.begin(), ids.end());
    }
    static void write(Json::Value& o, const char* k, const type& v)
    {
        detail::target(o, k) = CommaText::joinInts(std::vector<int>(v.begin(), v.end()));
    }
    static void describe(std::string& out, const type& v)
    {
        detail::appendQuoted(out, CommaText::joinInts(std::vector<int>(v.begin(), v.end())));
    }
};

} // namespace Field

namespace Protocol {
namespace Shop {

// Requests

#define VH_FIELDS_Shop_GetShopInfoByTypeRequest(F) F(Int, goodsType, "goodsType")
class GetShopInfoByTypeRequest : public AppMessage {
    VH_REQUEST(GetShopInfoByTypeRequest, "Shop", "getShopInfoByType", VH_FIELDS_Shop_GetShopInfoByTypeRequest)
};

// The set means an id added twice by the caller is asked for once.
#define VH_FIELDS_Shop_GetShopInfoByGidsRequest(F) F(IntSetCsv, gids, "gids")
class GetShopInfoByGidsRequest : public AppMessage {
    VH_REQUEST(GetShopInfoByGidsRequest, "Shop", "getShopInfoByGids", VH_FIELDS_Shop_GetShopInfoByGidsRequest)
};

// id names the shop entry, not the goods.
#define VH_FIELDS_Shop_BuyRequest(F) \
    F(Int, id, "id") \
    F(Int, count, "count") \
    F(Int, buyType, "buyType")
// Shares its fields with BuyGoodsAndUseRequest; the two differ on the wire in the action name, so
// a field added for one is sent by both.
class BuyGoodsRequest : public AppMessage {
    VH_REQUEST(BuyGoodsRequest, "Shop", "buyGoods", VH_FIELDS_Shop_BuyRequest)
};
class BuyGoodsAndUseRequest : public AppMessage {
    VH_REQUEST(BuyGoodsAndUseRequest, "Shop", "buyGoodsAndUse", VH_FIELDS_Shop_BuyRequest)
};

class GetGoldShopExpireTimeRequest : public AppMessage {
    VH_REQUEST(GetGoldShopExpireTimeRequest, "Shop", "getGoldShopExpireTime", VH_NO_FIELDS)
};

// Responses

#define VH_FIELDS_Shop_ShopListResponse(F) F(OwnedList<MemShopInfo>, goodsList, "goodsList")
class GetShopInfoByTypeResponse : public AppMessage {
    VH_RESPONSE(GetShopInfoByTypeResponse, "Shop", "getShopInfoByType", VH_FIELDS_Shop_ShopListResponse)
};
// Uses the same list as the reply by type, so code reading goodsList can treat both alike.
class GetShopInfoByGidsResponse : public AppMessage {
    VH_RESPONSE(GetShopInfoByGidsResponse, "Shop", "getShopInfoByGids", VH_FIELDS_Shop_ShopListResponse)
};

// Kept apart from the buy-and-use list because that reply also carries getSpinCount.
#define VH_FIELDS_Shop_BuyGoodsResponse(F) \
    F(Int, mySpinCount, "mySpinCount") \
    F(Int, moneyCost, "moneyCost") \
    F(Int, buyCount, "buyCount") \
    F(Rec<MemGood>, goods, "goods")
class BuyGoodsResponse : public AppMessage {
    VH_RESPONSE(BuyGoodsResponse, "Shop", "buyGoods", VH_FIELDS_Shop_BuyGoodsResponse)
};

#define VH_FIELDS_Shop_BuyGoodsAndUseResponse(F) \
    F(Int, mySpinCount, "mySpinCount") \
    F(Int, moneyCost, "moneyCost") \
    F(Int, getSpinCount, "getSpinCount") \
    F(Int, buyCount, "buyCount") \
    F(Rec<MemGood>, goods, "goods")
class BuyGoodsAndUseResponse : public AppMessage {
    VH_RESPONSE(BuyGoodsAndUseResponse, "Shop", "buyGoodsAndUse", VH_FIELDS_Shop_BuyGoodsAndUseResponse)
};

// An Int field, so the time has to fit the range of that field kind.
#define VH_FIELDS_Shop_GetGoldShopExpireTimeResponse(F) F(Int, goldShopExpireTime, "goldShopExpireTime")
class GetGoldShopExpireTimeResponse : public AppMessage {
    VH_RESPONSE(GetGoldShopExpireTimeResponse, "Shop", "getGoldShopExpireTime",
                VH_FIELDS_Shop_GetGoldShopExpireTimeResponse)
};

void registerMessages(MessageRegistry& registry);

} // namespace Shop
} // namespace Protocol
