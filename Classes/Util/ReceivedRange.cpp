#include "Util/ReceivedRange.h"

#include "base/Log.h"

namespace ReceivedRange {

int clamp(int value, int lo, int hi, const char* what, bool& logged) {
    if (value >= lo && value <= hi) return value;
    if (!logged) {
        engine::log("%s: a received %d is cut to %d..%d", what, value, lo, hi);
        logged = true;
    }
    return value < lo ? lo : hi;
}

} // namespace ReceivedRange
