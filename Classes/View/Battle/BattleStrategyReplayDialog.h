#pragma once
// The battle replay, in the least form its callers need: its dialog type, so the city knows a
// replay is open (no level-up banner then), the battle it was opened for, the live result it
// replays, and the pause, resume and restart the log and the result dialog ask of it. The
// replay itself is the battle's own work.

#include "Model/BattleRecords.h"
#include "View/Battle/BattleDialogTypes.h"
#include "Core/Dialog/BaseDialog.h"

class BattleStrategyReplayDialog : public BaseDialog {
public:
    ENGINE_CREATE_FUNC(BattleStrategyReplayDialog)
    int getDialogType() override { return BattleDialogTypeStrategyReplay; }

    void prepareShow(bool hideLocations, int reportId, int battleId) {
        m_hideLocations = hideLocations;
        m_reportId = reportId;
        m_battleId = battleId;
    }
    void setBattleControlResult(const MemBattleResult& result) {
        m_result = result;
        m_hasResult = true;
    }
    void pauseReplay() { ++m_pauses; }
    void resumeReplay() { ++m_resumes; }
    void resetReplay() { ++m_resets; }

    bool getHideLocations() const { return m_hideLocations; }
    int getReportId() const { return m_reportId; }
    int getBattleId() const { return m_battleId; }
    bool hasBattleControlResult() const { return m_hasResult; }
    const MemBattleResult& getBattleControlResult() const { return m_result; }
    int getPauseCount() const { return m_pauses; }
    int getResumeCount() const { return m_resumes; }
    int getResetCount() const { return m_resets; }

private:
    bool m_hideLocations = false;
    int m_reportId = 0;
    int m_battleId = 0;
    bool m_hasResult = false;
    MemBattleResult m_result;
    int m_pauses = 0;
    int m_resumes = 0;
    int m_resets = 0;
};
