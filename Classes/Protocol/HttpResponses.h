/*
 * Declares the replies that bring game servers and translated chat text. Three replies hold a
 * single ServerItem and differ in their action alone, while getServerList holds a list of them. No
 * request classes or registration function stand beside them.
 */
#pragma once
// The account-server and translation replies, type "Http".

#include "Model/ServerItem.h"
#include "Net/MessageFields.h"

#include <string>
#include <vector>

namespace Protocol::Http {

// The reply is a JSON array of servers, in order.
#define VH_FIELDS_GetServerListResponse(F) F(RecList<ServerItem>, serverList, "")
class GetServerListResponse : public AppMessage {
    VH_RESPONSE(GetServerListResponse, "Http", "getServerList", VH_FIELDS_GetServerListResponse)
};

// Shared by the default, by-id and last-login replies, so a change here alters all three; their
// separate classes keep the actions apart.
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
