#include "CatalogueTestSupport.h"
#include "Protocol/UserMessages.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Protocol::User;
using cattest::RequestCase;

template <class T, class... A>
std::shared_ptr<AppMessage> make(A&&... args)
{
    return std::make_shared<T>(std::forward<A>(args)...);
}

TEST(UserMessages, RequestsSendTheirArgumentsUnderTheirKeys)
{
    cattest::checkRequests({
        {make<GetServerVersionRequest>(0), R"({"type":"User","action":"getServerVersion","marketId":0})"},
        {make<DoLoginRequest>("pp-1", "", "en_us", 1100),
         R"({"type":"User","action":"doLogin","passport":"pp-1","password":"","locale":"en_us","version":1100})"},
        {make<LoginByEmailRequest>("a@b.c", "pw", "pp-2", "de", 1100),
         R"({"type":"User","action":"loginByEmail","email":"a@b.c","password":"pw","passport":"pp-2",
             "locale":"de","version":1100})"},
        {make<LoginByFacebookRequest>("fb-77", "pp-3", "fr", 1100, "tok-9"),
         R"({"type":"User","action":"loginByFacebook","username":"fb-77","passport":"pp-3","locale":"fr",
             "version":1100,"accessToken":"tok-9"})"},
        {make<CreateRoleRequest>("Vh", "Ann", "Tarn", 1, 0, 0),
         R"({"type":"User","action":"createRole","flagChar":"Vh","userName":"Ann","cityName":"Tarn",
             "province":1,"sex":0,"face":0})"},
        {make<BindEmailRequest>("a@b.c", "pw"), R"({"type":"User","action":"bindEmail","email":"a@b.c","password":"pw"})"},
        {make<BindFacebookRequest>("fb-77", "tok-9"),
         R"({"type":"User","action":"bindFacebook","username":"fb-77","accessToken":"tok-9"})"},
        {make<GetCityInfoRequest>(1012), R"({"type":"User","action":"getCityInfo","cityId":1012})"},
        {make<GetAllQueueRequest>(1012), R"({"type":"User","action":"getAllQueue","cityId":1012})"},
        {make<GetAllTroopQueueRequest>(), R"({"type":"User","action":"getAllTroopQueue"})"},
        {make<CompleteQueueRequest>(1012, 55, 3),
         R"({"type":"User","action":"checkAQueue","cityId":1012,"queueId":55,"queueType":3})"},
        {make<SyncGame2LongWaitRequest>(), R"({"type":"User","action":"syncGame2LongWait"})"},
        {make<SetGameToBackgroundRequest>(), R"({"type":"User","action":"setGameToBackground"})"},
        {make<LoadUserDetailRequest>(90001), R"({"type":"User","action":"loadUserDetail","uid":90001})"},
        {make<LoadUserDetailByNameRequest>("Bo b"),
         R"({"type":"User","action":"loadUserDetailByName","userName":"Bo b"})"},
        {make<LoadHeroDetailRequest>(314), R"({"type":"User","action":"loadHeroDetail","hid":314})"},
        {make<LoadUserGoodsByTypeRequest>(4), R"({"type":"User","action":"loadUserGoodsByType","goodsType":4})"},
        {make<LoadUserTaskGoodsRequest>(), R"({"type":"User","action":"loadUserTaskGoods"})"},
        {make<GetPayInfoRequest>(), R"({"type":"User","action":"getPayInfo"})"},
        {make<ChangeUserNameRequest>("Neu"), R"({"type":"User","action":"changeUserName","newName":"Neu"})"},
        {make<ChangeUserFaceRequest>(12), R"({"type":"User","action":"changeUserFace","face":12})"},
        {make<CheckNameExistRequest>(2, "Clan"),
         R"({"type":"User","action":"checkNameExist","checkType":2,"checkName":"Clan"})"},
        {make<GetNobilityInfoRequest>(), R"({"type":"User","action":"getNobilityInfo"})"},
        {make<GetNobilityRewardRequest>(), R"({"type":"User","action":"getNobilityReward"})"},
        {make<LevelUpNobilityRequest>(), R"({"type":"User","action":"levelUpNobility"})"},
        {make<GetUnionTroopCountWithMeRequest>(90001),
         R"({"type":"User","action":"getUnionTroopCountWithMe","uid":90001})"},
    });
}

TEST(UserMessages, ResponsesRoundTripTheirFixtures)
{
    const cattest::ReplyCase cases[] = {
        CT_REPLY(GetServerVersionResponse, VH_FIELDS_User_GetServerVersionResponse,
                 R"({"type":"User","action":"getServerVersion","ret":0,"version":1102,
                     "marketApkUrl":"https://m.example/app"})"),
        CT_REPLY(DoLoginResponse, VH_FIELDS_User_KeptReply,
                 R"({"type":"User","action":"doLogin","ret":0,"serverTime":1700000000,"memUser":{"uid":7}})"),
        CT_REPLY(LoginByEmailResponse, VH_FIELDS_User_KeptReply,
                 R"({"type":"User","action":"loginByEmail","ret":0,"memUser":{"uid":8}})"),
        CT_REPLY(LoginByFacebookResponse, VH_FIELDS_User_KeptReply,
                 R"({"type":"User","action":"loginByFacebook","ret":0,"memUser":{"uid":9}})"),
        CT_REPLY(DoLogin2Response, VH_FIELDS_User_KeptReply,
                 R"({"type":"User","action":"doLogin2","ret":0,"gameTime":5})"),
        CT_REPLY(CreateRoleResponse, VH_FIELDS_User_KeptReply,
                 R"({"type":"User","action":"createRole","ret":0,"memCity":{"cid":1012}})"),
        CT_REPLY(GetCityInfoResponse, VH_FIELDS_User_KeptReply,
                 R"({"type":"User","action":"getCityInfo","ret":0,"memCity":{"cid":1013}})"),
        CT_REPLY(GetAllQueueResponse, VH_FIELDS_User_KeptReply,
                 R"({"type":"User","action":"getAllQueue","ret":0,"buildingQueue":[{"id":3}]})"),
        CT_REPLY(SyncGame2LongWaitResponse, VH_FIELDS_User_KeptReply,
                 R"({"type":"User","action":"syncGame2LongWait","ret":0,"chatCache":[]})"),
        CT_REPLY(GetAllTroopQueueResponse, VH_FIELDS_User_GetAllTroopQueueResponse,
                 R"({"type":"User","action":"getAllTroopQueue","ret":0,
                     "troopQueue":[{"id":41,"state":2,"endtime":1700000100,"username":"Ann"},{"id":42,"state":4}]})"),
        CT_REPLY(CompleteQueueResponse, VH_FIELDS_User_CompleteQueueResponse,
                 R"({"type":"User","action":"checkAQueue","ret":0,"queueType":3,"queueId":55,"needTry":true,
                     "troopQueue":{"id":41,"state":1},"building":{"id":55,"bid":6,"level":2,"state":1}})"),
        CT_REPLY(LoadUserDetailRespons, VH_FIELDS_User_UserDetailReply,
                 R"({"type":"User","action":"loadUserDetail","ret":0,"user":{"name":"Ann","cityCount":2}})"),
        CT_REPLY(LoadUserDetailByNameRespons, VH_FIELDS_User_UserDetailReply,
                 R"({"type":"User","action":"loadUserDetailByName","ret":0,"user":{"name":"Bob","heroCount":5}})"),
        CT_REPLY(LoadHeroDetailRespons, VH_FIELDS_User_LoadHeroDetailRespons,
                 R"({"type":"User","action":"loadHeroDetail","ret":0,"userName":"Ann"})"),
        CT_REPLY(LoadUserGoodsByTypeResponse, VH_FIELDS_User_LoadUserGoodsByTypeResponse,
                 R"({"type":"User","action":"loadUserGoodsByType","ret":0,
                     "goodList":[{"gid":117,"count":3,"name":"Seal"},{"gid":13,"count":1}]})"),
        CT_REPLY(LoadUserTaskGoodsResponse, VH_FIELDS_User_LoadUserTaskGoodsResponse,
                 R"({"type":"User","action":"loadUserTaskGoods","ret":0,"thingList":[{"tid":4,"count":2}]})"),
        CT_REPLY(GetPayInfoResponse, VH_FIELDS_User_GetPayInfoResponse,
                 R"({"type":"User","action":"getPayInfo","ret":0,"moneyShopList":[{"id":1,"price":499}],
                     "nextReward":{"score":300}})"),
        CT_REPLY(ChangeUserNameResponse, VH_FIELDS_User_NewNameReply,
                 R"({"type":"User","action":"changeUserName","ret":0,"newName":"Neu"})"),
        CT_REPLY(ChangeUserFaceResponse, VH_FIELDS_User_ChangeUserFaceResponse,
                 R"({"type":"User","action":"changeUserFace","ret":0,"money":950,"face":12})"),
        CT_REPLY(CheckNameExistRespons, VH_FIELDS_User_CheckNameExistRespons,
                 R"({"type":"User","action":"checkNameExist","ret":0,"duplicate":1,"checkType":3})"),
        CT_REPLY(BindEmailResponse, VH_FIELDS_User_BindEmailResponse,
                 R"({"type":"User","action":"bindEmail","ret":0,"mailBinding":{}})"),
        CT_REPLY(BindFacebookResponse, VH_FIELDS_User_BindFacebookResponse,
                 R"({"type":"User","action":"bindFacebook","ret":0,"username":"fb-77"})"),
        CT_REPLY(DuplicateLoginResponse, VH_NO_FIELDS, R"({"type":"User","action":"duplicateLogin","ret":0})"),
        CT_REPLY(GetNobilityInfoRespons, VH_FIELDS_User_GetNobilityInfoRespons,
                 R"({"type":"User","action":"getNobilityInfo","ret":0,"nobilityInfo":{"id":3,"name":"Baron"},
                     "realNobilityInfo":{"id":2},"rewardList":[{"type":1,"count":5}],
                     "nextRewardList":[{"type":2,"count":6},{"type":3,"count":7}],
                     "requireList":[{"name":"castle","goalCount":4}],"couldGetReward":true,
                     "nobilityBuffer":{"gid":88,"endtime":1700000500},"nextNobility":{"id":4,"name":"Count"}})",
                 true),
        CT_REPLY(GetNobilityRewardRespons, VH_NO_FIELDS, R"({"type":"User","action":"getNobilityReward","ret":0})"),
        CT_REPLY(LevelUpNobilityRespons, VH_FIELDS_User_LevelUpNobilityRespons,
                 R"({"type":"User","action":"levelUpNobility","ret":0,"nobilityInfo":{"id":4},
                     "realNobilityInfo":{"id":4,"name":"Count"}})"),
        CT_REPLY(GetUnionTroopCountWithMeResponse, VH_FIELDS_User_GetUnionTroopCountWithMeResponse,
                 R"({"type":"User","action":"getUnionTroopCountWithMe","ret":0,"totalUnionTroopCount":6})"),
    };
    for (const auto& c : cases)
        cattest::checkReply(c);
}

TEST(UserMessages, CompleteQueueRecordsExistOnlyWithTheirKeys)
{
    auto bare = std::dynamic_pointer_cast<CompleteQueueResponse>(
        cattest::receiveText(R"({"type":"User","action":"checkAQueue","queueType":5,"queueId":41,"needTry":false})"));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->troopQueue, nullptr);
    EXPECT_EQ(bare->building, nullptr);

    auto full = std::dynamic_pointer_cast<CompleteQueueResponse>(cattest::receiveText(
        R"({"type":"User","action":"checkAQueue","troopQueue":{"id":41,"state":3},"building":{"id":55,"level":4}})"));
    ASSERT_NE(full, nullptr);
    ASSERT_NE(full->troopQueue, nullptr);
    ASSERT_NE(full->building, nullptr);
    EXPECT_EQ(full->troopQueue->troop.state, 3);
    EXPECT_EQ(full->building->level, 4);
}

TEST(UserMessages, NobilityWithoutNextRankOrBufferFallsBack)
{
    auto m = std::dynamic_pointer_cast<GetNobilityInfoRespons>(cattest::receiveText(
        R"({"type":"User","action":"getNobilityInfo","nobilityInfo":{"id":3,"name":"Baron","cityCount":2}})"));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->nextNobility.id, 3);
    EXPECT_EQ(m->nextNobility.name, "Baron");
    EXPECT_EQ(m->nextNobility.cityCount, 2);
    EXPECT_FALSE(m->hasNobilityBuffer);
    EXPECT_EQ(m->nobilityBuffer.endtime, -1);
    EXPECT_EQ(m->nobilityBuffer.gid, -1);
    EXPECT_EQ(m->nobilityBuffer.id, 0);

    auto withBoth = std::dynamic_pointer_cast<GetNobilityInfoRespons>(
        cattest::receiveText(R"({"type":"User","action":"getNobilityInfo","nobilityInfo":{"id":3},
                             "nobilityBuffer":{"gid":0,"endtime":0},"nextNobility":{"id":4}})"));
    ASSERT_NE(withBoth, nullptr);
    EXPECT_TRUE(withBoth->hasNobilityBuffer);
    EXPECT_EQ(withBoth->nobilityBuffer.gid, 0);
    EXPECT_EQ(withBoth->nextNobility.id, 4);
}

TEST(UserMessages, ListsAreEmptyWhenTheirKeyIsMissingOrEmpty)
{
    for (const char* text : {R"({"type":"User","action":"getAllTroopQueue"})",
                             R"({"type":"User","action":"getAllTroopQueue","troopQueue":[]})",
                             R"({"type":"User","action":"getAllTroopQueue","troopQueue":"x"})"}) {
        auto m = std::dynamic_pointer_cast<GetAllTroopQueueResponse>(cattest::receiveText(text));
        ASSERT_NE(m, nullptr) << text;
        EXPECT_TRUE(m->troopQueue.empty()) << text;
    }
}

TEST(UserMessages, HeroDetailIsReadFromTheTopLevel)
{
    auto m = std::dynamic_pointer_cast<LoadHeroDetailRespons>(cattest::receiveText(
        R"({"type":"User","action":"loadHeroDetail","userName":"Ann","hero":{"hid":314}})"));
    // the hero comes from its own object beside the owner name
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->heroDetail.userName, "Ann");
}

} // namespace
