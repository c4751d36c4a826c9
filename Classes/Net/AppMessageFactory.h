#pragma once
// The envelope: "type" and "action" beside a message's fields, as compact JSON text, and the
// typed response built from a received reply.

#include "Net/AbstractMessageFactory.h"

#include <json/json.h>

#include <string>

class MessageRegistry;

class AppMessageFactory : public AbstractMessageFactory {
public:
    // Builds responses from the given table, which must outlive the factory.
    explicit AppMessageFactory(const MessageRegistry& registry);

    int serialize(std::shared_ptr<AppMessage> message, std::vector<uint8_t>& out, unsigned pos) override;
    std::shared_ptr<AppMessage> create(std::vector<uint8_t>& in, unsigned offset) override;

    // The same from a parsed reply: the table's error class when "ret" is not 0, the notification
    // of "notifyType" for ("Notify", "Notify"), else the class of (type, action); null when
    // the reply yields no message.
    std::shared_ptr<AppMessage> createFromValue(Json::Value& reply) const;

    // The compact text of a message as serialize writes it, or an empty string on refusal.
    static std::string envelopeText(AppMessage& message, bool* refused = nullptr);

private:
    const MessageRegistry& m_registry;
};
