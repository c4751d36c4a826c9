#include "Handler/EventHandler.h"

#include "Handler/HandlerSupport.h"
#include "Model/DataManager.h"

using namespace HandlerSupport;
namespace Event = Protocol::Event;

void EventHandler::dispatch(std::shared_ptr<AppMessage> message)
{
    static const std::vector<HandlerRoute<EventHandler>> routes = {
        VH_ROUTE(EventHandler, "playTurntable", Event::PlayTurnTableResponse),
        VH_ROUTE(EventHandler, "getEventList", Event::GetEventListRespons),
        VH_ROUTE(EventHandler, "getPayConsumeInfo", Event::GetPayConsumeInfoRespons),
        VH_ROUTE(EventHandler, "getNewComerRewardList", Event::GetNewComerRewardListRespons),
        VH_ROUTE(EventHandler, "getSoldierKillInfo", Event::GetSoldierKillInfoRespons),
        VH_ROUTE(EventHandler, "receivePayConsumeReward", Event::ReceivePayConsumeRewardRespons),
        VH_ROUTE(EventHandler, "getOnlineReward", Event::GetOnlineRewardResponse),
        VH_ROUTE(EventHandler, "getUnionKillRank", Event::GetUnionKillRankRespons),
        VH_ROUTE(EventHandler, "getKingdomRoadInfo", Event::GetKingdomRoadInfoRespons),
        VH_ROUTE(EventHandler, "settingGcmReg", Event::SettingGcmRegResponse),
        VH_ROUTE(EventHandler, "getGcmRegSetting", Event::GetGcmRegSettingResponse),
        VH_ROUTE(EventHandler, "getLoginShowInfo", Event::GetLoginShowInfoResponse),
        VH_ROUTE(EventHandler, "signToday", Event::SignTodayResponse),
        VH_ROUTE(EventHandler, "getOnlineTimeInfo", Event::GetOnlineTimeResponse),
    };
    dispatchRoutes(*this, routes, message);
}

void EventHandler::onMessage(std::shared_ptr<Event::PlayTurnTableResponse>)
{
    store()->setTurnPlayFree(false);
    raise(LotterySpun);
}

void EventHandler::onMessage(std::shared_ptr<Event::GetEventListRespons> reply)
{
    std::vector<MemMainEventStartEndInfo>& times = store()->getEventTimeList();
    times.clear();
    for (const MemEventItem& event : reply->eventList) {
        MemMainEventStartEndInfo time;
        time.starttime = event.starttime;
        time.endtime = event.endtime;
        times.push_back(time);
    }
}

void EventHandler::onMessage(std::shared_ptr<Event::GetOnlineRewardResponse> reply)
{
    store()->setOnlineStep(reply->step);
    store()->setNextOnlineRewardTime(reply->nextOnlineRewardTime);
    syncResource();
}

void EventHandler::onMessage(std::shared_ptr<Event::GetLoginShowInfoResponse> reply)
{
    DataManager* data = store();
    data->setApplyRelationCount(reply->applyRelationCount);
    data->setApplyMemberCount(reply->applyMemberCount);
    data->setUnionInvitedCount(reply->unionInvitedCount);
    data->setIsSignToday(reply->isSignToday);
    data->setTurnPlayFree(reply->turnPlayFree);
    data->setIsWar(reply->isWar);
    data->setIsAllTargetFinish(reply->isAllTargetFinish);
    data->setOnlineStep(reply->onlineStep);
    data->setNextOnlineRewardTime(reply->nextOnlineRewardTime);
    data->setCouldGetNobilityReward(reply->couldGetNobilityReward);
    data->setIsNewDay(false);
    data->setTotalUnionTroopCount(reply->totalUnionTroopCount);
    data->setGoldShopExpireTime(reply->goldShopExpireTime);
    data->getEventTimeList() = reply->eventTimeList;
    data->setHelpQueueCount(reply->helpQueueCount);
    data->setGiftCount(reply->giftCount);
    // Replaced outright: these facts are the server's whole view after login.
    data->setMaxGiftTime(reply->maxGiftTime);
    raise(UnionNoticeCountChanged);
}

void EventHandler::onMessage(std::shared_ptr<Event::SignTodayResponse>)
{
    store()->setIsSignToday(true);
}

void EventHandler::onMessage(std::shared_ptr<Event::GetOnlineTimeResponse> reply)
{
    store()->setNextOnlineRewardTime(reply->nextOnlineRewardTime);
}
