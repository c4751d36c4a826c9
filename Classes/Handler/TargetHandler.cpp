#include "Handler/TargetHandler.h"

#include "Base/CountlyJni.h"
#include "Handler/HandlerSupport.h"
#include "Model/DataManager.h"

using namespace HandlerSupport;
namespace Target = Protocol::Target;

void TargetHandler::dispatch(std::shared_ptr<AppMessage> message)
{
    static const std::vector<HandlerRoute<TargetHandler>> routes = {
        VH_ROUTE(TargetHandler, "getTargetList", Target::GetTargetListResponse),
        VH_ROUTE(TargetHandler, "getTargetReward", Target::GetTargetRewardResponse),
    };
    dispatchRoutes(*this, routes, message);
}

void TargetHandler::onMessage(std::shared_ptr<Target::GetTargetRewardResponse> reply)
{
    CountlyJni::sendEventGoalStep(reply->thisGroup);
    store()->setIsAllTargetFinish(false);
    raise(TargetRewardTaken);
    syncResource();
}
