#pragma once
// Arithmetic on numbers from the server: sums and products that would pass their type stop at
// its limit instead of wrapping (signed overflow is undefined). Seconds become milliseconds
// the same way.

#include <cstdint>
#include <limits>

namespace SaturatingMath {

inline int64_t add(int64_t a, int64_t b)
{
    int64_t out;
    if (!__builtin_add_overflow(a, b, &out))
        return out;
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

inline int64_t subtract(int64_t a, int64_t b)
{
    int64_t out;
    if (!__builtin_sub_overflow(a, b, &out))
        return out;
    return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

inline int64_t multiply(int64_t a, int64_t b)
{
    int64_t out;
    if (!__builtin_mul_overflow(a, b, &out))
        return out;
    return (a < 0) != (b < 0) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

inline int32_t to32(int64_t value)
{
    if (value > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// 32-bit sums and products: computed in 64 bits, saturated where they are stored.
inline int32_t add32(int32_t a, int32_t b) { return to32(static_cast<int64_t>(a) + b); }
inline int32_t subtract32(int32_t a, int32_t b) { return to32(static_cast<int64_t>(a) - b); }
inline int32_t multiply32(int32_t a, int32_t b) { return to32(static_cast<int64_t>(a) * b); }

inline int64_t secondsToMillis(int64_t seconds) { return multiply(seconds, 1000); }

} // namespace SaturatingMath
