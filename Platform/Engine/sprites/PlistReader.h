#pragma once
// XML property lists (the sprite sheets' format) read through tinyxml2 into values: dict, array,
// key, string, integer, real, true, false, date and data. Comments and CDATA sections are
// understood; the standard and numeric character references are decoded, any other refused.
// Nesting deeper than 64 values is refused.

#include <string>
#include <utility>
#include <vector>

namespace engine {

class PlistValue {
public:
    enum class Type { None, String, Integer, Real, Bool, Array, Dict };

    Type getType() const { return m_type; }
    bool isDict() const { return m_type == Type::Dict; }
    bool isArray() const { return m_type == Type::Array; }

    // Type-tolerant reads: a value of another type gives the default.
    std::string asString(const std::string& fallback = "") const;
    double asNumber(double fallback = 0.0) const;
    bool asBool(bool fallback = false) const;

    // Dict members in file order; a repeated key keeps its last value.
    const std::vector<std::pair<std::string, PlistValue>>& members() const { return m_members; }
    // Null when this is not a dict or has no such key.
    const PlistValue* find(const std::string& key) const;
    const std::vector<PlistValue>& items() const { return m_items; }

    static PlistValue makeString(Type type, std::string text);
    static PlistValue makeBool(bool value);
    static PlistValue makeArray(std::vector<PlistValue> items);
    static PlistValue makeDict(std::vector<std::pair<std::string, PlistValue>> members);

private:
    Type m_type = Type::None;
    std::string m_text; // string, integer and real keep their text
    bool m_bool = false;
    std::vector<PlistValue> m_items;
    std::vector<std::pair<std::string, PlistValue>> m_members;
};

// Parses a whole document; on failure returns false with a short reason in error.
bool parsePlist(const std::string& xml, PlistValue& root, std::string& error);

// The numbers of a sheet's brace strings: "{{1,2},{3,4}}" gives 1 2 3 4, "{5,-6}" gives 5 -6.
// Anything that is not a number separates numbers.
std::vector<float> parseBraceNumbers(const std::string& text);

} // namespace engine
