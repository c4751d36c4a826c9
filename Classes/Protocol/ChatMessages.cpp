/*
 * Writes and describes the share message by hand, because its keys depend on the share type, and
 * registers the Chat replies. Each constructor fills one half of the fields, but encode and
 * describe choose by shareType alone, so the two must agree.
 */
#include "Protocol/ChatMessages.h"

#include <utility>

namespace Protocol {
namespace Chat {

// For share types other than 6. With 6, encode would write the reinforcement fields at their
// defaults (helpType 0, cityId 0, empty texts) and leave out the card.
ShareEthRequest::ShareEthRequest(int shareTypeArg, int shareIdArg, std::string inviteContentArg, int channelArg,
                                 std::string targetNameArg)
    : AppMessage("Chat", "ShareSth"),
      shareType(shareTypeArg),
      shareId(shareIdArg),
      inviteContent(std::move(inviteContentArg)),
      channel(channelArg),
      targetName(std::move(targetNameArg))
{
}

// Needs shareType 6; with another value encode sends an empty card.
ShareEthRequest::ShareEthRequest(int shareTypeArg, int helpTypeArg, std::string soldierNeedArg,
                                 std::string resNeedArg, int cityIdArg, std::string cityNameArg)
    : AppMessage("Chat", "ShareSth"),
      shareType(shareTypeArg),
      helpType(helpTypeArg),
      soldierNeed(std::move(soldierNeedArg)),
      resNeed(std::move(resNeedArg)),
      cityId(cityIdArg),
      cityName(std::move(cityNameArg))
{
}

bool ShareEthRequest::encode(Json::Value& obj)
{
    obj["shareType"] = shareType;
    if (shareType == kShareTypeReinforcement) {
        obj["soldierNeed"] = soldierNeed;
        obj["resNeed"] = resNeed;
        obj["cityId"] = cityId;
        obj["cityName"] = cityName;
        obj["helpType"] = helpType;
    } else {
        obj["shareId"] = shareId;
        obj["inviteContent"] = inviteContent;
        obj["channel"] = channel;
        obj["targetName"] = targetName;
    }
    return true;
}

// Leaves out the free texts, such as the invitation and the needs.
std::string ShareEthRequest::describe() const
{
    // The 6 in the text is typed out and has to change together with kShareTypeReinforcement.
    if (shareType == kShareTypeReinforcement)
        return "ShareEthRequest{shareType=6,helpType=" + std::to_string(helpType) +
               ",cityId=" + std::to_string(cityId) + "}";
    return "ShareEthRequest{shareType=" + std::to_string(shareType) + ",shareId=" + std::to_string(shareId) +
           ",channel=" + std::to_string(channel) + "}";
}

void registerMessages(MessageRegistry& registry)
{
    addResponses<GlobalChatResponse, UnionChatResponse, PrivateChatResponse, ShareEthRespons, GetForbidInfoRespons,
                 IsUserOnlineRespons>(registry);
}

} // namespace Chat
} // namespace Protocol
