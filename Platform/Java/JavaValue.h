#pragma once
// Decoded Java values: what a registered handler receives as arguments and gives back as result.
// Strings cross as standard UTF-8; the facility converts them to and from Java's UTF-16.

#include <string>
#include <vector>

#include "Java/JniTypes.h"

class JavaValue {
public:
    enum class Kind { Void, Null, Int, Boolean, Float, Long, Double, String, StringArray, Object };

    JavaValue() = default; // Void
    JavaValue(int value) : m_kind(Kind::Int), m_long(value) {}
    JavaValue(bool value) : m_kind(Kind::Boolean), m_long(value ? 1 : 0) {}
    JavaValue(float value) : m_kind(Kind::Float), m_double(value) {}
    JavaValue(double value) : m_kind(Kind::Double), m_double(value) {}
    JavaValue(const char* text) : m_kind(text ? Kind::String : Kind::Null), m_text(text ? text : "") {}
    JavaValue(std::string text) : m_kind(Kind::String), m_text(std::move(text)) {}
    JavaValue(std::vector<std::string> texts) : m_kind(Kind::StringArray), m_texts(std::move(texts)) {}
    JavaValue(jobject object) : m_kind(object ? Kind::Object : Kind::Null), m_object(object) {}

    static JavaValue ofLong(jlong value);
    static JavaValue null();

    Kind kind() const { return m_kind; }
    bool isNull() const { return m_kind == Kind::Null; }

    // Tolerant reads: numbers convert between kinds; anything else gives the neutral value.
    jint asInt() const;
    bool asBool() const;
    float asFloat() const;
    double asDouble() const;
    jlong asLong() const;
    const std::string& asString() const { return m_text; }
    const std::vector<std::string>& asStringArray() const { return m_texts; }
    jobject asObject() const { return m_object; }

    bool isNumeric() const;
    // The kind's name, safe for log lines (no content).
    const char* kindName() const;
    // A short form with the content, for test messages; never for logs, as texts may be secrets.
    std::string describe() const;

private:
    Kind m_kind = Kind::Void;
    jlong m_long = 0;
    double m_double = 0.0;
    std::string m_text;
    std::vector<std::string> m_texts;
    jobject m_object = nullptr;
};

using JavaArgs = std::vector<JavaValue>;

// One call as a handler sees it: the decoded arguments and, for instance methods, the object.
struct JavaCall {
    const JavaArgs& args;
    jobject self = nullptr;

    std::size_t size() const { return args.size(); }
    // Out-of-range indexes give the neutral value, so a handler never reads past the arguments.
    jint getInt(std::size_t i) const { return at(i).asInt(); }
    bool getBool(std::size_t i) const { return at(i).asBool(); }
    float getFloat(std::size_t i) const { return at(i).asFloat(); }
    double getDouble(std::size_t i) const { return at(i).asDouble(); }
    jlong getLong(std::size_t i) const { return at(i).asLong(); }
    const std::string& getString(std::size_t i) const { return at(i).asString(); }
    const std::vector<std::string>& getStringArray(std::size_t i) const { return at(i).asStringArray(); }
    const JavaValue& at(std::size_t i) const;
};
