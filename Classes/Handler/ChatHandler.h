#pragma once
// Applies the "Chat" replies: other players' lines and shared items become stored chat lines
// with their unread counts and events; the echo of the player's own line confirms it.

#include "Handler/HandlerRoutes.h"
#include "Protocol/ChatMessages.h"

class ChatHandler : public RoutedHandler<ChatHandler> {
public:
    static constexpr const char* kType = "Chat";
    static const HandlerRoutes<ChatHandler>& routes();

    void onMessage(std::shared_ptr<Protocol::Chat::GlobalChatResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Chat::UnionChatResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Chat::PrivateChatResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Chat::ShareEthRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Chat::GetForbidInfoRespons> reply);
};
