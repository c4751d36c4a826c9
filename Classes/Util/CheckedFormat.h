#pragma once
// Printf-style formats that come from string files, filled only when every specifier matches its
// argument. A format that does not match gives the format unfilled and a log line, never
// undefined behaviour.

#include <initializer_list>
#include <string>

class FormatArg {
public:
    enum class Kind { Integer, Real, Text };

    FormatArg(int value) : m_kind(Kind::Integer), m_integer(value) {}
    FormatArg(long value) : m_kind(Kind::Integer), m_integer(value) {}
    FormatArg(long long value) : m_kind(Kind::Integer), m_integer(value) {}
    FormatArg(unsigned value) : m_kind(Kind::Integer), m_integer(value) {}
    FormatArg(double value) : m_kind(Kind::Real), m_real(value) {}
    FormatArg(const char* value) : m_kind(Kind::Text), m_text(value ? value : "") {}
    FormatArg(std::string value) : m_kind(Kind::Text), m_text(std::move(value)) {}

    Kind kind() const { return m_kind; }
    long long integer() const { return m_integer; }
    double real() const { return m_real; }
    const std::string& text() const { return m_text; }

private:
    Kind m_kind;
    long long m_integer = 0;
    double m_real = 0.0;
    std::string m_text;
};

// Integers fill d, i, u, o, x, X and c; reals fill f, F, e, E, g, G, a and A; texts fill s.
// Flags, width and precision are kept (no precision on c); "*", "%n" and "%p" are refused; "%%" is
// a percent sign.
// The argument count must equal the specifier count. ok, when given, tells whether it filled.
std::string formatChecked(const std::string& format, std::initializer_list<FormatArg> args, bool* ok = nullptr);

// Whether the format's specifiers match these arguments, without filling.
bool formatMatches(const std::string& format, std::initializer_list<FormatArg> args);
