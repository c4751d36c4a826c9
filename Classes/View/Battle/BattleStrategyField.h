#pragma once
// The battle field of every battle screen: the ground, the attacker's groups on the left, the
// resister's on the right, the resister's wall with its defences and a front line per side. It
// plays the rounds of a replay model step by step, reports the playback to its listener and
// reports which groups the player touched.

#include <list>
#include <map>
#include <vector>

#include "View/Battle/BattleReplayInfo.h"
#include "View/Battle/BattleStrategyCallbackHolder.h"
#include "ui/Layout.h"

struct MemBattleMainInfo;
struct MemBattleSoldier;
class BaseReplayDefence;
class BaseReplaySoldier;
class BaseReplayUnit;
class ReplayWall;
class RoundCountTip;

namespace engine {
class Sprite;
}

class BattleStrategyField : public engine::ui::Layout {
public:
    static constexpr float kAngle = 5.4f;
    static constexpr int kWallPosition = 100;

    // Null when the field cannot be built.
    static BattleStrategyField* createWithConfig(const engine::Size& size, float left, float right, float top,
                                                 float bottom);
    bool initWithConfig(const engine::Size& size, float left, float right, float top, float bottom);

    void setViewFieldBorder(float left, float right, float top, float bottom);
    float getViewFieldLeft() const { return m_left; }
    float getViewFieldRight() const { return m_right; }
    float getViewFieldTop() const { return m_top; }
    float getViewFieldBottom() const { return m_bottom; }

    template <class T, class M> void addStepStartListener(T* target, M member) { m_callbacks.setStepStart(target, member); }
    template <class T, class M> void addRoundStartListener(T* target, M member) { m_callbacks.setRoundStart(target, member); }
    template <class T, class M> void addRoundEndListener(T* target, M member) { m_callbacks.setRoundEnd(target, member); }
    template <class T, class M> void addUnitHitListener(T* target, M member) { m_callbacks.setUnitHit(target, member); }
    template <class T, class M> void addSoldierTouchedListener(T* target, M member) {
        m_callbacks.setSoldierTouched(target, member);
    }

    // A whole battle (report replay, tutorial): before its first round.
    void prepareShow(const MemBattleMainInfo& info);
    // A live battle at the start of a command phase, with the current state of the units.
    void prepareShow(const MemBattleMainInfo& info, int round, const std::list<MemBattleSoldier>& attackers,
                     const std::list<MemBattleSoldier>& resisters, const std::list<MemBattleSoldier>& defences,
                     int wallHp);
    void updateSoldiers(int round, const std::list<MemBattleSoldier>& attackers,
                        const std::list<MemBattleSoldier>& resisters, const std::list<MemBattleSoldier>& defences,
                        int wallHp);

    void setFullReplay(const BattleReplayInfo& info) { m_replay = info; }
    void playFullReplay(const BattleReplayInfo& info);
    void feedReplayRound(int round, const std::string& text);
    void checkNeedPlayRound();
    void startNextRound();
    bool isPlayingRound() const { return m_playing; }
    int getCurrentRound() const { return m_currentRound; }
    int getCurrentStep() const { return m_currentStep; }
    const BattleReplayInfo& getReplayInfo() const { return m_replay; }
    // Back to the start of the battle.
    void resetReplay();
    // The timers and actions of every group, defence and the wall, with what plays on them.
    void pauseReplay();
    void resumeReplay();

    void showFromSelectEffect(BattleReplaySide side, int type);
    void showTargetSelectEffect(BattleReplaySide side, int type);
    void hideFromSelectCircle();
    void hideTargetSelectCircle();
    void hideAllSelectFlashEffect();
    // The first group of the side, in ascending sid, of that kind type; null when none.
    BaseReplaySoldier* getAttackSoldier(int type) const;
    BaseReplaySoldier* getResistSoldier(int type) const;
    void showSecondCountDownAnimation(int seconds);

    void onTouchEnded(engine::Touch* touch) override;

    // ---- geometry (view coordinates of the field) ----
    // The view x of a field position; with no field range every position is the right border.
    float positionToViewX(int position) const;
    float rowY(int row, int count) const;
    float rowWidth(int row, int count) const;
    float viewToRowX(float x, int row, int count) const;
    float rowToViewX(float x, int row, int count) const;
    float lineAngle(float x) const;

    // ---- inspection ----
    const std::map<int, BaseReplaySoldier*>& getAttackSoldiers() const { return m_attackers; }
    const std::map<int, BaseReplaySoldier*>& getResistSoldiers() const { return m_resisters; }
    const std::map<int, BaseReplayDefence*>& getDefences() const { return m_defences; }
    ReplayWall* getWall() const { return m_wall; }
    engine::Sprite* getGround() const { return m_ground; }
    engine::Sprite* getAttackLine() const { return m_attackLine; }
    engine::Sprite* getResistLine() const { return m_resistLine; }
    engine::Sprite* getFromSelectCircle() const { return m_fromCircle; }
    engine::Sprite* getTargetSelectCircle() const { return m_targetCircle; }
    RoundCountTip* getRoundTip() const { return m_roundTip; }

private:
    void copySetUp(const MemBattleMainInfo& info);
    void buildUnits();
    void removeUnits();
    void layoutReplayUnits();
    void layoutSide(std::map<int, BaseReplaySoldier*>& groups, const std::map<int, int>& positions, int missing,
                    float scale, std::vector<BaseReplaySoldier*>& rows);

    // ---- front lines ----
    float groupViewX(BaseReplaySoldier* group) const;
    float frontAttackPosition(BaseReplaySoldier* moved = nullptr, float d = 0) const;
    float frontResistPosition(BaseReplaySoldier* moved = nullptr, float d = 0) const;
    float frontAfterDeath(BaseReplaySoldier* dead) const;
    void moveLine(engine::Sprite* line, float x, float seconds);
    void moveLineAfterDeath(BaseReplaySoldier* dead);

    // ---- playback ----
    void startNextStep();
    // One step: false when the next step should start at once.
    bool playStep(const BattleReplayStepInfo& step);
    void afterMove(const BattleReplayStepInfo& step);
    void attackPhase(const BattleReplayStepInfo& step);
    void strike(const BattleReplayStepInfo& step);
    BaseReplayUnit* actorOf(const BattleReplayStepInfo& step) const;
    BaseReplayUnit* targetOf(const BattleReplayStepInfo& step) const;
    std::vector<BaseReplayUnit*> allUnits() const;

    void showSelectEffect(engine::Sprite* circle, BattleReplaySide side, int type, bool onlyAlive);
    BaseReplaySoldier* touchedGroup(const std::map<int, BaseReplaySoldier*>& groups, const engine::Point& at) const;

    engine::Size m_fieldSize;
    float m_left = 0.f;
    float m_right = 0.f;
    float m_top = 0.f;
    float m_bottom = 0.f;
    float m_width = 0.f;
    float m_height = 0.f;
    float m_angle = kAngle;

    int m_wallLevel = 0;
    int m_fieldRange = 0;
    int m_wallHp = 0;
    std::map<int, int> m_attackCounts;
    std::map<int, int> m_attackPositions;
    std::map<int, int> m_resistCounts;
    std::map<int, int> m_resistPositions;
    std::map<int, int> m_defenceCounts;

    std::map<int, BaseReplaySoldier*> m_attackers;
    std::map<int, BaseReplaySoldier*> m_resisters;
    std::map<int, BaseReplayDefence*> m_defences;
    ReplayWall* m_wall = nullptr;
    std::vector<BaseReplaySoldier*> m_attackRows;
    std::vector<BaseReplaySoldier*> m_resistRows;

    engine::Sprite* m_ground = nullptr;
    engine::Sprite* m_leftShadow = nullptr;
    engine::Sprite* m_rightShadow = nullptr;
    engine::Sprite* m_attackLine = nullptr;
    engine::Sprite* m_resistLine = nullptr;
    engine::Sprite* m_fromCircle = nullptr;
    engine::Sprite* m_targetCircle = nullptr;
    RoundCountTip* m_roundTip = nullptr;

    BattleReplayInfo m_replay;
    int m_currentRound = 0;
    int m_currentStep = -1;
    bool m_playing = false;
    // Steps that start at once run in a loop here, not by recursion.
    bool m_inStepLoop = false;
    bool m_nextStepPending = false;

    BattleStrategyCallbackHolder m_callbacks;
};
