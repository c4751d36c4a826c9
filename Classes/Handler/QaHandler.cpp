#include "Handler/QaHandler.h"

#include "Handler/HandlerSupport.h"
#include "Model/DataManager.h"

using namespace HandlerSupport;
namespace Qa = Protocol::Qa;

void QaHandler::dispatch(std::shared_ptr<AppMessage> message)
{
    static const std::vector<HandlerRoute<QaHandler>> routes = {
        VH_ROUTE(QaHandler, "addResource", Qa::AddResourceResponse),
        VH_ROUTE(QaHandler, "addAllGoods", Qa::AddAllGoodsResponse),
        VH_ROUTE(QaHandler, "addSoldier", Qa::AddSoldierResponse),
    };
    dispatchRoutes(*this, routes, message);
}

void QaHandler::onMessage(std::shared_ptr<Qa::AddResourceResponse> reply)
{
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
