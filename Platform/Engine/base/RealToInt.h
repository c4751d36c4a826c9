#pragma once
// The one checked conversion of a real read from a file or the network into an integer.
// C++ leaves the conversion of NaN, infinity or a value outside the integer's range
// undefined, so such reals are refused before it; the rest are cut toward zero.

#include "base/Log.h"

#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

namespace engine {

template <class Int>
std::optional<Int> realToInt(double value) {
    static_assert(std::is_integral<Int>::value, "an integer type");
    if (!std::isfinite(value)) return std::nullopt;
    // Both bounds are powers of two (or 0), so they are exact as doubles.
    const double low = static_cast<double>(std::numeric_limits<Int>::min());
    const double high = 2.0 * static_cast<double>(std::numeric_limits<Int>::max() / 2 + 1);
    const double cut = std::trunc(value);
    if (cut < low || cut >= high) return std::nullopt;
    return static_cast<Int>(cut);
}

// The same, giving def and a log line that names what was read when the real is refused.
template <class Int>
Int realToIntOr(double value, Int def, const char* what) {
    if (const std::optional<Int> converted = realToInt<Int>(value)) return *converted;
    log("%s: %g is no %zu-byte integer, %lld used", what ? what : "number", value, sizeof(Int),
        static_cast<long long>(def));
    return def;
}

// A real brought into [low, high] before it is cut, for percents and shares of a bar: NaN gives
// low, values beyond either bound give that bound.
template <class Int>
Int realToIntClamped(double value, Int low, Int high) {
    static_assert(std::is_integral<Int>::value, "an integer type");
    if (std::isnan(value) || value <= static_cast<double>(low)) return low;
    if (value >= static_cast<double>(high)) return high;
    return static_cast<Int>(value);
}

// A real cut to the whole range of the integer: beyond either end gives that end, NaN gives 0.
template <class Int>
Int realToIntSaturated(double value) {
    if (std::isnan(value)) return 0;
    return realToIntClamped(value, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max());
}

// A real narrowed to float: one beyond float's range gives def and a log line (NaN and the
// infinities stay what they are).
inline float realToFloatOr(double value, float def, const char* what) {
    if (std::isfinite(value) && std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
        log("%s: %g is beyond a float's range, %g used", what ? what : "number", value, static_cast<double>(def));
        return def;
    }
    return static_cast<float>(value);
}

} // namespace engine
