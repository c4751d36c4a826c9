/*
 * Supplies an empty route table, so no reply is applied here.
 */
#include "Handler/RankHandler.h"

const HandlerRoutes<RankHandler>& RankHandler::routes()
{
    static const HandlerRoutes<RankHandler> table;
    return table;
}
