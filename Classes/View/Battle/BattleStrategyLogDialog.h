#pragma once
// The battle log: every step of every round the field knows, one line per step under a header
// line per round, the step being played marked. A report replay pauses while it is open.

#include <vector>

#include "Core/Dialog/SlideDialog.h"
#include "View/Battle/BattleDialogTypes.h"
#include "View/Battle/BattleReplayInfo.h"
#include "View/Battle/BattleStrategyLogItem.h"

class DynamicAnimateVListView;

class BattleStrategyLogDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(BattleStrategyLogDialog)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_battlecontrol_ui_battlecontrol_dialog_battlelog_dialog.json";
    static constexpr float kScrollSeconds = 1.f;

    bool init() override;
    int getDialogType() override { return BattleDialogTypeStrategyLog; }
    void onEnter() override;
    void onExit() override;

    void prepareShow(int currentRound, int currentStep, const BattleReplayInfo& info);
    void setCurrentRoundStep(int round, int step);
    void onItemShow(DynamicAnimateVListView* list, int index, engine::ui::Widget* row);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    const std::vector<LogItemDataHolder>& getLines() const { return m_lines; }
    DynamicAnimateVListView* getList() const { return m_list; }
    int getCurrentRound() const { return m_currentRound; }
    int getCurrentStep() const { return m_currentStep; }
    // The line of the current step, -1 when none was found.
    int getCurrentLineIndex() const { return m_currentLine; }

private:
    bool isCurrent(const LogItemDataHolder& line) const {
        return line.round == m_currentRound && line.step == m_currentStep;
    }

    engine::ui::Widget* m_close = nullptr;
    DynamicAnimateVListView* m_list = nullptr;
    std::vector<LogItemDataHolder> m_lines;
    int m_currentRound = -1;
    int m_currentStep = -1;
    int m_currentLine = -1;
};
