#pragma once
// The server's test command: its reply, which no handler takes.

#include "Protocol/CatalogueModule.h"

namespace Protocol {
namespace Test {

#define VH_FIELDS_Test_TestResponse(F) \
    F(Int, ret, "ret") \
    F(Str, msg, "msg")
class TestResponse : public AppMessage {
    VH_RESPONSE(TestResponse, "Test", "test", VH_FIELDS_Test_TestResponse)

    int getRetCode() const { return ret; }
    std::string getMessage() const { return msg; }
};

void registerMessages(MessageRegistry& registry);

} // namespace Test
} // namespace Protocol
