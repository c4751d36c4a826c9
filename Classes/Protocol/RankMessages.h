#pragma once
// Leaderboards of players, unions, cities and heroes: a page, a search, or the player's own
// place. Rank types: "user", "union", "city", "hero", "heroAffairs", "heroBravery",
// "heroWisdom", "heroCommand".

#include "Model/SocialRecords.h"
#include "Protocol/CatalogueModule.h"

#include <string>

namespace Protocol {
namespace Rank {

// True for the eight rank types above; only those name a dump file.
bool isKnownRankType(const std::string& rankType);

// Requests

#define VH_FIELDS_Rank_GetRankPageRequest(F) \
    F(Str, rankType, "rankType") \
    F(Int, page, "page")
class GetRankPageRequest : public AppMessage {
    VH_REQUEST(GetRankPageRequest, "Rank", "getPageRank", VH_FIELDS_Rank_GetRankPageRequest)
};

#define VH_FIELDS_Rank_SearchRankRequest(F) \
    F(Str, rankType, "rankType") \
    F(Str, searchKey, "searchKey") \
    F(Int, page, "page")
class SearchRankRequest : public AppMessage {
    VH_REQUEST(SearchRankRequest, "Rank", "searchRank", VH_FIELDS_Rank_SearchRankRequest)
};

#define VH_FIELDS_Rank_GetMyRankRequest(F) \
    F(Str, rankType, "rankType") \
    F(Str, name, "name")
class GetMyRankRequest : public AppMessage {
    VH_REQUEST(GetMyRankRequest, "Rank", "getMyRank", VH_FIELDS_Rank_GetMyRankRequest)
};

// Responses: "rankList" goes into the one list that the rank type chooses; the others stay empty.

#define VH_FIELDS_Rank_RankLists(F) \
    F(Keep, data, "") \
    F(Int, page, "page") \
    F(Int, totalPage, "totalPage") \
    F(Str, rankType, "rankType")
#define VH_RANK_LIST_MEMBERS \
    std::vector<MemRankUnionItem> unionList; \
    std::vector<MemRankUserItem> userList; \
    std::vector<MemRankHeroItem> heroList; \
    std::vector<MemRankCityItem> cityList;

#define VH_FIELDS_Rank_GetRankPageRespons(F) \
    VH_FIELDS_Rank_RankLists(F) \
    F(Int64, refreshTime, "refreshTime")
class GetRankPageRespons : public AppMessage {
    VH_RESPONSE(GetRankPageRespons, "Rank", "getPageRank", VH_FIELDS_Rank_GetRankPageRespons)
    VH_RANK_LIST_MEMBERS
    bool afterDecode(const Json::Value& reply);
    // One file per known rank type, holding its last page.
    void dumpHook();
};

class SearchRankRespons : public AppMessage {
    VH_RESPONSE(SearchRankRespons, "Rank", "searchRank", VH_FIELDS_Rank_RankLists)
    VH_RANK_LIST_MEMBERS
    bool afterDecode(const Json::Value& reply);
};

// The own place knows only the union, user, hero and city lists; the hero attribute
// rankings read no list here.
class GetMyRankRespons : public AppMessage {
    VH_RESPONSE(GetMyRankRespons, "Rank", "getMyRank", VH_FIELDS_Rank_RankLists)
    VH_RANK_LIST_MEMBERS
    bool afterDecode(const Json::Value& reply);
};

#undef VH_RANK_LIST_MEMBERS

void registerMessages(MessageRegistry& registry);

} // namespace Rank
} // namespace Protocol
