/*
 * Carries a refused reply as a message; encode adds no field, dump prints nothing.
 */
#include "Protocol/ErrorResponse.h"

#include "Net/JsonRead.h"

#include <utility>

namespace Protocol {

ErrorResponse::ErrorResponse(std::string type, std::string action)
    : AppMessage(std::move(type), std::move(action))
{
}

bool ErrorResponse::encode(Json::Value&)
{
    return true;
}

bool ErrorResponse::decode(Json::Value& obj)
{
    m_retCode = JsonRead::getInt(obj, "ret", 0);
    // A copy, so it stays readable after the caller's obj is gone.
    m_data = obj;
    return true;
}

void ErrorResponse::dump()
{
}

std::string ErrorResponse::describe() const
{
    // The reply's contents stay out of this text.
    return "ErrorResponse{" + typeRef() + "." + actionRef() + ",ret=" + std::to_string(m_retCode) + "}";
}

} // namespace Protocol
