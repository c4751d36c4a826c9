#pragma once
// The create() pattern shared by every engine and game class: init() runs, a failure deletes
// the object and gives null, success gives the object autoreleased.

#include <utility>

namespace engine {

template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
    T* object = new T();
    if (object->init(std::forward<Args>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

// The same with any init call: createWithInit<T>([&](T* t) { return t->initWith...(...); }).
template <class T, class Init>
T* createWithInit(Init init) {
    T* object = new T();
    if (init(object)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

} // namespace engine

// Declares `static Type* create()` running `init()`.
#define ENGINE_CREATE_FUNC(Type) \
    static Type* create() { return ::engine::createAutoreleased<Type>(); }

#define ENGINE_SAFE_RELEASE(p) do { if (p) { (p)->release(); (p) = nullptr; } } while (0)
#define ENGINE_SAFE_RETAIN(p) do { if (p) { (p)->retain(); } } while (0)
