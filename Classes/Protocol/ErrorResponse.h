#pragma once
// The response that stands for any refused request: the reply's "ret" and the whole reply.

#include "Net/AppMessage.h"

namespace Protocol {

// Final, so that dispatch tells it by its type alone.
class ErrorResponse final : public AppMessage {
public:
    ErrorResponse(std::string type, std::string action);

    bool encode(Json::Value& obj) override;
    // Keeps the whole reply and its "ret" (0 when absent); never refuses.
    bool decode(Json::Value& obj) override;
    void dump() override;
    std::string describe() const override;

    int getRetCode() const { return m_retCode; }
    Json::Value getData() const { return m_data; }
    const Json::Value& dataRef() const { return m_data; }
    // The account-server client makes error replies that never pass through decode.
    void setRetCode(int retCode) { m_retCode = retCode; }

private:
    Json::Value m_data;
    // -1 until a reply is decoded, so an undecoded failure never reads as success.
    int m_retCode = -1;
};

} // namespace Protocol
