#pragma once
// Chat: a message with what it may share, the reinforcement request shared in the union
// channel, and the chat bans of a user.

#include "Model/BattleRecords.h"
#include "Model/MemCity.h"
#include "Model/MemHero.h"
#include "Model/RecordReadB.h"

// What a chat message shares in its "data".
enum ChatShareType {
    ChatShareText = 0,
    ChatShareReport = 1,
    ChatShareHero = 2,
    ChatShareUnion = 3,
    ChatShareCity = 4,
    ChatShareNotice = 5,
    ChatShareUnionRequest = 6,
    ChatShareSystem = 99,
};

enum ChatChannelType {
    ChatChannelNone = -1,
    ChatChannelWorld = 0,
    ChatChannelUnion = 1,
    ChatChannelPrivate = 2,
};

#define VH_FIELDS_MemChatUnionRequestItem(F) \
    F(Int, cityId, "cityId") \
    F(Str, cityName, "cityName") \
    F(Str, soldierNeed, "soldierNeed") \
    F(Str, resNeed, "resNeed") \
    F(Int, helpType, "helpType")
struct MemChatUnionRequestItem {
    VH_MODEL_RECORD(MemChatUnionRequestItem, VH_FIELDS_MemChatUnionRequestItem)
};

// One value per channel; 1 means the channel is closed to the user.
#define VH_FIELDS_MemForbidInfo(F) \
    F(Int, uid, "uid") \
    F(Int, public1, "public1") \
    F(Int, union_, "union") \
    F(Int, private1, "private1")
struct MemForbidInfo {
    VH_MODEL_RECORD(MemForbidInfo, VH_FIELDS_MemForbidInfo)
};

// The common keys; the fields that "data" and "inviteContent" fill are read by share type
// (see decode). A refresh copies everything but the shared tile id.
#define VH_FIELDS_MemChatMessageItem(F) \
    F(Str, chatMessage, "chatMessage") \
    F(Int, chatTime, "chatTime") \
    F(Str, userName, "userName") \
    F(Str, targetName, "targetName") \
    F(Int, targetUid, "targetUid") \
    F(Str, unionTag, "unionTag") \
    F(Int, face, "face") \
    F(Int, unionFlag, "unionFlag") \
    F(Int, uid, "uid") \
    F(Str, id, "id") \
    F(Calc<int32_t>, decodeMode, "") \
    F(Int, shareType, "shareType") \
    F(Calc<MemHero>, sharedHero, "") \
    F(Calc<MemReport>, sharedReport, "") \
    F(Calc<MemUnionIntro>, sharedUnion, "") \
    F(Calc<std::string>, sharedText, "") \
    F(Calc<MemChatUnionRequestItem>, unionRequest, "") \
    F(NoRefresh<Field::Calc<int32_t>>, sharedTileId, "") \
    F(Calc<std::string>, inviteContent, "") \
    F(Int, channel, "channel") \
    F(Calc<int32_t>, sharedX, "") \
    F(Calc<int32_t>, sharedY, "") \
    F(Int, unionId, "unionId") \
    F(Int, unionPos, "unionPos") \
    F(Calc<std::string>, extraText, "") \
    F(Calc<bool>, storeLocally, "")
struct MemChatMessageItem {
    VH_RECORD_FIELDS(MemChatMessageItem, VH_FIELDS_MemChatMessageItem)
    // Reads the common keys, then what the share type names; mode is kept in decodeMode.
    // Every decode sets storeLocally: only messages the server has seen are stored.
    void decode(const Json::Value& obj, int32_t mode = 0);
    void refresh(const MemChatMessageItem& other);
};
