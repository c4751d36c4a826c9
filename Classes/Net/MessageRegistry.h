#pragma once
// The response classes by wire (type, action), the pushed notifications by code, and the class
// that stands for a refused request. The wire only reads a table; which classes fill it is the
// business of the layer above that builds it.

#include "Net/AppMessage.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

class MessageRegistry {
public:
    using Creator = std::unique_ptr<AppMessage> (*)();
    // The same message made with its owner count in one allocation, for the factory.
    using SharedCreator = std::shared_ptr<AppMessage> (*)();
    using ErrorCreator = std::unique_ptr<AppMessage> (*)(const std::string& type, const std::string& action);

    MessageRegistry() = default;
    MessageRegistry(const MessageRegistry&) = delete;
    MessageRegistry& operator=(const MessageRegistry&) = delete;
    // A move takes the name nodes along, so the views stay valid.
    MessageRegistry(MessageRegistry&&) = default;
    MessageRegistry& operator=(MessageRegistry&&) = default;

    // Registers T under the (type, action) that a fresh T answers. A pair that is already
    // present keeps its first class.
    template <class T>
    void add()
    {
        T probe;
        addCreator(probe.typeRef(), probe.actionRef(), &make<T>, &makeShared<T>);
    }
    template <class T>
    void addNotify(int notifyType)
    {
        addNotifyCreator(notifyType, &make<T>, &makeShared<T>);
    }

    void addCreator(const std::string& type, const std::string& action, Creator creator,
                    SharedCreator shared = nullptr);
    void addNotifyCreator(int notifyType, Creator creator, SharedCreator shared = nullptr);
    // The class of every reply whose "ret" is not 0, made for its (type, action).
    void setErrorCreator(ErrorCreator creator) { m_error = creator; }

    // A new, undecoded message, or null when nothing is registered.
    std::unique_ptr<AppMessage> create(const std::string& type, const std::string& action) const;
    std::unique_ptr<AppMessage> createNotify(int notifyType) const;
    // Null when no error class is set.
    std::unique_ptr<AppMessage> createError(const std::string& type, const std::string& action) const;
    bool contains(const std::string& type, const std::string& action) const;
    // The factory's lookups: by the reply's own text, no string built.
    std::shared_ptr<AppMessage> createShared(std::string_view type, std::string_view action) const;
    std::shared_ptr<AppMessage> createNotifyShared(int notifyType) const;

    std::size_t size() const { return m_count; }
    std::size_t notifyCount() const { return m_notify.size(); }
    // Every row, for tests that walk the whole table.
    void forEach(const std::function<void(const std::string& type, const std::string& action, Creator)>& fn) const;
    void forEachNotify(const std::function<void(int notifyType, Creator)>& fn) const;

private:
    template <class T>
    static std::unique_ptr<AppMessage> make()
    {
        return std::make_unique<T>();
    }
    template <class T>
    static std::shared_ptr<AppMessage> makeShared()
    {
        return std::make_shared<T>();
    }

    struct Row {
        Creator make = nullptr;
        SharedCreator makeShared = nullptr;
        std::shared_ptr<AppMessage> createShared() const;
    };
    std::string_view intern(const std::string& name);
    const Row* find(std::string_view type, std::string_view action) const;

    // The keys view names kept in m_names, whose nodes never move; so a registry is moved, never copied.
    std::unordered_set<std::string> m_names;
    std::unordered_map<std::string_view, std::unordered_map<std::string_view, Row>> m_byType;
    std::unordered_map<int, Row> m_notify;
    std::size_t m_count = 0;
    ErrorCreator m_error = nullptr;
};
