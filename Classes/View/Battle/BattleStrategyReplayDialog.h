#pragma once
// A finished battle played from its report: all rounds one after the other, without soldier
// lists or commands, the current step's log line in a bar at the bottom and the result at the
// end.

#include <memory>
#include <string>
#include <vector>

#include "Model/BattleRecords.h"
#include "View/Battle/BattleDialogTypes.h"
#include "View/Battle/BattleStrategyBaseDialog.h"
#include "math/Color.h"
#include "ui/Layout.h"

class AppMessage;

namespace engine::ui {
class Button;
}

class BattleStrategyReplayLogBar : public engine::ui::Layout {
public:
    static constexpr const char* kLayoutFile =
        "TarnholtUI/game_battlecontrol_ui_battlecontrol_dialog_battlelog_bottom_bar.json";
    ENGINE_CREATE_FUNC(BattleStrategyReplayLogBar)
    bool init() override;
    void prepareShow(const engine::Color3B& colour, const std::string& text);
    engine::ui::Button* getButtonBattleLog() const { return m_button; }
    engine::ui::Text* getLogItem() const { return m_label; }

private:
    engine::ui::Text* m_label = nullptr;
    engine::ui::Button* m_button = nullptr;
};

class BattleStrategyReplayDialog : public BattleStrategyBaseDialog {
public:
    static constexpr int kResultActionTag = 2345;
    ENGINE_CREATE_FUNC(BattleStrategyReplayDialog)
    int getDialogType() override { return BattleDialogTypeStrategyReplay; }
    bool init() override;
    void onExit() override;

    // The report's replay by its bundle keys (DialogTypes).
    void prepareShowWith(const BundleData& args) override;
    // hideLocations also stands for a replay opened from the chat.
    void prepareShow(bool hideLocations, int reportId, int battleId);
    // A result from a live battle: shown as it is.
    void setBattleControlResult(int result);
    // A result from a report: judged from the viewer's side.
    void setBattleReportResult(int reportUserId, int result);
    void resetReplay();
    void pauseReplay();
    void resumeReplay();
    void refreshDefenceView();
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    // The result code the viewer sees.
    int judgeResult() const;

    void onReplayRoundStart(int round) override;
    void onReplayRoundEnd(int round) override;
    void onReplayStepStart(int round, int step) override;
    void showBattleLogDialog() override;
    void countCurrentSoldiersCount() override;

    // ---- inspection ----
    bool getHideLocations() const { return m_hideLocations; }
    int getReportId() const { return m_reportId; }
    int getBattleId() const { return m_battleId; }
    bool isLiveResult() const { return m_liveResult; }
    int getReportUserId() const { return m_reportUserId; }
    int getResultCode() const { return m_resultCode; }
    int getAttackUid() const { return m_attackUid; }
    int getResistUid() const { return m_resistUid; }
    BattleStrategyReplayLogBar* getLogBar() const { return m_logBar; }
    const BattleReplayInfo& getReplayInfo() const { return m_replay; }

private:
    void trueShowResultDialog();
    void onLogButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    BattleStrategyReplayLogBar* m_logBar = nullptr;
    bool m_hideLocations = false;
    int m_reportId = 0;
    int m_battleId = 0;
    int m_attackUid = 0;
    int m_resistUid = 0;
    bool m_liveResult = true;
    int m_reportUserId = 0;
    int m_resultCode = 0;
    BattleReplayInfo m_replay;
    std::vector<MemBattleResultSoldier> m_attackResults;
    std::vector<MemBattleResultSoldier> m_resistResults;
    std::vector<MemBattleResultSoldier> m_defenceResults;
};
