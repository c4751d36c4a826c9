#pragma once
// The live battle: before each round both players set, per own soldier group, a target and an
// action; every change goes to the server at once, a revert button undoes changes step by step
// and the end-round button tells the server the player has finished. The server's resolved
// round is played on the field, then the next command phase begins; after the last round the
// result follows.

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "Core/Dialog/CommonWarningDialog.h"
#include "Model/BattleRecords.h"
#include "ui/ScrollView.h"
#include "Service/LogicTriggerEvent.h"
#include "View/Battle/BattleDialogTypes.h"
#include "View/Battle/BattleStrategyBaseDialog.h"

class AppMessage;
class BattleStrategyBottomControlPanel;
class BattleStrategyTargetActionEditBar;
class TriggerArgs;

// One snapshot of the player's own rows in row order.
struct ControlRevertDataHolder {
    std::vector<int> sids;
    std::vector<int> actions;
    std::vector<int> targets;
};

class BattleStrategyControlDialog : public BattleStrategyBaseDialog {
public:
    static constexpr int kResultActionTag = 2345;
    static constexpr float kRoundClockSeconds = 0.2f;
    // The client closes the command phase this many seconds before the server's deadline.
    static constexpr int kLockSeconds = 3;
    static constexpr int kEditBarZOrder = 2147483646;
    enum class Side { Attacker, Resister, Spectator };

    ENGINE_CREATE_FUNC(BattleStrategyControlDialog)
    int getDialogType() override { return BattleDialogTypeStrategyControl; }
    bool init() override;
    void onEnter() override;

    // "battleId": prepareShow.
    void prepareShowWith(const BundleData& args) override;
    void prepareShow(int battleId);
    int getBattleId() const { return m_battleId; }

    // ---- own virtual operations ----
    virtual void onControlButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    virtual void onSoldierItemsScroll(engine::Ref* list, engine::ui::ScrollviewEventType type);
    virtual void trueShowResultDialog();

    void onReplayUnitHit(BattleReplaySide side, BattleReplaySoldierOrDefence kind, int id, int damage, int countBefore,
                         int killed) override;
    void onReplayRoundStart(int round) override;
    void onReplayRoundEnd(int round) override;
    void onReplayStepStart(int round, int step) override;
    void onReplaySoldierTouched(BaseReplaySoldier* attackerUnit, BaseReplaySoldier* resisterUnit) override;
    void onAttackSoldierItemClick(BattleStrategyBaseSoldierItem* row, bool attacker, int sid) override;
    void onResistSoldierItemClick(BattleStrategyBaseSoldierItem* row, bool attacker, int sid) override;
    void showBattleLogDialog() override;

    void setCurrentRound(int round, int64_t nextRoundTime);
    void setInitialControlState(bool attackerEnded, bool resisterEnded);
    void setMyControlState(bool on);
    void updateRoundLeftTime(float dt);
    void onEndCurrentRoundResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args);
    void onSoldierItemTargetChange(bool isAttacker, int sid, int target);
    void onSoldierItemActionChange(bool isAttacker, int sid, int action);
    void closeEditBar();
    void unselectAllRows();
    void revert();
    void onWarningClosed(engine::Ref* sender, WarningDialogEventType event);

    // ---- inspection ----
    Side getMySide() const;
    int getCurrentRound() const { return m_round; }
    int64_t getNextRoundTime() const { return m_nextRoundTime; }
    bool isEnded() const { return m_ended; }
    bool isLocked() const { return m_locked; }
    const std::deque<ControlRevertDataHolder>& getRevertStack() const { return m_revertStack; }
    BattleStrategyBottomControlPanel* getBottomPanel() const { return m_panel; }
    BattleStrategyTargetActionEditBar* getEditBar() const { return m_editBar; }
    int getReportId() const { return m_reportId; }
    const MemBattleResult& getResult() const { return m_result; }

protected:
    std::vector<BattleSoldierControlData>& myRows();
    DynamicAnimateVListView* myList() const;
    ControlRevertDataHolder takeSnapshot();
    void pushSnapshot();
    void refreshRevertButton();
    void applyTactics(const std::vector<int>& sids, const std::vector<int>& actions, const std::vector<int>& targets);
    void setMySoldierTargetAction(int sid, int target, int action);
    void setAllMyActions(int action);
    void showInRoundMarker();
    void hideInRoundMarker();
    engine::ui::Widget* myInRoundMarker() const;
    void openEditBar(bool attacker, int sid, int target, int action, const engine::Point& anchor);
    void pressRow(bool attacker, BattleStrategyBaseSoldierItem* row, int sid);
    void showResultLater(float seconds);
    void fadeOutMusic(float seconds);
    void sendEndRound();
    // The action of an all-forward, all-defend or all-backward button, 0 for any other.
    int allButtonAction(engine::Ref* sender) const;
    bool isCurrent(int battleId, int round) const { return battleId == m_battleId && round == m_round; }
    template <class Request, class... Args> void sendTactic(Args... args);

    int m_battleId = 0;
    int m_round = 0;
    int64_t m_nextRoundTime = 0;
    int m_attackUid = 0;
    int m_resistUid = 0;
    bool m_ended = false;
    bool m_markerShown = false;
    bool m_locked = false;
    int64_t m_lastTick = 0;
    int m_reportId = 0;
    MemBattleResult m_result;
    std::deque<ControlRevertDataHolder> m_revertStack;
    BattleStrategyBottomControlPanel* m_panel = nullptr;
    BattleStrategyTargetActionEditBar* m_editBar = nullptr;
    engine::ui::Widget* m_roundPanel = nullptr;
    engine::ui::Text* m_leftTime = nullptr;
    engine::ui::Text* m_controlPhase = nullptr;
    engine::ui::Text* m_roundLabel = nullptr;
};
