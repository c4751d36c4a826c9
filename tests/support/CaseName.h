#pragma once
// Names of parametrised test instances, taken from the case itself: its `name` (or `label`,
// `what`, `title`) field, or the value when the parameter is a number or a text. CTest lists
// tests under these names, so they stay the same from build to build.

#include <gtest/gtest.h>

#include <cctype>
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

struct CaseName {
    template <class P> std::string operator()(const ::testing::TestParamInfo<P>& info) const
    {
        const std::string name = casename::of(info.param);
        return name.empty() ? "Case" + std::to_string(info.index) : name;
    }
};

} // namespace varnhelm::test
