/*
 * Holds the hand-written part of the mail messages, the batch deletion of favourites, and
 * registers the mail replies. The request flattens its map into two comma texts; the reply check
 * splits two such texts and pairs them again by position.
 */
#include "Protocol/MailMessages.h"

#include "Net/CommaText.h"
#include "Net/JsonRead.h"
#include "base/Log.h"

#include <utility>
#include <vector>

namespace Protocol {
namespace Mail {

DelFavouriteMailInBatchRequest::DelFavouriteMailInBatchRequest(std::map<int, int> favouritesArg)
    : AppMessage("Mail", "delFavouriteMailInBatch"), favourites(std::move(favouritesArg))
{
}

bool DelFavouriteMailInBatchRequest::encode(Json::Value& obj)
{
    std::vector<int> ids;
    std::vector<int> types;
    ids.reserve(favourites.size());
    types.reserve(favourites.size());
    // One pass fills both vectors, so index i means the same favourite in each: {5: 1, 9: 2} gives
    // ids 5, 9 and types 1, 2.
    for (const auto& entry : favourites) {
        ids.push_back(entry.first);
        types.push_back(entry.second);
    }
    obj["favourIds"] = CommaText::joinInts(ids);
    obj["favourTypes"] = CommaText::joinInts(types);
    return true;
}

std::string DelFavouriteMailInBatchRequest::describe() const
{
    return "DelFavouriteMailInBatchRequest{favourites=[" + std::to_string(favourites.size()) + "]}";
}

bool DelFavouriteMailInBatchResponse::afterDecode(const Json::Value& reply)
{
    // Cleared before the check, so a refused reply leaves an empty map instead of earlier entries.
    favourites.clear();
    const std::vector<int> ids = CommaText::splitInts(JsonRead::getString(reply, "favourIds"));
    const std::vector<int> types = CommaText::splitInts(JsonRead::getString(reply, "favourTypes"));
    // Pairing is by position, so with three ids and two types no pair can be relied on; nothing is
    // stored and false is returned. Two empty lists pass as an empty batch.
    if (ids.size() != types.size()) {
        engine::log("delFavouriteMailInBatch: %zu ids but %zu types, reply dropped", ids.size(), types.size());
        return false;
    }
    for (std::size_t i = 0; i < ids.size(); ++i)
        favourites.emplace(ids[i], types[i]);
    return true;
}

void registerMessages(MessageRegistry& registry)
{
    addResponses<GetInboxMailResponse, GetOutboxMailResponse, GetFavouritesListResponse, ReadInboxMailResponse,
                 ReadInboxMailInBatchResponse, GetMailAttachResponse, DeleteInboxMailResponse,
                 DeleteOutboxMailResponse, AddFavouriteMailResponse, DelFavouriteMailResponse,
                 DelFavouriteMailInBatchResponse, SendPersonMailResponse, SendUnionMailRespons,
                 ShareSth2PersonMailRespons, ComplainSomeoneRespons, GetUnreadMailCountRespons>(registry);
}

} // namespace Mail
} // namespace Protocol
