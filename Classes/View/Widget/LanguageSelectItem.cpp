/*
 * Loads the row's layout through the base class; showing a zone stores it before setting the name.
 */
#include "View/Widget/LanguageSelectItem.h"

#include "ui/Text.h"

bool LanguageSelectItem::init() {
    return initWithLayout(kLayoutFile);
}

void LanguageSelectItem::prepareShow(LanguageZoneType zone) {
    m_zone = zone;
    getNameText()->setText(
        LocalizationManager::getInstance()->getString("setting_language_" + LocalizationManager::getLocaleString(zone)));
}
