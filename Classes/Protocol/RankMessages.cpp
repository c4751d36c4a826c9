/*
 * Decodes leaderboard replies, sending the one "rankList" array to the list that fits the reply's
 * rank type. Each afterDecode picks a ListKind from rankType, which must already be decoded, and
 * readRankList fills the matching list. Pages and searches share one mapping; the player's own
 * place uses a narrower one.
 */
#include "Protocol/RankMessages.h"

namespace Protocol {
namespace Rank {

namespace {

const char* const kRankTypes[] = {"user",        "union",       "city",       "hero",
                                  "heroAffairs", "heroBravery", "heroWisdom", "heroCommand"};

enum class ListKind { Union, User, Hero, City, None };

// A page or a search: every rank type that is not union, user or city is a hero ranking.
ListKind pageListKind(const std::string& rankType)
{
    if (rankType == "union")
        return ListKind::Union;
    if (rankType == "user")
        return ListKind::User;
    if (rankType == "city")
        return ListKind::City;
    return ListKind::Hero;
}

// For example, "heroWisdom" gives None here but Hero in pageListKind.
ListKind ownPlaceListKind(const std::string& rankType)
{
    if (rankType == "hero")
        return ListKind::Hero;
    if (rankType == "union" || rankType == "user" || rankType == "city")
        return pageListKind(rankType);
    return ListKind::None;
}

// A template because the three response classes get equally named lists from a macro, not from a
// common base class.
template <class Response>
void readRankList(Response& response, const Json::Value& reply, ListKind kind)
{
    // All four are emptied first, so at most one holds entries afterwards and None leaves them all
    // empty.
    response.unionList.clear();
    response.userList.clear();
    response.heroList.clear();
    response.cityList.clear();
    switch (kind) {
    case ListKind::Union:
        Field::RecList<MemRankUnionItem>::read(reply, "rankList", response.unionList);
        break;
    case ListKind::User:
        Field::RecList<MemRankUserItem>::read(reply, "rankList", response.userList);
        break;
    case ListKind::Hero:
        Field::RecList<MemRankHeroItem>::read(reply, "rankList", response.heroList);
        break;
    case ListKind::City:
        Field::RecList<MemRankCityItem>::read(reply, "rankList", response.cityList);
        break;
    case ListKind::None:
        break;
    }
}

} // namespace

// The match is exact and case-sensitive. It guards only the dump: a page of an unknown type is
// still read as a hero ranking.
bool isKnownRankType(const std::string& rankType)
{
    for (const char* known : kRankTypes)
        if (rankType == known)
            return true;
    return false;
}

bool GetRankPageRespons::afterDecode(const Json::Value& reply)
{
    readRankList(*this, reply, pageListKind(rankType));
    return true;
}

// Rank type "city" writes getRankcity.txt.
void GetRankPageRespons::dumpHook()
{
    // The name comes from the reply, so only the known types make one.
    if (isKnownRankType(rankType))
        DebugDump::write("getRank" + rankType + ".txt", data);
}

bool SearchRankRespons::afterDecode(const Json::Value& reply)
{
    readRankList(*this, reply, pageListKind(rankType));
    return true;
}

bool GetMyRankRespons::afterDecode(const Json::Value& reply)
{
    readRankList(*this, reply, ownPlaceListKind(rankType));
    return true;
}

void registerMessages(MessageRegistry& registry)
{
    addResponses<GetRankPageRespons, SearchRankRespons, GetMyRankRespons>(registry);
}

} // namespace Rank
} // namespace Protocol
