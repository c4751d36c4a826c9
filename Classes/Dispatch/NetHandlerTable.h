#pragma once
// The response handlers that the message controller makes at start-up.

#include <memory>
#include <vector>

class BaseNetHandler;
namespace Protocol {
class ErrorResponse;
}

namespace NetHandlerTable {

using HandlerFactory = BaseNetHandler* (*)();

// In registration order; a handler that is not built yet is simply absent.
const std::vector<HandlerFactory>& factories();

// Where refused replies go before their listener: the error handler.
void handleError(std::shared_ptr<Protocol::ErrorResponse> error);

} // namespace NetHandlerTable
