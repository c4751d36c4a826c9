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

// The key names hashed into a small open table: a member's name costs one or two probes.
struct KeyTable {
    static constexpr std::size_t kSize = 512;
    std::array<std::uint8_t, kSize> slots{};  // key + 1; 0 is empty
    std::array<std::uint8_t, kKeyCount> lengths{};

    static std::size_t hash(const char* name, std::size_t length) {
        const auto at = [name](std::size_t i) { return static_cast<std::size_t>(static_cast<unsigned char>(name[i])); };
        return (length * 31 + at(0) * 7 + at(length / 2) * 17 + at(length - 1) * 131) & (kSize - 1);
    }

    KeyTable() {
        static_assert(kKeyCount < 255, "keys fit the slots");
        for (std::size_t key = 0; key < kKeyCount; ++key) {
            const std::size_t length = std::strlen(kNames[key]);
            lengths[key] = static_cast<std::uint8_t>(length);
            std::size_t at = hash(kNames[key], length);
            while (slots[at] != 0) at = (at + 1) & (kSize - 1);
            slots[at] = static_cast<std::uint8_t>(key + 1);
        }
    }
};

const KeyTable& keyTable() {
    static const KeyTable table;
    return table;
}

} // namespace

OptionKey OptionIndex::keyOf(const char* name, std::size_t length) {
    if (!name || length == 0 || length > kLongest) return OptionKey::Count;
    const KeyTable& table = keyTable();
    for (std::size_t at = KeyTable::hash(name, length); table.slots[at] != 0; at = (at + 1) & (KeyTable::kSize - 1)) {
        const std::size_t key = table.slots[at] - 1u;
        if (table.lengths[key] == length && std::memcmp(kNames[key], name, length) == 0)
            return static_cast<OptionKey>(key);
    }
    return OptionKey::Count;
}

const char* OptionIndex::nameOf(OptionKey key) {
    return key < OptionKey::Count ? kNames[static_cast<std::size_t>(key)] : "";
}

void OptionIndex::index(const rapidjson::Value& options) {
    std::memset(m_values, 0, sizeof m_values);
    if (!options.IsObject()) return;
    for (auto member = options.MemberBegin(); member != options.MemberEnd(); ++member) {
        const OptionKey key = keyOf(member->name.GetString(), member->name.GetStringLength());
        if (key == OptionKey::Count) continue;
        const rapidjson::Value*& value = m_values[static_cast<std::size_t>(key)];
        if (!value) value = &member->value;
    }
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
