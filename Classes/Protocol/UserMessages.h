#pragma once
// The User module: version check, the ways of logging in, role creation, account binding,
// the city snapshot and queues, background and return, player and hero cards, goods by kind,
// gold-shop offers, renaming, face changes, name checks and the nobility ladder.

#include "Protocol/CatalogueModule.h"
#include "Model/GoodsRecords.h"
#include "Model/MemBuilding.h"
#include "Model/MemHero.h"
#include "Model/MemTrick.h"
#include "Model/MemTroop.h"
#include "Model/MemUser.h"
#include "Model/SocialRecords.h"

namespace Protocol {
namespace User {

// ---- Requests

#define VH_FIELDS_User_GetServerVersionRequest(F) F(Int, marketId, "marketId")
class GetServerVersionRequest : public AppMessage {
    VH_REQUEST(GetServerVersionRequest, "User", "getServerVersion", VH_FIELDS_User_GetServerVersionRequest)
};

#define VH_FIELDS_User_DoLoginRequest(F) \
    F(Str, passport, "passport") \
    F(Str, password, "password") \
    F(Str, locale, "locale") \
    F(Int, version, "version")
class DoLoginRequest : public AppMessage {
    VH_REQUEST(DoLoginRequest, "User", "doLogin", VH_FIELDS_User_DoLoginRequest)
};

#define VH_FIELDS_User_LoginByEmailRequest(F) \
    F(Str, email, "email") \
    F(Str, password, "password") \
    F(Str, passport, "passport") \
    F(Str, locale, "locale") \
    F(Int, version, "version")
class LoginByEmailRequest : public AppMessage {
    VH_REQUEST(LoginByEmailRequest, "User", "loginByEmail", VH_FIELDS_User_LoginByEmailRequest)
};

// The social login also carries the access token of the social sign-in, so that the server
// can check that the id belongs to whoever signs in.
#define VH_FIELDS_User_LoginByFacebookRequest(F) \
    F(Str, username, "username") \
    F(Str, passport, "passport") \
    F(Str, locale, "locale") \
    F(Int, version, "version") \
    F(Str, accessToken, "accessToken")
class LoginByFacebookRequest : public AppMessage {
    VH_REQUEST(LoginByFacebookRequest, "User", "loginByFacebook", VH_FIELDS_User_LoginByFacebookRequest)
};

#define VH_FIELDS_User_CreateRoleRequest(F) \
    F(Str, flagChar, "flagChar") \
    F(Str, userName, "userName") \
    F(Str, cityName, "cityName") \
    F(Int, province, "province") \
    F(Int, sex, "sex") \
    F(Int, face, "face")
class CreateRoleRequest : public AppMessage {
    VH_REQUEST(CreateRoleRequest, "User", "createRole", VH_FIELDS_User_CreateRoleRequest)
};

#define VH_FIELDS_User_BindEmailRequest(F) \
    F(Str, email, "email") \
    F(Str, password, "password")
class BindEmailRequest : public AppMessage {
    VH_REQUEST(BindEmailRequest, "User", "bindEmail", VH_FIELDS_User_BindEmailRequest)
};

#define VH_FIELDS_User_BindFacebookRequest(F) \
    F(Str, username, "username") \
    F(Str, accessToken, "accessToken")
class BindFacebookRequest : public AppMessage {
    VH_REQUEST(BindFacebookRequest, "User", "bindFacebook", VH_FIELDS_User_BindFacebookRequest)
};

#define VH_FIELDS_User_CityIdRequest(F) F(Int, cityId, "cityId")
class GetCityInfoRequest : public AppMessage {
    VH_REQUEST(GetCityInfoRequest, "User", "getCityInfo", VH_FIELDS_User_CityIdRequest)
};
class GetAllQueueRequest : public AppMessage {
    VH_REQUEST(GetAllQueueRequest, "User", "getAllQueue", VH_FIELDS_User_CityIdRequest)
};

class GetAllTroopQueueRequest : public AppMessage {
    VH_REQUEST(GetAllTroopQueueRequest, "User", "getAllTroopQueue", VH_NO_FIELDS)
};

// Asks whether a queue whose time ran out is done (queueType 1 to 5 as the progress queues
// number them).
#define VH_FIELDS_User_CompleteQueueRequest(F) \
    F(Int, cityId, "cityId") \
    F(Int, queueId, "queueId") \
    F(Int, queueType, "queueType")
class CompleteQueueRequest : public AppMessage {
    VH_REQUEST(CompleteQueueRequest, "User", "checkAQueue", VH_FIELDS_User_CompleteQueueRequest)
};

class SyncGame2LongWaitRequest : public AppMessage {
    VH_REQUEST(SyncGame2LongWaitRequest, "User", "syncGame2LongWait", VH_NO_FIELDS)
};

// No reply is defined for it.
class SetGameToBackgroundRequest : public AppMessage {
    VH_REQUEST(SetGameToBackgroundRequest, "User", "setGameToBackground", VH_NO_FIELDS)
};

#define VH_FIELDS_User_UidRequest(F) F(Int, uid, "uid")
class LoadUserDetailRequest : public AppMessage {
    VH_REQUEST(LoadUserDetailRequest, "User", "loadUserDetail", VH_FIELDS_User_UidRequest)
};

#define VH_FIELDS_User_LoadUserDetailByNameRequest(F) F(Str, userName, "userName")
class LoadUserDetailByNameRequest : public AppMessage {
    VH_REQUEST(LoadUserDetailByNameRequest, "User", "loadUserDetailByName",
               VH_FIELDS_User_LoadUserDetailByNameRequest)
};

#define VH_FIELDS_User_LoadHeroDetailRequest(F) F(Int, hid, "hid")
class LoadHeroDetailRequest : public AppMessage {
    VH_REQUEST(LoadHeroDetailRequest, "User", "loadHeroDetail", VH_FIELDS_User_LoadHeroDetailRequest)
};

#define VH_FIELDS_User_LoadUserGoodsByTypeRequest(F) F(Int, goodsType, "goodsType")
class LoadUserGoodsByTypeRequest : public AppMessage {
    VH_REQUEST(LoadUserGoodsByTypeRequest, "User", "loadUserGoodsByType", VH_FIELDS_User_LoadUserGoodsByTypeRequest)
};

class LoadUserTaskGoodsRequest : public AppMessage {
    VH_REQUEST(LoadUserTaskGoodsRequest, "User", "loadUserTaskGoods", VH_NO_FIELDS)
};

class GetPayInfoRequest : public AppMessage {
    VH_REQUEST(GetPayInfoRequest, "User", "getPayInfo", VH_NO_FIELDS)
};

#define VH_FIELDS_User_ChangeUserNameRequest(F) F(Str, newName, "newName")
class ChangeUserNameRequest : public AppMessage {
    VH_REQUEST(ChangeUserNameRequest, "User", "changeUserName", VH_FIELDS_User_ChangeUserNameRequest)
};

#define VH_FIELDS_User_ChangeUserFaceRequest(F) F(Int, face, "face")
class ChangeUserFaceRequest : public AppMessage {
    VH_REQUEST(ChangeUserFaceRequest, "User", "changeUserFace", VH_FIELDS_User_ChangeUserFaceRequest)
};

#define VH_FIELDS_User_CheckNameExistRequest(F) \
    F(Int, checkType, "checkType") \
    F(Str, checkName, "checkName")
class CheckNameExistRequest : public AppMessage {
    VH_REQUEST(CheckNameExistRequest, "User", "checkNameExist", VH_FIELDS_User_CheckNameExistRequest)
};

class GetNobilityInfoRequest : public AppMessage {
    VH_REQUEST(GetNobilityInfoRequest, "User", "getNobilityInfo", VH_NO_FIELDS)
};

class GetNobilityRewardRequest : public AppMessage {
    VH_REQUEST(GetNobilityRewardRequest, "User", "getNobilityReward", VH_NO_FIELDS)
};

class LevelUpNobilityRequest : public AppMessage {
    VH_REQUEST(LevelUpNobilityRequest, "User", "levelUpNobility", VH_NO_FIELDS)
};

class GetUnionTroopCountWithMeRequest : public AppMessage {
    VH_REQUEST(GetUnionTroopCountWithMeRequest, "User", "getUnionTroopCountWithMe", VH_FIELDS_User_UidRequest)
};

// ---- Responses

#define VH_FIELDS_User_GetServerVersionResponse(F) \
    F(Int, version, "version") \
    F(Str, marketApkUrl, "marketApkUrl")
class GetServerVersionResponse : public AppMessage {
    VH_RESPONSE(GetServerVersionResponse, "User", "getServerVersion", VH_FIELDS_User_GetServerVersionResponse)
};

// Replies the handlers read themselves: the whole reply object is kept.
#define VH_FIELDS_User_KeptReply(F) F(Keep, data, "")

class DoLoginResponse : public AppMessage {
    VH_RESPONSE(DoLoginResponse, "User", "doLogin", VH_FIELDS_User_KeptReply)
    Json::Value& getData() { return data; }
    void dumpHook() { DebugDump::write("login.txt", data); }
};

class LoginByEmailResponse : public AppMessage {
    VH_RESPONSE(LoginByEmailResponse, "User", "loginByEmail", VH_FIELDS_User_KeptReply)
};

class LoginByFacebookResponse : public AppMessage {
    VH_RESPONSE(LoginByFacebookResponse, "User", "loginByFacebook", VH_FIELDS_User_KeptReply)
    void dumpHook() { DebugDump::write("facebook_login.txt", data); }
};

class DoLogin2Response : public AppMessage {
    VH_RESPONSE(DoLogin2Response, "User", "doLogin2", VH_FIELDS_User_KeptReply)
};

class CreateRoleResponse : public AppMessage {
    VH_RESPONSE(CreateRoleResponse, "User", "createRole", VH_FIELDS_User_KeptReply)
    Json::Value& getData() { return data; }
};

class GetCityInfoResponse : public AppMessage {
    VH_RESPONSE(GetCityInfoResponse, "User", "getCityInfo", VH_FIELDS_User_KeptReply)
    void dumpHook() { DebugDump::write("getcityinfo.txt", data); }
};

class GetAllQueueResponse : public AppMessage {
    VH_RESPONSE(GetAllQueueResponse, "User", "getAllQueue", VH_FIELDS_User_KeptReply)
};

class SyncGame2LongWaitResponse : public AppMessage {
    VH_RESPONSE(SyncGame2LongWaitResponse, "User", "syncGame2LongWait", VH_FIELDS_User_KeptReply)
    Json::Value& getData() { return data; }
};

#define VH_FIELDS_User_GetAllTroopQueueResponse(F) F(RecList<MemReportTroop>, troopQueue, "troopQueue")
class GetAllTroopQueueResponse : public AppMessage {
    VH_RESPONSE(GetAllTroopQueueResponse, "User", "getAllTroopQueue", VH_FIELDS_User_GetAllTroopQueueResponse)
};

// needTry: the server has not finished the queue yet; ask again later. The troop and the
// building are there only when the reply has them.
#define VH_FIELDS_User_CompleteQueueResponse(F) \
    F(Int, queueType, "queueType") \
    F(Int, queueId, "queueId") \
    F(Bool, needTry, "needTry") \
    F(OwnedOpt<MemReportTroop>, troopQueue, "troopQueue") \
    F(OwnedOpt<MemBuilding>, building, "building")
class CompleteQueueResponse : public AppMessage {
    VH_RESPONSE(CompleteQueueResponse, "User", "checkAQueue", VH_FIELDS_User_CompleteQueueResponse)
};

#define VH_FIELDS_User_UserDetailReply(F) F(Rec<MemUserDetail>, user, "user")
class LoadUserDetailRespons : public AppMessage {
    VH_RESPONSE(LoadUserDetailRespons, "User", "loadUserDetail", VH_FIELDS_User_UserDetailReply)
};
class LoadUserDetailByNameRespons : public AppMessage {
    VH_RESPONSE(LoadUserDetailByNameRespons, "User", "loadUserDetailByName", VH_FIELDS_User_UserDetailReply)
};

// The hero and its owner stand at the top level of the reply.
#define VH_FIELDS_User_LoadHeroDetailRespons(F) F(Rec<MemHeroDetail>, heroDetail, "")
class LoadHeroDetailRespons : public AppMessage {
    VH_RESPONSE(LoadHeroDetailRespons, "User", "loadHeroDetail", VH_FIELDS_User_LoadHeroDetailRespons)
};

#define VH_FIELDS_User_LoadUserGoodsByTypeResponse(F) F(OwnedList<MemGood>, goodList, "goodList")
class LoadUserGoodsByTypeResponse : public AppMessage {
    VH_RESPONSE(LoadUserGoodsByTypeResponse, "User", "loadUserGoodsByType", VH_FIELDS_User_LoadUserGoodsByTypeResponse)
};

#define VH_FIELDS_User_LoadUserTaskGoodsResponse(F) F(OwnedList<MemThing>, thingList, "thingList")
class LoadUserTaskGoodsResponse : public AppMessage {
    VH_RESPONSE(LoadUserTaskGoodsResponse, "User", "loadUserTaskGoods", VH_FIELDS_User_LoadUserTaskGoodsResponse)
};

// Without "nextReward" the reward stays as constructed: zero numbers, no goods.
#define VH_FIELDS_User_GetPayInfoResponse(F) \
    F(OwnedList<CfgMoneyShop>, moneyShopList, "moneyShopList") \
    F(Rec<MemNextReward>, nextReward, "nextReward") \
    F(Has, hasNextReward, "nextReward")
class GetPayInfoResponse : public AppMessage {
    VH_RESPONSE(GetPayInfoResponse, "User", "getPayInfo", VH_FIELDS_User_GetPayInfoResponse)
};

#define VH_FIELDS_User_NewNameReply(F) F(Str, newName, "newName")
class ChangeUserNameResponse : public AppMessage {
    VH_RESPONSE(ChangeUserNameResponse, "User", "changeUserName", VH_FIELDS_User_NewNameReply)
};

#define VH_FIELDS_User_ChangeUserFaceResponse(F) \
    F(Int, money, "money") \
    F(Int, face, "face")
class ChangeUserFaceResponse : public AppMessage {
    VH_RESPONSE(ChangeUserFaceResponse, "User", "changeUserFace", VH_FIELDS_User_ChangeUserFaceResponse)
};

#define VH_FIELDS_User_CheckNameExistRespons(F) \
    F(Int, duplicate, "duplicate") \
    F(Int, checkType, "checkType")
class CheckNameExistRespons : public AppMessage {
    VH_RESPONSE(CheckNameExistRespons, "User", "checkNameExist", VH_FIELDS_User_CheckNameExistRespons)
};

// The binding record keeps no password, whatever the reply carries.
#define VH_FIELDS_User_BindEmailResponse(F) F(Rec<MemAccountBinding>, mailBinding, "mailBinding")
class BindEmailResponse : public AppMessage {
    VH_RESPONSE(BindEmailResponse, "User", "bindEmail", VH_FIELDS_User_BindEmailResponse)
};

#define VH_FIELDS_User_BindFacebookResponse(F) F(Str, username, "username")
class BindFacebookResponse : public AppMessage {
    VH_RESPONSE(BindFacebookResponse, "User", "bindFacebook", VH_FIELDS_User_BindFacebookResponse)
};

// Pushed by the server when the account logs in elsewhere.
class DuplicateLoginResponse : public AppMessage {
    VH_RESPONSE(DuplicateLoginResponse, "User", "duplicateLogin", VH_NO_FIELDS)
};

#define VH_FIELDS_User_GetNobilityInfoRespons(F) \
    F(Rec<MemNobilityInfo>, nobilityInfo, "nobilityInfo") \
    F(Rec<MemNobilityInfo>, realNobilityInfo, "realNobilityInfo") \
    F(RecList<MemNobilityRewardInfo>, rewardList, "rewardList") \
    F(RecList<MemNobilityRewardInfo>, nextRewardList, "nextRewardList") \
    F(RecList<MemNobilityRequireInfo>, requireList, "requireList") \
    F(Bool, couldGetReward, "couldGetReward") \
    F(Rec<MemBuffer>, nobilityBuffer, "nobilityBuffer") \
    F(Has, hasNobilityBuffer, "nobilityBuffer") \
    F(Rec<MemNobilityInfo>, nextNobility, "nextNobility")
class GetNobilityInfoRespons : public AppMessage {
    VH_RESPONSE(GetNobilityInfoRespons, "User", "getNobilityInfo", VH_FIELDS_User_GetNobilityInfoRespons)
    // No buffer: its end time and goods id read -1. No next rank: the current one stands in.
    bool afterDecode(const Json::Value& reply);
};

class GetNobilityRewardRespons : public AppMessage {
    VH_RESPONSE(GetNobilityRewardRespons, "User", "getNobilityReward", VH_NO_FIELDS)
};

#define VH_FIELDS_User_LevelUpNobilityRespons(F) \
    F(Rec<MemNobilityInfo>, nobilityInfo, "nobilityInfo") \
    F(Rec<MemNobilityInfo>, realNobilityInfo, "realNobilityInfo")
class LevelUpNobilityRespons : public AppMessage {
    VH_RESPONSE(LevelUpNobilityRespons, "User", "levelUpNobility", VH_FIELDS_User_LevelUpNobilityRespons)
};

#define VH_FIELDS_User_GetUnionTroopCountWithMeResponse(F) F(Int, totalUnionTroopCount, "totalUnionTroopCount")
class GetUnionTroopCountWithMeResponse : public AppMessage {
    VH_RESPONSE(GetUnionTroopCountWithMeResponse, "User", "getUnionTroopCountWithMe",
                VH_FIELDS_User_GetUnionTroopCountWithMeResponse)
};

void registerMessages(MessageRegistry& registry);

} // namespace User
} // namespace Protocol
