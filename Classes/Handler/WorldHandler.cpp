/*
 * Adds a newly founded city to the store's city list, clears the queues of the troops that entered
 * it and announces it. The three favourites replies become bare events: nothing is stored and no
 * arguments are passed.
 */
#include "Handler/WorldHandler.h"

#include "Service/ProgressQueueController.h"
#include "Handler/HandlerSupport.h"
#include "Model/DataManager.h"

using namespace HandlerSupport;
namespace World = Protocol::World;

const HandlerRoutes<WorldHandler>& WorldHandler::routes()
{
    static const HandlerRoutes<WorldHandler> table = {
        VH_ROUTE(WorldHandler, World::CreateCityFromLandResponse),
        VH_ROUTE(WorldHandler, World::AddFavouritesResponse),
        VH_ROUTE(WorldHandler, World::DeleteFavouritesResponse),
        VH_ROUTE(WorldHandler, World::SetFavouritesNameResponse),
    };
    return table;
}

void WorldHandler::onMessage(std::shared_ptr<World::CreateCityFromLandResponse> reply)
{
    // A city already listed keeps its entry; the new one is dropped.
    CityListInfo founded;
    // Decoded before the lookup, which needs the cid.
    founded.decode(reply->newCityInfo);
    if (!store()->getCityListInfo(founded.cid))
        store()->addCityListInfo(&founded);
    // Done before the event, so listeners no longer meet these troops as queued.
    for (const MemReportTroop& troop : reply->enterCityTroops)
        queues()->removeTroopQueue(troop.troop.id);
    // Passes the reply's record, even when the list kept its older entry.
    raise(CityCreatedFromLand, {&reply->newCityInfo});
}

void WorldHandler::onMessage(std::shared_ptr<World::AddFavouritesResponse>)
{
    raise(FavouriteAdded);
}

void WorldHandler::onMessage(std::shared_ptr<World::DeleteFavouritesResponse>)
{
    raise(FavouriteDeleted);
}

void WorldHandler::onMessage(std::shared_ptr<World::SetFavouritesNameResponse>)
{
    raise(FavouriteRenamed);
}
