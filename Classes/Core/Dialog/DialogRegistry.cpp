#include "Core/Dialog/DialogRegistry.h"

#include "base/Log.h"

namespace {

std::vector<DialogRegistry::Entry>& table()
{
    static std::vector<DialogRegistry::Entry> entries;
    return entries;
}

} // namespace

bool DialogRegistry::add(int type, const char* className, Factory factory, bool shared)
{
    for (const Entry& entry : table()) {
        if (entry.className == className) {
            engine::log("dialog %s is registered twice", className);
            return false;
        }
        if (entry.type == type && !(entry.shared && shared)) {
            engine::log("dialog type %d of %s is already taken by %s", type, className, entry.className.c_str());
            return false;
        }
    }
    table().push_back(Entry{type, className, factory, shared});
    return true;
}

const DialogRegistry::Entry* DialogRegistry::find(int type, const char* className)
{
    for (const Entry& entry : table())
        if (entry.type == type && (!className || entry.className == className))
            return (entry.shared && !className) ? nullptr : &entry;
    return nullptr;
}

BaseDialog* DialogRegistry::create(int type, const char* className)
{
    const Entry* entry = find(type, className);
    if (!entry) {
        engine::log("no dialog of type %d%s%s is registered", type, className ? " and class " : "",
                    className ? className : "");
        return nullptr;
    }
    return entry->factory();
}

const std::vector<DialogRegistry::Entry>& DialogRegistry::entries() { return table(); }
