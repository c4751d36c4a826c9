#pragma once
// JSON numbers past every range a field has that still parse, as the server could send them:
// the largest double either way, +-2^63, 2^64 - 1, 2^32, 1e19, a fraction below zero and the
// smallest subnormal. Shared by the decoder tests and the fuzz seeds.

#include <cstddef>

namespace varnhelm::test {

inline constexpr const char* kHostileNumbers[] = {
    "1.7976931348623157e308", "-1.7976931348623157e308", "9223372036854775808", "-9223372036854775808",
    "18446744073709551615",   "4294967296",              "1e19",                "-0.5",
    "4.9e-324",
};
inline constexpr std::size_t kHostileNumberCount = sizeof kHostileNumbers / sizeof kHostileNumbers[0];

} // namespace varnhelm::test
