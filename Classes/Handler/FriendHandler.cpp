/*
 * Supplies an empty route table, so dispatch finds no onMessage to call.
 */
#include "Handler/FriendHandler.h"

const HandlerRoutes<FriendHandler>& FriendHandler::routes()
{
    static const HandlerRoutes<FriendHandler> table;
    return table;
}
