#pragma once
// The live battle's bottom panel: the battle log line and the buttons for all forward, all
// defend, all backward, revert and end round. The owner dialog listens to the buttons itself.

#include <string>

#include "math/Color.h"
#include "ui/Layout.h"

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

class BattleStrategyBottomControlPanel : public engine::ui::Layout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_battlecontrol_ui_battlecontrol_dialog_pnl_control.json";
    ENGINE_CREATE_FUNC(BattleStrategyBottomControlPanel)
    bool init() override;

    engine::ui::Button* getButtonBattleLog() const { return m_log; }
    engine::ui::Button* getButtonEndRound() const { return m_endRound; }
    engine::ui::Button* getButtonAllBackward() const { return m_allBackward; }
    engine::ui::Button* getButtonAllDefend() const { return m_allDefend; }
    engine::ui::Button* getButtonAllForward() const { return m_allForward; }
    engine::ui::Button* getButtonRevert() const { return m_revert; }
    engine::ui::Text* getLogItem() const { return m_logItem; }

    void setAsAttackActive();
    void setAsResistActive();
    void prepareShowLogItem(const engine::Color3B& colour, const std::string& text);
    void toggleState(bool on);
    void toggleRevertState(bool possible);
    // Revert is touchable only while the controls are on and there is something to revert.
    void refreshRevertBtnView();
    bool isControlsOn() const { return m_on; }
    bool isRevertPossible() const { return m_revertPossible; }
    bool isRevertActive() const;

private:
    engine::ui::Button* m_log = nullptr;
    engine::ui::Button* m_endRound = nullptr;
    engine::ui::Button* m_allBackward = nullptr;
    engine::ui::Button* m_allDefend = nullptr;
    engine::ui::Button* m_allForward = nullptr;
    engine::ui::Button* m_revert = nullptr;
    engine::ui::Text* m_logItem = nullptr;
    engine::ui::ImageView* m_backwardIcon = nullptr;
    engine::ui::ImageView* m_defendIcon = nullptr;
    engine::ui::ImageView* m_forwardIcon = nullptr;
    engine::ui::ImageView* m_revertIcon = nullptr;
    bool m_on = true;
    bool m_revertPossible = true;
};
