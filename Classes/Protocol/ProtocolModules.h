#pragma once
// The modules of the message catalogue, each adding its response classes to the registry.

#include <functional>

class MessageRegistry;

namespace Protocol {

// Calls every module's registration function, in the order of the list, after setting the
// error response as the class of refused replies.
void registerModules(MessageRegistry& registry);
// ErrorResponse for every reply whose "ret" is not 0.
void registerErrorResponse(MessageRegistry& registry);

// Every module's name and registration function, in the order of the list.
void forEachModule(const std::function<void(const char* name, void (*registerModule)(MessageRegistry&))>& fn);

// The catalogue's table, filled once on first use from the module list.
const MessageRegistry& catalogue();

} // namespace Protocol
