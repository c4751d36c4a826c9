/*
 * Passes a chat translation to event listeners without touching the store. Other messages of this
 * type match no route and go to noteUnrouted.
 */
#include "Handler/HttpHandler.h"

#include "Handler/HandlerSupport.h"

using namespace HandlerSupport;
namespace Http = Protocol::Http;

const HandlerRoutes<HttpHandler>& HttpHandler::routes()
{
    static const HandlerRoutes<HttpHandler> table = {
        VH_ROUTE(HttpHandler, Http::GetTranslateRespons),
    };
    return table;
}

void HttpHandler::onMessage(std::shared_ptr<Http::GetTranslateRespons> reply)
{
    // Listeners get a copy that lives for the delivery only.
    ChatTranslateItem translation = reply->translateItem;
    raise(ChatShowTranslation, {&translation});
}
