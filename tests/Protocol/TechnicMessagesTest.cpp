/*
 * Checks the technic messages: four requests, five reply pairs, the content of a finished
 * research, the list of levels and the debug file of a started one. Most replies are decoded
 * through the registry, but the level test decodes straight into one object several times, because
 * it is about what remains from the reply before. The reply file is loaded inside each test that
 * needs it, so there is no fixture.
 */
#include "CatalogueCases.h"
#include "Protocol/TechnicMessages.h"

#include <gtest/gtest.h>

namespace {

using namespace Protocol::Technic;
using catalogue::request;

const std::unique_ptr<MessageRegistry> g_registry = catalogue::registryOf({&registerMessages});

TEST(TechnicMessages, RequestsTravelWithTheirFields)
{
    // The arguments are city first, then tid: (1002, 9) gives 1002 under the city key and 9 under
    // tid.
    cattest::checkRequests({
        {request<StartUpgradeTechnicRequest>(1002, 9),
         R"({"action":"startUpgradeTechnic","cityId":1002,"tid":9,"type":"Technic"})"},
        {request<StopUpgradeTechnicRequest>(1002, 9),
         R"({"action":"stopUpgradeTechnic","cityId":1002,"tid":9,"type":"Technic"})"},
        // Finishing at once names the city "cid", unlike start and stop.
        {request<UpgradeImmediatelyRequest>(1002, 9),
         R"({"action":"upgradeImmediately","cid":1002,"tid":9,"type":"Technic"})"},
        {request<GetTechnicDetailInfoRequest>(14),
         R"({"action":"getTechnicDetailInfo","tid":14,"type":"Technic"})"},
    });
}

TEST(TechnicMessages, FactoryKnowsEveryReply)
{
    // finishTechnic has a reply class but no request in the table above.
    catalogue::expectPairs(*g_registry, {
        {"Technic", "startUpgradeTechnic", typeid(StartUpgradeTechnicRespons)},
        {"Technic", "stopUpgradeTechnic", typeid(StopUpgradeTechnicRespons)},
        {"Technic", "upgradeImmediately", typeid(UpgradeImmediatelyRespons)},
        {"Technic", "finishTechnic", typeid(FinishTechnicResponse)},
        {"Technic", "getTechnicDetailInfo", typeid(GetTechnicDetailInfoRespons)},
    });
    catalogue::expectEmptyRepliesDecode(*g_registry);
}

TEST(TechnicMessages, FinishedResearchCarriesGoldAndQueueEntry)
{
    // The finished research sits in its own technic record, while userMoney is read from the reply
    // beside it.
    const Json::Value replies = catalogue::loadReplies("technic_replies.json");
    auto r = catalogue::responseOf<FinishTechnicResponse>(*g_registry, replies["finishTechnic"]);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->userMoney, 2300);
    EXPECT_EQ(r->technic.tid, 9);
    EXPECT_EQ(r->technic.level, 3);
    EXPECT_EQ(r->technic.name, "Masonry");
    EXPECT_EQ(r->technic.originalEndtime, 1700007200);
}

TEST(TechnicMessages, LevelListIsReplacedByEachReply)
{
    const Json::Value replies = catalogue::loadReplies("technic_replies.json");
    // The same object goes through four decodes, and its list is expected to hold 3, 1, 0 and 0
    // entries in turn. A decode that appended would already show four entries after the second
    // reply.
    GetTechnicDetailInfoRespons r;
    Json::Value first(replies["technicLevels"]);
    ASSERT_TRUE(r.decode(first));
    ASSERT_EQ(r.technicList.size(), 3u);
    EXPECT_EQ(r.technicList[0].info, "Walls +5%");
    EXPECT_EQ(r.technicList[1].level, 2);
    // A level may have an empty info text and still keeps its place in the list, so the third
    // entry stays at index 2.
    EXPECT_EQ(r.technicList[1].info, "");
    EXPECT_EQ(r.technicList[2].info, "Walls +15%");

    Json::Value second(replies["technicLevelsShort"]);
    ASSERT_TRUE(r.decode(second));
    ASSERT_EQ(r.technicList.size(), 1u);
    EXPECT_EQ(r.technicList[0].level, 7);

    // An empty list and a missing one both count as successful decodes and end with no levels. The
    // name is added to the messages because the loop would otherwise not tell which reply failed.
    for (const char* name : {"technicLevelsEmpty", "technicLevelsMissing"}) {
        Json::Value none(replies[name]);
        ASSERT_TRUE(r.decode(none)) << name;
        EXPECT_TRUE(r.technicList.empty()) << name;
    }
}

TEST(TechnicMessages, OnlyStartedResearchWritesDebugFile)
{
    const Json::Value replies = catalogue::loadReplies("technic_replies.json");
    // The directory object is made before the first dump and lives to the end of the test, as the
    // file is read back through it.
    catalogue::DumpDirectory dumps;
    auto started = catalogue::responseOf<StartUpgradeTechnicRespons>(*g_registry, replies["startUpgradeTechnic"]);
    ASSERT_NE(started, nullptr);
    started->dump();
    // The written file must equal the whole reply, not only the fields that the class reads out.
    EXPECT_EQ(dumps.read("Technic.StartUpgradeTechnicRespons.txt"), replies["startUpgradeTechnic"]);

    StopUpgradeTechnicRespons stopped;
    stopped.dump();
    EXPECT_FALSE(dumps.exists("StopUpgradeTechnicRespons.txt"));
}

} // namespace
