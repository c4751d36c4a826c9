/*
 * Puts a TroopDetailPanel into the page's layout and feeds it the chosen troop.
 */
#include "View/World/FieldTroopDetailPanel.h"

#include "View/World/TroopDetailPanel.h"
#include "ui/Button.h"

bool FieldTroopDetailPanel::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    engine::ui::Widget* content = child<engine::ui::Widget>("panel_content");
    m_back = child<engine::ui::Button>("btn_back");
    m_detail = TroopDetailPanel::create();
    if (!content || !m_back || !m_detail) return false;
    content->addChild(m_detail);
    return true;
}

void FieldTroopDetailPanel::prepareShow(bool ownField, const MemReportTroop* troop) {
    if (!troop) return;
    // Copied first, so the inner panel is handed the page's own troop and not the caller's
    // pointer; null keeps the previous one.
    m_troop = *troop;
    m_detail->prepareShow(&m_troop, ownField);
}
