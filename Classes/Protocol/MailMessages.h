/*
 * Declares the requests and replies of the "Mail" type. Most classes are a field list joined to an
 * action by VH_REQUEST or VH_RESPONSE, and the action text ties a request to its reply. Batch
 * deletion of favourites is the exception: its request writes its own JSON from a map, and its
 * reply rebuilds a map after decoding. Some field lists serve several classes, in one case a
 * request and a reply alike, so look for the other users before editing one. registerMessages
 * passes the reply classes to the registry.
 */
#pragma once
// The mail box: inbox, outbox and favourites, reading, attachments, deleting, writing,
// complaints and the unread counters.

#include "Model/BattleRecords.h"
#include "Protocol/CatalogueModule.h"

#include <map>
#include <unordered_map>

namespace Protocol {
namespace Mail {

// Requests

#define VH_FIELDS_Mail_PageRequest(F) \
    F(Int, startIndex, "startIndex") \
    F(Int, endIndex, "endIndex")
// Inbox and outbox use the same page fields and differ by action, so the index rules of one apply
// to the other.
class GetInboxMailRequest : public AppMessage {
    VH_REQUEST(GetInboxMailRequest, "Mail", "getInboxMail", VH_FIELDS_Mail_PageRequest)
};
class GetOutboxMailRequest : public AppMessage {
    VH_REQUEST(GetOutboxMailRequest, "Mail", "getOutboxMail", VH_FIELDS_Mail_PageRequest)
};

// Takes no page range, unlike the inbox and outbox requests. The action is "getFavouriteList", in
// the singular, although the class name has the plural; the reply uses the same spelling.
class GetFavouritesListRequest : public AppMessage {
    VH_REQUEST(GetFavouritesListRequest, "Mail", "getFavouriteList", VH_NO_FIELDS)
};

// The mail type travels with the id here, while getMailAttach sends the id alone.
#define VH_FIELDS_Mail_ReadInboxMailRequest(F) \
    F(Int, mid, "mid") \
    F(Int, mailType, "mailType")
class ReadInboxMailRequest : public AppMessage {
    VH_REQUEST(ReadInboxMailRequest, "Mail", "readInboxMail", VH_FIELDS_Mail_ReadInboxMailRequest)
};

// Used by three classes: this request, the outbox deletion and the reply to batch reading. A field
// added for one of them would appear in the others.
#define VH_FIELDS_Mail_MidsRequest(F) F(IntCsv, mids, "mids")
class ReadInboxMailInBatchRequest : public AppMessage {
    VH_REQUEST(ReadInboxMailInBatchRequest, "Mail", "readInboxMailInBatch", VH_FIELDS_Mail_MidsRequest)
};

#define VH_FIELDS_Mail_MidRequest(F) F(Int, mid, "mid")
class GetMailAttachRequest : public AppMessage {
    VH_REQUEST(GetMailAttachRequest, "Mail", "getMailAttach", VH_FIELDS_Mail_MidRequest)
};

// System mails (type 0) first, player mails (type 1) second.
#define VH_FIELDS_Mail_DeleteInboxMailRequest(F) \
    F(IntCsv, sysboxMids, "sysboxMids") \
    F(IntCsv, inboxMids, "inboxMids")
// Both lists have the same kind, so nothing but their order and keys keeps system mails and player
// mails apart; swapping them would name the wrong mails.
class DeleteInboxMailRequest : public AppMessage {
    VH_REQUEST(DeleteInboxMailRequest, "Mail", "deleteInboxMail", VH_FIELDS_Mail_DeleteInboxMailRequest)
};

// One id list is enough here, because the outbox is not split into system and player mails as the
// inbox deletion is.
class DeleteOutboxMailRequest : public AppMessage {
    VH_REQUEST(DeleteOutboxMailRequest, "Mail", "deleteOutboxMail", VH_FIELDS_Mail_MidsRequest)
};

#define VH_FIELDS_Mail_AddFavouriteMailRequest(F) \
    F(Int, mid, "mid") \
    F(Int, inOrOut, "inOrOut")
// The reply to this request is empty, so the sender has to remember which mail it asked to keep.
class AddFavouriteMailRequest : public AppMessage {
    VH_REQUEST(AddFavouriteMailRequest, "Mail", "addFavouriteMail", VH_FIELDS_Mail_AddFavouriteMailRequest)
};

// favourType: 0 or 1 for a mail (its type), 2 for a battle report.
#define VH_FIELDS_Mail_DelFavouriteMailRequest(F) \
    F(Int, favourType, "favourType") \
    F(Int, favourId, "favourId")
// The type goes with the id because mails and battle reports are both kept as favourites. Type
// comes first here and id first in the reply, and both are Int, so take care when copying values
// between the two.
class DelFavouriteMailRequest : public AppMessage {
    VH_REQUEST(DelFavouriteMailRequest, "Mail", "delFavouriteMail", VH_FIELDS_Mail_DelFavouriteMailRequest)
};

// Favourite id to favourite type; sent as two comma texts whose i-th entries belong together.
class DelFavouriteMailInBatchRequest : public AppMessage {
public:
    // The map is taken by value and moved into the member, so a caller that passes a temporary
    // pays for no copy. As a map it holds one type per id.
    explicit DelFavouriteMailInBatchRequest(std::map<int, int> favourites);

    // Writes the two keys the server reads, favourIds and favourTypes. An empty map is not
    // refused: it is encoded as two lists without entries and still returns true.
    bool encode(Json::Value& obj) override;
    // This message is only sent; decode reads nothing and reports success.
    bool decode(Json::Value&) override { return true; }
    void dump() override {}
    // Gives the number of favourites and not their ids, which keeps the text short for a large
    // batch.
    std::string describe() const override;

    std::map<int, int> favourites;
};

#define VH_FIELDS_Mail_SendPersonMailRequest(F) \
    F(Str, toname, "toname") \
    F(Str, title, "title") \
    F(Str, content, "content")
class SendPersonMailRequest : public AppMessage {
    VH_REQUEST(SendPersonMailRequest, "Mail", "sendPersonMail", VH_FIELDS_Mail_SendPersonMailRequest)
};

// The person-mail fields without toname: the receivers are the union, so no name is sent.
#define VH_FIELDS_Mail_SendUnionMailRequest(F) \
    F(Str, title, "title") \
    F(Str, content, "content")
class SendUnionMailRequest : public AppMessage {
    VH_REQUEST(SendUnionMailRequest, "Mail", "sendUnionMail", VH_FIELDS_Mail_SendUnionMailRequest)
};

// A person mail with two more fields; shareType is needed to tell what kind of thing shareId
// refers to.
#define VH_FIELDS_Mail_ShareSth2PersonMailRequest(F) \
    F(Str, toname, "toname") \
    F(Str, title, "title") \
    F(Str, content, "content") \
    F(Int, shareType, "shareType") \
    F(Int, shareId, "shareId")
class ShareSth2PersonMailRequest : public AppMessage {
    VH_REQUEST(ShareSth2PersonMailRequest, "Mail", "shareSth2PersonMail", VH_FIELDS_Mail_ShareSth2PersonMailRequest)
};

#define VH_FIELDS_Mail_ComplainSomeoneRequest(F) \
    F(Int, toUid, "toUid") \
    F(Str, reason, "reason")
// The action is spelled "complainSomeOne", with a capital O, unlike the class name. The reply
// repeats that spelling, and the two have to stay equal.
class ComplainSomeoneRequest : public AppMessage {
    VH_REQUEST(ComplainSomeoneRequest, "Mail", "complainSomeOne", VH_FIELDS_Mail_ComplainSomeoneRequest)
};

// The action is the shorter "getUnreadCount"; the class name cannot be used to search for it.
class GetUnreadMailCountRequest : public AppMessage {
    VH_REQUEST(GetUnreadMailCountRequest, "Mail", "getUnreadCount", VH_NO_FIELDS)
};

// Responses

#define VH_FIELDS_Mail_MailPageResponse(F) \
    F(Int, totalCount, "totalCount") \
    F(Int, lastItemIndex, "lastItemIndex") \
    F(OwnedList<MemMail>, mailList, "mailList")
// totalCount and lastItemIndex come beside the page, so the receiver need not derive them from the
// length of mailList.
class GetInboxMailResponse : public AppMessage {
    VH_RESPONSE(GetInboxMailResponse, "Mail", "getInboxMail", VH_FIELDS_Mail_MailPageResponse)
};
class GetOutboxMailResponse : public AppMessage {
    VH_RESPONSE(GetOutboxMailResponse, "Mail", "getOutboxMail", VH_FIELDS_Mail_MailPageResponse)
};

// Reports and mails arrive in two separate lists because their record types differ; there is no
// common order between them.
#define VH_FIELDS_Mail_GetFavouritesListResponse(F) \
    F(OwnedList<MemReport>, reportList, "reportList") \
    F(OwnedList<MemMail>, mailList, "mailList")
class GetFavouritesListResponse : public AppMessage {
    VH_RESPONSE(GetFavouritesListResponse, "Mail", "getFavouriteList", VH_FIELDS_Mail_GetFavouritesListResponse)
};

// Shared by the replies to reading a mail, fetching its attachment and sending a person mail,
// which all return one whole mail record.
#define VH_FIELDS_Mail_OneMailResponse(F) F(Rec<MemMail>, mail, "mail")
class ReadInboxMailResponse : public AppMessage {
    VH_RESPONSE(ReadInboxMailResponse, "Mail", "readInboxMail", VH_FIELDS_Mail_OneMailResponse)
};

// Reuses the request's field list: the reply carries mail ids and not the mails themselves.
class ReadInboxMailInBatchResponse : public AppMessage {
    VH_RESPONSE(ReadInboxMailInBatchResponse, "Mail", "readInboxMailInBatch", VH_FIELDS_Mail_MidsRequest)
};

class GetMailAttachResponse : public AppMessage {
    VH_RESPONSE(GetMailAttachResponse, "Mail", "getMailAttach", VH_FIELDS_Mail_OneMailResponse)
};

// The two id lists stand in the opposite order to the request, inbox before system. The keys are
// the same, so match them by name and not by position.
#define VH_FIELDS_Mail_DeleteInboxMailResponse(F) \
    F(IntCsv, inboxMids, "inboxMids") \
    F(IntCsv, sysboxMids, "sysboxMids") \
    F(Int, totalCount, "totalCount")
class DeleteInboxMailResponse : public AppMessage {
    VH_RESPONSE(DeleteInboxMailResponse, "Mail", "deleteInboxMail", VH_FIELDS_Mail_DeleteInboxMailResponse)
};

#define VH_FIELDS_Mail_DeleteOutboxMailResponse(F) \
    F(IntCsv, mids, "mids") \
    F(Int, totalCount, "totalCount")
class DeleteOutboxMailResponse : public AppMessage {
    VH_RESPONSE(DeleteOutboxMailResponse, "Mail", "deleteOutboxMail", VH_FIELDS_Mail_DeleteOutboxMailResponse)
};

class AddFavouriteMailResponse : public AppMessage {
    VH_RESPONSE(AddFavouriteMailResponse, "Mail", "addFavouriteMail", VH_NO_FIELDS)
};

// Names the deleted favourite by id and type, so the receiver can find it without remembering the
// request.
#define VH_FIELDS_Mail_DelFavouriteMailResponse(F) \
    F(Int, favourId, "favourId") \
    F(Int, favourType, "favourType")
class DelFavouriteMailResponse : public AppMessage {
    VH_RESPONSE(DelFavouriteMailResponse, "Mail", "delFavouriteMail", VH_FIELDS_Mail_DelFavouriteMailResponse)
};

// The one reply that can be refused: ids and types of unequal length.
class DelFavouriteMailInBatchResponse : public AppMessage {
    // No fields are declared because the generated reading would not pair the two texts;
    // afterDecode takes both from the raw reply instead.
    VH_RESPONSE(DelFavouriteMailInBatchResponse, "Mail", "delFavouriteMailInBatch", VH_NO_FIELDS)

    // Favourite id to type; a repeated id keeps its first type.
    std::unordered_map<int, int> favourites;

    // Returns false when the two texts have different lengths, leaving the map empty; otherwise
    // fills it and returns true.
    bool afterDecode(const Json::Value& reply);
};

class SendPersonMailResponse : public AppMessage {
    VH_RESPONSE(SendPersonMailResponse, "Mail", "sendPersonMail", VH_FIELDS_Mail_OneMailResponse)
};

// Carries nothing; the write-mail dialog waits for it before it lets the typed mail go.
class SendUnionMailRespons : public AppMessage {
    VH_RESPONSE(SendUnionMailRespons, "Mail", "sendUnionMail", VH_NO_FIELDS)
};

// Empty, unlike the reply to an ordinary person mail, which returns the mail.
class ShareSth2PersonMailRespons : public AppMessage {
    VH_RESPONSE(ShareSth2PersonMailRespons, "Mail", "shareSth2PersonMail", VH_NO_FIELDS)
};

class ComplainSomeoneRespons : public AppMessage {
    VH_RESPONSE(ComplainSomeoneRespons, "Mail", "complainSomeOne", VH_NO_FIELDS)
};

// Mails and battle reports are counted apart; a combined figure has to be added up by the
// receiver.
#define VH_FIELDS_Mail_GetUnreadMailCountRespons(F) \
    F(Int, unReadMailCount, "unReadMailCount") \
    F(Int, unReadReportCount, "unReadReportCount")
class GetUnreadMailCountRespons : public AppMessage {
    VH_RESPONSE(GetUnreadMailCountRespons, "Mail", "getUnreadCount", VH_FIELDS_Mail_GetUnreadMailCountRespons)
};

// Each message module has a function of this name; the namespace keeps them apart.
void registerMessages(MessageRegistry& registry);

} // namespace Mail
} // namespace Protocol
