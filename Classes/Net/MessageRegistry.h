#pragma once
// The response classes by wire (type, action), the pushed notifications by code, and the class
// that stands for a refused request. The wire only reads a table; which classes fill it is the
// business of the layer above that builds it.

#include "Net/AppMessage.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

class MessageRegistry {
public:
    using Creator = std::unique_ptr<AppMessage> (*)();
    using ErrorCreator = std::unique_ptr<AppMessage> (*)(const std::string& type, const std::string& action);

    // Registers T under the (type, action) that a fresh T answers. A pair that is already
    // present keeps its first class.
    template <class T>
    void add()
    {
        T probe;
        addCreator(probe.typeRef(), probe.actionRef(), &make<T>);
    }
    template <class T>
    void addNotify(int notifyType)
    {
        addNotifyCreator(notifyType, &make<T>);
    }

    void addCreator(const std::string& type, const std::string& action, Creator creator);
    void addNotifyCreator(int notifyType, Creator creator);
    // The class of every reply whose "ret" is not 0, made for its (type, action).
    void setErrorCreator(ErrorCreator creator) { m_error = creator; }

    // A new, undecoded message, or null when nothing is registered.
    std::unique_ptr<AppMessage> create(const std::string& type, const std::string& action) const;
    std::unique_ptr<AppMessage> createNotify(int notifyType) const;
    // Null when no error class is set.
    std::unique_ptr<AppMessage> createError(const std::string& type, const std::string& action) const;
    bool contains(const std::string& type, const std::string& action) const;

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

    std::unordered_map<std::string, std::unordered_map<std::string, Creator>> m_byType;
    std::unordered_map<int, Creator> m_notify;
    std::size_t m_count = 0;
    ErrorCreator m_error = nullptr;
};
