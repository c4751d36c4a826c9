#pragma once
// The modules of the message catalogue, each adding its response classes to the registry.

class MessageRegistry;

namespace Protocol {

// Calls every module's registration function, in the order of the list.
void registerModules(MessageRegistry& registry);

} // namespace Protocol
