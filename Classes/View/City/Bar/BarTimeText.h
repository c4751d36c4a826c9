#pragma once
// The count-downs of the bars: over a day a duration text, from a second to a day HH:MM:SS, below
// a second "00:00:00".

#include <string>

namespace BarTimeText {

std::string countdown(long long secondsLeft);

} // namespace BarTimeText
