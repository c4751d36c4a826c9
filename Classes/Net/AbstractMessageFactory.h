#pragma once
// How the transport turns messages into payload bytes and payload bytes into messages.

#include "Net/AppMessage.h"

#include <cstdint>
#include <memory>
#include <vector>

class AbstractMessageFactory {
public:
    // Owned through this interface by the session, so it is destroyed through it too.
    virtual ~AbstractMessageFactory() = default;

    // Writes the message's text into out from pos on; its length, or -1 when it refuses.
    virtual int serialize(std::shared_ptr<AppMessage> message, std::vector<uint8_t>& out, unsigned pos) = 0;
    // The typed message of the text in `in` from offset on, or null.
    virtual std::shared_ptr<AppMessage> create(std::vector<uint8_t>& in, unsigned offset) = 0;
};
