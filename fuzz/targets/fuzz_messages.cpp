// A reply for one (type, action) of the catalogue -> the factory's decoding -> dispatch to the
// module's handler on a logged-in store, then one frame. The first two bytes pick the row
// (big-endian index into the sorted rows); the rest is the reply's JSON text, whose "type",
// "action" (and "notifyType") are set to the row's. A decoder that throws is a finding.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "Core/GameController.h"
#include "Net/AppMessageFactory.h"
#include "Net/JsonRead.h"
#include "Protocol/ProtocolModules.h"
#include "Dispatch/NetMessageController.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::setUpOnce();
    fuzz::catalogueRows();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::vector<fuzz::Row>& rows = fuzz::catalogueRows();
    const fuzz::Row& row = rows[((std::size_t(data[0]) << 8) | data[1]) % rows.size()];
    const char* text = reinterpret_cast<const char*>(data + 2);
    Json::Value reply;
    if (!JsonRead::parseNetwork(text, text + (size - 2), reply) || !reply.isObject())
        return 0;
    reply["type"] = row.type;
    reply["action"] = row.action;
    if (row.notify)
        reply["notifyType"] = row.notifyType;

    fuzz::freshLoggedInStore();
    fuzz::beginInput();
    static const AppMessageFactory factory(Protocol::catalogue());
    std::shared_ptr<AppMessage> message = factory.createFromValue(reply);
    if (fuzz::logged("decoding failed"))
        fuzz::fail("the " + row.type + "." + row.action + " decoder threw");
    if (message) {
        (void)message->describe();
        GameController::getInstance()->getNetMessageController()->dispatch(message);
        fuzz::stepFrame();
    }
    message.reset();
    fuzz::dropStore();
    fuzz::endInput();
    return 0;
}
