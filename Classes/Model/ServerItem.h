#pragma once
// The records of the account-server and translation replies: a game server of the server
// list and the translation service's answer.

#include "Model/RecordFields.h"

// "serverId" stays text, so leading zeros survive.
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
struct ServerItem {
    VH_MODEL_RECORD(ServerItem, VH_FIELDS_ServerItem)
    // A host to connect to and a port from 1 to 65535.
    bool hasUsableAddress() const { return !ip.empty() && port >= 1 && port <= 65535; }
};

#define VH_FIELDS_ChatTranslateItem(F) \
    F(Int, retCode, "retCode") \
    F(Str, id, "id") \
    F(Str, text, "text")
struct ChatTranslateItem {
    VH_MODEL_RECORD(ChatTranslateItem, VH_FIELDS_ChatTranslateItem)
};
