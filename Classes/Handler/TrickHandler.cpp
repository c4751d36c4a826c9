#include "Handler/TrickHandler.h"

#include "Handler/HandlerSupport.h"

using namespace HandlerSupport;
namespace Trick = Protocol::Trick;

void TrickHandler::dispatch(std::shared_ptr<AppMessage> message)
{
    static const std::vector<HandlerRoute<TrickHandler>> routes = {
        VH_ROUTE(TrickHandler, "getTrickList", Trick::GetTrickListRespons),
        VH_ROUTE(TrickHandler, "useTrick", Trick::UseTrickRespons),
    };
    dispatchRoutes(*this, routes, message);
}

void TrickHandler::onMessage(std::shared_ptr<Trick::UseTrickRespons>)
{
    raise(TrickUsed);
    toastKey("toast_message_use_trick_success");
}
