/*
 * Reads property list XML into a tree of PlistValue and pulls numbers out of brace-style strings.
 * parsePlist lets tinyxml2 build the document, then Reader walks it recursively, and the first
 * failure ends the walk with a message and a line number. Scalars keep their text as written, and
 * conversion happens only when a caller asks through asNumber or asBool. The caller's root is
 * replaced only after the whole document has been read.
 */
#include "sprites/PlistReader.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include <tinyxml2.h>

namespace engine {

// Numbers return their original text, so an integer written 007 stays 007. Booleans and containers
// give the fallback.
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
    // strtod stops at the first character it cannot use, so 12px gives 12; only text with no
    // leading number gives the fallback.
    return end == begin ? fallback : value;
}

bool PlistValue::asBool(bool fallback) const {
    if (m_type == Type::Bool) return m_bool;
    if (m_type == Type::Integer || m_type == Type::Real) return asNumber() != 0.0;
    // Strings match exactly and in lower case: 1 is true, but 2 or TRUE gives the fallback, while
    // an integer 2 is true.
    if (m_type == Type::String) {
        if (m_text == "true" || m_text == "1") return true;
        if (m_text == "false" || m_text == "0") return false;
    }
    return fallback;
}

// A linear search in file order. The result points into this value, so it must not outlive it or a
// change to its members.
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

// Keeps keys unique, which find relies on. A repeated key takes the later value but stays in its
// first position: a=1, b=2, a=3 becomes a=3, b=2.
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

using tinyxml2::XMLElement;
using tinyxml2::XMLNode;
using tinyxml2::XMLText;

// Nesting deeper than this is refused, so a hostile file cannot exhaust the stack.
constexpr int kMaxDepth = 64;

// Empty text counts as blank too.
bool isBlank(const char* text) {
    for (; *text; ++text)
        if (*text != ' ' && *text != '\t' && *text != '\n' && *text != '\r') return false;
    return true;
}

// Walks the document tinyxml2 parsed (with entities left as written, so that an unknown one can
// be refused) into plist values.
class Reader {
public:
    bool readDocument(const tinyxml2::XMLDocument& doc, PlistValue& root) {
        const XMLElement* top = doc.FirstChildElement();
        if (top == nullptr) return fail("no root element", &doc);
        // A file without the plist wrapper is accepted; its root element is then the value itself.
        if (std::strcmp(top->Name(), "plist") != 0) return readValue(top, root, 1);
        const XMLElement* value = nullptr;
        for (const XMLNode* child = top->FirstChild(); child; child = child->NextSibling()) {
            if (child->ToComment()) continue;
            const XMLText* text = child->ToText();
            if (text && !text->CData() && isBlank(text->Value())) continue;
            // Exactly one value may stand inside plist, so a second element, stray text or CDATA
            // is refused here.
            if (value != nullptr || child->ToElement() == nullptr) return fail("expected </plist>", child);
            value = child->ToElement();
        }
        if (value == nullptr) return fail("empty plist", top);
        return readValue(value, root, 1);
    }

    const std::string& error() const { return m_error; }

private:
    // Always returns false, so callers can fail and return in one statement. Only the first
    // message is kept, since it names the place where reading really stopped.
    bool fail(const std::string& why, const XMLNode* at) {
        if (m_error.empty()) m_error = why + " at line " + std::to_string(at->GetLineNum());
        return false;
    }

    // One reference ("&amp;", "&#x41;") at p, appended to out; p moves past its ';'.
    bool readReference(const char*& p, std::string& out, const XMLNode* at) {
        const char* semi = std::strchr(p, ';');
        // p still points at the ampersand, so at most 11 characters may stand before the
        // semicolon. The limit keeps a bare ampersand from pairing with a semicolon far along in
        // the text.
        if (semi == nullptr || semi - p > 12) return fail("bad character reference", at);
        const std::string ref(p + 1, semi);
        // Moved before the name is resolved, so each successful return leaves p after the
        // reference.
        p = semi + 1;
        static const char* const kNamed[][2] = {{"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}};
        for (const auto& named : kNamed) {
            if (ref == named[0]) {
                out += named[1];
                return true;
            }
        }
        // What is left must be numeric. For &#x41; ref is #x41, the digits are 41 in base 16, and
        // the result is 65, the letter A.
        if (ref.size() < 2 || ref[0] != '#') return fail("unknown entity &" + ref + ";", at);
        const bool hex = ref[1] == 'x' || ref[1] == 'X';
        const std::string digits = ref.substr(hex ? 2 : 1);
        if (digits.empty()) return fail("bad character reference", at);
        char* stop = nullptr;
        unsigned long cp = std::strtoul(digits.c_str(), &stop, hex ? 16 : 10);
        // strtoul accepts a sign and stops quietly at a bad digit, so both are checked here.
        if (*stop != '\0' || digits[0] == '-' || digits[0] == '+') return fail("bad character reference", at);
        // Surrogates and values above the Unicode range become the replacement character instead
        // of failing the file. A value too big for strtoul comes back as its maximum and ends up
        // here too.
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
        char utf8[4];
        int length = 0;
        tinyxml2::XMLUtil::ConvertUTF32ToUTF8(cp, utf8, &length);
        // The converter reports a length and writes no terminator, so the length is needed.
        out.append(utf8, static_cast<std::size_t>(length));
        return true;
    }

    // The character data of a text element: its text and CDATA children, references resolved.
    bool readText(const XMLElement* e, std::string& out) {
        for (const XMLNode* child = e->FirstChild(); child; child = child->NextSibling()) {
            if (child->ToComment()) continue;
            const XMLText* text = child->ToText();
            if (text == nullptr) return fail(std::string("expected </") + e->Name() + ">", child);
            // In CDATA an ampersand is plain text, so no references are resolved.
            if (text->CData()) {
                out += text->Value();
                continue;
            }
            for (const char* p = text->Value(); *p;) {
                if (*p == '&') {
                    if (!readReference(p, out, child)) return false;
                } else {
                    out += *p++;
                }
            }
        }
        return true;
    }

    // The next child that is not a comment or blank text, or null at the end.
    static const XMLNode* nextSignificant(const XMLNode* node) {
        for (; node; node = node->NextSibling()) {
            if (node->ToComment()) continue;
            const XMLText* text = node->ToText();
            if (text && !text->CData() && isBlank(text->Value())) continue;
            return node;
        }
        return nullptr;
    }

    // Turns one element into a value, calling itself for array items and dict values. The root is
    // depth 1, so 64 levels are read and the 65th is refused. out is assigned only on success.
    bool readValue(const XMLElement* e, PlistValue& out, int depth) {
        if (depth > kMaxDepth) return fail("nesting too deep", e);
        const std::string name = e->Name();
        if (name == "true" || name == "false") {
            // Comments and blank text are allowed inside a boolean tag, any other content is not.
            if (nextSignificant(e->FirstChild())) return fail("expected </" + name + ">", e);
            out = PlistValue::makeBool(name == "true");
            return true;
        }
        // Dates and data stay strings, with the data text left undecoded. Integer and real text is
        // not checked here; a bad number shows up only as the fallback of asNumber.
        if (name == "string" || name == "integer" || name == "real" || name == "date" || name == "data") {
            std::string text;
            if (!readText(e, text)) return false;
            PlistValue::Type type = PlistValue::Type::String;
            if (name == "integer") type = PlistValue::Type::Integer;
            else if (name == "real") type = PlistValue::Type::Real;
            out = PlistValue::makeString(type, std::move(text));
            return true;
        }
        if (name == "array") {
            std::vector<PlistValue> items;
            for (const XMLNode* child = nextSignificant(e->FirstChild()); child; child = nextSignificant(child->NextSibling())) {
                const XMLElement* element = child->ToElement();
                if (element == nullptr) return fail("bad array item", child);
                PlistValue item;
                if (!readValue(element, item, depth + 1)) return false;
                items.push_back(std::move(item));
            }
            out = PlistValue::makeArray(std::move(items));
            return true;
        }
        if (name == "dict") {
            std::vector<std::pair<std::string, PlistValue>> members;
            for (const XMLNode* child = nextSignificant(e->FirstChild()); child; child = nextSignificant(child->NextSibling())) {
                const XMLElement* keyTag = child->ToElement();
                if (keyTag == nullptr || std::strcmp(keyTag->Name(), "key") != 0) return fail("dict entry without <key>", child);
                std::string key;
                if (!readText(keyTag, key)) return false;
                // Moves the loop variable from the key to its value, so the loop step continues at
                // the next key.
                child = nextSignificant(keyTag->NextSibling());
                const XMLElement* valueTag = child ? child->ToElement() : nullptr;
                // With nothing after the key, the error points at the key itself, as there is no
                // later node to take a line from.
                if (valueTag == nullptr) return fail("key '" + key + "' has no value", child ? child : keyTag);
                PlistValue value;
                if (!readValue(valueTag, value, depth + 1)) return false;
                members.emplace_back(std::move(key), std::move(value));
            }
            out = PlistValue::makeDict(std::move(members));
            return true;
        }
        return fail("unknown element <" + name + ">", e);
    }

    std::string m_error;
};

} // namespace

bool parsePlist(const std::string& xml, PlistValue& root, std::string& error) {
    // Entities are left unprocessed because readText resolves them; resolving them twice would
    // turn &amp;lt; into a less-than sign. Whitespace is preserved so that strings keep their
    // spaces.
    tinyxml2::XMLDocument doc(false, tinyxml2::PRESERVE_WHITESPACE);
    const tinyxml2::XMLError parsed = doc.Parse(xml.data(), xml.size());
    // The parser has its own depth limit; hitting it is reported in the same words as the limit of
    // Reader.
    if (parsed == tinyxml2::XML_ELEMENT_DEPTH_EXCEEDED) {
        error = "nesting too deep at line " + std::to_string(doc.ErrorLineNum());
        return false;
    }
    if (parsed != tinyxml2::XML_SUCCESS) {
        error = std::string("malformed XML (") + doc.ErrorName() + ") at line " + std::to_string(doc.ErrorLineNum());
        return false;
    }
    Reader reader;
    // Read into a local value, so a failure halfway leaves the caller's root as it was.
    PlistValue value;
    if (!reader.readDocument(doc, value)) {
        error = reader.error();
        return false;
    }
    root = std::move(value);
    error.clear();
    return true;
}

// Ignores the braces and commas instead of checking them: {{2,3},{40,50}} gives 2, 3, 40, 50. The
// caller has to check how many numbers came back.
std::vector<float> parseBraceNumbers(const std::string& text) {
    std::vector<float> numbers;
    const char* p = text.c_str();
    while (*p) {
        const char c = *p;
        // A sign or point starts a number only if something follows it; strtof then decides, and
        // on failure the scan moves on by one character.
        const bool starts = (c >= '0' && c <= '9') || ((c == '-' || c == '+' || c == '.') && p[1] != '\0');
        if (starts) {
            char* end = nullptr;
            const float value = std::strtof(p, &end);
            if (end != p) {
                // An overflowing number such as 1e99 is dropped but still skipped as a whole, so
                // its digits are not read again as other numbers. The numbers after it move up one
                // place.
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
