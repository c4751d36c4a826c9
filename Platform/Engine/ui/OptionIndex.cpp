#include "ui/OptionIndex.h"

#include <array>
#include <cstring>

#include "ui/DictionaryHelper.h"

namespace engine::ui {

namespace {

constexpr const char* kNames[] = {
#define ENGINE_OPTION_KEY_NAME(key) #key,
    ENGINE_LAYOUT_OPTION_KEYS(ENGINE_OPTION_KEY_NAME)
#undef ENGINE_OPTION_KEY_NAME
};
constexpr std::size_t kKeyCount = sizeof(kNames) / sizeof(kNames[0]);
static_assert(kKeyCount == static_cast<std::size_t>(OptionKey::Count), "one name per key");

constexpr std::size_t kLongest = 32;

// The keys by name length, so a member's name is compared only with keys of its own length.
struct KeysByLength {
    std::array<std::uint8_t, kKeyCount> keys{};
    std::array<std::uint8_t, kLongest + 2> start{};

    KeysByLength() {
        std::array<std::uint8_t, kLongest + 1> count{};
        for (const char* name : kNames) ++count[std::strlen(name)];
        for (std::size_t length = 0; length <= kLongest; ++length)
            start[length + 1] = static_cast<std::uint8_t>(start[length] + count[length]);
        std::array<std::uint8_t, kLongest + 1> next{};
        for (std::size_t length = 0; length <= kLongest; ++length) next[length] = start[length];
        for (std::size_t key = 0; key < kKeyCount; ++key) keys[next[std::strlen(kNames[key])]++] = static_cast<std::uint8_t>(key);
    }
};

const KeysByLength& keysByLength() {
    static const KeysByLength table;
    return table;
}

} // namespace

OptionKey OptionIndex::keyOf(const char* name, std::size_t length) {
    if (!name || length == 0 || length > kLongest) return OptionKey::Count;
    const KeysByLength& table = keysByLength();
    for (std::size_t i = table.start[length]; i < table.start[length + 1]; ++i) {
        const char* candidate = kNames[table.keys[i]];
        if (candidate[0] == name[0] && std::memcmp(candidate, name, length) == 0) return static_cast<OptionKey>(table.keys[i]);
    }
    return OptionKey::Count;
}

const char* OptionIndex::nameOf(OptionKey key) {
    return key < OptionKey::Count ? kNames[static_cast<std::size_t>(key)] : "";
}

void OptionIndex::index(const rapidjson::Value& options) {
    std::memset(m_slot, 0xFF, sizeof m_slot);
    m_object = options.IsObject() ? &options : nullptr;
    m_scan = m_object && m_object->MemberCount() >= kAbsent;
    if (!m_object || m_scan) return;
    std::uint16_t position = 0;
    for (auto member = m_object->MemberBegin(); member != m_object->MemberEnd(); ++member, ++position) {
        const OptionKey key = keyOf(member->name.GetString(), member->name.GetStringLength());
        if (key == OptionKey::Count) continue;
        std::uint16_t& slot = m_slot[static_cast<std::size_t>(key)];
        if (slot == kAbsent) slot = position;
    }
}

const rapidjson::Value* OptionIndex::find(OptionKey key) const {
    if (!m_object || key >= OptionKey::Count) return nullptr;
    if (m_scan) {
        auto member = m_object->FindMember(nameOf(key));
        return member == m_object->MemberEnd() ? nullptr : &member->value;
    }
    const std::uint16_t slot = m_slot[static_cast<std::size_t>(key)];
    return slot == kAbsent ? nullptr : &m_object->MemberBegin()[slot].value;
}

float OptionIndex::number(OptionKey key, float def) const {
    const rapidjson::Value* value = find(key);
    return value ? DictionaryHelper::floatOf(*value, def) : def;
}

int OptionIndex::integer(OptionKey key, int def) const {
    const rapidjson::Value* value = find(key);
    return value ? DictionaryHelper::intOf(*value, def) : def;
}

bool OptionIndex::flag(OptionKey key, bool def) const {
    const rapidjson::Value* value = find(key);
    return value ? DictionaryHelper::boolOf(*value, def) : def;
}

const char* OptionIndex::text(OptionKey key, const char* def) const {
    const rapidjson::Value* value = find(key);
    return value ? DictionaryHelper::stringOf(*value, def) : def;
}

GLubyte OptionIndex::byte(OptionKey key, int def) const {
    const int value = integer(key, def);
    return static_cast<GLubyte>(value < 0 ? 0 : value > 255 ? 255 : value);
}

Rect OptionIndex::capInsets() const {
    return Rect(number(OptionKey::capInsetsX), number(OptionKey::capInsetsY), number(OptionKey::capInsetsWidth),
                number(OptionKey::capInsetsHeight));
}

const rapidjson::Value& OptionIndex::object(OptionKey key) const {
    const rapidjson::Value* value = find(key);
    return value ? *value : DictionaryHelper::nullValue();
}

} // namespace engine::ui
