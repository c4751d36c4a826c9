#pragma once
// The typed argument list a game event carries. Each value keeps its kind (int, 64-bit int,
// pointer, text); reading past the end or as another kind gives 0, null or an empty text,
// so a subscriber can never read garbage the way a C variable argument list would let it.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

class TriggerArg {
public:
    enum class Kind { Int, Int64, Pointer, Text };

    // Integers up to 32 bits, bools and enumerations travel as ints; wider ones as 64-bit ints.
    template <class T, std::enable_if_t<std::is_integral_v<T> || std::is_enum_v<T>, int> = 0>
    TriggerArg(T value) {
        if constexpr (sizeof(T) > sizeof(int32_t)) {
            m_kind = Kind::Int64;
            m_int = static_cast<int64_t>(value);
        } else {
            m_kind = Kind::Int;
            m_int = static_cast<int32_t>(value);
        }
    }
    // A record owned by the raiser, valid during the delivery only.
    template <class T, std::enable_if_t<!std::is_same_v<std::remove_cv_t<T>, char>, int> = 0>
    TriggerArg(T* pointer) : m_kind(Kind::Pointer), m_pointer(pointer) {}
    TriggerArg(std::nullptr_t) : m_kind(Kind::Pointer) {}
    // Texts are copied, so a subscriber may keep the list's text for the whole delivery.
    TriggerArg(const char* text) : m_kind(Kind::Text), m_text(text ? text : "") {}
    TriggerArg(char* text) : TriggerArg(static_cast<const char*>(text)) {}
    TriggerArg(std::string text) : m_kind(Kind::Text), m_text(std::move(text)) {}

    Kind kind() const { return m_kind; }
    int32_t asInt() const;
    int64_t asInt64() const;
    const void* asPointer() const { return m_kind == Kind::Pointer ? m_pointer : nullptr; }
    const char* asText() const { return m_kind == Kind::Text ? m_text.c_str() : nullptr; }

private:
    Kind m_kind = Kind::Int;
    int64_t m_int = 0;
    const void* m_pointer = nullptr;
    std::string m_text;
};

class TriggerArgs {
public:
    TriggerArgs() = default;
    TriggerArgs(std::initializer_list<TriggerArg> args) : m_args(args) {}

    std::size_t size() const { return m_args.size(); }
    int count() const { return static_cast<int>(m_args.size()); }
    bool empty() const { return m_args.empty(); }
    void push(TriggerArg arg) { m_args.push_back(std::move(arg)); }

    // Ints and 64-bit ints read as each other (a 64-bit value is cut to 32 bits by getInt);
    // a pointer or text reads as 0.
    int32_t getInt(std::size_t index) const;
    int64_t getInt64(std::size_t index) const;
    bool getBool(std::size_t index) const { return getInt64(index) != 0; }
    // Null past the end or for a value that is not a pointer.
    template <class T> T* getPointer(std::size_t index) const {
        return static_cast<T*>(const_cast<void*>(pointerAt(index)));
    }
    // Null past the end or for a value that is not a text.
    const char* getText(std::size_t index) const;
    // The same as a string; empty where getText is null.
    std::string getString(std::size_t index) const;
    // The kind at the index, or false past the end.
    bool kindAt(std::size_t index, TriggerArg::Kind& kind) const;

private:
    const void* pointerAt(std::size_t index) const;

    std::vector<TriggerArg> m_args;
};
