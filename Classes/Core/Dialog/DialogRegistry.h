#pragma once
// Every dialog class by its dialog type, registered beside its own definition with
// VH_REGISTER_DIALOG. Code of another feature opens a dialog through
// ViewController::openDialog(type, args) and never includes its header. A few types are shared
// by several classes; those register with VH_REGISTER_SHARED_DIALOG and are opened by type and
// class name, and a lookup checks the class before use.

#include <string>
#include <vector>

class BaseDialog;

class DialogRegistry {
public:
    using Factory = BaseDialog* (*)();

    struct Entry {
        int type;
        std::string className;
        Factory factory;
        bool shared;
    };

    // The types that several classes share; only these register as shared, and they must.
    static bool isSharedType(int type);

    // False, with a log line, when the class is registered twice, when the type is taken and is
    // not a shared type, or when shared does not match isSharedType; the first registration stays.
    static bool add(int type, const char* className, Factory factory, bool shared);
    // A new dialog of the type (of that class when the type is shared); null when none is
    // registered or the class does not match.
    static BaseDialog* create(int type, const char* className = nullptr);
    static const Entry* find(int type, const char* className = nullptr);
    // Forgets the class (a test's own registrations).
    static void remove(const char* className);
    // In registration order.
    static const std::vector<Entry>& entries();
};

#define VH_DIALOG_REGISTRATION(Class, Type, Shared)                                                      \
    namespace {                                                                                          \
    [[maybe_unused]] const bool vhDialogRegistered_##Class =                                             \
        DialogRegistry::add((Type), #Class, []() -> BaseDialog* { return Class::create(); }, (Shared)); \
    }

// In the dialog's own .cpp, after its definitions.
#define VH_REGISTER_DIALOG(Class, Type) VH_DIALOG_REGISTRATION(Class, Type, false)
#define VH_REGISTER_SHARED_DIALOG(Class, Type) VH_DIALOG_REGISTRATION(Class, Type, true)
