#include "Java/JavaValue.h"

#include <cstdio>

JavaValue JavaValue::ofLong(jlong value) {
    JavaValue v;
    v.m_kind = Kind::Long;
    v.m_long = value;
    return v;
}

JavaValue JavaValue::null() {
    JavaValue v;
    v.m_kind = Kind::Null;
    return v;
}

bool JavaValue::isNumeric() const {
    switch (m_kind) {
    case Kind::Int: case Kind::Boolean: case Kind::Long: case Kind::Float: case Kind::Double: return true;
    default: return false;
    }
}

jlong JavaValue::asLong() const {
    switch (m_kind) {
    case Kind::Int: case Kind::Boolean: case Kind::Long: return m_long;
    case Kind::Float: case Kind::Double:
        // Out-of-range doubles would be undefined to convert; clamp as Java's (long) cast does.
        if (!(m_double == m_double)) return 0;
        if (m_double >= 9.2233720368547758e18) return INT64_MAX;
        if (m_double <= -9.2233720368547758e18) return INT64_MIN;
        return static_cast<jlong>(m_double);
    default: return 0;
    }
}

jint JavaValue::asInt() const {
    if (m_kind == Kind::Float || m_kind == Kind::Double) {
        if (!(m_double == m_double)) return 0;
        if (m_double >= 2147483647.0) return INT32_MAX;
        if (m_double <= -2147483648.0) return INT32_MIN;
        return static_cast<jint>(m_double);
    }
    return static_cast<jint>(asLong());
}

bool JavaValue::asBool() const {
    if (m_kind == Kind::Float || m_kind == Kind::Double) return m_double != 0.0;
    return asLong() != 0;
}

double JavaValue::asDouble() const {
    switch (m_kind) {
    case Kind::Float: case Kind::Double: return m_double;
    case Kind::Int: case Kind::Boolean: case Kind::Long: return static_cast<double>(m_long);
    default: return 0.0;
    }
}

float JavaValue::asFloat() const { return static_cast<float>(asDouble()); }

const char* JavaValue::kindName() const {
    switch (m_kind) {
    case Kind::Void: return "void";
    case Kind::Null: return "null";
    case Kind::Int: return "int";
    case Kind::Boolean: return "boolean";
    case Kind::Float: return "float";
    case Kind::Long: return "long";
    case Kind::Double: return "double";
    case Kind::String: return "String";
    case Kind::StringArray: return "String[]";
    case Kind::Object: return "object";
    }
    return "?";
}

std::string JavaValue::describe() const {
    char buffer[64];
    switch (m_kind) {
    case Kind::Void: return "void";
    case Kind::Null: return "null";
    case Kind::Int: case Kind::Long: return std::to_string(m_long);
    case Kind::Boolean: return m_long ? "true" : "false";
    case Kind::Float: case Kind::Double:
        std::snprintf(buffer, sizeof buffer, "%g", m_double);
        return buffer;
    case Kind::String: return "\"" + m_text + "\"";
    case Kind::StringArray: {
        std::string out = "[";
        for (std::size_t i = 0; i < m_texts.size(); ++i) out += (i ? ",\"" : "\"") + m_texts[i] + "\"";
        return out + "]";
    }
    case Kind::Object: return "object";
    }
    return "?";
}

const JavaValue& JavaCall::at(std::size_t i) const {
    static const JavaValue kNone;
    return i < args.size() ? args[i] : kNone;
}
