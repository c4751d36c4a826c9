#pragma once
// The confirmation before a city move: "move <city> to <place>?", with a cancel button; the
// answer goes to the dialog's member.

#include <string>
#include <vector>

#include "Core/Dialog/CommonWarningDialog.h"

namespace MoveCityConfirm {

// The content text of the key filled with the current city's name and then the place's texts,
// each escaped for the markup.
std::string content(const char* contentKey, const std::vector<std::string>& place);
// Shown; null when it cannot be made.
CommonWarningDialog* show(const std::string& content);

template <class T>
CommonWarningDialog* open(T* owner, const char* contentKey, const std::vector<std::string>& place,
                          void (T::*answer)(engine::Ref*, WarningDialogEventType)) {
    CommonWarningDialog* warning = show(content(contentKey, place));
    if (warning) warning->setEventCallFunc(owner, answer);
    return warning;
}

} // namespace MoveCityConfirm
