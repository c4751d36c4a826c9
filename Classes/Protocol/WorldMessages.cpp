#include "Protocol/WorldMessages.h"

namespace Protocol {
namespace World {

void registerMessages(MessageRegistry& registry)
{
    addResponses<GetMapRawBlockDataResponse, GetMapGridCityInfoResponse, GetBlockDataResponse,
                 GetMyFieldStateResponse, GetTroopsInWorldResponse, GetWorldMapOverviewResponse,
                 GetFavouritesListResponse, AddFavouritesResponse, SetFavouritesNameResponse,
                 DeleteFavouritesResponse, SetFavouritesLabelsResponse, StartWarResponse,
                 CreateCityFromLandResponse, GetProvinceInfoResponse, GetWorldOwnerRelationRespons>(registry);
}

} // namespace World
} // namespace Protocol
