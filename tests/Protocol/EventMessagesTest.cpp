/*
 * Checks the Event messages in both directions: what a request puts on the wire, and what a reply
 * turns into once the registry has picked its class. The registry chooses by type and action,
 * creates the reply object and has it decode the JSON. Some tests take their replies from a shared
 * file of samples and look at chosen values; the last one carries its bodies inline and goes
 * through the field lists. The registry is built once and shared by the tests, while the samples
 * are loaded again for each one.
 */
#include "CatalogueCases.h"
#include "LocalReplyTables.h"
#include "Protocol/EventMessages.h"

#include <gtest/gtest.h>

namespace {

using namespace Protocol::Event;
using catalogue::request;

// Filled before any test runs, and only with the messages of this namespace: the unqualified
// registerMessages is found through the using directive above. The unnamed namespace keeps it
// apart from globals of the same name in other test sources.
const std::unique_ptr<MessageRegistry> g_registry = catalogue::registryOf({&registerMessages});

// gtest makes a new fixture object for each test, so no test sees another's changes. The samples
// are const, and on a const Json::Value a missing key gives null instead of adding an entry; a
// misspelt sample name therefore shows up as a failed check further on.
class EventMessages : public ::testing::Test {
protected:
    const Json::Value replies = catalogue::loadReplies("event_replies.json");
};

// Each row pairs a built request with the JSON it must send, so the row also fixes the order of
// the constructor arguments: GameNewsRequest(1, 0, 9) means newsType 1, startIndex 0 and endIndex
// 9. Values that differ within a row make swapped arguments visible.
TEST_F(EventMessages, RequestsTravelWithTheirFields)
{
    // Zero is sent like any other value: SignTodayRequest(0) must carry "diff":0 and may not leave
    // the key out. Requests without arguments send just their action and type. The action strings
    // are the wire's own and need not match the class name, as with getTurntable and
    // GetTurnTableRequest.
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

// The registered class is compared by typeid, so a pair that leads to the wrong reply class fails
// even if that class could decode the body. A new reply needs a row here as well as its
// registration.
TEST_F(EventMessages, FactoryKnowsEveryReplyAndDropsTheTwoWithoutAClass)
{
    // Three of these actions have no request in the test above: receivePayConsumeReward,
    // getSignTodayInfo and getOnlineTimeInfo. Their replies must be known all the same.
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
    // Both actions are sent as requests, yet the registry holds no class for what comes back.
    // Registering one of them makes this check fail.
    EXPECT_FALSE(g_registry->contains("Event", "saveGcmReg"));
    EXPECT_FALSE(g_registry->contains("Event", "addGoldByGooglePlayScore"));
    catalogue::expectEmptyRepliesDecode(*g_registry);
}

// A list that a reply does not bring is an ordinary case and leaves the member empty; it must not
// make decoding fail. The null checks come before the members are touched, because an ASSERT ends
// the test there, where an EXPECT would go on and follow the null pointer.
TEST_F(EventMessages, MissingListsDecodeEmpty)
{
    auto events = catalogue::responseOf<GetEventListRespons>(*g_registry, replies["getEventList"]);
    ASSERT_NE(events, nullptr);
    // The size is asserted before the index is used, as operator[] on a vector does not check its
    // range.
    ASSERT_EQ(events->eventList.size(), 2u);
    EXPECT_EQ(events->eventList[0].eventName, "Kill");
    // The same action and class as above, this time with no events: the object must still be
    // created, with an empty list in it.
    auto bare = catalogue::responseOf<GetEventListRespons>(*g_registry, replies["getEventListBare"]);
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(bare->eventList.empty());

    // The two lists are independent of each other: this reply fills eventList with two entries
    // while rewardList stays empty, and myScore is still read.
    auto road = catalogue::responseOf<GetKingdomRoadInfoRespons>(*g_registry, replies["getKingdomRoadInfo"]);
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road->myScore, 120);
    ASSERT_EQ(road->eventList.size(), 2u);
    EXPECT_EQ(road->eventList[1].score, 200);
    EXPECT_TRUE(road->rewardList.empty());
}

// Only isWar is set in this sample, so the four other flags show their default. The counter and
// the time checked after them prove that the rest of the reply was read and that the false values
// do not come from a decode that stopped early.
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

    // A second sample of the same action brings the times. Checking the last of its two entries
    // shows that the list was read to its end.
    auto times = catalogue::responseOf<GetLoginShowInfoResponse>(*g_registry, replies["getLoginShowInfoTimes"]);
    ASSERT_NE(times, nullptr);
    ASSERT_EQ(times->eventTimeList.size(), 2u);
    EXPECT_EQ(times->eventTimeList[1].endtime, 40);
}

// The elements of these lists are reached through pointers, one record for each array element.
// Each list is checked for its size first and then at its last entry: index 2 of three, 0 of one,
// 1 of two. A record that was skipped, doubled or shared between entries would show there.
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

    // The winner is named by its id alone: winGoodsId is 57, while the second entry of goodsList
    // is 58. The list holds goods that were not won, so it cannot stand in for the result.
    auto spin = catalogue::responseOf<PlayTurnTableResponse>(*g_registry, replies["playTurntable"]);
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->winGoodsId, 57);
    EXPECT_EQ(spin->playCost, 5000);
    ASSERT_EQ(spin->goodsList.size(), 2u);
    EXPECT_EQ(spin->goodsList[1]->gid, 58);
}

// Covers members that are easy to mix up with something derived: a total beside a list, several
// lists side by side, and a setting that is itself a comma text.
TEST_F(EventMessages, NewsKillRankingAndPushSettingsAreRead)
{
    auto news = catalogue::responseOf<GameNewsResponse>(*g_registry, replies["getGameNews"]);
    ASSERT_NE(news, nullptr);
    EXPECT_EQ(news->newsList.size(), 2u);
    // 1700000000999 is far above 2147483647, the largest 32-bit int, so this fails as soon as the
    // time passes through a 32-bit value.
    EXPECT_EQ(news->serverTime, 1700000000999);
    // The total comes from its own key and not from the list: this reply holds 2 news entries and
    // says 12.
    EXPECT_EQ(news->totalCount, 12);

    auto kill = catalogue::responseOf<GetSoldierKillInfoRespons>(*g_registry, replies["getSoldierKillInfo"]);
    ASSERT_NE(kill, nullptr);
    // The sizes 3, 2 and 1 differ, so a ranking and a kill list read from each other's key would
    // be noticed.
    EXPECT_EQ(kill->rankList.size(), 3u);
    EXPECT_EQ(kill->soldierKillList.size(), 2u);
    EXPECT_EQ(kill->personalRewardList.size(), 1u);
    EXPECT_EQ(kill->ruleList.size(), 1u);
    EXPECT_EQ(kill->myBattleScore, 77);
    EXPECT_EQ(kill->myRank, 3);

    auto push = catalogue::responseOf<SettingGcmRegResponse>(*g_registry, replies["settingGcmReg"]);
    ASSERT_NE(push, nullptr);
    // The six settings stay one string exactly as sent; they are not split at the commas.
    EXPECT_EQ(push->gcmValue, "1,0,1,1,0,1");
}

// Each row names a reply class, the macro that lists its fields and a body holding their keys. The
// values differ from the defaults wherever a plain number or flag is concerned, so a field that
// was never read would still hold 0 or false. A field added to a macro needs its key in the body
// here too.
TEST_F(EventMessages, RepliesReadEveryFieldFromItsKey)
{
    // Spellings such as totalComsumeMoney are the keys on the wire and must stay as they are; a
    // corrected key would find nothing in the reply. In the getLoginShowInfo row the counters run
    // from 1 to 7, one value each, so two exchanged keys give a wrong number. The row for
    // settingGcmReg uses a field list named after its one value instead of its class.
    cattest::checkRepliesIn(*g_registry, {
        CT_REPLY(GetEventListRespons, VH_FIELDS_Event_GetEventListRespons,
                 R"({"type":"Event","action":"getEventList","ret":0,"eventList":[{"id":1,"eventName":"Kill"}]})"),
        CT_REPLY(GetSoldierKillInfoRespons, VH_FIELDS_Event_GetSoldierKillInfoRespons,
                 R"({"type":"Event","action":"getSoldierKillInfo","ret":0,"personalRewardList":[{}],"rankList":[{}],
                     "soldierKillList":[{}],"ruleList":[{"score":1}],"myBattleScore":77,"myRank":3})"),
        CT_REPLY(GetUnionKillRankRespons, VH_FIELDS_Event_GetUnionKillRankRespons,
                 R"({"type":"Event","action":"getUnionKillRank","ret":0,"memberList":[{}],
                     "unionRewardList":[{"score":50}],"ruleList":[{"score":2,"description":"x"}],
                     "myUnionBattleScore":300})"),
        CT_REPLY(GetNewComerRewardListRespons, VH_FIELDS_Event_GetNewComerRewardListRespons,
                 R"({"type":"Event","action":"getNewComerRewardList","ret":0,"rewardList":[{}],"rank":8})"),
        CT_REPLY(GetPayConsumeInfoRespons, VH_FIELDS_Event_GetPayConsumeInfoRespons,
                 R"({"type":"Event","action":"getPayConsumeInfo","ret":0,"rewardList":[{"score":100}],
                     "totalComsumeMoney":2500})"),
        CT_REPLY(GetKingdomRoadInfoRespons, VH_FIELDS_Event_GetKingdomRoadInfoRespons,
                 R"({"type":"Event","action":"getKingdomRoadInfo","ret":0,"myScore":120,"eventList":[{"score":100}],
                     "rewardList":[{"score":150}]})"),
        CT_REPLY(GetSignInfoResponse, VH_FIELDS_Event_GetSignInfoResponse,
                 R"({"type":"Event","action":"getSignInfo","ret":0,"gameTime":"2026-12-26","countRewardList":[{"gid":1}],
                     "userSignInfo":{},"userRewardList":[{"id":7,"days":5}]})"),
        CT_REPLY(SignTodayResponse, VH_FIELDS_Event_SignTodayResponse,
                 R"({"type":"Event","action":"signToday","ret":0,"retCode":2})"),
        CT_REPLY(GetSignCountRewardResponse, VH_FIELDS_Event_GetSignCountRewardResponse,
                 R"({"type":"Event","action":"getSignCountReward","ret":0,"userReward":{"id":7},"goodsList":[{"gid":5}]})"),
        CT_REPLY(GetSignTodayInfoResponse, VH_FIELDS_Event_GetSignTodayInfoResponse,
                 R"({"type":"Event","action":"getSignTodayInfo","ret":0,"isSignToday":true})"),
        CT_REPLY(GetOnlineRewardInfoResponse, VH_FIELDS_Event_GetOnlineRewardInfoResponse,
                 R"({"type":"Event","action":"getOnlineRewardInfo","ret":0,"step":3,"nextOnlineRewardTime":90,
                     "onlineRewardInfoList":[{"needOnlineTime":60}]})"),
        CT_REPLY(GetOnlineRewardResponse, VH_FIELDS_Event_GetOnlineRewardResponse,
                 R"({"type":"Event","action":"getOnlineReward","ret":0,"step":4,"nextOnlineRewardTime":120,
                     "goods":{"gid":13,"count":1}})"),
        CT_REPLY(GetOnlineTimeResponse, VH_FIELDS_Event_GetOnlineTimeResponse,
                 R"({"type":"Event","action":"getOnlineTimeInfo","ret":0,"nextOnlineRewardTime":30})"),
        CT_REPLY(GetTurnTableResponse, VH_FIELDS_Event_GetTurnTableResponse,
                 R"({"type":"Event","action":"getTurntable","ret":0,"mySpinCount":2,"playCost":5000,"playCount":1,
                     "goodsList":[{"gid":57}]})"),
        CT_REPLY(PlayTurnTableResponse, VH_FIELDS_Event_PlayTurnTableResponse,
                 R"({"type":"Event","action":"playTurntable","ret":0,"playCost":5000,"mySpinCount":1,"winGoodsId":57,
                     "playCount":2,"goodsList":[{"gid":57}]})"),
        CT_REPLY(GameNewsResponse, VH_FIELDS_Event_GameNewsResponse,
                 R"({"type":"Event","action":"getGameNews","ret":0,"newsList":[{}],"totalCount":12,"newsType":1,
                     "serverTime":1700000000999})"),
        CT_REPLY(GetLoginShowInfoResponse, VH_FIELDS_Event_GetLoginShowInfoResponse,
                 R"({"type":"Event","action":"getLoginShowInfo","ret":0,"isSignToday":true,"turnPlayFree":true,
                     "isWar":true,"isAllTargetFinish":true,"onlineStep":3,"nextOnlineRewardTime":600,
                     "couldGetNobilityReward":true,"applyMemberCount":1,"applyRelationCount":2,"unionInvitedCount":3,
                     "totalUnionTroopCount":4,"helpQueueCount":5,"giftCount":6,"maxGiftTime":7,
                     "goldShopExpireTime":3600,"eventTimeList":[{"starttime":10,"endtime":20}]})"),
        CT_REPLY(GetGcmRegSettingResponse, VH_FIELDS_Event_GetGcmRegSettingResponse,
                 R"({"type":"Event","action":"getGcmRegSetting","ret":0,"setting":"1,1,0,1,1,1"})"),
        CT_REPLY(SettingGcmRegResponse, VH_FIELDS_Event_GcmValue,
                 R"({"type":"Event","action":"settingGcmReg","ret":0,"gcmValue":"1,0,1,1,0,1"})"),
    });
}

} // namespace
