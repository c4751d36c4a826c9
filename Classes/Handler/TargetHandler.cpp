/*
 * Handles a taken target reward: it reports the reply's group to Countly and clears the
 * all-finished flag before raising the event, so a listener that reads the flag during the event
 * finds it cleared.
 */
#include "Handler/TargetHandler.h"

#include "Base/CountlyJni.h"
#include "Handler/HandlerSupport.h"
#include "Model/DataManager.h"

using namespace HandlerSupport;
namespace Target = Protocol::Target;

const HandlerRoutes<TargetHandler>& TargetHandler::routes()
{
    static const HandlerRoutes<TargetHandler> table = {
        VH_ROUTE(TargetHandler, Target::GetTargetRewardResponse),
    };
    return table;
}

void TargetHandler::onMessage(std::shared_ptr<Target::GetTargetRewardResponse> reply)
{
    CountlyJni::sendEventGoalStep(reply->thisGroup);
    store()->setIsAllTargetFinish(false);
    raise(TargetRewardTaken);
    syncResource();
}
