/*
 * Pairs four requests with four responses, each pair sharing one action string. The field lists
 * name kind, member and JSON key, and the VH_ macros make the class bodies from them.
 */
#pragma once
// The friend list and the black list ("friendType" 0 friend, 1 black list): listing, adding,
// removing and searching players.

#include "Model/SocialRecords.h"
#include "Protocol/CatalogueModule.h"

namespace Protocol {
namespace Friend {

// Requests

class GetUserRelationRequest : public AppMessage {
    VH_REQUEST(GetUserRelationRequest, "Friend", "getUserRelation", VH_NO_FIELDS)
};

// A player is added by name, yet removed by relationId.
#define VH_FIELDS_Friend_AddUserRelationRequest(F) \
    F(Str, tName, "tName") \
    F(Int, friendType, "friendType")
class AddUserRelationRequest : public AppMessage {
    VH_REQUEST(AddUserRelationRequest, "Friend", "addUserRelation", VH_FIELDS_Friend_AddUserRelationRequest)
};

// Used by the removal and its reply, so the reply tells which entry to drop.
#define VH_FIELDS_Friend_RelationId(F) F(Int, relationId, "relationId")
class RemoveRelationRequest : public AppMessage {
    VH_REQUEST(RemoveRelationRequest, "Friend", "removeRelation", VH_FIELDS_Friend_RelationId)
};

#define VH_FIELDS_Friend_SearchUserRequest(F) F(Str, searchName, "searchName")
class SearchUserRequest : public AppMessage {
    VH_REQUEST(SearchUserRequest, "Friend", "searchUser", VH_FIELDS_Friend_SearchUserRequest)
};

// Responses

#define VH_FIELDS_Friend_GetUserRelationRespons(F) F(RecList<MemFriendInfo>, realtionList, "realtionList")
class GetUserRelationRespons : public AppMessage {
    VH_RESPONSE(GetUserRelationRespons, "Friend", "getUserRelation", VH_FIELDS_Friend_GetUserRelationRespons)
};

// The member cannot be called after its key, since friend is a C++ keyword.
#define VH_FIELDS_Friend_AddUserRelationRespons(F) F(Rec<MemFriendInfo>, friendInfo, "friend")
class AddUserRelationRespons : public AppMessage {
    VH_RESPONSE(AddUserRelationRespons, "Friend", "addUserRelation", VH_FIELDS_Friend_AddUserRelationRespons)
};

class RemoveRelationRespons : public AppMessage {
    VH_RESPONSE(RemoveRelationRespons, "Friend", "removeRelation", VH_FIELDS_Friend_RelationId)
};

// Search hits are the same record type as list entries.
#define VH_FIELDS_Friend_SearchUserRespons(F) F(RecList<MemFriendInfo>, candidateList, "candidateList")
class SearchUserRespons : public AppMessage {
    VH_RESPONSE(SearchUserRespons, "Friend", "searchUser", VH_FIELDS_Friend_SearchUserRespons)
};

// Qualify the call with Friend; sibling modules use this name too.
void registerMessages(MessageRegistry& registry);

} // namespace Friend
} // namespace Protocol
