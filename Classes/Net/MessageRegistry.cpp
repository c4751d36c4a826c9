#include "Net/MessageRegistry.h"

std::shared_ptr<AppMessage> MessageRegistry::Row::createShared() const
{
    if (makeShared)
        return makeShared();
    return make ? std::shared_ptr<AppMessage>(make()) : nullptr;
}

std::string_view MessageRegistry::intern(const std::string& name)
{
    return *m_names.insert(name).first;
}

void MessageRegistry::addCreator(const std::string& type, const std::string& action, Creator creator,
                                 SharedCreator shared)
{
    if (!creator)
        return;
    auto& byAction = m_byType[intern(type)];
    if (byAction.count(action))
        return;
    byAction.emplace(intern(action), Row{creator, shared});
    ++m_count;
}

void MessageRegistry::addNotifyCreator(int notifyType, Creator creator, SharedCreator shared)
{
    if (creator)
        m_notify.emplace(notifyType, Row{creator, shared});
}

const MessageRegistry::Row* MessageRegistry::find(std::string_view type, std::string_view action) const
{
    auto byType = m_byType.find(type);
    if (byType == m_byType.end())
        return nullptr;
    auto row = byType->second.find(action);
    return row == byType->second.end() ? nullptr : &row->second;
}

std::unique_ptr<AppMessage> MessageRegistry::create(const std::string& type, const std::string& action) const
{
    const Row* row = find(type, action);
    return row ? row->make() : nullptr;
}

std::shared_ptr<AppMessage> MessageRegistry::createShared(std::string_view type, std::string_view action) const
{
    const Row* row = find(type, action);
    return row ? row->createShared() : nullptr;
}

std::unique_ptr<AppMessage> MessageRegistry::createNotify(int notifyType) const
{
    auto row = m_notify.find(notifyType);
    return row == m_notify.end() ? nullptr : row->second.make();
}

std::shared_ptr<AppMessage> MessageRegistry::createNotifyShared(int notifyType) const
{
    auto row = m_notify.find(notifyType);
    return row == m_notify.end() ? nullptr : row->second.createShared();
}

std::unique_ptr<AppMessage> MessageRegistry::createError(const std::string& type, const std::string& action) const
{
    return m_error ? m_error(type, action) : nullptr;
}

bool MessageRegistry::contains(const std::string& type, const std::string& action) const
{
    return find(type, action) != nullptr;
}

void MessageRegistry::forEach(
    const std::function<void(const std::string& type, const std::string& action, Creator)>& fn) const
{
    for (const auto& byType : m_byType) {
        const std::string type(byType.first);
        for (const auto& row : byType.second)
            fn(type, std::string(row.first), row.second.make);
    }
}

void MessageRegistry::forEachNotify(const std::function<void(int notifyType, Creator)>& fn) const
{
    for (const auto& row : m_notify)
        fn(row.first, row.second.make);
}
