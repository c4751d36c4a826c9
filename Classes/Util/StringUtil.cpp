/*
 * Formats numbers, joins and splits delimited text, checks e-mail text and turns game codes into
 * localized names. The splitters share one template, and the integer ones pass each piece through
 * toInt, so a malformed number becomes 0 or a clamped value instead of an exception. The map form
 * of getConcatString and splitStringToHashmap are a pair and must agree on the layout: a count,
 * then keys and values. The name getters look a code up in a local code-to-key table or by index
 * in a localized array, with a fallback for unknown codes.
 */
#include "Util/StringUtil.h"

#include <cctype>
#include <climits>
#include <cstdio>

#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"

namespace {

// Splits at every separator; the rest after the last one counts only when not empty.
template <class Add> void splitPieces(const std::string& separator, const std::string& text, Add add) {
    // An empty separator matches at every position without moving start, so the loop below would
    // never end. The whole text counts as one piece instead.
    if (separator.empty()) {
        if (!text.empty()) add(text);
        return;
    }
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        // Adjacent separators give an empty piece: "1,,2," split at "," yields "1", "" and "2",
        // and nothing for the end.
        add(text.substr(start, at - start));
        start = at + separator.size();
    }
    if (start < text.size()) add(text.substr(start));
}

template <class Ints> std::string joinInts(const Ints& values) {
    std::string out;
    for (int value : values) {
        // A printed int is never empty, so a non-empty out means that a value came before this
        // one.
        if (!out.empty()) out += ",";
        out += std::to_string(value);
    }
    return out;
}

// Entry i of a localized array, or the fallback outside it.
std::string arrayEntry(const char* key, int index, const std::string& fallback) {
    const std::vector<std::string>* list = LocalizationManager::getInstance()->getStringArray(key);
    if (!list || index < 0 || static_cast<std::size_t>(index) >= list->size()) return fallback;
    return (*list)[static_cast<std::size_t>(index)];
}

std::string localized(const char* key) {
    return LocalizationManager::getInstance()->getString(key);
}

std::string unknownText() {
    return localized(ResourceName::StrKey::COMMON_TEXT_UNKNOWN);
}

// One row of a code-to-text-key table. Codes may have gaps and stand in any order, because keyFor
// scans the rows one by one.
struct KeyOf {
    int value;
    const char* key;
};

// The first matching row wins. Null means an unknown code, which each caller turns into its own
// fallback.
const char* keyFor(const KeyOf* table, std::size_t count, int value) {
    for (std::size_t i = 0; i < count; ++i) {
        if (table[i].value == value) return table[i].key;
    }
    return nullptr;
}

} // namespace

std::string StringUtil::intToString(long long value) {
    return std::to_string(value);
}

std::string StringUtil::floatToString(float value, int decimals) {
    if (decimals < 0) decimals = 2;
    // The cap keeps the text inside the buffer: the largest float has 39 digits before the point,
    // so with a sign, the point and 20 decimals it takes 61 characters.
    if (decimals > 20) decimals = 20;
    char buffer[512];
    std::snprintf(buffer, sizeof(buffer), "%.*f", decimals, static_cast<double>(value));
    return buffer;
}

std::string StringUtil::formatIntWithComma(long long value) {
    // The magnitude as unsigned, so the smallest 64-bit value has one too.
    const unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    const std::string digits = std::to_string(magnitude);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when the digits left, this one included, are a multiple of
        // 3: in 1234567 at i = 1 (6 left) and i = 4 (3 left). Without i > 0, 123456 would start
        // with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

std::string StringUtil::intToFormatString(long long value, int decimals) {
    if (decimals < 0) decimals = 0;
    if (decimals > 9) decimals = 9;
    // snprintf rounds to the nearest digit, so just under half a unit of the last shown digit is
    // taken off first. With one decimal, 1960 becomes 1.96 - 0.049 = 1.911 and prints "1.9k",
    // while 2000 becomes 1.951 and still prints "2.0k". A full half would put exact values on the
    // edge of rounding down.
    float correction = 0.49f;
    for (int i = 0; i < decimals; ++i) correction /= 10.f;
    const char* suffix;
    float scaled;
    // The largest unit is tested first: 999999 still takes "k" and 1000000 is the first to take
    // "m". Negative values fail each test and print in full, without a suffix.
    if (value > 999999999LL) {
        suffix = "g";
        scaled = static_cast<float>(value) / 1000000000.f;
    } else if (value > 999999LL) {
        suffix = "m";
        scaled = static_cast<float>(value) / 1000000.f;
    } else if (value >= 1000LL) {
        suffix = "k";
        scaled = static_cast<float>(value) / 1000.f;
    } else {
        return std::to_string(value);
    }
    const float shown = scaled - correction;
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%.*f%s", decimals, static_cast<double>(shown), suffix);
    return buffer;
}

std::string StringUtil::getConcatString(const std::string&, const std::list<int>& values) {
    return joinInts(values);
}

std::string StringUtil::getConcatString(const std::string&, const std::vector<int>& values) {
    return joinInts(values);
}

std::string StringUtil::getConcatString(const std::string& separator, const std::list<std::string>& values) {
    std::string out;
    // A flag is needed here because the values may be empty strings: "" and "a" joined by "," must
    // give ",a", though out is still empty when "a" is reached.
    bool first = true;
    for (const std::string& value : values) {
        if (!first) out += separator;
        out += value;
        first = false;
    }
    return out;
}

std::string StringUtil::getConcatString(const std::string& separator, const std::unordered_map<int, int>& values) {
    // The count leads so that the reader knows how many pairs follow: the single pair 7 to 3 with
    // "," gives "1,7,3", and an empty map gives "0". The order of the pairs is that of the
    // unordered map, so equal maps may give different texts.
    std::string out = std::to_string(values.size());
    for (const auto& entry : values) {
        out += separator + std::to_string(entry.first) + separator + std::to_string(entry.second);
    }
    return out;
}

void StringUtil::splitStringToIntList(const std::string& separator, const std::string& text, std::list<int>& out) {
    splitPieces(separator, text, [&](const std::string& piece) { out.push_back(toInt(piece)); });
}

void StringUtil::splitStringToIntList(const std::string& separator, const std::string& text, std::vector<int>& out) {
    splitPieces(separator, text, [&](const std::string& piece) { out.push_back(toInt(piece)); });
}

void StringUtil::splitStringToStringList(const std::string& separator, const std::string& text,
                                         std::vector<std::string>& out) {
    splitPieces(separator, text, [&](const std::string& piece) { out.push_back(piece); });
}

void StringUtil::splitStringToHashmap(const std::string& separator, const std::string& text,
                                      std::unordered_map<int, int>& out) {
    std::vector<int> numbers;
    splitStringToIntList(separator, text, numbers);
    if (numbers.empty()) return;
    // The count comes from the text: the pairs present bound it.
    const long long pairs = numbers[0];
    // A zero or negative count reads no pairs. The 64-bit counter keeps 2 * i from overflowing
    // when the text claims a count near the int limit.
    for (long long i = 1; i <= pairs; ++i) {
        // Entry 0 is the count, so pair i has its key at 2i - 1 and its value at 2i: "2,7,3,8,4"
        // gives 7 to 3 and 8 to 4.
        const std::size_t keyAt = static_cast<std::size_t>(2 * i - 1);
        // Ends at the last complete pair; a key whose value is missing is dropped.
        if (keyAt + 1 >= numbers.size()) break;
        out.emplace(numbers[keyAt], numbers[keyAt + 1]);
    }
}

void StringUtil::replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // npos switches the size limit off, so the result is always true and can be ignored.
    replaceAllWithin(text, from, to, std::string::npos);
}

bool StringUtil::replaceAllWithin(std::string& text, const std::string& from, const std::string& to,
                                  std::size_t maxSize) {
    if (from.empty()) return true;
    std::size_t at = text.find(from);
    if (at == std::string::npos) return true;
    // One pass into a new text: replacing in place moves the rest of the text at every match.
    std::string out;
    out.reserve(text.size());
    std::size_t done = 0;
    bool whole = true;
    for (; at != std::string::npos; at = text.find(from, done)) {
        // The length of the text if this match were the last one replaced: output so far, gap
        // before the match, replacement and untouched rest. For "a-b-c" with "-" to "---" and a
        // limit of 7, the first match gives 0 + 1 + 3 + 3 = 7 and is made; the second gives 4 + 1
        // + 3 + 1 = 9 and stops the loop.
        const std::size_t grown = out.size() + (at - done) + to.size() + (text.size() - at - from.size());
        // A replacement that does not lengthen the text is made even when the text is already over
        // the limit.
        if (maxSize != std::string::npos && to.size() > from.size() && grown > maxSize) {
            whole = false;
            break;
        }
        out.append(text, done, at - done);
        out += to;
        done = at + from.size();
    }
    // After an early stop this copies the rest with its remaining matches, so no part of the text
    // is lost.
    out.append(text, done, std::string::npos);
    text.swap(out);
    return whole;
}

int StringUtil::toInt(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    // One sign at most is taken: in "-+5" the plus stands where a digit is expected, and the
    // result is 0.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Past 2^31 the result saturates with either sign, so reading on would only risk
        // overflowing the 64-bit value. 2147483648 itself goes on, since negated it is exactly
        // INT_MIN.
        if (value > static_cast<long long>(INT_MAX) + 1) break;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

int StringUtil::countUTF8(const std::string& text) {
    int count = 0;
    std::size_t i = 0;
    // Only lead bytes are looked at, and the bytes they announce are skipped unchecked. A stray
    // continuation byte, 0xFE or 0xFF counts as one character. A sequence cut off by the end also
    // counts as one: i then passes the size and the loop ends.
    while (i < text.size() && text[i] != '\0') {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        if (lead >= 0xFC && lead <= 0xFD) length = 6;
        else if (lead >= 0xF8) length = lead <= 0xFB ? 5 : 1;
        else if (lead >= 0xF0) length = 4;
        else if (lead >= 0xE0) length = 3;
        else if (lead >= 0xC0) length = 2;
        i += length;
        ++count;
    }
    return count;
}

bool StringUtil::isValidEmailChar(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    // The range test comes first because isalnum may accept bytes from 0x80 up in some C locales;
    // here they are refused in each locale.
    return (u < 0x80 && std::isalnum(u)) || c == '_' || c == '-' || c == '@' || c == '.';
}

bool StringUtil::isValidEmail(const std::string& text) {
    if (text.size() <= 4) return false;
    const unsigned char first = static_cast<unsigned char>(text[0]);
    if (first >= 0x80 || !std::isalnum(first)) return false;
    // Starts at 1 because the first character has already met the stricter rule, a letter or
    // digit.
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (!isValidEmailChar(text[i])) return false;
    }
    const std::size_t at = text.find('@');
    if (at == std::string::npos || text.find('@', at + 1) != std::string::npos) return false;
    int dotsAfter = 0;
    for (std::size_t i = at + 1; i < text.size(); ++i) dotsAfter += text[i] == '.';
    if (dotsAfter < 1 || dotsAfter > 3) return false;
    if (text.back() == '.') return false;
    return text.find("@.") == std::string::npos && text.find(".@") == std::string::npos;
}

std::string StringUtil::getResourceTypeString(int type) {
    using namespace ResourceName::StrKey;
    // Codes 0 and 5 share the gold text, and 999900 lies far outside the run of the others, so a
    // keyed table is used rather than an array index. An unlisted code gives empty text.
    static const KeyOf kKeys[] = {{1, RESOURCE_NAME_FOOD}, {2, RESOURCE_NAME_WOOD},  {3, RESOURCE_NAME_STONE},
                                  {4, RESOURCE_NAME_IRON}, {0, RESOURCE_NAME_GOLD},  {5, RESOURCE_NAME_GOLD},
                                  {999900, RESOURCE_NAME_SPIN}};
    const char* key = keyFor(kKeys, sizeof(kKeys) / sizeof(kKeys[0]), type);
    return key ? localized(key) : std::string();
}

std::string StringUtil::getBuildingNameString(int type) {
    // Types count from 1; anything below (a server's INT_MIN too) is unknown.
    return arrayEntry(ResourceName::StrKey::COMMON_BUILDING_NAME, type >= 1 ? type - 1 : -1, "Unknown");
}

// The index counts from 0 and is used as it stands, unlike building and soldier types, which count
// from 1.
std::string StringUtil::getRankTypeString(int index) {
    return arrayEntry(ResourceName::StrKey::RANK_NAME, index, "Unknown");
}

std::string StringUtil::getHeroStateString(int index) {
    // The fallback is an argument, so its text is looked up even when the index is valid.
    return arrayEntry(ResourceName::StrKey::COMMON_HERO_STATE, index, unknownText());
}

std::string StringUtil::getTroopTaskString(int task) {
    using namespace ResourceName::StrKey;
    static const KeyOf kKeys[] = {{0, TROOP_TASK_TRANSPORT}, {1, TROOP_TASK_DISPATCH},  {2, TROOP_TASK_DETECT},
                                  {3, TROOP_TASK_ROB},       {4, TROOP_TASK_OCCUPY},    {5, TROOP_TASK_FIGHTBACK},
                                  {6, TROOP_TASK_REBELLION}};
    const char* key = keyFor(kKeys, sizeof(kKeys) / sizeof(kKeys[0]), task);
    // An unknown task shows as its bare number, 9 as "9"; troop states do the same.
    return key ? localized(key) : std::to_string(task);
}

std::string StringUtil::getTroopStateString(int state) {
    using namespace ResourceName::StrKey;
    static const KeyOf kKeys[] = {{0, TROOP_STATE_MARCH},     {1, TROOP_STATE_BACK},  {2, TROOP_STATE_WAITBATTLE},
                                  {3, TROOP_STATE_INBATTLE},  {4, TROOP_STATE_GUARD}};
    const char* key = keyFor(kKeys, sizeof(kKeys) / sizeof(kKeys[0]), state);
    return key ? localized(key) : std::to_string(state);
}

std::string StringUtil::getDefenceTypeString(int type) {
    using namespace ResourceName::StrKey;
    static const KeyOf kKeys[] = {{1, DEFENCE_TYPE_TRAP},       {2, DEFENCE_TYPE_BARRICADE}, {3, DEFENCE_TYPE_TOWER},
                                  {4, DEFENCE_TYPE_ROLLINGLOG}, {5, DEFENCE_TYPE_STONE}};
    const char* key = keyFor(kKeys, sizeof(kKeys) / sizeof(kKeys[0]), type);
    return key ? localized(key) : std::string("Unknown");
}

std::string StringUtil::getSoldierTypeString(int type) {
    // Tested before the subtraction, since INT_MIN - 1 would overflow. Type 1 reads entry 0.
    if (type < 1) return unknownText();
    return arrayEntry(ResourceName::StrKey::SOLDIER_NAMES, type - 1, unknownText());
}

std::string StringUtil::getTileTypeString(int index) {
    return arrayEntry(ResourceName::StrKey::WILD_TILE_TYPE_NAME, index, unknownText());
}
