/*
 * Fills one row of a troop's detail with up to three icon-and-count entries. A row is made with
 * its entries disabled; prepareShow picks the background, and each add call enables the next free
 * entry. A row used again needs clearEntries first, or new entries would follow the old ones.
 */
#include "View/World/FieldTroopCarryItem.h"

#include "Util/ResourceName.h"
#include "Util/ResourceUtil.h"
#include "Util/StringUtil.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

bool FieldTroopCarryItem::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_background = child<engine::ui::ImageView>("imageview_bg");
    if (!m_background) return false;
    for (int i = 0; i < kEntries; ++i) {
        // Layout names count from 1, so entry 0 is panel_item_1. The icon and count are checked
        // here because addEntry uses them untested.
        const std::string panel = "panel_item_" + std::to_string(i + 1);
        m_entries[i] = child<engine::ui::Widget>(panel);
        if (!m_entries[i] || !child<engine::ui::ImageView>(panel + "/imageview_icon") ||
            !child<engine::ui::Text>(panel + "/text_count"))
            return false;
        m_entries[i]->setEnabled(false);
    }
    return true;
}

void FieldTroopCarryItem::prepareShow(int index) {
    // Even rows are light and odd rows dark, so neighbours differ.
    WidgetLookup::showPicture(m_background, index % 2 != 0 ? ResourceName::Image::WORLD_UI_ITEM_BG_DARK
                                                           : ResourceName::Image::WORLD_UI_ITEM_BG_LIGHT);
}

void FieldTroopCarryItem::clearEntries() {
    for (engine::ui::Widget* entry : m_entries) entry->setEnabled(false);
    m_count = 0;
}

void FieldTroopCarryItem::addEntry(const std::string& icon, int count) {
    // After three entries m_count is 3, and a fourth is silently dropped.
    if (m_count >= kEntries) return;
    engine::ui::Widget* entry = m_entries[m_count++];
    entry->setEnabled(true);
    WidgetLookup::showPicture(WidgetLookup::widgetAt<engine::ui::ImageView>(entry, "imageview_icon", m_layoutFile), icon);
    WidgetLookup::widgetAt<engine::ui::Text>(entry, "text_count", m_layoutFile)
        ->setText(StringUtil::intToFormatString(count, 1));
}

void FieldTroopCarryItem::addSoldierItem(int soldierType, int count) {
    addEntry(ResourceUtil::getSoldierIconSmall(soldierType), count);
}

void FieldTroopCarryItem::addResourceItem(int resourceType, int count) {
    addEntry(ResourceUtil::getResourceIcon(resourceType), count);
}
