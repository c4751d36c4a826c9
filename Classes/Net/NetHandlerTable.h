#pragma once
// The response handlers that the message controller makes at start-up.

#include <vector>

class BaseNetHandler;

namespace NetHandlerTable {

using HandlerFactory = BaseNetHandler* (*)();

// In registration order; a handler that is not built yet is simply absent.
const std::vector<HandlerFactory>& factories();

} // namespace NetHandlerTable
