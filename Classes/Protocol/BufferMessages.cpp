/*
 * Registers the six Buffer replies, so that the factory can build them from what the server sends.
 */
#include "Protocol/BufferMessages.h"

namespace Protocol {
namespace Buffer {

void registerMessages(MessageRegistry& registry)
{
    addResponses<GetUserBufferResponse, GetCityBufferRespons, GetHeroBufferResponse, GetUserBufferByTypeResponse,
                 GetCityBufferByTypeResponse, GetMianzhanpaiBufferResponse>(registry);
}

} // namespace Buffer
} // namespace Protocol
