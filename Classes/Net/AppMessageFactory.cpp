#include "Net/AppMessageFactory.h"

#include "Net/JsonPlainWriter.h"
#include "Net/JsonRead.h"
#include "Net/MessageRegistry.h"
#include "base/Log.h"

#include <cstring>
#include <exception>

namespace {

const char* const kNotify = "Notify";

// An envelope member that is present must have the right JSON type; absent reads as default.
bool readEnvelopeString(const Json::Value& reply, const char* key, std::string& out)
{
    const Json::Value& v = JsonRead::member(reply, key);
    if (v.isNull()) {
        out.clear();
        return true;
    }
    if (!v.isString())
        return false;
    out = v.asString();
    return true;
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
    std::string error;
    if (!JsonRead::parseNetwork(begin, end, reply, &error)) {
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
    std::string type;
    std::string action;
    if (!readEnvelopeString(reply, "type", type) || !readEnvelopeString(reply, "action", action)) {
        engine::log("net: dropped a reply whose type or action is not a string");
        return nullptr;
    }
    const Json::Value& retValue = JsonRead::member(reply, "ret");
    if (!retValue.isNull() && !JsonRead::fitsInt(retValue)) {
        engine::log("net: dropped a %s.%s reply whose ret is not an integer", type.c_str(), action.c_str());
        return nullptr;
    }
    const int ret = JsonRead::toInt(retValue, 0);

    std::unique_ptr<AppMessage> message;
    if (ret != 0) {
        message = m_registry.createError(type, action);
        if (!message) {
            engine::log("net: dropped a refused %s.%s reply, the table has no error class", type.c_str(),
                        action.c_str());
            return nullptr;
        }
    } else if (type == kNotify && action == kNotify) {
        const int notifyType = JsonRead::getInt(reply, "notifyType", 0);
        message = m_registry.createNotify(notifyType);
        if (!message) {
            engine::log("net: dropped a notification of unknown notifyType %d", notifyType);
            return nullptr;
        }
    } else {
        message = m_registry.create(type, action);
        if (!message) {
            engine::log("net: dropped a reply without a response class: %s.%s", type.c_str(), action.c_str());
            return nullptr;
        }
    }

    try {
        if (!message->decode(reply)) {
            engine::log("net: dropped a %s.%s reply that its class refused", type.c_str(), action.c_str());
            return nullptr;
        }
    } catch (const std::exception& e) {
        // Decoders read through the tolerant helpers; this only catches a hand-written slip.
        engine::log("net: dropped a %s.%s reply whose decoding failed: %s", type.c_str(), action.c_str(), e.what());
        return nullptr;
    }
    return std::shared_ptr<AppMessage>(std::move(message));
}
