/*
 * Applies the event replies to the DataManager singleton. Dispatch looks each message up in
 * routes() and calls the matching onMessage overload. Most replies only write the store, so
 * readers see the change when they next ask it; the wheel spin and the login facts also raise an
 * event. The next online reward time is written by three different replies, and the last to arrive
 * wins.
 */
#include "Handler/EventHandler.h"

#include "Handler/HandlerSupport.h"
#include "Model/DataManager.h"

using namespace HandlerSupport;
namespace Event = Protocol::Event;

const HandlerRoutes<EventHandler>& EventHandler::routes()
{
    static const HandlerRoutes<EventHandler> table = {
        VH_ROUTE(EventHandler, Event::PlayTurnTableResponse),
        VH_ROUTE(EventHandler, Event::GetEventListRespons),
        VH_ROUTE(EventHandler, Event::GetOnlineRewardResponse),
        VH_ROUTE(EventHandler, Event::GetLoginShowInfoResponse),
        VH_ROUTE(EventHandler, Event::SignTodayResponse),
        VH_ROUTE(EventHandler, Event::GetOnlineTimeResponse),
    };
    return table;
}

void EventHandler::onMessage(std::shared_ptr<Event::PlayTurnTableResponse>)
{
    // The reply's content is not read: an answered spin is enough to mark the free turn as used.
    // The flag is written before the event so that listeners reading the store see it spent.
    store()->setTurnPlayFree(false);
    raise(LotterySpun);
}

void EventHandler::onMessage(std::shared_ptr<Event::GetEventListRespons> reply)
{
    // This is a reference into the store, so the list is edited in place. Without the clear, a
    // second reply would append to the first one's times; an empty reply leaves an empty list.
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
    // Not taken from the reply: the arrival of the login facts itself ends the new-day state.
    data->setIsNewDay(false);
    data->setTotalUnionTroopCount(reply->totalUnionTroopCount);
    data->setGoldShopExpireTime(reply->goldShopExpireTime);
    data->getEventTimeList() = reply->eventTimeList;
    data->setHelpQueueCount(reply->helpQueueCount);
    data->setGiftCount(reply->giftCount);
    // Replaced outright: these facts are the server's whole view after login.
    data->setMaxGiftTime(reply->maxGiftTime);
    // Raised after all the writes, so a listener that reads the counts from the store gets the new
    // ones.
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
