#pragma once
// Names of parametrised test instances, taken from the case itself: its `name` (or `label`,
// `what`, `title`) field, or the value when the parameter is a number or a text. A case without
// such a field is named from its fields through CaseNameFrom:
//
//     INSTANTIATE_TEST_SUITE_P(Versions, LogonVersion, ::testing::Values(...),
//         CaseNameFrom([](const VersionCase& c) { return caseName("Version", c.serverVersion); }));
//
// CTest lists tests under these names, so they stay the same from build to build; the
// CaseNames CTest check fails on a case left numbered.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <type_traits>

namespace varnhelm::test {

namespace casename {

template <class P, class = void> struct HasName : std::false_type {};
template <class P> struct HasName<P, std::void_t<decltype(std::declval<const P&>().name)>> : std::true_type {};
template <class P, class = void> struct HasLabel : std::false_type {};
template <class P> struct HasLabel<P, std::void_t<decltype(std::declval<const P&>().label)>> : std::true_type {};
template <class P, class = void> struct HasWhat : std::false_type {};
template <class P> struct HasWhat<P, std::void_t<decltype(std::declval<const P&>().what)>> : std::true_type {};
template <class P, class = void> struct HasTitle : std::false_type {};
template <class P> struct HasTitle<P, std::void_t<decltype(std::declval<const P&>().title)>> : std::true_type {};

// Words run together, each starting upper case; anything but letters and digits dropped.
inline std::string identifier(const std::string& words)
{
    std::string out;
    bool upper = true;
    for (unsigned char c : words) {
        if (std::isalnum(c)) {
            out += static_cast<char>(upper ? std::toupper(c) : c);
            upper = false;
        } else {
            upper = true;
        }
    }
    return out;
}

// One piece of a name made from fields: a text as words, a null text as "Null", a number with
// its sign as "Minus" and its point as "Point" (-2.5 is "Minus2Point5").
inline std::string piece(const std::string& words) { return identifier(words); }
inline std::string piece(const char* words) { return words ? identifier(words) : "Null"; }
// A flag alone says nothing of what it is: name it with words (`c.shown ? "Shown" : "Hidden"`).
std::string piece(bool) = delete;
template <class N, std::enable_if_t<std::is_arithmetic_v<N>, int> = 0> std::string piece(N number)
{
    char digits[64];
    if constexpr (std::is_integral_v<N>)
        std::snprintf(digits, sizeof(digits), "%lld", static_cast<long long>(number));
    else
        std::snprintf(digits, sizeof(digits), "%g", static_cast<double>(number));
    std::string out;
    for (const char* c = digits; *c; ++c) {
        if (*c == '-') out += "Minus";
        else if (*c == '.') out += "Point";
        else if (std::isalnum(static_cast<unsigned char>(*c))) out += *c;
    }
    return out;
}

inline std::string text(const std::string& value) { return value; }
inline std::string text(const char* value) { return value ? value : ""; }

template <class P> std::string of(const P& param)
{
    if constexpr (HasName<P>::value)
        return identifier(text(param.name));
    else if constexpr (HasLabel<P>::value)
        return identifier(text(param.label));
    else if constexpr (HasWhat<P>::value)
        return identifier(text(param.what));
    else if constexpr (HasTitle<P>::value)
        return identifier(text(param.title));
    else if constexpr (std::is_arithmetic_v<P>)
        return (param < 0 ? "Minus" : "Value") + identifier(std::to_string(param < 0 ? -param : param));
    else if constexpr (std::is_convertible_v<const P&, std::string>)
        return identifier(std::string(param));
    else
        return std::string();
}

} // namespace casename

// A name from pieces run together, each a word, a text or a number (see piece).
template <class... Pieces> std::string caseName(const Pieces&... pieces)
{
    return (std::string() + ... + casename::piece(pieces));
}

// The generator for cases named from their fields: `name(case)` gives the name's words.
template <class F> struct CaseNameFromFields {
    F name;
    template <class P> std::string operator()(const ::testing::TestParamInfo<P>& info) const
    {
        return casename::identifier(name(info.param));
    }
};
template <class F> CaseNameFromFields<F> CaseNameFrom(F name) { return CaseNameFromFields<F>{name}; }

struct CaseName {
    template <class P> std::string operator()(const ::testing::TestParamInfo<P>& info) const
    {
        const std::string name = casename::of(info.param);
        return name.empty() ? "Case" + std::to_string(info.index) : name;
    }
};

} // namespace varnhelm::test
