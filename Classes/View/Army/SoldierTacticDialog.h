#pragma once
// The editor of one row of the tactic dialog: the order, the target and, where the situation
// has it, the join order of one kind, each in a drop-down list. Confirming writes them into the
// tactics tab's record and sends the whole record when something changed.

#include "Core/Dialog/SlideDialog.h"
#include "View/Army/TacticTypes.h"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class TacticCombo;
class TacticSoldierItem;

class SoldierTacticDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(SoldierTacticDialog)
    static constexpr int kDialogType = -110;
    static constexpr const char* kLayoutFile = "TarnholtUI/city_ground_dlg_tactic_pnl_tactic_dlg_item_set_dlg.json";
    static constexpr float kTargetLift = 60.f;
    static constexpr float kActionLift = 40.f;

    bool init() override;
    int getDialogType() override { return kDialogType; }

    // Takes the row's battle type and kind and the entry's current values.
    void setItem(TacticSoldierItem* row);
    void hideAllComboList();
    void onComboChanged(TacticChooseType type, int value);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void setResistTacticRequest();
    void setAttackTacticRequest();

    TacticCombo* getCombo(TacticChooseType type) const;
    int getAction() const { return m_action; }
    int getTarget() const { return m_target; }
    int getJoin() const { return m_join; }
    BattleType getBattleType() const { return m_battleType; }
    int getKind() const { return m_kind; }
    bool isJoinShown() const { return m_joinShown; }
    engine::ui::Button* getConfirmButton() const { return m_sure; }
    engine::ui::Button* getCloseButton() const { return m_close; }
    engine::ui::Text* getTitleLabel() const { return m_title; }
    engine::ui::Text* getLabel(TacticChooseType type) const;

private:
    void hideJoinRow();
    // Writes the editor's values into the record's entry; true when one of them changed.
    bool applyToRecord();

    BattleType m_battleType = BattleTypeResistPlunder;
    int m_kind = 0;
    int m_action = 1;
    int m_target = 3;
    int m_join = 0;
    bool m_joinShown = true;
    TacticCombo* m_combos[3] = {};
    engine::ui::Text* m_labels[3] = {};
    engine::ui::Text* m_title = nullptr;
    engine::ui::Button* m_close = nullptr;
    engine::ui::Button* m_sure = nullptr;
    engine::ui::Widget* m_root = nullptr;
};
