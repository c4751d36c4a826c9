/*
 * Applies city replies to the stored city and its resources, the troop queue and the game clock.
 * The handlers mostly follow one pattern: take over what the reply carries, raise an event or show
 * a toast, then ask for a resource sync where the action changes stock. Gathering goes through
 * HandlerHooks, with single and all-field variants that do the same work for one field or a list.
 * Several handlers depend on the order of their steps, above all the rename and the giving up of a
 * city.
 */
#include "Handler/CityHandler.h"

#include "Base/AudioManager.h"
#include "Service/GameClock.h"
#include "Service/ProgressQueueController.h"
#include "Service/ResourceIncreaseController.h"
#include "Service/HandlerHooks.h"
#include "Handler/HandlerSupport.h"
#include "Model/DataManager.h"
#include "Util/LocalizationManager.h"

using namespace HandlerSupport;
namespace City = Protocol::City;

const HandlerRoutes<CityHandler>& CityHandler::routes()
{
    static const HandlerRoutes<CityHandler> table = {
        VH_ROUTE(CityHandler, City::ChangeTaxResponse),
        VH_ROUTE(CityHandler, City::LevyResourceResponse),
        VH_ROUTE(CityHandler, City::PacifyPeopleResponse),
        VH_ROUTE(CityHandler, City::ChangeCityNameResponse),
        VH_ROUTE(CityHandler, City::GatherFieldStartResponse),
        VH_ROUTE(CityHandler, City::GatherFieldEndResponse),
        VH_ROUTE(CityHandler, City::GatherAllFieldsStartResponse),
        VH_ROUTE(CityHandler, City::GatherAllFieldsEndResponse),
        VH_ROUTE(CityHandler, City::CallBackFieldTroopResponse),
        VH_ROUTE(CityHandler, City::KickBackFieldTroopResponse),
        VH_ROUTE(CityHandler, City::SynchCityResourceResponse),
        VH_ROUTE(CityHandler, City::DiscardFieldResponse),
        VH_ROUTE(CityHandler, City::DiscardCityResponse),
        VH_ROUTE(CityHandler, City::GetCitySoldierInfoRespons),
        VH_ROUTE(CityHandler, City::GetCitySoldierRespons),
    };
    return table;
}

void CityHandler::onMessage(std::shared_ptr<City::ChangeTaxResponse>)
{
    // Nothing in the reply is read; the effect of the new rate reaches the client through this
    // sync.
    resources()->syncResource();
    toastKey("government_txt_change_tax_rate_success");
}

void CityHandler::onMessage(std::shared_ptr<City::LevyResourceResponse> reply)
{
    // The reply's figures are taken over first, and the sync is requested afterwards.
    store()->getCityResource()->refresh(reply->cityResource);
    resources()->syncResource();
    toastKey("toast_message_levy_success");
}

void CityHandler::onMessage(std::shared_ptr<City::PacifyPeopleResponse> reply)
{
    store()->getCityResource()->refresh(reply->cityResource);
    resources()->syncResource();
    toastKey("toast_message_pacify_peaple_success");
}

void CityHandler::onMessage(std::shared_ptr<City::ChangeCityNameResponse> reply)
{
    DataManager* data = store();
    // The event carries the flag as it stood before this rename, so it must be raised before the
    // flag is set. If the flag was false, the event says false although the store holds true right
    // after; swapping the two lines would make it true each time.
    raise(CityNameChanged, {data->getCityRenamed()});
    data->setCityRenamed(true);
    toastKey("toast_message_city_name_changed");
    // The list entry and the city itself are renamed together, and only if the list holds the
    // current city; otherwise both keep the old name.
    if (CityListInfo* entry = data->getCityListInfo(data->getCurrentCityId())) {
        entry->name = reply->newName;
        data->getCity()->name = reply->newName;
    }
}

void CityHandler::onMessage(std::shared_ptr<City::GatherFieldStartResponse> reply)
{
    HandlerHooks::refreshTroopQueueWithGatherInfo(reply->gatherInfo);
    raise(GatherStarted, {&reply->gatherInfo});
}

void CityHandler::onMessage(std::shared_ptr<City::GatherAllFieldsStartResponse> reply)
{
    for (const auto& info : reply->gatherList) {
        // Entries are pointers and may be null; skipping them keeps the dereference below valid
        // and lets the remaining fields be handled.
        if (!info)
            continue;
        HandlerHooks::refreshTroopQueueWithGatherInfo(*info);
        raise(GatherStarted, {info.get()});
    }
}

void CityHandler::onMessage(std::shared_ptr<City::GatherFieldEndResponse> reply)
{
    HandlerHooks::endTroopGather(reply->wid);
    raise(GatherEnded, {reply->wid});
    HandlerHooks::toastGotGoods(reply->resList, reply->goodsList, reply->exp);
    resources()->syncResource();
}

void CityHandler::onMessage(std::shared_ptr<City::GatherAllFieldsEndResponse> reply)
{
    // The callback raises GatherEnded for each field id the hook passes to it, so listeners get
    // the same event as for a single field. The goods toast and the sync happen once for the whole
    // batch.
    HandlerHooks::endTroopGathers(reply->wids, [](int wid) { raise(GatherEnded, {wid}); });
    HandlerHooks::toastGotGoods(reply->resList, reply->goodsList, reply->exp);
    resources()->syncResource();
}

void CityHandler::onMessage(std::shared_ptr<City::CallBackFieldTroopResponse> reply)
{
    AudioManager::getInstance()->playEffect("music/troop_start.ogg");
    queues()->refreshTroopQueue(&reply->troop, true);
    resources()->syncResource();
}

void CityHandler::onMessage(std::shared_ptr<City::KickBackFieldTroopResponse> reply)
{
    // Only announces the troop; unlike a call back, this does not touch the troop queue.
    raise(FieldTroopKickedBack, {&reply->troop});
    resources()->syncResource();
}

void CityHandler::onMessage(std::shared_ptr<City::SynchCityResourceResponse> reply)
{
    // Another city's resources only recalibrate the clock.
    if (reply->cityRes.cid == store()->getCurrentCityId())
        store()->getCityResource()->refresh(reply->cityRes);
    gameClock()->calibrateTimeOffset(reply->serverTime, reply->gameTime);
}

void CityHandler::onMessage(std::shared_ptr<City::DiscardFieldResponse> reply)
{
    toastKey("toast_message_field_discard_success");
    // The record travels by value: subscribers get their own copy for the delivery.
    MemCityField field = reply->memWorld;
    raise(FieldDiscarded, {&field});
}

void CityHandler::onMessage(std::shared_ptr<City::DiscardCityResponse> reply)
{
    // This local copy keeps the city's name and id usable for the toast and the event after the
    // list entry is gone.
    MemCity city = reply->discardCity;
    // Removed before the event, so the city list no longer has the city when CityDiscarded is
    // raised.
    store()->removeCityListInfo(city.cid);
    toast(ToastSuccess, LocalizationManager::getInstance()->formatString("toast_message_city_discard_success",
                                                                         std::vector<std::string>{city.name}));
    raise(CityDiscarded, {&city});
}

void CityHandler::onMessage(std::shared_ptr<City::GetCitySoldierInfoRespons> reply)
{
    store()->refreshSoldierOwneds(reply->soldierList);
}

void CityHandler::onMessage(std::shared_ptr<City::GetCitySoldierRespons> reply)
{
    // Feeds the same refresh as the handler above; the two replies differ in the spelling of their
    // list field.
    store()->refreshSoldierOwneds(reply->soliderList);
}
