/*
 * Turns record values into display strings without keeping state, taking localized words from
 * LocalizationManager and logging when a report title has no text.
 */
#include "View/Social/MailTexts.h"

#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "Util/TimeUtil.h"
#include "base/Log.h"

namespace MailTexts {

std::string reportTitle(int title) {
    const std::vector<std::string>* titles =
        LocalizationManager::getInstance()->getStringArray(ResourceName::StrKey::REPORT_TITLE);
    if (!titles || title < 0 || title >= static_cast<int>(titles->size())) {
        engine::log("mail: report title %d has no text", title);
        return "Unknown";
    }
    return (*titles)[title];
}

std::string position(int cityId) {
    // City id 123045 gives "(45, 123)": x is the last three digits.
    return "(" + std::to_string(cityId % 1000) + ", " + std::to_string(cityId / 1000) + ")";
}

std::string cityLabel(const std::string& name, int cityId) {
    const std::string shown = name.empty() ? LocalizationManager::getInstance()->getString("common_text_city") : name;
    return shown + position(cityId);
}

std::string time(long long seconds) { return TimeUtil::formatTimeSecondsToDataTime(seconds); }

std::string bodyLine(const std::string& content) {
    std::string line;
    line.reserve(content.size());
    // Breaks vanish without a space in their place, so "a\nb" becomes "ab". Just the exact
    // lower-case tag counts; near the end compare sees fewer characters and does not match.
    for (std::size_t i = 0; i < content.size();) {
        if (content[i] == '\n') {
            ++i;
        } else if (content.compare(i, 4, "<br>") == 0) {
            i += 4;
        } else {
            line += content[i++];
        }
    }
    return line;
}

} // namespace MailTexts
