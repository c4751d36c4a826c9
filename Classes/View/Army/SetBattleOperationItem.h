#pragma once
// One battle operation switch of the tactic dialog: whether the player commands that kind of
// battle live. A change sends all seven switches.

#include "View/Army/TacticTypes.h"
#include "ui/CheckBox.h"
#include "ui/Layout.h"

struct MemBattleOperation;
class TacticPanel;

namespace engine::ui {
class Text;
}

class SetBattleOperationItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(SetBattleOperationItem)
    static constexpr const char* kLayoutFile =
        "TarnholtUI/city_ground_dlg_tactic_pnl_tactic_dlg_set_battleoperation_item.json";

    bool init() override;
    void prepareShow(TacticType type, bool npc);
    void onCheckBoxEvent(engine::Ref* sender, engine::ui::CheckBoxEventType event);

    engine::ui::CheckBox* getCheckBox() const { return m_check; }
    engine::ui::Text* getIntroLabel() const { return m_intro; }

private:
    // The switch of the shown type, or null.
    int* switchOf(MemBattleOperation& operation) const;

    TacticPanel* m_panel = nullptr;
    engine::ui::CheckBox* m_check = nullptr;
    engine::ui::Text* m_intro = nullptr;
    int m_type = -1;
    bool m_npc = false;
};
