/*
 * Answers a used trick by raising TrickUsed and then showing the success toast; no field of the
 * reply is read.
 */
#include "Handler/TrickHandler.h"

#include "Handler/HandlerSupport.h"

using namespace HandlerSupport;
namespace Trick = Protocol::Trick;

const HandlerRoutes<TrickHandler>& TrickHandler::routes()
{
    static const HandlerRoutes<TrickHandler> table = {
        VH_ROUTE(TrickHandler, Trick::UseTrickRespons),
    };
    return table;
}

void TrickHandler::onMessage(std::shared_ptr<Trick::UseTrickRespons>)
{
    raise(TrickUsed);
    toastKey("toast_message_use_trick_success");
}
