/*
 * Edits the orders of one troop row: action, target and, for some defending battles, whether it
 * joins. setItem loads the row's values from the current TacticPanel's records into three combos;
 * onComboChanged collects the choices in m_action, m_target and m_join. The sure button lets
 * applyToRecord write them back into the same records and sends a request only if something
 * differed. setItem and applyToRecord hold matching switches over the battle type, so a new type
 * or field has to go into both.
 */
#include "View/Army/SoldierTacticDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Model/DataManager.h"
#include "Model/MemTactic.h"
#include "Protocol/SchoolMessages.h"
#include "View/Army/TacticCombo.h"
#include "View/Army/TacticPanel.h"
#include "View/Army/TacticSoldierItem.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "ui/Button.h"
#include "ui/Text.h"

using namespace BuildingDialogUtil;

namespace {
constexpr const char* kOwner = "SoldierTacticDialog";
// This array, kLabels and kStartValues are all indexed by TacticChooseType: action, target, join.
// init casts the loop index to that type, so the order must stay the same in all three.
const char* const kHolders[3] = {"img_dlg_container/action_combo_pos", "img_dlg_container/target_combo_pos",
                                 "img_dlg_container/join_combo_pos"};
const char* const kLabels[3] = {"img_dlg_container/lbl_action", "img_dlg_container/lbl_target",
                                "img_dlg_container/lbl_jion"};
const int kStartValues[3] = {TacticActionForward, kPatrolRowValue, 0};

// Moves a widget relative to where it stands, so each further call adds up.
void lift(engine::ui::Widget* widget, float by) {
    if (widget) widget->setPosition(engine::Point(widget->getPosition().x, widget->getPosition().y + by));
}

// Writes the chosen values into a record's fields and remembers whether any of them differed.
class FieldWriter {
public:
    // Compares before it writes and returns itself, so several fields can be chained. Writing 2
    // over 2 and then 5 over 3 leaves changed() true: one difference is enough, and a later equal
    // field doesn't reset it.
    FieldWriter& operator()(int32_t& field, int value) {
        m_changed = m_changed || field != value;
        field = value;
        return *this;
    }
    bool changed() const { return m_changed; }

private:
    bool m_changed = false;
};
} // namespace

// Builds the combos and puts them into their holders, but loads no orders; setItem must follow
// before the dialog means anything.
bool SoldierTacticDialog::init() {
    if (!initWithSlideDirection(SlideFromBottom, kDefaultDuration)) return false;
    m_root = addLayout(this, kLayoutFile);
    if (!m_root) return false;
    m_close = widgetAt<engine::ui::Button>(m_root, "img_dlg_container/btn_close");
    m_sure = widgetAt<engine::ui::Button>(m_root, "img_dlg_container/btn_sure");
    m_title = widgetAt<engine::ui::Text>(m_root, "img_dlg_container/lbl_title");
    engine::ui::Widget* holders[3] = {};
    for (int i = 0; i < 3; ++i) {
        holders[i] = childAt(m_root, kHolders[i]);
        m_labels[i] = widgetAt<engine::ui::Text>(m_root, kLabels[i]);
        m_combos[i] = TacticCombo::create();
    }
    // Layout widgets and created combos are checked together, before the loops below use them
    // without tests.
    if (!foundAll(kOwner, kLayoutFile,
                  {m_close, m_sure, m_title, holders[0], holders[1], holders[2], m_labels[0], m_labels[1], m_labels[2],
                   m_combos[0], m_combos[1], m_combos[2]}))
        return false;
    m_close->addTouchEventListener(this, &SoldierTacticDialog::onButtonClick);
    m_sure->addTouchEventListener(this, &SoldierTacticDialog::onButtonClick);
    // The background takes touches too, so that a touch beside the combos closes an open list.
    m_root->setTouchEnabled(true);
    m_root->addTouchEventListener(this, &SoldierTacticDialog::onButtonClick);
    for (int i = 0; i < 3; ++i) {
        TacticCombo* combo = m_combos[i];
        combo->setChooseType(static_cast<TacticChooseType>(i), kStartValues[i]);
        // The target list is built for the row in setItem.
        if (i != TacticChooseTarget) combo->prepareShow();
        // Registered after the start value is set above, so setting that value can't reach
        // onComboChanged.
        combo->addChangeEvent(this, &SoldierTacticDialog::onComboChanged);
        combo->hideList();
        holders[i]->addChild(combo);
    }
    return true;
}

// Null for a type outside the three combos, so the array is never read out of bounds.
TacticCombo* SoldierTacticDialog::getCombo(TacticChooseType type) const {
    return type >= 0 && type < 3 ? m_combos[type] : nullptr;
}

engine::ui::Text* SoldierTacticDialog::getLabel(TacticChooseType type) const {
    return type >= 0 && type < 3 ? m_labels[type] : nullptr;
}

// Has to run after init, with a row of the current tactic panel. A null row changes nothing.
void SoldierTacticDialog::setItem(TacticSoldierItem* row) {
    if (!row) return;
    m_battleType = row->getBattleType();
    m_kind = row->getKind();
    TacticCombo* target = m_combos[TacticChooseTarget];
    // The target list depends on the battle type and the kind, so both are given before
    // prepareShow builds it.
    target->setBattleTypeAndSid(m_battleType, m_kind);
    target->prepareShow();
    target->hideList();
    // The kind is a defence kind in a wall-defence battle and a soldier kind otherwise, so the two
    // need different tables. An unknown kind gives an empty title.
    if (m_battleType == BattleTypeWallDefence) {
        const MemDefenceInfo* info = DataManager::getInstance()->getDefenceInfo(m_kind);
        m_title->setText(info ? info->name : "");
    } else {
        const MemSoldierInfo* info = DataManager::getInstance()->getSoldierInfo(m_kind);
        m_title->setText(info ? info->name : "");
    }

    TacticPanel* panel = TacticPanel::current();
    MemResistTactic* resist = panel ? panel->getResistTactic() : nullptr;
    MemAttackTactic* attack = panel ? panel->getAttackTactic() : nullptr;
    // If no record is found, the combos fall back to the values the dialog already holds; join -1
    // means that no record gave one.
    int action = m_action, aim = m_target, join = -1;
    bool actionFixed = false, targetFixed = false;
    switch (m_battleType) {
    case BattleTypeResistPlunder:
        if (auto* e = resist ? resist->getMemResistDeplunderBySid(m_kind) : nullptr) action = e->action, aim = e->target, join = e->join;
        break;
    case BattleTypeResistInvadeWall:
        if (auto* e = resist ? resist->getMemResistDeinvadeBySid(m_kind) : nullptr) action = e->action, aim = e->target, join = e->join;
        break;
    // Wall and street share one record per kind: the wall uses action and target, the street
    // action2 and target2. The join value is common to both, so changing it for one changes it for
    // the other.
    case BattleTypeResistInvadeStreet:
        if (auto* e = resist ? resist->getMemResistDeinvadeBySid(m_kind) : nullptr) action = e->action2, aim = e->target2, join = e->join;
        break;
    case BattleTypeWallDefence:
        if (auto* e = resist ? resist->getMemResistDefenceBySid(m_kind) : nullptr) action = e->action, aim = e->target;
        // A wall defence can be given a target, but its action is only shown.
        actionFixed = true;
        break;
    // The patrol orders are stored once for the whole record, not per kind, and the target is the
    // fixed patrol row instead of a stored value.
    case BattleTypeResistPatrol:
        if (resist) action = resist->depatrolAction, aim = kPatrolRowValue, join = resist->depatrolJoin;
        targetFixed = true;
        break;
    case BattleTypeAttackPlunder:
        if (auto* e = attack ? attack->getMemAttackPlunderBySid(m_kind) : nullptr) action = e->action, aim = e->target;
        break;
    case BattleTypeSiegeWall:
        if (auto* e = attack ? attack->getMemAttackInvadeBySid(m_kind) : nullptr) action = e->action, aim = e->target;
        break;
    // As in the defence, the street phase reads the second pair of fields of the record that the
    // wall phase uses.
    case BattleTypeSiegeStreet:
        if (auto* e = attack ? attack->getMemAttackInvadeBySid(m_kind) : nullptr) action = e->action2, aim = e->target2;
        break;
    case BattleTypeField:
        if (auto* e = attack ? attack->getMemAttackFieldBySid(m_kind) : nullptr) action = e->action, aim = e->target;
        break;
    case BattleTypePatrol:
        if (attack) action = attack->getMemAttackPatrol()->action, aim = kPatrolRowValue;
        targetFixed = true;
        break;
    }
    m_combos[TacticChooseAction]->setChooseType(TacticChooseAction, action);
    m_combos[TacticChooseTarget]->setChooseType(TacticChooseTarget, aim);
    // Locked only after the values above are set, so the fixed choice is still shown.
    if (actionFixed) m_combos[TacticChooseAction]->setChangeable(false);
    if (targetFixed) m_combos[TacticChooseTarget]->setChangeable(false);
    // Relies on the order of the enum: the defending types come up to BattleTypeResistPatrol, and
    // of these only the wall defence has no join choice. A new type's place in the enum therefore
    // decides whether it gets the join row.
    const bool hasJoin = m_battleType <= BattleTypeResistPatrol && m_battleType != BattleTypeWallDefence;
    if (hasJoin) m_combos[TacticChooseJoin]->setChooseType(TacticChooseJoin, join < 0 ? 0 : join);
    else hideJoinRow();
}

// Takes the join row out of use and moves the other two rows to close the gap. The flag makes this
// happen once; the moves are relative, so a second pass would shift the rows again.
void SoldierTacticDialog::hideJoinRow() {
    if (!m_joinShown) return;
    m_joinShown = false;
    m_combos[TacticChooseJoin]->setEnabled(false);
    m_labels[TacticChooseJoin]->setEnabled(false);
    lift(m_labels[TacticChooseTarget], kTargetLift);
    lift(m_combos[TacticChooseTarget], kTargetLift);
    lift(m_labels[TacticChooseAction], kActionLift);
    lift(m_combos[TacticChooseAction], kActionLift);
}

void SoldierTacticDialog::hideAllComboList() {
    for (TacticCombo* combo : m_combos)
        if (combo) combo->hideList();
}

// The only place here that writes m_action, m_target and m_join, so applyToRecord saves what the
// combos last reported.
void SoldierTacticDialog::onComboChanged(TacticChooseType type, int value) {
    switch (type) {
    case TacticChooseAction: m_action = value; break;
    case TacticChooseTarget: m_target = value; break;
    case TacticChooseJoin:
        m_join = value;
        // Value 1 means taking part and 0 staying out; another value is stored but leaves the
        // brightness as it is.
        if (value == 0 || value == 1) {
            // Staying out dims the order and the target.
            if (m_combos[TacticChooseAction]) m_combos[TacticChooseAction]->setBrightness(value == 1);
            if (m_combos[TacticChooseTarget]) m_combos[TacticChooseTarget]->setBrightness(value == 1);
        }
        break;
    }
}

// Writes into the panel's own records, not a copy, so the panel has the new orders before the
// server answers. Returns whether a field really changed; with no panel or no record it writes
// nothing and returns false.
bool SoldierTacticDialog::applyToRecord() {
    TacticPanel* panel = TacticPanel::current();
    MemResistTactic* resist = panel ? panel->getResistTactic() : nullptr;
    MemAttackTactic* attack = panel ? panel->getAttackTactic() : nullptr;
    FieldWriter write;
    switch (m_battleType) {
    case BattleTypeResistPlunder:
        if (auto* e = resist ? resist->getMemResistDeplunderBySid(m_kind) : nullptr)
            write(e->action, m_action)(e->target, m_target)(e->join, m_join);
        break;
    case BattleTypeResistInvadeWall:
        if (auto* e = resist ? resist->getMemResistDeinvadeBySid(m_kind) : nullptr)
            write(e->action, m_action)(e->target, m_target)(e->join, m_join);
        break;
    // Writes the second pair of fields, just as setItem read them; using the first pair would
    // overwrite the orders for the wall.
    case BattleTypeResistInvadeStreet:
        if (auto* e = resist ? resist->getMemResistDeinvadeBySid(m_kind) : nullptr)
            write(e->action2, m_action)(e->target2, m_target)(e->join, m_join);
        break;
    case BattleTypeWallDefence:
        if (auto* e = resist ? resist->getMemResistDefenceBySid(m_kind) : nullptr)
            write(e->action, m_action)(e->target, m_target);
        break;
    // The target isn't written, since the patrol's is fixed.
    case BattleTypeResistPatrol:
        if (resist) {
            write(resist->depatrolAction, m_action)(resist->depatrolJoin, m_join);
            // depatrol is built from these two fields, so it has to be decoded again after they
            // change or it would keep the old orders.
            resist->depatrol.decode(resist->depatrolAction, resist->depatrolJoin);
        }
        break;
    case BattleTypeAttackPlunder:
        if (auto* e = attack ? attack->getMemAttackPlunderBySid(m_kind) : nullptr)
            write(e->action, m_action)(e->target, m_target);
        break;
    case BattleTypeSiegeWall:
        if (auto* e = attack ? attack->getMemAttackInvadeBySid(m_kind) : nullptr)
            write(e->action, m_action)(e->target, m_target);
        break;
    case BattleTypeSiegeStreet:
        if (auto* e = attack ? attack->getMemAttackInvadeBySid(m_kind) : nullptr)
            write(e->action2, m_action)(e->target2, m_target);
        break;
    case BattleTypeField:
        if (auto* e = attack ? attack->getMemAttackFieldBySid(m_kind) : nullptr)
            write(e->action, m_action)(e->target, m_target);
        break;
    // Here too only the action is stored.
    case BattleTypePatrol:
        if (attack) write(attack->getMemAttackPatrol()->action, m_action);
        break;
    }
    return write.changed();
}

// Any press on the background or the two buttons closes open lists at once; the button's work
// waits until the touch ends. Ending a touch on the background does nothing more.
void SoldierTacticDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (sender != m_close && sender != m_sure && sender != m_root) return;
    if (event == engine::ui::TouchEventType::BEGAN) {
        hideAllComboList();
        return;
    }
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_close) {
        hideDialog();
    } else if (sender == m_sure) {
        // The answer is kept in a local because the dialog is hidden in either case, while the
        // request goes out only for a real change.
        const bool changed = applyToRecord();
        hideDialog();
        if (!changed) return;
        // Attack and defence orders live in two records with a request each, so the battle type
        // decides which one is sent.
        if (isAttackBattleType(m_battleType)) setAttackTacticRequest();
        else setResistTacticRequest();
    }
}

// Sent without a listener: a refusal comes as the error toast, the player's values stay.
void SoldierTacticDialog::setResistTacticRequest() {
    // The panel is looked up again instead of being kept from setItem. The request takes the whole
    // defence record, with the orders of the other kinds too, not only the edited row.
    TacticPanel* panel = TacticPanel::current();
    if (!panel || !panel->getResistTactic()) return;
    send(std::make_shared<Protocol::School::SetResistTacticsRequest>(DataManager::getInstance()->getCurrentCityId(),
                                                                     *panel->getResistTactic()));
}

// The counterpart for attacks: it sends the whole attack record of the current city, and nothing
// if the panel or the record is gone.
void SoldierTacticDialog::setAttackTacticRequest() {
    TacticPanel* panel = TacticPanel::current();
    if (!panel || !panel->getAttackTactic()) return;
    send(std::make_shared<Protocol::School::SetAttackTacticsRequest>(DataManager::getInstance()->getCurrentCityId(),
                                                                     *panel->getAttackTactic()));
}

VH_REGISTER_DIALOG(SoldierTacticDialog, SoldierTacticDialog::kDialogType)
