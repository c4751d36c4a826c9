/*
 * Builds a row from its layout file plus a SettingBar made in code, then passes the row's state
 * straight to and from that bar. init makes the parts, and prepareShow picks the texts by type.
 */
#include "View/Login/PersonalizeListItem.h"

#include "View/Login/AccountDialogUtil.h"
#include "Core/Layout/MyGUIReader.h"
#include "ui/Text.h"

using namespace AccountDialogUtil;

bool PersonalizeListItem::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_title = widgetAt<engine::ui::Text>(this, "personalize_item_bg/personalize_item_title", "PersonalizeListItem");
    // The bar is not in the layout file, so it is created and added here.
    m_settingBar = SettingBar::create();
    if (!m_title || !m_settingBar) return false;
    m_settingBar->setPosition(engine::Point(0, 0));
    addChild(m_settingBar, kSettingBarZ);
    return true;
}

void PersonalizeListItem::prepareShow(PersonalizeListItemType type) {
    m_type = type;
    m_title->setText(text(personalizeTitleKey(type)));
    m_settingBar->setContent(text(personalizeContentKey(type)));
}

// The bar holds the only copy of the state; the row caches nothing.
SettingBarState PersonalizeListItem::getSettingState() const {
    return m_settingBar->getSettingBarState();
}

void PersonalizeListItem::setSettingState(SettingBarState state) {
    m_settingBar->setSettingBarState(state);
}

void PersonalizeListItem::setSettingState(int state) {
    // Tested before the cast, so the bar never gets a value outside the enum.
    if (state < SettingBarStateLeft || state > SettingBarStateRight) return;
    m_settingBar->setSettingBarState(static_cast<SettingBarState>(state));
}
