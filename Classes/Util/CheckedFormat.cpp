#include "Util/CheckedFormat.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "base/Log.h"

namespace {

// Widths and precisions of up to three digits: enough for any text, never a huge buffer.
constexpr std::size_t kMaxDigits = 3;

struct Conversion {
    std::size_t begin = 0;  // index of '%'
    std::size_t end = 0;    // one past the conversion
    std::string head;       // '%', flags, width and precision, without length modifiers
    char letter = 0;        // the conversion character
    bool leftAlign = false; // the '-' flag
    std::size_t width = 0;
    std::size_t precision = std::string::npos; // npos: none given
};

// At most kMaxDigits decimal digits; "" is 0.
std::size_t digitsValue(const std::string& digits) {
    std::size_t value = 0;
    for (char c : digits) value = value * 10 + static_cast<std::size_t>(c - '0');
    return value;
}

bool isIntegerConversion(char c) {
    return std::strchr("diuoxXc", c) != nullptr;
}

bool isRealConversion(char c) {
    return std::strchr("fFeEgGaA", c) != nullptr;
}

// Splits the format into its specifiers; false for one this formatter refuses.
bool parse(const std::string& format, std::vector<Conversion>& conversions, std::string& problem) {
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') continue;
        if (i + 1 < format.size() && format[i + 1] == '%') {
            ++i;
            continue;
        }
        Conversion conversion;
        conversion.begin = i;
        conversion.head = "%";
        std::size_t j = i + 1;
        std::string flags;
        while (j < format.size() && std::strchr("-+ #0", format[j])) flags += format[j++];
        conversion.head += flags;
        std::string width;
        std::string precision;
        while (j < format.size() && format[j] >= '0' && format[j] <= '9') width += format[j++];
        conversion.head += width;
        if (j < format.size() && format[j] == '.') {
            conversion.head += format[j++];
            while (j < format.size() && format[j] >= '0' && format[j] <= '9') precision += format[j++];
            conversion.head += precision;
        }
        if (width.size() > kMaxDigits || precision.size() > kMaxDigits) {
            problem = "width or precision too large";
            return false;
        }
        conversion.leftAlign = flags.find('-') != std::string::npos;
        conversion.width = digitsValue(width);
        if (conversion.head.find('.') != std::string::npos) conversion.precision = digitsValue(precision);
        // Length modifiers are dropped: the argument's own type decides the one used.
        while (j < format.size() && std::strchr("hlLqjzt", format[j])) ++j;
        if (j >= format.size()) {
            problem = "unterminated specifier";
            return false;
        }
        const char c = format[j];
        if (!isIntegerConversion(c) && !isRealConversion(c) && c != 's') {
            problem = std::string("unsupported conversion '") + c + "'";
            return false;
        }
        // Flags that C leaves undefined for a conversion are refused too.
        if ((flags.find('#') != std::string::npos && !std::strchr("oxXaAeEfFgG", c)) ||
            (flags.find('0') != std::string::npos && (c == 's' || c == 'c'))) {
            problem = std::string("flag not defined for '") + c + "'";
            return false;
        }
        // C leaves a precision on %c undefined.
        if (c == 'c' && conversion.head.find('.') != std::string::npos) {
            problem = "precision not defined for 'c'";
            return false;
        }
        conversion.letter = c;
        conversion.end = j + 1;
        conversions.push_back(conversion);
        i = j;
    }
    return true;
}

bool matches(const std::vector<Conversion>& conversions, std::initializer_list<FormatArg> args, std::string& problem) {
    if (conversions.size() != args.size()) {
        problem = std::to_string(conversions.size()) + " specifiers for " + std::to_string(args.size()) + " arguments";
        return false;
    }
    std::size_t index = 0;
    for (const FormatArg& arg : args) {
        const char c = conversions[index].letter;
        const bool fits = (isIntegerConversion(c) && arg.kind() == FormatArg::Kind::Integer) ||
                          (isRealConversion(c) && arg.kind() == FormatArg::Kind::Real) ||
                          (c == 's' && arg.kind() == FormatArg::Kind::Text);
        if (!fits) {
            problem = "specifier " + std::to_string(index + 1) + " '%" + c + "' does not take its argument";
            return false;
        }
        ++index;
    }
    return true;
}

// A text goes in whole, NUL bytes and all, so it is placed here rather than by snprintf, which
// would stop at the first NUL. Width and precision count bytes, as printf's do.
std::string fillText(const Conversion& conversion, const std::string& text) {
    std::string out = text.substr(0, conversion.precision);
    if (out.size() < conversion.width) {
        const std::string padding(conversion.width - out.size(), ' ');
        out = conversion.leftAlign ? out + padding : padding + out;
    }
    return out;
}

std::string fillOne(const Conversion& conversion, const FormatArg& arg) {
    if (arg.kind() == FormatArg::Kind::Text) return fillText(conversion, arg.text());
    std::string format = conversion.head;
    switch (arg.kind()) {
    case FormatArg::Kind::Integer:
        if (conversion.letter != 'c') format += "ll";
        break;
    case FormatArg::Kind::Real:
    case FormatArg::Kind::Text: break;
    }
    format += conversion.letter;
    const auto print = [&](char* buffer, std::size_t size) {
        switch (arg.kind()) {
        case FormatArg::Kind::Integer:
            if (conversion.letter == 'c') return std::snprintf(buffer, size, format.c_str(), static_cast<int>(arg.integer()));
            return std::snprintf(buffer, size, format.c_str(), arg.integer());
        case FormatArg::Kind::Real: return std::snprintf(buffer, size, format.c_str(), arg.real());
        case FormatArg::Kind::Text: break;
        }
        return -1;
    };
    const int length = print(nullptr, 0);
    if (length <= 0) return std::string();
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    print(buffer.data(), buffer.size());
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

// "%%" outside specifiers becomes "%".
void appendLiteral(std::string& out, const std::string& format, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        out += format[i];
        if (format[i] == '%' && i + 1 < to && format[i + 1] == '%') ++i;
    }
}

} // namespace

bool formatMatches(const std::string& format, std::initializer_list<FormatArg> args) {
    std::vector<Conversion> conversions;
    std::string problem;
    return parse(format, conversions, problem) && matches(conversions, args, problem);
}

std::string formatChecked(const std::string& format, std::initializer_list<FormatArg> args, bool* ok) {
    std::vector<Conversion> conversions;
    std::string problem;
    if (!parse(format, conversions, problem) || !matches(conversions, args, problem)) {
        // The format may be a player-visible text; the problem says what did not fit.
        engine::log("formatChecked: format left unfilled: %s", problem.c_str());
        if (ok) *ok = false;
        return format;
    }
    std::string out;
    std::size_t at = 0;
    std::size_t index = 0;
    for (const FormatArg& arg : args) {
        const Conversion& conversion = conversions[index++];
        appendLiteral(out, format, at, conversion.begin);
        out += fillOne(conversion, arg);
        at = conversion.end;
    }
    appendLiteral(out, format, at, format.size());
    if (ok) *ok = true;
    return out;
}
