#include "Net/AppMessage.h"

#include <utility>

AppMessage::AppMessage(std::string type, std::string action)
    : m_type(std::move(type)), m_action(std::move(action))
{
}

AppMessage::~AppMessage() = default;

std::string AppMessage::describe() const
{
    return m_type + "." + m_action;
}
