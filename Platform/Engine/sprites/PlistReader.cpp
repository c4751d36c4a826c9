#include "sprites/PlistReader.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace engine {

std::string PlistValue::asString(const std::string& fallback) const {
    switch (m_type) {
    case Type::String:
    case Type::Integer:
    case Type::Real:
        return m_text;
    default:
        return fallback;
    }
}

double PlistValue::asNumber(double fallback) const {
    if (m_type == Type::Bool) return m_bool ? 1.0 : 0.0;
    if (m_type != Type::Integer && m_type != Type::Real && m_type != Type::String) return fallback;
    const char* begin = m_text.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    return end == begin ? fallback : value;
}

bool PlistValue::asBool(bool fallback) const {
    if (m_type == Type::Bool) return m_bool;
    if (m_type == Type::Integer || m_type == Type::Real) return asNumber() != 0.0;
    if (m_type == Type::String) {
        if (m_text == "true" || m_text == "1") return true;
        if (m_text == "false" || m_text == "0") return false;
    }
    return fallback;
}

const PlistValue* PlistValue::find(const std::string& key) const {
    if (m_type != Type::Dict) return nullptr;
    for (const auto& member : m_members)
        if (member.first == key) return &member.second;
    return nullptr;
}

PlistValue PlistValue::makeString(Type type, std::string text) {
    PlistValue v;
    v.m_type = type;
    v.m_text = std::move(text);
    return v;
}

PlistValue PlistValue::makeBool(bool value) {
    PlistValue v;
    v.m_type = Type::Bool;
    v.m_bool = value;
    return v;
}

PlistValue PlistValue::makeArray(std::vector<PlistValue> items) {
    PlistValue v;
    v.m_type = Type::Array;
    v.m_items = std::move(items);
    return v;
}

PlistValue PlistValue::makeDict(std::vector<std::pair<std::string, PlistValue>> members) {
    PlistValue v;
    v.m_type = Type::Dict;
    for (auto& member : members) {
        bool replaced = false;
        for (auto& existing : v.m_members) {
            if (existing.first == member.first) {
                existing.second = std::move(member.second);
                replaced = true;
                break;
            }
        }
        if (!replaced) v.m_members.push_back(std::move(member));
    }
    return v;
}

namespace {

// Nesting deeper than this is refused, so a hostile file cannot exhaust the stack.
constexpr int kMaxDepth = 64;

void appendUtf8(std::string& out, unsigned long cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

class Parser {
public:
    explicit Parser(const std::string& text) : m_s(text) {}

    bool parseDocument(PlistValue& root) {
        skipMisc();
        std::string name;
        bool selfClosing = false;
        if (!readOpenTag(name, selfClosing)) return fail("no root element");
        if (name == "plist") {
            if (selfClosing) return fail("empty plist");
            skipMisc();
            if (peekCloseTag()) return fail("empty plist");
            std::string inner;
            bool innerClosing = false;
            if (!readOpenTag(inner, innerClosing)) return fail("no value in plist");
            if (!parseValue(inner, innerClosing, root, 1)) return false;
            skipMisc();
            if (!readCloseTag("plist")) return false;
        } else if (!parseValue(name, selfClosing, root, 1)) {
            return false;
        }
        return true;
    }

    const std::string& error() const { return m_error; }

private:
    bool fail(const std::string& why) {
        if (m_error.empty()) m_error = why + " at offset " + std::to_string(m_pos);
        return false;
    }

    bool startsWith(const char* prefix) const { return m_s.compare(m_pos, std::strlen(prefix), prefix) == 0; }

    void skipSpace() {
        while (m_pos < m_s.size() && (m_s[m_pos] == ' ' || m_s[m_pos] == '\t' || m_s[m_pos] == '\n' || m_s[m_pos] == '\r'))
            ++m_pos;
    }

    // Skips until past the terminator; false when it never comes.
    bool skipPast(const char* terminator) {
        const std::size_t at = m_s.find(terminator, m_pos);
        if (at == std::string::npos) {
            m_pos = m_s.size();
            return false;
        }
        m_pos = at + std::strlen(terminator);
        return true;
    }

    // Whitespace, comments, processing instructions and the DOCTYPE.
    void skipMisc() {
        for (;;) {
            skipSpace();
            if (startsWith("<!--")) {
                if (!skipPast("-->")) return;
            } else if (startsWith("<?")) {
                if (!skipPast("?>")) return;
            } else if (startsWith("<!DOCTYPE")) {
                skipDoctype();
            } else {
                return;
            }
        }
    }

    void skipDoctype() {
        int bracket = 0;
        while (m_pos < m_s.size()) {
            const char c = m_s[m_pos++];
            if (c == '[') ++bracket;
            else if (c == ']') --bracket;
            else if (c == '>' && bracket <= 0) return;
        }
    }

    bool peekCloseTag() const { return startsWith("</"); }

    // Reads "<name attrs...>" or "<name/>"; attributes are skipped.
    bool readOpenTag(std::string& name, bool& selfClosing) {
        if (m_pos >= m_s.size() || m_s[m_pos] != '<' || startsWith("</")) return false;
        ++m_pos;
        const std::size_t start = m_pos;
        while (m_pos < m_s.size() && m_s[m_pos] != '>' && m_s[m_pos] != '/' && m_s[m_pos] != ' ' &&
               m_s[m_pos] != '\t' && m_s[m_pos] != '\n' && m_s[m_pos] != '\r')
            ++m_pos;
        name = m_s.substr(start, m_pos - start);
        if (name.empty()) return fail("empty tag name");
        char quote = 0;
        while (m_pos < m_s.size()) {
            const char c = m_s[m_pos];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                selfClosing = m_pos > start && m_s[m_pos - 1] == '/';
                ++m_pos;
                return true;
            }
            ++m_pos;
        }
        return fail("unterminated tag <" + name + ">");
    }

    bool readCloseTag(const std::string& name) {
        const std::string expected = "</" + name;
        if (!startsWith(expected.c_str())) return fail("expected </" + name + ">");
        m_pos += expected.size();
        skipSpace();
        if (m_pos >= m_s.size() || m_s[m_pos] != '>') return fail("bad </" + name + ">");
        ++m_pos;
        return true;
    }

    // Character data up to the closing tag of name, with references and CDATA resolved.
    bool readText(const std::string& name, std::string& out) {
        for (;;) {
            if (m_pos >= m_s.size()) return fail("unterminated <" + name + ">");
            if (startsWith("<![CDATA[")) {
                m_pos += 9;
                const std::size_t end = m_s.find("]]>", m_pos);
                if (end == std::string::npos) return fail("unterminated CDATA");
                out.append(m_s, m_pos, end - m_pos);
                m_pos = end + 3;
            } else if (startsWith("<!--")) {
                if (!skipPast("-->")) return fail("unterminated comment");
            } else if (m_s[m_pos] == '<') {
                return readCloseTag(name);
            } else if (m_s[m_pos] == '&') {
                if (!readReference(out)) return false;
            } else {
                out += m_s[m_pos++];
            }
        }
    }

    bool readReference(std::string& out) {
        const std::size_t end = m_s.find(';', m_pos);
        if (end == std::string::npos || end - m_pos > 12) return fail("bad character reference");
        const std::string ref = m_s.substr(m_pos + 1, end - m_pos - 1);
        m_pos = end + 1;
        if (ref == "amp") out += '&';
        else if (ref == "lt") out += '<';
        else if (ref == "gt") out += '>';
        else if (ref == "quot") out += '"';
        else if (ref == "apos") out += '\'';
        else if (ref.size() > 1 && ref[0] == '#') {
            const bool hex = ref[1] == 'x' || ref[1] == 'X';
            const std::string digits = ref.substr(hex ? 2 : 1);
            if (digits.empty()) return fail("bad character reference");
            char* stop = nullptr;
            const unsigned long cp = std::strtoul(digits.c_str(), &stop, hex ? 16 : 10);
            if (*stop != '\0') return fail("bad character reference");
            appendUtf8(out, cp);
        } else {
            return fail("unknown entity &" + ref + ";");
        }
        return true;
    }

    bool parseValue(const std::string& name, bool selfClosing, PlistValue& out, int depth) {
        if (depth > kMaxDepth) return fail("nesting too deep");
        if (name == "true" || name == "false") {
            out = PlistValue::makeBool(name == "true");
            return selfClosing || readCloseTag(name);
        }
        if (name == "string" || name == "integer" || name == "real" || name == "date" || name == "data") {
            std::string text;
            if (!selfClosing && !readText(name, text)) return false;
            PlistValue::Type type = PlistValue::Type::String;
            if (name == "integer") type = PlistValue::Type::Integer;
            else if (name == "real") type = PlistValue::Type::Real;
            out = PlistValue::makeString(type, std::move(text));
            return true;
        }
        if (name == "array") {
            std::vector<PlistValue> items;
            if (!selfClosing) {
                for (;;) {
                    skipMisc();
                    if (peekCloseTag()) break;
                    std::string child;
                    bool childClosing = false;
                    if (!readOpenTag(child, childClosing)) return fail("bad array item");
                    PlistValue item;
                    if (!parseValue(child, childClosing, item, depth + 1)) return false;
                    items.push_back(std::move(item));
                }
                if (!readCloseTag(name)) return false;
            }
            out = PlistValue::makeArray(std::move(items));
            return true;
        }
        if (name == "dict") {
            std::vector<std::pair<std::string, PlistValue>> members;
            if (!selfClosing) {
                for (;;) {
                    skipMisc();
                    if (peekCloseTag()) break;
                    std::string keyTag;
                    bool keyClosing = false;
                    if (!readOpenTag(keyTag, keyClosing) || keyTag != "key") return fail("dict entry without <key>");
                    std::string key;
                    if (!keyClosing && !readText("key", key)) return false;
                    skipMisc();
                    std::string child;
                    bool childClosing = false;
                    if (!readOpenTag(child, childClosing)) return fail("key '" + key + "' has no value");
                    PlistValue value;
                    if (!parseValue(child, childClosing, value, depth + 1)) return false;
                    members.emplace_back(std::move(key), std::move(value));
                }
                if (!readCloseTag(name)) return false;
            }
            out = PlistValue::makeDict(std::move(members));
            return true;
        }
        return fail("unknown element <" + name + ">");
    }

    const std::string& m_s;
    std::size_t m_pos = 0;
    std::string m_error;
};

} // namespace

bool parsePlist(const std::string& xml, PlistValue& root, std::string& error) {
    Parser parser(xml);
    PlistValue value;
    if (!parser.parseDocument(value)) {
        error = parser.error();
        return false;
    }
    root = std::move(value);
    error.clear();
    return true;
}

std::vector<float> parseBraceNumbers(const std::string& text) {
    std::vector<float> numbers;
    const char* p = text.c_str();
    while (*p) {
        const char c = *p;
        const bool starts = (c >= '0' && c <= '9') || ((c == '-' || c == '+' || c == '.') && p[1] != '\0');
        if (starts) {
            char* end = nullptr;
            const float value = std::strtof(p, &end);
            if (end != p) {
                if (std::isfinite(value)) numbers.push_back(value);
                p = end;
                continue;
            }
        }
        ++p;
    }
    return numbers;
}

} // namespace engine
