#pragma once
// Applies the "Chat" replies: other players' lines and shared items become stored chat lines
// with their unread counts and events; the echo of the player's own line confirms it.

#include "Handler/HandlerRoutes.h"
#include "Protocol/ChatMessages.h"

class ChatHandler : public BaseNetHandler {
public:
    const char* getType() const override { return "Chat"; }
    void dispatch(std::shared_ptr<AppMessage> message) override;

    void onMessage(std::shared_ptr<Protocol::Chat::GlobalChatResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Chat::UnionChatResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Chat::PrivateChatResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Chat::ShareEthRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Chat::GetForbidInfoRespons> reply);
    // Read by the asking dialog.
    void onMessage(std::shared_ptr<Protocol::Chat::IsUserOnlineRespons>) {}
};
