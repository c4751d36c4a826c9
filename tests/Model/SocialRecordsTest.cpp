/*
 * Hands the ranking, user, friend, news and announcement records to the shared record table, and
 * checks separately how two ranking rows read their union name.
 */
#include "Model/SocialRecords.h"
#include "RecordCaseTable.h"

#include <gtest/gtest.h>

namespace {

using recordtable::parse;
using recordtable::recordCase;

const recordtable::RecordCase kSocialRecords[] = {
    recordCase<MemRankUserItem>("social", "MemRankUserItem"),
    recordCase<MemRankUnionItem>("social", "MemRankUnionItem").keeps({"maxMember"}),
    recordCase<MemRankHeroItem>("social", "MemRankHeroItem"),
    recordCase<MemRankCityItem>("social", "MemRankCityItem"),
    recordCase<MemUserDetail>("social", "MemUserDetail"),
    recordCase<MemFriendInfo>("social", "MemFriendInfo"),
    recordCase<MemGameNews>("social", "MemGameNews"),
    recordCase<MemAnnounceContent>("social", "MemAnnounceContent"),
};
VH_RECORD_TABLE(SocialRecords, kSocialRecords);

// union is a C++ keyword, so the field is called union_ while the JSON key has no underscore.
// Deriving the key from the field name would leave the union name empty.
TEST(SocialRecords, RankRowsReadTheUnionKey)
{
    MemRankUserItem user;
    user.decode(parse(R"({"union":"Iron Crows","unionTag":"IC","uid":4})"));
    EXPECT_EQ(user.union_, "Iron Crows");
    MemRankCityItem city;
    city.decode(parse(R"({"union":"Ash","user":"Mara","type":3})"));
    EXPECT_EQ(city.union_, "Ash");
    EXPECT_EQ(city.user, "Mara");
}

} // namespace
