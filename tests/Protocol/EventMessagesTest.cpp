#include "CatalogueCases.h"
#include "Protocol/EventMessages.h"

#include <gtest/gtest.h>

namespace {

using namespace Protocol::Event;
using catalogue::request;

const std::unique_ptr<MessageRegistry> g_registry = catalogue::registryOf({&registerMessages});

class EventMessages : public ::testing::Test {
protected:
    const Json::Value replies = catalogue::loadReplies("event_replies.json");
};

TEST_F(EventMessages, RequestsTravelWithTheirFields)
{
    cattest::checkRequests({
        {request<GetEventListRequest>(), R"({"action":"getEventList","type":"Event"})"},
        {request<GetSoldierKillInfoRequest>(), R"({"action":"getSoldierKillInfo","type":"Event"})"},
        {request<GetUnionKillRankRequest>(), R"({"action":"getUnionKillRank","type":"Event"})"},
        {request<GetNewComerRewardListRequest>(), R"({"action":"getNewComerRewardList","type":"Event"})"},
        {request<GetPayConsumeInfoRequest>(), R"({"action":"getPayConsumeInfo","type":"Event"})"},
        {request<GetKingdomRoadInfoRequest>(2), R"({"action":"getKingdomRoadInfo","group":2,"type":"Event"})"},
        {request<GetSignInfoRequest>(), R"({"action":"getSignInfo","type":"Event"})"},
        {request<SignTodayRequest>(0), R"({"action":"signToday","diff":0,"type":"Event"})"},
        {request<GetSignCountRewardRequest>(7), R"({"action":"getSignCountReward","signCount":7,"type":"Event"})"},
        {request<GetOnlineRewardInfoResquest>(), R"({"action":"getOnlineRewardInfo","type":"Event"})"},
        {request<GetOnlineRewardRequest>(1002), R"({"action":"getOnlineReward","cityId":1002,"type":"Event"})"},
        {request<GetTurnTableRequest>(), R"({"action":"getTurntable","type":"Event"})"},
        {request<PlayTurnTableRequest>(), R"({"action":"playTurntable","type":"Event"})"},
        {request<GameNewsRequest>(1, 0, 9),
         R"({"action":"getGameNews","endIndex":9,"newsType":1,"startIndex":0,"type":"Event"})"},
        {request<GetLoginShowInfoRequest>(), R"({"action":"getLoginShowInfo","type":"Event"})"},
        {request<GetGcmRegSettingRequest>(), R"({"action":"getGcmRegSetting","type":"Event"})"},
        {request<SettingGcmRegRequest>(std::string("1,0,1,1,0,1")),
         R"({"action":"settingGcmReg","gcmValue":"1,0,1,1,0,1","type":"Event"})"},
        {request<SaveGcmRegRequest>(std::string("reg-42")), R"({"action":"saveGcmReg","regId":"reg-42","type":"Event"})"},
        {request<AddGoldByGooglePlayScoreRequest>(), R"({"action":"addGoldByGooglePlayScore","type":"Event"})"},
    });
}

TEST_F(EventMessages, FactoryKnowsEveryReplyAndDropsTheTwoWithoutAClass)
{
    catalogue::expectPairs(*g_registry, {
        {"Event", "getEventList", typeid(GetEventListRespons)},
        {"Event", "getSoldierKillInfo", typeid(GetSoldierKillInfoRespons)},
        {"Event", "getUnionKillRank", typeid(GetUnionKillRankRespons)},
        {"Event", "getNewComerRewardList", typeid(GetNewComerRewardListRespons)},
        {"Event", "getPayConsumeInfo", typeid(GetPayConsumeInfoRespons)},
        {"Event", "receivePayConsumeReward", typeid(ReceivePayConsumeRewardRespons)},
        {"Event", "getKingdomRoadInfo", typeid(GetKingdomRoadInfoRespons)},
        {"Event", "getSignInfo", typeid(GetSignInfoResponse)},
        {"Event", "signToday", typeid(SignTodayResponse)},
        {"Event", "getSignCountReward", typeid(GetSignCountRewardResponse)},
        {"Event", "getSignTodayInfo", typeid(GetSignTodayInfoResponse)},
        {"Event", "getOnlineRewardInfo", typeid(GetOnlineRewardInfoResponse)},
        {"Event", "getOnlineReward", typeid(GetOnlineRewardResponse)},
        {"Event", "getOnlineTimeInfo", typeid(GetOnlineTimeResponse)},
        {"Event", "getTurntable", typeid(GetTurnTableResponse)},
        {"Event", "playTurntable", typeid(PlayTurnTableResponse)},
        {"Event", "getGameNews", typeid(GameNewsResponse)},
        {"Event", "getLoginShowInfo", typeid(GetLoginShowInfoResponse)},
        {"Event", "getGcmRegSetting", typeid(GetGcmRegSettingResponse)},
        {"Event", "settingGcmReg", typeid(SettingGcmRegResponse)},
    });
    EXPECT_FALSE(g_registry->contains("Event", "saveGcmReg"));
    EXPECT_FALSE(g_registry->contains("Event", "addGoldByGooglePlayScore"));
    catalogue::expectEmptyRepliesDecode(*g_registry);
}

TEST_F(EventMessages, MissingListsDecodeEmpty)
{
    auto events = catalogue::responseOf<GetEventListRespons>(*g_registry, replies["getEventList"]);
    ASSERT_NE(events, nullptr);
    ASSERT_EQ(events->eventList.size(), 2u);
    EXPECT_EQ(events->eventList[0].eventName, "Kill");
    auto bare = catalogue::responseOf<GetEventListRespons>(*g_registry, replies["getEventListBare"]);
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(bare->eventList.empty());

    auto road = catalogue::responseOf<GetKingdomRoadInfoRespons>(*g_registry, replies["getKingdomRoadInfo"]);
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road->myScore, 120);
    ASSERT_EQ(road->eventList.size(), 2u);
    EXPECT_EQ(road->eventList[1].score, 200);
    EXPECT_TRUE(road->rewardList.empty());
}

TEST_F(EventMessages, LoginShowInfoFlagsDefaultFalseBesideItsTimes)
{
    auto info = catalogue::responseOf<GetLoginShowInfoResponse>(*g_registry, replies["getLoginShowInfo"]);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isWar);
    EXPECT_FALSE(info->isSignToday);
    EXPECT_FALSE(info->turnPlayFree);
    EXPECT_FALSE(info->isAllTargetFinish);
    EXPECT_FALSE(info->couldGetNobilityReward);
    EXPECT_EQ(info->onlineStep, 3);
    EXPECT_EQ(info->goldShopExpireTime, 3600);
    EXPECT_TRUE(info->eventTimeList.empty());

    auto times = catalogue::responseOf<GetLoginShowInfoResponse>(*g_registry, replies["getLoginShowInfoTimes"]);
    ASSERT_NE(times, nullptr);
    ASSERT_EQ(times->eventTimeList.size(), 2u);
    EXPECT_EQ(times->eventTimeList[1].endtime, 40);
}

TEST_F(EventMessages, OwnedRecordsComeOnePerElement)
{
    auto sign = catalogue::responseOf<GetSignInfoResponse>(*g_registry, replies["getSignInfo"]);
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->gameTime, "2026-12-26");
    ASSERT_EQ(sign->countRewardList.size(), 3u);
    EXPECT_EQ(sign->countRewardList[2]->gid, 3);
    ASSERT_EQ(sign->userRewardList.size(), 1u);
    EXPECT_EQ(sign->userRewardList[0]->days, 5);

    auto online = catalogue::responseOf<GetOnlineRewardInfoResponse>(*g_registry, replies["getOnlineRewardInfo"]);
    ASSERT_NE(online, nullptr);
    EXPECT_EQ(online->step, 2); // read as 64 bits, kept in 32
    EXPECT_EQ(online->nextOnlineRewardTime, 90);
    ASSERT_EQ(online->onlineRewardInfoList.size(), 2u);
    EXPECT_EQ(online->onlineRewardInfoList[1]->needOnlineTime, 120);

    auto spin = catalogue::responseOf<PlayTurnTableResponse>(*g_registry, replies["playTurntable"]);
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->winGoodsId, 57);
    EXPECT_EQ(spin->playCost, 5000);
    ASSERT_EQ(spin->goodsList.size(), 2u);
    EXPECT_EQ(spin->goodsList[1]->gid, 58);
}

TEST_F(EventMessages, NewsKillRankingAndPushSettingsAreRead)
{
    auto news = catalogue::responseOf<GameNewsResponse>(*g_registry, replies["getGameNews"]);
    ASSERT_NE(news, nullptr);
    EXPECT_EQ(news->newsList.size(), 2u);
    EXPECT_EQ(news->serverTime, 1700000000999);
    EXPECT_EQ(news->totalCount, 12);

    auto kill = catalogue::responseOf<GetSoldierKillInfoRespons>(*g_registry, replies["getSoldierKillInfo"]);
    ASSERT_NE(kill, nullptr);
    EXPECT_EQ(kill->rankList.size(), 3u);
    EXPECT_EQ(kill->soldierKillList.size(), 2u);
    EXPECT_EQ(kill->personalRewardList.size(), 1u);
    EXPECT_EQ(kill->ruleList.size(), 1u);
    EXPECT_EQ(kill->myBattleScore, 77);
    EXPECT_EQ(kill->myRank, 3);

    auto push = catalogue::responseOf<SettingGcmRegResponse>(*g_registry, replies["settingGcmReg"]);
    ASSERT_NE(push, nullptr);
    EXPECT_EQ(push->gcmValue, "1,0,1,1,0,1");
}

} // namespace
