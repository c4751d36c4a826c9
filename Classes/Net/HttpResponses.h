#pragma once
// The account-server and translation replies, type "Http", and the records they carry.

#include "Net/MessageFields.h"

#include <string>
#include <vector>

// One game server as the account servers describe it.
#define VH_FIELDS_ServerItem(F) \
    F(Str, ip, "ip") \
    F(Int, port, "port") \
    F(Int, recommend, "recommend") \
    F(Int, status, "status") \
    F(Int, fullness, "fullness") \
    F(Bool, hasRecord, "hasRecord") \
    F(Str, name, "name") \
    F(Str, language, "language") \
    F(Str, dateString, "dateString") \
    F(Str, serverId, "serverId")
class ServerItem {
    VH_RECORD(ServerItem, VH_FIELDS_ServerItem)
    // A host to connect to and a port from 1 to 65535.
    bool hasUsableAddress() const { return !ip.empty() && port >= 1 && port <= 65535; }
};

// The result of a translation.
#define VH_FIELDS_ChatTranslateItem(F) \
    F(Int, retCode, "retCode") \
    F(Str, id, "id") \
    F(Str, text, "text")
class ChatTranslateItem {
    VH_RECORD(ChatTranslateItem, VH_FIELDS_ChatTranslateItem)
};

namespace Protocol::Http {

// The reply is a JSON array of servers, in order.
#define VH_FIELDS_GetServerListResponse(F) F(RecList<ServerItem>, serverList, "")
class GetServerListResponse : public AppMessage {
    VH_RESPONSE(GetServerListResponse, "Http", "getServerList", VH_FIELDS_GetServerListResponse)
};

#define VH_FIELDS_HttpServerReply(F) F(Rec<ServerItem>, serverItem, "")
class GetDefaultServerResponse : public AppMessage {
    VH_RESPONSE(GetDefaultServerResponse, "Http", "getDefaultServer", VH_FIELDS_HttpServerReply)
};
class GetServerByIdResponse : public AppMessage {
    VH_RESPONSE(GetServerByIdResponse, "Http", "getServerById", VH_FIELDS_HttpServerReply)
};
class GetServerLastLoginResponse : public AppMessage {
    VH_RESPONSE(GetServerLastLoginResponse, "Http", "getServerLastLogin", VH_FIELDS_HttpServerReply)
};

#define VH_FIELDS_GetTranslateRespons(F) F(Rec<ChatTranslateItem>, translateItem, "")
class GetTranslateRespons : public AppMessage {
    VH_RESPONSE(GetTranslateRespons, "Http", "getTranslate", VH_FIELDS_GetTranslateRespons)
};

} // namespace Protocol::Http
