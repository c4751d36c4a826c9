#include "Net/AppMessage.h"

#include <utility>

AppMessage::AppMessage(std::string type, std::string action)
    : m_own(std::make_unique<Names>(Names{std::move(type), std::move(action)})), m_names(m_own.get())
{
}

AppMessage::AppMessage(const Names& names) : m_names(&names)
{
}

AppMessage::AppMessage(const AppMessage& other)
    : m_own(other.m_own ? std::make_unique<Names>(*other.m_own) : nullptr),
      m_names(m_own ? m_own.get() : other.m_names)
{
}

AppMessage& AppMessage::operator=(const AppMessage& other)
{
    if (this != &other) {
        m_own = other.m_own ? std::make_unique<Names>(*other.m_own) : nullptr;
        m_names = m_own ? m_own.get() : other.m_names;
    }
    return *this;
}

AppMessage::~AppMessage() = default;

std::string AppMessage::describe() const
{
    return m_names->type + "." + m_names->action;
}
