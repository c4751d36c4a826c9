/*
 * Registers the 25 City replies, one for each request class of the module. Declaring a new reply
 * in the header does not make it known to the registry; it has to join this list too.
 */
#include "Protocol/CityMessages.h"

namespace Protocol {
namespace City {

void registerMessages(MessageRegistry& registry)
{
    // Expands to one registry.add call per type, from left to right.
    addResponses<ChangeTaxResponse, LevyResourceResponse, PacifyPeopleResponse, ChangeCityNameResponse,
                 GetCityFieldResponse, GetFieldDetailResponse, GatherFieldStartResponse, GatherFieldEndResponse,
                 GatherAllFieldsStartResponse, GatherAllFieldsEndResponse, DiscardFieldResponse,
                 DiscardCityResponse, GetCityProductResponse, GetCityListResponse, SynchCityResourceResponse,
                 GetPacifyPeopleInfoRespons, GetLevyInfoRespons, SetGlobalSettingRespons, GetGlobalSettingRespons,
                 GetCitySoldierInfoRespons, GetCitySoldierAndResInfoResponse, GetMilitaryOfCityRespons,
                 GetCitySoldierRespons, CallBackFieldTroopResponse, KickBackFieldTroopResponse>(registry);
}

} // namespace City
} // namespace Protocol
