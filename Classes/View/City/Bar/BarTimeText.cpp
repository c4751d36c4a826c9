/*
 * Picks the text by range; exactly 86400 seconds still goes to the HH:MM:SS branch, so the int
 * cast cannot overflow.
 */
#include "View/City/Bar/BarTimeText.h"

#include "Util/TimeUtil.h"

namespace BarTimeText {

std::string countdown(long long secondsLeft) {
    constexpr long long kDay = 86400;
    if (secondsLeft > kDay) return TimeUtil::getDurationStringSeconds(secondsLeft);
    if (secondsLeft >= 1) return TimeUtil::formatTimeSecondsToHMS(static_cast<int>(secondsLeft));
    return "00:00:00";
}

} // namespace BarTimeText
