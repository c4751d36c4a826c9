#include "Handler/WorldHandler.h"

#include "Service/ProgressQueueController.h"
#include "Handler/HandlerSupport.h"
#include "Model/DataManager.h"

using namespace HandlerSupport;
namespace World = Protocol::World;

void WorldHandler::dispatch(std::shared_ptr<AppMessage> message)
{
    static const std::vector<HandlerRoute<WorldHandler>> routes = {
        VH_ROUTE(WorldHandler, "getBlockData", World::GetBlockDataResponse),
        VH_ROUTE(WorldHandler, "createCityFromLand", World::CreateCityFromLandResponse),
        VH_ROUTE(WorldHandler, "addFavourites", World::AddFavouritesResponse),
        VH_ROUTE(WorldHandler, "deleteFavourites", World::DeleteFavouritesResponse),
        VH_ROUTE(WorldHandler, "setFavouritesName", World::SetFavouritesNameResponse),
        VH_ROUTE(WorldHandler, "getTroopsInWorld", World::GetTroopsInWorldResponse),
        VH_ROUTE(WorldHandler, "getWorldOwerRelation", World::GetWorldOwnerRelationRespons),
    };
    dispatchRoutes(*this, routes, message);
}

void WorldHandler::onMessage(std::shared_ptr<World::CreateCityFromLandResponse> reply)
{
    // A city already listed keeps its entry; the new one is dropped.
    CityListInfo founded;
    founded.decode(reply->newCityInfo);
    if (!store()->getCityListInfo(founded.cid))
        store()->addCityListInfo(&founded);
    for (const MemReportTroop& troop : reply->enterCityTroops)
        queues()->removeTroopQueue(troop.troop.id);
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
