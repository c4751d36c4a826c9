#include "Handler/FriendHandler.h"

namespace Friend = Protocol::Friend;

void FriendHandler::dispatch(std::shared_ptr<AppMessage> message)
{
    static const std::vector<HandlerRoute<FriendHandler>> routes = {
        VH_ROUTE(FriendHandler, "getUserRelation", Friend::GetUserRelationRespons),
        VH_ROUTE(FriendHandler, "addUserRelation", Friend::AddUserRelationRespons),
        VH_ROUTE(FriendHandler, "removeRelation", Friend::RemoveRelationRespons),
        VH_ROUTE(FriendHandler, "searchUser", Friend::SearchUserRespons),
    };
    dispatchRoutes(*this, routes, message);
}
