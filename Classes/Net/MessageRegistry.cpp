#include "Net/MessageRegistry.h"


void MessageRegistry::addCreator(const std::string& type, const std::string& action, Creator creator)
{
    if (!creator)
        return;
    if (m_byType[type].emplace(action, creator).second)
        ++m_count;
}

void MessageRegistry::addNotifyCreator(int notifyType, Creator creator)
{
    if (creator)
        m_notify.emplace(notifyType, creator);
}

std::unique_ptr<AppMessage> MessageRegistry::create(const std::string& type, const std::string& action) const
{
    auto byType = m_byType.find(type);
    if (byType == m_byType.end())
        return nullptr;
    auto row = byType->second.find(action);
    return row == byType->second.end() ? nullptr : row->second();
}

std::unique_ptr<AppMessage> MessageRegistry::createNotify(int notifyType) const
{
    auto row = m_notify.find(notifyType);
    return row == m_notify.end() ? nullptr : row->second();
}

std::unique_ptr<AppMessage> MessageRegistry::createError(const std::string& type, const std::string& action) const
{
    return m_error ? m_error(type, action) : nullptr;
}

bool MessageRegistry::contains(const std::string& type, const std::string& action) const
{
    auto byType = m_byType.find(type);
    return byType != m_byType.end() && byType->second.count(action) > 0;
}

void MessageRegistry::forEach(
    const std::function<void(const std::string& type, const std::string& action, Creator)>& fn) const
{
    for (const auto& byType : m_byType)
        for (const auto& row : byType.second)
            fn(byType.first, row.first, row.second);
}

void MessageRegistry::forEachNotify(const std::function<void(int notifyType, Creator)>& fn) const
{
    for (const auto& row : m_notify)
        fn(row.first, row.second);
}
