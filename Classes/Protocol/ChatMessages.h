#pragma once
// Chat: lines to the world, union and private channels, shared cards and reinforcement
// requests, and the mute state. Other players' lines arrive through the same pairs.

#include "Model/ChatRecords.h"
#include "Protocol/CatalogueModule.h"

namespace Protocol {
namespace Chat {

// Requests

#define VH_FIELDS_Chat_MessageRequest(F) F(Str, message, "message")
class GlobalChatRequest : public AppMessage {
    VH_REQUEST(GlobalChatRequest, "Chat", "GlobalChat", VH_FIELDS_Chat_MessageRequest)
};
class UnionChatRequest : public AppMessage {
    VH_REQUEST(UnionChatRequest, "Chat", "UnionChat", VH_FIELDS_Chat_MessageRequest)
};

#define VH_FIELDS_Chat_PrivateChatRequest(F) \
    F(Str, targetName, "targetName") \
    F(Str, message, "message")
class PrivateChatRequest : public AppMessage {
    VH_REQUEST(PrivateChatRequest, "Chat", "PrivateChat", VH_FIELDS_Chat_PrivateChatRequest)
};

// A shared card, or (share type 6) a request for reinforcement; each writes only its own keys.
class ShareEthRequest : public AppMessage {
public:
    static constexpr int kShareTypeReinforcement = 6;

    // A card: channel 0 world, 1 union, 2 private (with targetName).
    ShareEthRequest(int shareType, int shareId, std::string inviteContent, int channel, std::string targetName);
    // A reinforcement request: helpType 0 asks for resources, 1 for troops.
    ShareEthRequest(int shareType, int helpType, std::string soldierNeed, std::string resNeed, int cityId,
                    std::string cityName);

    bool encode(Json::Value& obj) override;
    bool decode(Json::Value&) override { return true; }
    void dump() override {}
    std::string describe() const override;

    int shareType = 0;
    int shareId = 0;
    std::string inviteContent;
    int channel = 0;
    std::string targetName;
    int helpType = 0;
    std::string soldierNeed;
    std::string resNeed;
    int cityId = 0;
    std::string cityName;
};

class GetForbidInfoRequest : public AppMessage {
    VH_REQUEST(GetForbidInfoRequest, "Chat", "getForbidInfo", VH_NO_FIELDS)
};

// Responses: the chat item is decoded from the whole reply, not from a member of it.

#define VH_FIELDS_Chat_ChannelChatResponse(F) \
    F(Str, userName, "userName") \
    F(Str, chatMessage, "chatMessage") \
    F(Rec<MemChatMessageItem>, chatItem, "")
class GlobalChatResponse : public AppMessage {
    VH_RESPONSE(GlobalChatResponse, "Chat", "GlobalChat", VH_FIELDS_Chat_ChannelChatResponse)
};
class UnionChatResponse : public AppMessage {
    VH_RESPONSE(UnionChatResponse, "Chat", "UnionChat", VH_FIELDS_Chat_ChannelChatResponse)
};

#define VH_FIELDS_Chat_PrivateChatResponse(F) \
    F(Str, userName, "userName") \
    F(Str, targetName, "targetName") \
    F(Str, chatMessage, "chatMessage") \
    F(Rec<MemChatMessageItem>, chatItem, "")
class PrivateChatResponse : public AppMessage {
    VH_RESPONSE(PrivateChatResponse, "Chat", "PrivateChat", VH_FIELDS_Chat_PrivateChatResponse)
};

#define VH_FIELDS_Chat_ShareEthRespons(F) F(Rec<MemChatMessageItem>, chatItem, "")
class ShareEthRespons : public AppMessage {
    VH_RESPONSE(ShareEthRespons, "Chat", "ShareSth", VH_FIELDS_Chat_ShareEthRespons)
};

#define VH_FIELDS_Chat_GetForbidInfoRespons(F) F(Rec<MemForbidInfo>, forbidInfo, "forbidInfo")
class GetForbidInfoRespons : public AppMessage {
    VH_RESPONSE(GetForbidInfoRespons, "Chat", "getForbidInfo", VH_FIELDS_Chat_GetForbidInfoRespons)
};

#define VH_FIELDS_Chat_IsUserOnlineRespons(F) F(Bool, isOnline, "isOnline")
class IsUserOnlineRespons : public AppMessage {
    VH_RESPONSE(IsUserOnlineRespons, "Chat", "isUserOnline", VH_FIELDS_Chat_IsUserOnlineRespons)
};

void registerMessages(MessageRegistry& registry);

} // namespace Chat
} // namespace Protocol
