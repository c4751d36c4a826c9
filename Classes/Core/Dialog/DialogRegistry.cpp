/*
 * Keeps one table of dialog classes with their types and factories. The registration macros fill
 * it through add during static initialization, and create looks an entry up with find and calls
 * its factory. The rule behind both is that an unshared type belongs to one class, while a shared
 * type needs a class name to be resolved.
 */
#include "Core/Dialog/DialogRegistry.h"

#include <algorithm>

#include "base/Log.h"

namespace {

// A local static is built on first use. Registrations run from static initializers of several
// source files, whose order is not fixed, so a plain global might not exist yet.
std::vector<DialogRegistry::Entry>& table()
{
    static std::vector<DialogRegistry::Entry> entries;
    return entries;
}

constexpr int kSharedTypes[] = {-28, -31, -51, -139, -158, -166, -182, -198, -201};

} // namespace

bool DialogRegistry::isSharedType(int type)
{
    for (int shared : kSharedTypes)
        if (shared == type) return true;
    return false;
}

bool DialogRegistry::add(int type, const char* className, Factory factory, bool shared)
{
    if (shared != isSharedType(type)) {
        engine::log("dialog %s: type %d %s", className, type,
                    shared ? "is not a shared type" : "is shared, register it as shared");
        return false;
    }
    for (const Entry& entry : table()) {
        if (entry.className == className) {
            engine::log("dialog %s is registered twice", className);
            return false;
        }
        // Two classes may hold the same type only when both are registered as shared.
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
    // For type -28 without a class name the first match yields null, since any class could be
    // meant; with the name, that class's entry is returned. The pointer goes into the vector, so a
    // later add or remove can invalidate it.
    for (const Entry& entry : table())
        if (entry.type == type && (!className || entry.className == className))
            return (entry.shared && !className) ? nullptr : &entry;
    return nullptr;
}

BaseDialog* DialogRegistry::create(int type, const char* className)
{
    const Entry* entry = find(type, className);
    if (!entry) {
        if (!className && isSharedType(type))
            engine::log("dialog type %d is shared: open it by class name", type);
        else
            engine::log("no dialog of type %d%s%s is registered", type, className ? " and class " : "",
                        className ? className : "");
        return nullptr;
    }
    return entry->factory();
}

void DialogRegistry::remove(const char* className)
{
    std::vector<Entry>& entries = table();
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [className](const Entry& entry) { return entry.className == className; }),
                  entries.end());
}

const std::vector<DialogRegistry::Entry>& DialogRegistry::entries() { return table(); }
