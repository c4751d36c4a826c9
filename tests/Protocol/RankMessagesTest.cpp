/*
 * Checks the "Rank" messages, above all how the rankType string of a reply decides which of four
 * lists is filled. The fixture builds replies that differ only in action and rankType, so any
 * difference in the result comes from those two. Further tests cover which responses write a dump
 * file and under which name, and compare fields with their JSON keys through shared field tables.
 */
#include "CatalogueCases.h"
#include "LocalReplyTables.h"
#include "Protocol/RankMessages.h"

#include <gtest/gtest.h>

namespace {

using namespace Protocol::Rank;
using catalogue::request;

const std::unique_ptr<MessageRegistry> g_registry = catalogue::registryOf({&registerMessages});

// Names the one list a response filled, so a test can state its expectation as a single value;
// None means all four are empty.
enum class Filled { None, Union, User, Hero, City };

class RankMessages : public ::testing::Test {
protected:
    // Builds an accepted reply around the same "rankRows" whatever the rank type, so the choice of
    // list cannot be swayed by the shape of the rows.
    Json::Value rankReply(const char* action, const std::string& rankType) const
    {
        Json::Value reply(Json::objectValue);
        reply["type"] = "Rank";
        reply["action"] = action;
        reply["ret"] = 0;
        reply["page"] = 3;
        reply["totalPage"] = 9;
        // The explicit Int64 picks the 64-bit constructor of Json::Value; the number does not fit
        // in 32 bits.
        reply["refreshTime"] = Json::Int64(1700000000456);
        reply["rankType"] = rankType;
        reply["rankList"] = replies["rankRows"];
        return reply;
    }

    // Which list a response filled; the others must be empty.
    template <class T>
    static Filled filled(const T& r)
    {
        // The order here must match kinds below, since the index of a non-empty list selects its
        // name: heroList is entry 2 in both.
        const std::size_t lists[] = {r.unionList.size(), r.userList.size(), r.heroList.size(), r.cityList.size()};
        int nonEmpty = 0;
        Filled which = Filled::None;
        const Filled kinds[] = {Filled::Union, Filled::User, Filled::Hero, Filled::City};
        for (int i = 0; i < 4; ++i)
            if (lists[i] > 0) {
                ++nonEmpty;
                which = kinds[i];
            }
        // EXPECT inside a helper records the failure and goes on, so the caller's own comparison
        // still runs and names the rank type.
        EXPECT_LE(nonEmpty, 1);
        return which;
    }

    const Json::Value replies = catalogue::loadReplies("rank_friend_buffer_shop_replies.json");
};

TEST_F(RankMessages, RequestsTravelWithTheirFields)
{
    cattest::checkRequests({
        {request<GetRankPageRequest>(std::string("heroWisdom"), 2),
         R"({"action":"getPageRank","page":2,"rankType":"heroWisdom","type":"Rank"})"},
        {request<SearchRankRequest>(std::string("user"), std::string("Ann"), 1),
         R"({"action":"searchRank","page":1,"rankType":"user","searchKey":"Ann","type":"Rank"})"},
        {request<GetMyRankRequest>(std::string("union"), std::string("Ann")),
         R"({"action":"getMyRank","name":"Ann","rankType":"union","type":"Rank"})"},
    });
}

TEST_F(RankMessages, FactoryKnowsEveryReply)
{
    catalogue::expectPairs(*g_registry, {
        {"Rank", "getPageRank", typeid(GetRankPageRespons)},
        {"Rank", "searchRank", typeid(SearchRankRespons)},
        {"Rank", "getMyRank", typeid(GetMyRankRespons)},
    });
    catalogue::expectEmptyRepliesDecode(*g_registry);
}

// Pages and searches treat a type other than union, user or city as a hero ranking, so both
// "heroWisdom" and "kingdom" fill heroList. The own place is stricter: only the four plain names
// fill a list. "Union" with a capital lands in the hero list, which shows that the comparison is
// case-sensitive.
TEST_F(RankMessages, RankTypeChoosesTheListOfEachReply)
{
    struct Case {
        const char* rankType;
        Filled page;    // also a search
        Filled ownPlace;
    };
    const Case cases[] = {
        {"union", Filled::Union, Filled::Union},
        {"user", Filled::User, Filled::User},
        {"city", Filled::City, Filled::City},
        {"hero", Filled::Hero, Filled::Hero},
        {"heroWisdom", Filled::Hero, Filled::None},
        {"heroAffairs", Filled::Hero, Filled::None},
        {"Union", Filled::Hero, Filled::None},
        {"kingdom", Filled::Hero, Filled::None},
    };
    for (const Case& c : cases) {
        auto page = catalogue::responseOf<GetRankPageRespons>(*g_registry, rankReply("getPageRank", c.rankType));
        auto search = catalogue::responseOf<SearchRankRespons>(*g_registry, rankReply("searchRank", c.rankType));
        auto own = catalogue::responseOf<GetMyRankRespons>(*g_registry, rankReply("getMyRank", c.rankType));
        // One combined check guards the three dereferences below; the streamed rank type tells
        // which row failed.
        ASSERT_TRUE(page && search && own) << c.rankType;
        EXPECT_EQ(filled(*page), c.page) << c.rankType;
        EXPECT_EQ(filled(*search), c.page) << c.rankType;
        EXPECT_EQ(filled(*own), c.ownPlace) << c.rankType;
    }
}

TEST_F(RankMessages, AnyRankTypeStillReadsPagesAndKeepsTheReply)
{
    const Json::Value reply = rankReply("getMyRank", "kingdom");
    auto own = catalogue::responseOf<GetMyRankRespons>(*g_registry, reply);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->page, 3);
    EXPECT_EQ(own->totalPage, 9);
    // An unmatched type leaves the lists empty but not the rest: page numbers, the type string and
    // the raw reply are still there.
    EXPECT_EQ(own->rankType, "kingdom");
    EXPECT_EQ(own->data, reply);

    auto page = catalogue::responseOf<GetRankPageRespons>(*g_registry, rankReply("getPageRank", "hero"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->refreshTime, 1700000000456);
    ASSERT_EQ(page->heroList.size(), 2u);
    EXPECT_EQ(page->heroList[1].hid, 8);
}

TEST_F(RankMessages, PageDumpIsNamedOnlyByTheKnownRankTypes)
{
    const char* known[] = {"user", "union", "city", "hero", "heroAffairs", "heroBravery", "heroWisdom", "heroCommand"};
    // Has to exist before the first dump() so that the files land where exists() and read() look
    // for them.
    catalogue::DumpDirectory dumps;
    for (const char* rankType : known) {
        catalogue::responseOf<GetRankPageRespons>(*g_registry, rankReply("getPageRank", rankType))->dump();
        // The file name is built from the rank type, for example "heroWisdom" gives
        // getRankheroWisdom.txt.
        const std::string file = std::string("getRank") + rankType + ".txt";
        ASSERT_TRUE(dumps.exists(file)) << file;
        EXPECT_EQ(dumps.read(file)["rankType"].asString(), rankType);
    }
    // The rank type comes from the reply and becomes part of a path, so a type outside the known
    // list writes nothing. Two of these contain a slash and would otherwise name another
    // directory.
    const char* unknown[] = {"../user", "kingdom", "", "user/x"};
    for (const char* rankType : unknown) {
        catalogue::responseOf<GetRankPageRespons>(*g_registry, rankReply("getPageRank", rankType))->dump();
        EXPECT_FALSE(dumps.exists(std::string("getRank") + rankType + ".txt")) << rankType;
    }
    EXPECT_FALSE(dumps.exists("getRank.txt"));
    EXPECT_FALSE(isKnownRankType("User"));
}

TEST_F(RankMessages, SearchAndOwnPlaceWriteNoFile)
{
    catalogue::DumpDirectory dumps;
    // "user" is a type that does produce a file for a page reply, so its absence here is due to
    // the response class and not to the type.
    catalogue::responseOf<SearchRankRespons>(*g_registry, rankReply("searchRank", "user"))->dump();
    catalogue::responseOf<GetMyRankRespons>(*g_registry, rankReply("getMyRank", "user"))->dump();
    EXPECT_FALSE(dumps.exists("getRankuser.txt"));
}

TEST_F(RankMessages, RepliesReadEveryFieldFromItsKey)
{
    // The search and own-place replies share one field table. The page reply has its own, and its
    // JSON is the one that carries refreshTime.
    cattest::checkRepliesIn(*g_registry, {
        CT_REPLY(GetRankPageRespons, VH_FIELDS_Rank_GetRankPageRespons,
                 R"({"type":"Rank","action":"getPageRank","ret":0,"page":1,"totalPage":4,"rankType":"user",
                     "refreshTime":1700000000456})"),
        CT_REPLY(SearchRankRespons, VH_FIELDS_Rank_RankLists,
                 R"({"type":"Rank","action":"searchRank","ret":0,"page":1,"totalPage":1,"rankType":"city"})"),
        CT_REPLY(GetMyRankRespons, VH_FIELDS_Rank_RankLists,
                 R"({"type":"Rank","action":"getMyRank","ret":0,"page":6,"totalPage":9,"rankType":"union"})"),
    });
}

} // namespace
