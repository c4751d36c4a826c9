#pragma once
// dynamic_cast for the hot paths of building widget trees, where the same few kinds are asked
// about again and again: the answer is kept per dynamic type (per thread), so a repeated
// question costs a type look-up instead of a walk of the class hierarchy. Exact for classes that
// hold From once (the widget and node hierarchy is single inheritance).

#include <cstddef>
#include <typeinfo>

namespace engine::ui {

template <class T, class From>
T* kindCast(From* object) {
    if (!object) return nullptr;
    struct Answer {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
        bool is = false;
    };
    constexpr unsigned kAnswers = 8;
    thread_local Answer answers[kAnswers];
    thread_local unsigned next = 0;
    const std::type_info* type = &typeid(*object);
    for (const Answer& answer : answers) {
        if (answer.type != type) continue;
        return answer.is ? reinterpret_cast<T*>(reinterpret_cast<char*>(object) + answer.offset) : nullptr;
    }
    T* cast = dynamic_cast<T*>(object);
    Answer& slot = answers[next++ % kAnswers];
    slot.type = type;
    slot.is = cast != nullptr;
    slot.offset = cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(object) : 0;
    return cast;
}

} // namespace engine::ui
