/*
 * Supplies an empty route table, so no reply is applied here.
 */
#include "Handler/BufferHandler.h"

const HandlerRoutes<BufferHandler>& BufferHandler::routes()
{
    static const HandlerRoutes<BufferHandler> table;
    return table;
}
