#pragma once
// JSON numbers past every range a field has that still parse, as the server could send them,
// with what the readers make of each: the largest double either way, +-2^63, 2^64 - 1, 2^32,
// 1e19, a fraction below zero and the smallest subnormal. Shared by the decoder tests and the
// fuzz seeds.

#include <cfloat>
#include <climits>
#include <cstddef>
#include <cstdint>

namespace varnhelm::test {

struct HostileNumber {
    const char* text;
    int64_t asInt64;  // a 64-bit integer field (a 32-bit one reads 0 for all of them)
    double asReal;
    float asFloat;    // 0, the default, beyond a float's range
    int inCommaText;  // the same text as a piece of a comma text
};

inline const HostileNumber kHostileNumbers[] = {
    {"1.7976931348623157e308", 0, DBL_MAX, 0.0f, INT_MAX},
    {"-1.7976931348623157e308", 0, -DBL_MAX, 0.0f, INT_MIN},
    {"9223372036854775808", 0, 9223372036854775808.0, 9223372036854775808.0f, INT_MAX},
    {"-9223372036854775808", INT64_MIN, -9223372036854775808.0, -9223372036854775808.0f, INT_MIN},
    {"18446744073709551615", 0, 18446744073709551615.0, 18446744073709551615.0f, INT_MAX},
    {"4294967296", 4294967296LL, 4294967296.0, 4294967296.0f, INT_MAX},
    {"1e19", 0, 1e19, 1e19f, INT_MAX},
    {"-0.5", 0, -0.5, -0.5f, 0},
    {"4.9e-324", 0, 4.9e-324, 0.0f, 0},
};
inline constexpr std::size_t kHostileNumberCount = sizeof kHostileNumbers / sizeof kHostileNumbers[0];

} // namespace varnhelm::test
