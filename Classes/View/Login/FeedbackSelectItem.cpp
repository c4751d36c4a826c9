#include "View/Login/FeedbackSelectItem.h"

#include "Util/LocalizationManager.h"
#include "ui/Text.h"

bool FeedbackSelectItem::init() {
    return initWithLayout(kLayoutFile);
}

void FeedbackSelectItem::prepareShow(FeedbackZoneType zone) {
    m_zone = zone;
    getNameText()->setText(LocalizationManager::getInstance()->getString(feedbackZoneNameKey(zone)));
}

std::string FeedbackSelectItem::getFeedbackSubjectString() const {
    return getNameText()->getStringValue();
}
