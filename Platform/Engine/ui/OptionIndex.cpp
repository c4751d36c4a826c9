#include "ui/OptionIndex.h"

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

constexpr std::size_t lengthOf(const char* name) {
    std::size_t length = 0;
    while (name[length] != '\0') ++length;
    return length;
}

// The key names hashed into a small open table, built at compile time: a member's name costs
// one or two probes.
struct KeyTable {
    static constexpr std::size_t kSize = 512;
    std::uint8_t slots[kSize] = {}; // key + 1; 0 is empty
    std::uint8_t lengths[kKeyCount] = {};

    static constexpr std::size_t hash(const char* name, std::size_t length) {
        const auto at = [name](std::size_t i) { return static_cast<std::size_t>(static_cast<unsigned char>(name[i])); };
        return (length * 31 + at(0) * 7 + at(length / 2) * 17 + at(length - 1) * 131) & (kSize - 1);
    }
};

constexpr KeyTable makeKeyTable() {
    static_assert(kKeyCount < 255, "keys fit the slots");
    KeyTable table;
    for (std::size_t key = 0; key < kKeyCount; ++key) {
        const std::size_t length = lengthOf(kNames[key]);
        table.lengths[key] = static_cast<std::uint8_t>(length);
        std::size_t at = KeyTable::hash(kNames[key], length);
        while (table.slots[at] != 0) at = (at + 1) & (KeyTable::kSize - 1);
        table.slots[at] = static_cast<std::uint8_t>(key + 1);
    }
    return table;
}

constexpr KeyTable kTable = makeKeyTable();

// Key names are short: a loop beats a call.
inline bool sameBytes(const char* a, const char* b, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

inline OptionKey findKey(const char* name, std::size_t length) {
    if (!name || length == 0 || length > kLongest) return OptionKey::Count;
    for (std::size_t at = KeyTable::hash(name, length); kTable.slots[at] != 0; at = (at + 1) & (KeyTable::kSize - 1)) {
        const std::size_t key = kTable.slots[at] - 1u;
        if (kTable.lengths[key] == length && sameBytes(kNames[key], name, length)) return static_cast<OptionKey>(key);
    }
    return OptionKey::Count;
}

} // namespace

OptionKey OptionIndex::keyOf(const char* name, std::size_t length) { return findKey(name, length); }

const char* OptionIndex::nameOf(OptionKey key) {
    return key < OptionKey::Count ? kNames[static_cast<std::size_t>(key)] : "";
}

void OptionIndex::index(const rapidjson::Value& options) {
    if (m_filledCount == kUnfilled) std::memset(m_values, 0, sizeof m_values);
    else
        for (std::size_t i = 0; i < m_filledCount; ++i) m_values[static_cast<std::size_t>(m_filled[i])] = nullptr;
    m_filledCount = 0;
    if (!options.IsObject()) return;
    for (auto member = options.MemberBegin(); member != options.MemberEnd(); ++member) {
        const OptionKey key = findKey(member->name.GetString(), member->name.GetStringLength());
        if (key == OptionKey::Count) continue;
        const rapidjson::Value*& value = m_values[static_cast<std::size_t>(key)];
        if (value) continue;
        value = &member->value;
        m_filled[m_filledCount++] = key;
    }
}

float OptionIndex::numberOf(const rapidjson::Value& value, float def) { return DictionaryHelper::floatOf(value, def); }
int OptionIndex::integerOf(const rapidjson::Value& value, int def) { return DictionaryHelper::intOf(value, def); }
bool OptionIndex::flagOf(const rapidjson::Value& value, bool def) { return DictionaryHelper::boolOf(value, def); }
const char* OptionIndex::textOf(const rapidjson::Value& value, const char* def) {
    return DictionaryHelper::stringOf(value, def);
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
