/*
 * Sorts incoming chat lines into two paths. A line that matches a pending copy of the player's own
 * message confirms that copy; any other line is copied, stamped with the arrival time, stored and
 * announced by an event. World and union lines share channelLine, private lines add a history
 * record, and shared items skip the echo check.
 */
#include "Handler/ChatHandler.h"

#include "Service/GameClock.h"
#include "Service/HandlerHooks.h"
#include "Handler/HandlerSupport.h"
#include "Model/DataManager.h"
#include "Util/SaturatingMath.h"

using namespace HandlerSupport;
namespace Chat = Protocol::Chat;

const HandlerRoutes<ChatHandler>& ChatHandler::routes()
{
    static const HandlerRoutes<ChatHandler> table = {
        VH_ROUTE(ChatHandler, Chat::GlobalChatResponse),
        VH_ROUTE(ChatHandler, Chat::UnionChatResponse),
        VH_ROUTE(ChatHandler, Chat::PrivateChatResponse),
        VH_ROUTE(ChatHandler, Chat::ShareEthRespons),
        VH_ROUTE(ChatHandler, Chat::GetForbidInfoRespons),
    };
    return table;
}

namespace {

// Shared items arrive with these numbers in their channel field, so the values must stay in line
// with the replies.
enum Channel { ChannelWorld = 0, ChannelUnion = 1, ChannelPrivate = 2 };

int nowSeconds()
{
    return SaturatingMath::to32(static_cast<int64_t>(gameClock()->getCurrentTimeSeconds()));
}

// A line without a sender name is never the player's own.
bool isOwnLine(const MemChatMessageItem& line)
{
    return !line.userName.empty() && line.userName == store()->getUser()->name;
}

// A new line for the store, stamped with the time it arrived.
MemChatMessageItem* newLine(const MemChatMessageItem& reply, int channel)
{
    // Allocated here and passed on as a raw pointer; nothing in these helpers deletes it. The
    // store helpers raise their event with the same pointer after adding the line.
    auto* line = new MemChatMessageItem(reply);
    line->channel = channel;
    line->chatTime = nowSeconds();
    return line;
}

void storeWorldLine(MemChatMessageItem* line, bool unread = true)
{
    store()->addGlobalChatItem(line);
    // Counted before the event goes out, so the total already includes this line when the event is
    // raised.
    if (unread)
        store()->addUnreadGlobalMessage(1);
    raise(GlobalChatArrived, {line});
}

void storeUnionLine(MemChatMessageItem* line, bool unread = true)
{
    store()->addUnionChatItem(line);
    if (unread)
        store()->addUnreadUnionMessage(1);
    raise(UnionChatArrived, {line});
}

void storePrivateLine(MemChatMessageItem* line)
{
    store()->addPrivateChatItem(line, false);
    HandlerHooks::addPrivateChatHistory(*line);
    raise(PrivateChatArrived, {line});
}

// The player's own line whose local copy a busy list has already dropped (or that was sent
// from elsewhere): nothing waits for it, so it is filed and shown as a line of its own.
bool isEchoOfAHeldCopy(const MemChatMessageItem& copy)
{
    return isOwnLine(copy) && store()->findPendingCopy(copy) != nullptr;
}

void channelLine(const MemChatMessageItem& reply, int channel)
{
    MemChatMessageItem copy = reply;
    // Set before the pending lookup, which is given this copy; the channel in the reply itself is
    // not relied on.
    copy.channel = channel;
    if (isEchoOfAHeldCopy(copy)) {
        // Raised before the store is told of the success, so the pending copy has not yet been
        // confirmed at this point.
        raise(ChatMessageArrived, {&copy});
        store()->messageSendSuccess(&copy);
        return;
    }
    // The player's own line can still get here when no copy is pending; it is stored without
    // raising the unread count.
    const bool own = isOwnLine(copy);
    MemChatMessageItem* line = newLine(reply, channel);
    if (channel == ChannelWorld)
        storeWorldLine(line, !own);
    else
        storeUnionLine(line, !own);
}

} // namespace

void ChatHandler::onMessage(std::shared_ptr<Chat::GlobalChatResponse> reply)
{
    channelLine(reply->chatItem, ChannelWorld);
}

void ChatHandler::onMessage(std::shared_ptr<Chat::UnionChatResponse> reply)
{
    channelLine(reply->chatItem, ChannelUnion);
}

void ChatHandler::onMessage(std::shared_ptr<Chat::PrivateChatResponse> reply)
{
    MemChatMessageItem copy = reply->chatItem;
    copy.channel = ChannelPrivate;
    if (isEchoOfAHeldCopy(copy)) {
        raise(ChatMessageArrived, {&copy});
        raise(PrivateChatSent, {&copy});
        store()->messageSendSuccess(&copy);
        // Stamped only after the events, so they carry the reply's time while the history gets the
        // arrival time.
        copy.chatTime = nowSeconds();
        HandlerHooks::addPrivateChatHistory(copy);
        return;
    }
    // An own line without a pending copy is reported as sent too, then filed like a received one.
    if (isOwnLine(copy))
        raise(PrivateChatSent, {&copy});
    storePrivateLine(newLine(reply->chatItem, ChannelPrivate));
}

void ChatHandler::onMessage(std::shared_ptr<Chat::ShareEthRespons> reply)
{
    // Shared items keep the channel they were shared to and are never an echo.
    const MemChatMessageItem& item = reply->chatItem;
    // newLine is called inside the cases, so an unknown channel is dropped without allocating
    // anything. World and union shares count as unread even when the player shared them.
    switch (item.channel) {
    case ChannelWorld:
        storeWorldLine(newLine(item, ChannelWorld));
        break;
    case ChannelUnion:
        storeUnionLine(newLine(item, ChannelUnion));
        break;
    case ChannelPrivate:
        storePrivateLine(newLine(item, ChannelPrivate));
        break;
    default:
        break;
    }
}

void ChatHandler::onMessage(std::shared_ptr<Chat::GetForbidInfoRespons> reply)
{
    store()->getForbidInfo().refresh(reply->forbidInfo);
}
