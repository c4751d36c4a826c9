/*
 * Ties one checkbox to one field of the tactic panel's battle operation record. prepareShow picks
 * the field by battle type and opponent and shows its value; a change by the player writes 1 or 0
 * into the same field and lets the panel pass the record on. Both ways go through switchOf, so
 * they can't disagree about the field.
 */
#include "View/Army/SetBattleOperationItem.h"

#include "Core/Layout/MyGUIReader.h"
#include "Model/MemTactic.h"
#include "View/Army/TacticPanel.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "ui/Text.h"

using namespace BuildingDialogUtil;

namespace {
constexpr const char* kOwner = "SetBattleOperationItem";

// Only the two attack types have separate texts for NPC and player cities; the others ignore npc.
// An unknown type gives null.
const char* labelKey(int type, bool npc) {
    switch (type) {
    case TacticTypeResistPlunder: return "army_tactic_operarion_deplunder";
    case TacticTypeResistInvade: return "army_tactic_operarion_deinvade";
    case TacticTypeAttackPlunder: return npc ? "army_tactic_operarion_plunder_npc" : "army_tactic_operarion_plunder_user";
    case TacticTypeAttackInvade: return npc ? "army_tactic_operarion_invade_npc" : "army_tactic_operarion_invade_user";
    case TacticTypeField: return "army_tactic_operarion_field";
    default: return nullptr;
    }
}
} // namespace

bool SetBattleOperationItem::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_check = widgetAt<engine::ui::CheckBox>(this, "chk_operation");
    m_intro = widgetAt<engine::ui::Text>(this, "lbl_intro");
    if (!foundAll(kOwner, kLayoutFile, {m_check, m_intro})) return false;
    m_check->addEventListenerCheckBox(this, &SetBattleOperationItem::onCheckBoxEvent);
    // The panel is looked up once, so the row has to be created while its tactic panel is the
    // current one. Without a panel the row shows an empty box and changes nothing.
    m_panel = TacticPanel::current();
    return true;
}

// Returns a pointer into the record itself, so a caller can read the switch or write it in place.
// Its cases must match those of labelKey.
int* SetBattleOperationItem::switchOf(MemBattleOperation& operation) const {
    switch (m_type) {
    case TacticTypeResistPlunder: return &operation.antiPlunder;
    case TacticTypeResistInvade: return &operation.antiInvade;
    case TacticTypeAttackPlunder: return m_npc ? &operation.plunderNpcCity : &operation.plunderPlayerCity;
    case TacticTypeAttackInvade: return m_npc ? &operation.invadeNpcCity : &operation.invadePlayerCity;
    case TacticTypeField: return &operation.field;
    default: return nullptr;
    }
}

void SetBattleOperationItem::prepareShow(TacticType type, bool npc) {
    m_type = type;
    m_npc = npc;
    const char* key = labelKey(type, npc);
    MemBattleOperation* operation = m_panel ? m_panel->getBattleOperation() : nullptr;
    int* value = operation ? switchOf(*operation) : nullptr;
    if (key) m_intro->setText(text(key));
    // Ticked only if the type is known, the record exists and the value is above 0.
    m_check->setSelectedState(key && value && *value > 0);
}

void SetBattleOperationItem::onCheckBoxEvent(engine::Ref*, engine::ui::CheckBoxEventType event) {
    MemBattleOperation* operation = m_panel ? m_panel->getBattleOperation() : nullptr;
    int* value = operation ? switchOf(*operation) : nullptr;
    // Covers a missing panel, a missing record and a type without a switch, so m_panel is not null
    // below.
    if (!value) return;
    *value = event == engine::ui::CheckBoxEventType::SELECTED ? 1 : 0;
    // Runs after the write, so the panel works with the new value.
    m_panel->refreshBattleOperation();
}
