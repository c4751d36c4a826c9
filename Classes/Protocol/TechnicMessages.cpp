/*
 * Hands the module's five response classes to the registry; the request classes are not registered
 * here.
 */
#include "Protocol/TechnicMessages.h"

namespace Protocol {
namespace Technic {

void registerMessages(MessageRegistry& registry)
{
    addResponses<StartUpgradeTechnicRespons, StopUpgradeTechnicRespons, UpgradeImmediatelyRespons,
                 FinishTechnicResponse, GetTechnicDetailInfoRespons>(registry);
}

} // namespace Technic
} // namespace Protocol
