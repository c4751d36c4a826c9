/*
 * Compares the complete message catalogue with lists written out here: the reply pairs of the
 * User, Building and City types, and the notification codes. Both comparisons are exact, so a
 * registration added or removed under those types, or among the codes, needs the matching edit in
 * this file. The pair list also drives the last test, which receives a bare reply for each entry.
 */
#include "CatalogueTestSupport.h"
#include "Net/MessageRegistry.h"
#include "Protocol/ProtocolModules.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

// Every reply pair of the account, building and city modules, as the server names them.
const std::map<std::string, std::set<std::string>> kPairs = {
    {"User",
     {"getServerVersion", "doLogin", "loginByEmail", "loginByFacebook", "doLogin2", "createRole", "getCityInfo",
      "getAllQueue", "syncGame2LongWait", "getAllTroopQueue", "checkAQueue", "loadUserDetail",
      "loadUserDetailByName", "loadHeroDetail", "loadUserGoodsByType", "loadUserTaskGoods", "getPayInfo",
      "changeUserName", "changeUserFace", "checkNameExist", "bindEmail", "bindFacebook", "duplicateLogin",
      "getNobilityInfo", "getNobilityReward", "levelUpNobility", "getUnionTroopCountWithMe"}},
    {"Building",
     {"allValid", "upgrade", "stopUpgrade", "upgradeImmediately", "destroy", "stopDestroy", "finishBuilding",
      "getBuildingInfo", "getBuildingDetailInfo", "getBuildingState"}},
    {"City",
     {"changeTax", "levyResource", "pacifyPeople", "changeCityName", "getCityField", "getFieldDetail",
      "gatherFieldStart", "gatherFieldEnd", "gatherAllFieldsStart", "gatherAllFieldsEnd", "discardField",
      "discardCity", "getCityProduct", "getCityList", "synchCityResource", "getPacifyPeopleInfo", "getLevyInfo",
      "setGlobalSetting", "getGlobalSetting", "getCitySoldierInfo", "getCitySoldierAndResInfo",
      "getMilitaryOfCity", "getCitySoldier", "callBackFieldTroop", "kickBackFieldTroop"}},
};

// The codes have gaps, for example 2025 is followed by 2027, so a range check could not replace
// the list.
const std::set<int> kNotifyCodes = {1001, 1002, 1003, 1004, 1008, 1901, 1902, 2001, 2002, 2003, 2004, 2005, 2006,
                                    2007, 2008, 2009, 2010, 2011, 2022, 2023, 2024, 2025, 2027, 2028, 2029, 2030,
                                    2040, 2041, 2042, 2043, 2044, 2045, 2046, 2048, 2049, 2050, 2051, 2052, 2053,
                                    2054, 2055, 2056, 2058, 2059, 2060, 2061, 2062, 2063, 3001, 4001, 4002};

TEST(CatalogueRegistry, KnowsExactlyThePairsOfTheUserBuildingAndCityModules)
{
    const MessageRegistry& registry = Protocol::catalogue();
    std::map<std::string, std::set<std::string>> found;
    // Types outside kPairs are skipped, so pairs of other modules do not matter here. A type in
    // kPairs with no registered action gets no entry in found, which also makes the maps unequal.
    registry.forEach([&](const std::string& type, const std::string& action, MessageRegistry::Creator) {
        if (kPairs.count(type))
            found[type].insert(action);
    });
    EXPECT_EQ(found, kPairs);
    // A request and its reply share the pair, yet only replies are built from the wire.
    EXPECT_FALSE(registry.contains("User", "setGameToBackground"));
}

TEST(CatalogueRegistry, KnowsExactlyTheNotificationCodes)
{
    // A set drops repeats, so this compares which codes exist, not how often one is visited.
    std::set<int> found;
    Protocol::catalogue().forEachNotify([&](int code, MessageRegistry::Creator) { found.insert(code); });
    EXPECT_EQ(found, kNotifyCodes);
}

TEST(CatalogueRegistry, EveryReplyOfTheseModulesTakesAnEmptyReply)
{
    for (const auto& module : kPairs)
        for (const std::string& action : module.second) {
            // The envelope here is only type and action, without ret, so a response must be built
            // even when no result code came.
            Json::Value reply(Json::objectValue);
            reply["type"] = module.first;
            reply["action"] = action;
            std::shared_ptr<AppMessage> m = cattest::receive(reply);
            ASSERT_NE(m, nullptr) << module.first << "." << action;
            EXPECT_EQ(m->getAction(), action);
            // describe() has to cope with a message whose own fields were absent from the reply.
            EXPECT_NO_THROW(m->describe());
        }
}

} // namespace
