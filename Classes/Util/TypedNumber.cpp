/*
 * Reads digits until the first other character, so "12a3" gives 12.
 */
#include "Util/TypedNumber.h"

#include <algorithm>
#include <climits>

namespace TypedNumber {

int read(const std::string& text, int maximum) {
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        value = std::min<long long>(value * 10 + (c - '0'), INT_MAX);
    }
    // A negative maximum counts as 0, because clamp needs ordered bounds.
    return static_cast<int>(std::clamp<long long>(value, 0, std::max(0, maximum)));
}

} // namespace TypedNumber
