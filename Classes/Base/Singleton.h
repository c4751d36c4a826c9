/*
 * Two macros give a class a single, lazily built instance: one goes inside the class body, the
 * other into one source file. The declaring macro ends in a private section, so whatever follows
 * it in the class is private until the next access label.
 */
#pragma once
// The shape every manager shares: built on first use by getInstance(), dropped by
// destroyInstance() (a fresh game in tests, and the end of the process).

#define VARNHELM_DECLARE_SINGLETON(Type)   \
public:                                    \
    static Type* getInstance();            \
    static void destroyInstance();         \
    static bool hasInstance();             \
                                           \
private:                                   \
    static Type*& instanceSlot();

// The function-local static in instanceSlot() starts as null on first use, and every accessor
// reaches it by reference. destroyInstance() resets the slot after the delete, so a later
// getInstance() builds a new object; with no instance the delete does nothing.
#define VARNHELM_DEFINE_SINGLETON(Type)                \
    Type*& Type::instanceSlot() {                      \
        static Type* instance = nullptr;               \
        return instance;                               \
    }                                                  \
    Type* Type::getInstance() {                        \
        Type*& slot = instanceSlot();                  \
        if (!slot) slot = new Type();                  \
        return slot;                                   \
    }                                                  \
    void Type::destroyInstance() {                     \
        Type*& slot = instanceSlot();                  \
        delete slot;                                   \
        slot = nullptr;                                \
    }                                                  \
    bool Type::hasInstance() { return instanceSlot() != nullptr; }
