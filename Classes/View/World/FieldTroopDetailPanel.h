/*
 * Declares a page that holds its own copy of one troop and leaves the back button's click to the
 * dialog.
 */
#pragma once
// The field dialog's second page: one stationed troop in detail, and the way back.

#include "Model/MemTroop.h"
#include "View/World/WorldLayout.h"

class TroopDetailPanel;

namespace engine::ui {
class Button;
}

class FieldTroopDetailPanel : public WorldLayout {
public:
    ENGINE_CREATE_FUNC(FieldTroopDetailPanel)
    static constexpr const char* kLayoutFile = "TarnholtUI/world_field_dlg_troop_detail_pnl.json";

    bool init() override;
    void prepareShow(bool ownField, const MemReportTroop* troop);

    engine::ui::Button* getButtonBack() const { return m_back; }
    const MemReportTroop& getReportTroop() const { return m_troop; }
    TroopDetailPanel* getDetailPanel() const { return m_detail; }

private:
    // Replaced on each prepareShow with a troop; the dialog compares its id to see whether a
    // changed troop is on view.
    MemReportTroop m_troop;
    TroopDetailPanel* m_detail = nullptr;
    engine::ui::Button* m_back = nullptr;
};
