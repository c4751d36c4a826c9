/*
 * Builds the text of a city-move question and puts it up in a warning dialog; the header's open()
 * chains the two functions and then attaches the caller's answer callback.
 */
#include "View/Shop/MoveCityConfirm.h"

#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Model/MemCity.h"
#include "Util/LocalizationManager.h"
#include "Util/MarkupEscape.h"

namespace MoveCityConfirm {

std::string content(const char* contentKey, const std::vector<std::string>& place) {
    const MemCity* city = DataManager::getInstance()->getCity();
    // Without a current city the name is an empty string, so the place's texts still start at the
    // second argument.
    std::vector<std::string> args{MarkupEscape::escape(city ? city->name : std::string())};
    for (const std::string& text : place) args.push_back(MarkupEscape::escape(text));
    return LocalizationManager::getInstance()->formatString(contentKey, args);
}

CommonWarningDialog* show(const std::string& content) {
    CommonWarningDialog* warning = CommonWarningDialog::create();
    if (!warning) return nullptr;
    warning->prepareShow(LocalizationManager::getInstance()->getString("warning_move_city_title"), content, false,
                         true);
    ViewController::getInstance()->showDialog(warning);
    return warning;
}

} // namespace MoveCityConfirm
