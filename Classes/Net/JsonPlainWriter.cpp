/*
 * Walks a JSON value depth first and appends its text to one string member. write clears that
 * string, starts the walk and returns a copy, so one writer can serve several calls in turn but
 * not two threads at once. The two static helpers touch no member and can be called without a
 * writer.
 */
#include "Net/JsonPlainWriter.h"

#include <cstdio>

std::string JsonPlainWriter::write(const Json::Value& root)
{
    m_document.clear();
    writeValue(root);
    return m_document;
}

std::string JsonPlainWriter::quoted(const std::string& text)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: {
            // Where char is signed, UTF-8 bytes from 0x80 up are negative; without this cast they
            // would pass the test below and be escaped as control characters.
            unsigned char u = static_cast<unsigned char>(c);
            if (u < 0x20) {
                out += "\\u00";
                out += kHex[u >> 4];
                out += kHex[u & 0x0F];
            } else {
                out += c;
            }
        }
        }
    }
    out += '"';
    return out;
}

std::string JsonPlainWriter::realText(double value)
{
    char buffer[64];
    // The # flag keeps the point and the trailing zeros, so 2.0 comes out as 2.000000000000000 and
    // is cut to 2. and then completed to 2.0 below. This keeps a real distinguishable from an
    // integer in the text.
    std::snprintf(buffer, sizeof buffer, "%#.16g", value);
    std::string text(buffer);
    // Trailing zeros of the fraction go, down to one digit after the point; exponent forms
    // and texts without a point (inf, nan) stay as they are.
    if (text.find('.') == std::string::npos || text.find_first_of("eE") != std::string::npos)
        return text;
    // A value with all sixteen digits before the point ends in the point itself.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text += '0';
    return text;
}

void JsonPlainWriter::writeValue(const Json::Value& value)
{
    switch (value.type()) {
    case Json::nullValue:
        m_document += "null";
        break;
    case Json::intValue:
        m_document += std::to_string(value.asLargestInt());
        break;
    case Json::uintValue:
        m_document += std::to_string(value.asLargestUInt());
        break;
    case Json::realValue:
        m_document += realText(value.asDouble());
        break;
    case Json::stringValue: {
        const char* begin = nullptr;
        const char* end = nullptr;
        if (value.getString(&begin, &end))
            m_document += quoted(std::string(begin, end));
        else
            m_document += "\"\"";
        break;
    }
    case Json::booleanValue:
        m_document += value.asBool() ? "true" : "false";
        break;
    case Json::arrayValue: {
        m_document += '[';
        for (Json::ArrayIndex i = 0; i < value.size(); ++i) {
            if (i > 0)
                m_document += ',';
            // Nested values append to the same string, so the recursion goes as deep as the value
            // is nested.
            writeValue(value[i]);
        }
        m_document += ']';
        break;
    }
    case Json::objectValue: {
        m_document += '{';
        bool first = true;
        // Iteration follows the value's member map: ascending byte order of the names.
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (!first)
                m_document += ',';
            first = false;
            m_document += quoted(it.name());
            m_document += ':';
            writeValue(*it);
        }
        m_document += '}';
        break;
    }
    }
}
