#include "Handler/BufferHandler.h"

namespace Buffer = Protocol::Buffer;

void BufferHandler::dispatch(std::shared_ptr<AppMessage> message)
{
    static const std::vector<HandlerRoute<BufferHandler>> routes = {
        VH_ROUTE(BufferHandler, "getUserBuffer", Buffer::GetUserBufferResponse),
        VH_ROUTE(BufferHandler, "getHeroBuffer", Buffer::GetHeroBufferResponse),
        VH_ROUTE(BufferHandler, "getCityBuffer", Buffer::GetCityBufferRespons),
    };
    dispatchRoutes(*this, routes, message);
}
