/*
 * Declares the requests and replies of the "Market" type. Merchant trades send four resource
 * amounts and get the city's resources back, while trades between players work on offers named by
 * a tradeId. Posting or buying an offer returns one MemSellTrade record; cancelling or speeding
 * one up returns nothing. Several lists are shared between actions, so one edit can change more
 * than one message. registerMessages passes the reply classes to the registry.
 */
#pragma once
// The Market module: trading resources with the merchant and with other players, the city's
// offers under way, speeding them up and cancelling them.

#include "Model/GoodsRecords.h"
#include "Model/MemCity.h"
#include "Protocol/CatalogueModule.h"

namespace Protocol {
namespace Market {

// ---- Requests ("cityId": the player's current city)

#define VH_FIELDS_Market_MerchantRequest(F) \
    F(Int, cityId, "cityId") \
    F(Int, food, "food") \
    F(Int, wood, "wood") \
    F(Int, rock, "rock") \
    F(Int, iron, "iron")
// Buying and selling send identical fields; the action alone gives the direction, so the amounts
// need no sign to tell them apart.
class BuyFromMerchantRequest : public AppMessage {
    VH_REQUEST(BuyFromMerchantRequest, "Market", "buyFromMerchant", VH_FIELDS_Market_MerchantRequest)
};
class SellToMerchantRequest : public AppMessage {
    VH_REQUEST(SellToMerchantRequest, "Market", "sellToMerchant", VH_FIELDS_Market_MerchantRequest)
};

// A page of offers: endIndex is startIndex + 9; onlyUnion 1 limits it to the player's union.
#define VH_FIELDS_Market_GetUserBuyListRequest(F) \
    F(Int, cityId, "cityId") \
    F(Int, resType, "resType") \
    F(Int, startIndex, "startIndex") \
    F(Int, endIndex, "endIndex") \
    F(Int, onlyUnion, "onlyUnion")
class GetUserBuyListRequest : public AppMessage {
    VH_REQUEST(GetUserBuyListRequest, "Market", "getUserBuyList", VH_FIELDS_Market_GetUserBuyListRequest)
};

// Shared by buying, cancelling and speeding up an offer. Nothing in the fields tells these apart,
// so the action decides what happens to the trade.
#define VH_FIELDS_Market_TradeRequest(F) \
    F(Int, cityId, "cityId") \
    F(Int, tradeId, "tradeId")
class BuyFromUserRequest : public AppMessage {
    VH_REQUEST(BuyFromUserRequest, "Market", "buyFromUser", VH_FIELDS_Market_TradeRequest)
};

// Serves both getUserSellData and doGetCityTrade, which ask different things about the same city.
#define VH_FIELDS_Market_CityIdRequest(F) F(Int, cityId, "cityId")
class GetUserSellDataRequest : public AppMessage {
    VH_REQUEST(GetUserSellDataRequest, "Market", "getUserSellData", VH_FIELDS_Market_CityIdRequest)
};

// gold is the price of the whole offer (amount times unit price); both reals are doubles so
// that large prices keep their units.
#define VH_FIELDS_Market_SellToUserRequest(F) \
    F(Int, cityId, "cityId") \
    F(Int, resType, "resType") \
    F(Int, resCount, "resCount") \
    F(Real, gold, "gold") \
    F(Real, hour, "hour") \
    F(Int, unionSel, "unionSel")
// The caller multiplies before filling gold: 2000 units at 0.5 each are sent as 1000. A 32-bit
// float holds whole numbers exactly only up to 16,777,216, which a large offer could pass; a
// double reaches far beyond that.
class SellToUserRequest : public AppMessage {
    VH_REQUEST(SellToUserRequest, "Market", "sellToUser", VH_FIELDS_Market_SellToUserRequest)
};

class DoGetCityTradeRequest : public AppMessage {
    VH_REQUEST(DoGetCityTradeRequest, "Market", "doGetCityTrade", VH_FIELDS_Market_CityIdRequest)
};
class CancelSellRequest : public AppMessage {
    VH_REQUEST(CancelSellRequest, "Market", "cancelSell", VH_FIELDS_Market_TradeRequest)
};
class AccelerateSellRequest : public AppMessage {
    VH_REQUEST(AccelerateSellRequest, "Market", "accelerateSell", VH_FIELDS_Market_TradeRequest)
};

// ---- Responses

#define VH_FIELDS_Market_CityResourceReply(F) F(Rec<MemCityResource>, cityResource, "cityResource")
// Both merchant replies return the city's resource record, so the receiver can take over the new
// stock instead of working it out from the amounts it sent.
class BuyFromMerchantResponse : public AppMessage {
    VH_RESPONSE(BuyFromMerchantResponse, "Market", "buyFromMerchant", VH_FIELDS_Market_CityResourceReply)
};
class SellToMerchantResponse : public AppMessage {
    VH_RESPONSE(SellToMerchantResponse, "Market", "sellToMerchant", VH_FIELDS_Market_CityResourceReply)
};

// The offers come as a list with the same two paging figures as a mail page; lastItemIndex and
// totalCount describe the paging, not the list's length.
#define VH_FIELDS_Market_GetUserBuyListRespons(F) \
    F(RecList<MemSellTrade>, tradeList, "tradeList") \
    F(Int, lastItemIndex, "lastItemIndex") \
    F(Int, totalCount, "totalCount")
class GetUserBuyListRespons : public AppMessage {
    VH_RESPONSE(GetUserBuyListRespons, "Market", "getUserBuyList", VH_FIELDS_Market_GetUserBuyListRespons)
};

// Used for the reply to a purchase and to a new offer. Despite the similar name,
// VH_FIELDS_Market_TradeRequest holds ids, while this holds a whole trade record.
#define VH_FIELDS_Market_TradeReply(F) F(Rec<MemSellTrade>, trade, "trade")
class BuyFromUserRespons : public AppMessage {
    VH_RESPONSE(BuyFromUserRespons, "Market", "buyFromUser", VH_FIELDS_Market_TradeReply)
};

// One record covers the city's selling data, in contrast to the lists of offers and of running
// trades.
#define VH_FIELDS_Market_GetUserSellDataRespons(F) F(Rec<MemCitySellData>, citySellData, "citySellData")
class GetUserSellDataRespons : public AppMessage {
    VH_RESPONSE(GetUserSellDataRespons, "Market", "getUserSellData", VH_FIELDS_Market_GetUserSellDataRespons)
};

class SellToUserRespons : public AppMessage {
    VH_RESPONSE(SellToUserRespons, "Market", "sellToUser", VH_FIELDS_Market_TradeReply)
};

// These are MemTrade records, a different type from the MemSellTrade offers above, so the two
// lists cannot be mixed.
#define VH_FIELDS_Market_DoGetCityTradeRespons(F) F(RecList<MemTrade>, tradingList, "tradingList")
class DoGetCityTradeRespons : public AppMessage {
    VH_RESPONSE(DoGetCityTradeRespons, "Market", "doGetCityTrade", VH_FIELDS_Market_DoGetCityTradeRespons)
};

// Neither this reply nor the one to accelerateSell names a trade, so the sender has to remember
// the tradeId it asked about.
class CancelSellRespons : public AppMessage {
    VH_RESPONSE(CancelSellRespons, "Market", "cancelSell", VH_NO_FIELDS)
};
class AccelerateSellRespons : public AppMessage {
    VH_RESPONSE(AccelerateSellRespons, "Market", "accelerateSell", VH_NO_FIELDS)
};

// Covers the replies of this module alone; the requests need no entry.
void registerMessages(MessageRegistry& registry);

} // namespace Market
} // namespace Protocol
