#include "Net/AppMessageFactory.h"

#include "Net/JsonPlainWriter.h"
#include "Net/JsonRead.h"
#include "Net/MessageFields.h"
#include "Net/MessageRegistry.h"
#include "base/Log.h"

#include <cstring>
#include <exception>
#include <optional>
#include <string_view>

namespace {

const char* const kNotify = "Notify";

// The envelope's members, found in the walk the message's fields then share.
enum EnvelopeSlot { kTypeSlot, kActionSlot, kRetSlot, kNotifyTypeSlot, kEnvelopeSlots };
const char* const kEnvelopeKeys[] = {"type", "action", "ret", "notifyType", nullptr};

const Field::detail::KeyIndex& envelopeKeys()
{
    static const Field::detail::KeyIndex index(kEnvelopeKeys);
    return index;
}

// An envelope member that is present must have the right JSON type; absent reads as default.
// The view is of the reply's own text, valid while the reply lives.
bool readEnvelopeString(const Json::Value* v, std::string_view& out)
{
    out = std::string_view();
    if (!v)
        return true;
    const char* begin = nullptr;
    const char* end = nullptr;
    if (v->getString(&begin, &end)) {
        out = std::string_view(begin, static_cast<std::size_t>(end - begin));
        return true;
    }
    return v->isNull();
}

} // namespace

AppMessageFactory::AppMessageFactory(const MessageRegistry& registry) : m_registry(registry)
{
}

std::string AppMessageFactory::envelopeText(AppMessage& message, bool* refused)
{
    Json::Value value;
    message.dump();
    value["type"] = message.getType();
    value["action"] = message.getAction();
    if (!message.encode(value)) {
        if (refused)
            *refused = true;
        return std::string();
    }
    if (refused)
        *refused = false;
    JsonPlainWriter writer;
    return writer.write(value);
}

int AppMessageFactory::serialize(std::shared_ptr<AppMessage> message, std::vector<uint8_t>& out, unsigned pos)
{
    if (!message)
        return -1;
    bool refused = false;
    std::string text = envelopeText(*message, &refused);
    if (refused)
        return -1;
    // The text ends at its first zero byte (escaping leaves none inside strings).
    std::size_t length = std::strlen(text.c_str());
    out.resize(static_cast<std::size_t>(pos) + length);
    std::memcpy(out.data() + pos, text.data(), length);
    return static_cast<int>(length);
}

std::shared_ptr<AppMessage> AppMessageFactory::create(std::vector<uint8_t>& in, unsigned offset)
{
    if (offset >= in.size())
        return nullptr; // an empty payload never parses
    const char* begin = reinterpret_cast<const char*>(in.data()) + offset;
    const char* end = reinterpret_cast<const char*>(in.data()) + in.size();
    Json::Value reply;
    if (!JsonRead::parseNetwork(begin, end, reply)) {
        engine::log("net: dropped a reply that is not JSON (%zu bytes)", static_cast<std::size_t>(end - begin));
        return nullptr;
    }
    return createFromValue(reply);
}

std::shared_ptr<AppMessage> AppMessageFactory::createFromValue(Json::Value& reply) const
{
    if (!reply.isObject()) {
        engine::log("net: dropped a reply that is not a JSON object");
        return nullptr;
    }
    // One walk over the reply serves the envelope and, while open, the message's own fields.
    const Field::detail::MemberWalk walk(reply);
    const Json::Value* slots[kEnvelopeSlots];
    envelopeKeys().find(walk, slots);
    std::string_view typeView;
    std::string_view actionView;
    if (!readEnvelopeString(slots[kTypeSlot], typeView) || !readEnvelopeString(slots[kActionSlot], actionView)) {
        engine::log("net: dropped a reply whose type or action is not a string");
        return nullptr;
    }
    // Names for the log lines only, made when one is written.
    auto type = [&] { return std::string(typeView); };
    auto action = [&] { return std::string(actionView); };
    int ret = 0;
    if (const Json::Value* retValue = slots[kRetSlot]) {
        const std::optional<int> read = JsonRead::intOf(*retValue);
        if (read) {
            ret = *read;
        } else if (!retValue->isNull()) {
            engine::log("net: dropped a %s.%s reply whose ret is not an integer", type().c_str(), action().c_str());
            return nullptr;
        }
    }

    std::shared_ptr<AppMessage> message;
    if (ret != 0) {
        message = m_registry.createError(type(), action());
        if (!message) {
            engine::log("net: dropped a refused %s.%s reply, the table has no error class", type().c_str(),
                        action().c_str());
            return nullptr;
        }
    } else if (typeView == kNotify && actionView == kNotify) {
        const int notifyType = slots[kNotifyTypeSlot] ? JsonRead::toInt(*slots[kNotifyTypeSlot], 0) : 0;
        message = m_registry.createNotifyShared(notifyType);
        if (!message) {
            engine::log("net: dropped a notification of unknown notifyType %d", notifyType);
            return nullptr;
        }
    } else {
        message = m_registry.createShared(typeView, actionView);
        if (!message) {
            engine::log("net: dropped a reply without a response class: %s.%s", type().c_str(), action().c_str());
            return nullptr;
        }
    }

    // The views above may not outlive a decoder's change to the reply; the later lines name
    // the message's own pair, the one it is registered under.
    const char* madeType = message->typeRef().c_str();
    const char* madeAction = message->actionRef().c_str();
    try {
        if (!message->decode(reply)) {
            engine::log("net: dropped a %s.%s reply that its class refused", madeType, madeAction);
            return nullptr;
        }
    } catch (const std::exception& e) {
        // Decoders read through the tolerant helpers; this only catches a hand-written slip.
        engine::log("net: dropped a %s.%s reply whose decoding failed: %s", madeType, madeAction, e.what());
        return nullptr;
    }
    return message;
}
