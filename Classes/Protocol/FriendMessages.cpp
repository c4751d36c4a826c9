/*
 * Registers the four replies about friends and the black list with the registry.
 */
#include "Protocol/FriendMessages.h"

namespace Protocol {
namespace Friend {

void registerMessages(MessageRegistry& registry)
{
    addResponses<GetUserRelationRespons, AddUserRelationRespons, RemoveRelationRespons, SearchUserRespons>(registry);
}

} // namespace Friend
} // namespace Protocol
