/*
 * Turns a tap on a check box into a stored setting and a game event. prepareShow has to come
 * first, since m_zone decides the name shown, the key written and the number announced.
 * setSelected and setUnSelected go the other way, from store to box, and write nothing themselves.
 */
#include "View/Login/SetTagListItem.h"

#include "Base/AudioManager.h"
#include "Core/GameController.h"
#include "Base/LocalStoreManager.h"
#include "Base/RenderJni.h"
#include "Util/LocalizationManager.h"
#include "View/Login/AccountDialogUtil.h"
#include "Core/Layout/MyGUIReader.h"
#include "ui/Text.h"

using namespace AccountDialogUtil;

bool SetTagListItem::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_checkBox = widgetAt<engine::ui::CheckBox>(this, "set_tag_checkbox", "SetTagListItem");
    m_name = widgetAt<engine::ui::Text>(this, "text_name", "SetTagListItem");
    if (!m_checkBox || !m_name) return false;
    m_checkBox->addEventListenerCheckBox(this, &SetTagListItem::onCheckBoxEvent);
    return true;
}

void SetTagListItem::prepareShow(SetTagZoneType zone) {
    // Until this is set the row counts as the building name switch and would write that one's key.
    m_zone = zone;
    m_name->setText(text(setTagZoneNameKey(zone)));
}

void SetTagListItem::setSelected() {
    m_checkBox->setSelectedState(true);
}

void SetTagListItem::setUnSelected() {
    m_checkBox->setSelectedState(false);
}

bool SetTagListItem::isSelected() const {
    return m_checkBox->getSelectedState();
}

void SetTagListItem::onCheckBoxEvent(engine::Ref* sender, engine::ui::CheckBoxEventType event) {
    if (sender != m_checkBox) return;
    // The new state is taken from the event, not read back from the box.
    const bool selected = event == engine::ui::CheckBoxEventType::SELECTED;
    AudioManager::getInstance()->playEffect(kClickSound);
    const char* key = setTagZoneStoreKey(m_zone);
    if (!*key) return;
    // The new rate applies before anyone hears of the switch.
    if (m_zone == SetTagZoneLowFrameRate) RenderJni::setAnimationInterval(frameIntervalFor(selected));
    // Stored before the event goes out, so a listener that reads the store finds the new value.
    // Ticking the low frame rate sets the interval to 1/30 s, stores true and sends (4, 1).
    LocalStoreManager::getInstance()->setBoolean(key, selected);
    bus()->trigger(BuildingTagSwitched, {static_cast<int>(m_zone), selected ? 1 : 0});
}
