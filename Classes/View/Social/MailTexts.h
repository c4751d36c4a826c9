#pragma once
// Texts the mail box's rows and details share: report titles, places, times and the body line.

#include <string>

namespace MailTexts {

// Entry of the localized report titles, or "Unknown" outside the array.
std::string reportTitle(int title);
// "(x, y)" of a city id y * 1000 + x.
std::string position(int cityId);
// The name, or the localized "common_text_city" when it is empty, then the position.
std::string cityLabel(const std::string& name, int cityId);
std::string time(long long seconds);
// The body without its line breaks ("\n" and "<br>").
std::string bodyLine(const std::string& content);

} // namespace MailTexts
