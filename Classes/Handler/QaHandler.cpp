/*
 * Routes each test reply to its overload; the toast texts are fixed strings, not localization
 * keys.
 */
#include "Handler/QaHandler.h"

#include "Handler/HandlerSupport.h"
#include "Model/DataManager.h"

using namespace HandlerSupport;
namespace Qa = Protocol::Qa;

const HandlerRoutes<QaHandler>& QaHandler::routes()
{
    static const HandlerRoutes<QaHandler> table = {
        VH_ROUTE(QaHandler, Qa::AddResourceResponse),
        VH_ROUTE(QaHandler, Qa::AddAllGoodsResponse),
        VH_ROUTE(QaHandler, Qa::AddSoldierResponse),
    };
    return table;
}

void QaHandler::onMessage(std::shared_ptr<Qa::AddResourceResponse> reply)
{
    // Only this reply carries data to apply; the goods and soldier replies just confirm, so the
    // store is not changed by them here.
    store()->getCityResource()->refresh(reply->resource);
    toast(ToastSuccess, "Qa::AddResource Success!");
}

void QaHandler::onMessage(std::shared_ptr<Qa::AddAllGoodsResponse>)
{
    toast(ToastSuccess, "Qa::AddAllGoods Success!");
}

void QaHandler::onMessage(std::shared_ptr<Qa::AddSoldierResponse>)
{
    toast(ToastSuccess, "Qa::AddSoldier Success!");
}
