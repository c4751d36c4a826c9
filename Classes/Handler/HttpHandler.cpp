#include "Handler/HttpHandler.h"

#include "Handler/HandlerSupport.h"

using namespace HandlerSupport;
namespace Http = Protocol::Http;

void HttpHandler::dispatch(std::shared_ptr<AppMessage> message)
{
    static const std::vector<HandlerRoute<HttpHandler>> routes = {
        VH_ROUTE(HttpHandler, "getTranslate", Http::GetTranslateRespons),
    };
    dispatchRoutes(*this, routes, message);
}

void HttpHandler::onMessage(std::shared_ptr<Http::GetTranslateRespons> reply)
{
    // Listeners get a copy that lives for the delivery only.
    ChatTranslateItem translation = reply->translateItem;
    raise(ChatShowTranslation, {&translation});
}
