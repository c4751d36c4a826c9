/*
 * Holds the state and hooks that the battle dialogs build on: a header record, three row vectors
 * with a list view apiece, and hit point totals for both sides. Data goes into the vectors through
 * the update functions, and the sort, align and refresh functions bring the list views in line. A
 * played round arrives through the onReplay hooks, most of them empty here so that a subclass
 * overrides just what it needs. Row i of a vector belongs to item i of its list, so the two must
 * change together.
 */
#pragma once
// The common frame of the three battle screens, shown in landscape on the portrait screen: the
// battle field in the middle, the attacker's groups in a list on one side, the resister's on
// the other, the resister's defences in a third list, both sides' names, cities, heroes and
// health bars, the round panel and the field's distance. It holds the battle's sheets and music
// while it exists and keeps its lists and bars in step with what the field plays.

#include <cstdint>
#include <list>
#include <vector>

#include "Core/Dialog/BaseDialog.h"
#include "Model/BattleRecords.h"
#include "View/Battle/BattleReplayInfo.h"
#include "View/Battle/BattleSoldierControlData.h"
#include "math/Geometry.h"

class BaseReplaySoldier;
class BattleStrategyBaseSoldierItem;
class BattleStrategyField;
class BattleStrategyHeroClippingFace;
class DynamicAnimateVListView;
class ResourceSetting;

namespace engine {
class Sprite;
}
namespace engine::ui {
class ImageView;
class Text;
} // namespace engine::ui

class BattleStrategyBaseDialog : public BaseDialog {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_battlecontrol_ui_battlecontrol_dialog.json";
    static constexpr const char* kMusic = "music/battle_bgm.ogg";
    static constexpr float kMusicVolume = 0.6f;
    // At or above this share of its hit points a side's bar shows no glow.
    static constexpr float kGlowLimit = 0.94f;

    BattleStrategyBaseDialog();
    ~BattleStrategyBaseDialog() override;

    // An override calls this first and gives up when it returns false, since it goes on to use
    // m_root and the lists, which start out null.
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool isContainWebView() override { return false; }

    // ---- own virtual operations ----
    virtual void prepareShowBattleMainInfo(MemBattleMainInfo* info);
    // countBefore is the size of the group before the hit, so an override can work out what is
    // left without trusting its own row: 120 before and 30 killed leave 90. The control dialog
    // calls this version first, so that the shared handling of the hit is kept.
    virtual void onReplayUnitHit(BattleReplaySide side, BattleReplaySoldierOrDefence kind, int id, int damage,
                                 int countBefore, int killed);
    virtual void onReplayRoundStart(int round) { (void)round; }
    virtual void onReplayRoundEnd(int round) { (void)round; }
    virtual void onReplayStepStart(int round, int step) { (void)round, (void)step; }
    // Either unit may be null. The control dialog looks at the unit of the player's own side and,
    // when that is null, clears the selection.
    virtual void onReplaySoldierTouched(BaseReplaySoldier* attackerUnit, BaseReplaySoldier* resisterUnit) {
        (void)attackerUnit, (void)resisterUnit;
    }
    virtual void onAttackSoldierItemClick(BattleStrategyBaseSoldierItem* row, bool attacker, int sid) {
        (void)row, (void)attacker, (void)sid;
    }
    virtual void onResistSoldierItemClick(BattleStrategyBaseSoldierItem* row, bool attacker, int sid) {
        (void)row, (void)attacker, (void)sid;
    }
    virtual void showBattleLogDialog();
    virtual void hideBattleLogDialog();
    virtual void killDefenceCount(int sid, int newCount, int killed);
    // The control dialog runs this after the rows are filled and before refreshHealthBar; keep
    // that order when filling rows elsewhere.
    virtual void countCurrentSoldiersCount();

    // ---- the battle and its rows ----
    const MemBattleMainInfo& getBattleMainInfo() const { return m_info; }
    // The first row with the sid, -1 when none.
    int getAttackIndexByIndex(int sid) const;
    // In spite of the name, the argument is a sid and the result an index. Test for -1 before
    // using it on a row vector.
    int getResistIndexByIndex(int sid) const;
    // The kind's configured hit points per soldier, 0 when the kind is unknown.
    int getAttackSingleSoldierHP(int sid) const;
    int getResistSingleSoldierHP(int sid) const;
    // The sid's start position in the header, 0 when absent.
    int getAttackSingleSoldierInitPos(int sid) const;
    int getResistSingleSoldierInitPos(int sid) const;
    void toggleAttackSoldierItemsControlState(bool on);
    void toggleResistSoldierItemsControlState(bool on);
    void refreshAllAttackSoldiersView();
    void refreshAllResistSoldiersView();
    void updateAttackSoldiers(const std::list<MemBattleSoldier>& soldiers);
    void updateResistSoldiers(const std::list<MemBattleSoldier>& soldiers);
    // Meant for a new round: the counts stay as they were, because the round is still to be played
    // and its hits lower them one at a time through onReplayUnitHit.
    void updateAttackSoldiersExceptCount(const std::list<MemBattleSoldier>& soldiers);
    void updateResistSoldiersExceptCount(const std::list<MemBattleSoldier>& soldiers);
    void updateDefenceItems(const std::list<MemBattleSoldier>& defences);
    void sortAlignRefreshAllAttackSoldiersView();
    void sortAlignRefreshAllResistSoldiersView();
    void sortAlignRefreshAllDefencesView();
    void refreshHealthBar();

    void onAttackItemShow(DynamicAnimateVListView* list, int index, engine::ui::Widget* row);
    void onResistItemShow(DynamicAnimateVListView* list, int index, engine::ui::Widget* row);
    void onDefenceItemShow(DynamicAnimateVListView* list, int index, engine::ui::Widget* row);
    void onCommonButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    // ---- inspection ----
    BattleStrategyField* getField() const { return m_field; }
    DynamicAnimateVListView* getAttackList() const { return m_attackList; }
    DynamicAnimateVListView* getResistList() const { return m_resistList; }
    DynamicAnimateVListView* getDefenceList() const { return m_defenceList; }
    // A reference to the live vector, not a copy: iterators and element references taken from it
    // can go stale when rows are added or replaced.
    const std::vector<BattleSoldierControlData>& getAttackRows() const { return m_attackRows; }
    const std::vector<BattleSoldierControlData>& getResistRows() const { return m_resistRows; }
    const std::vector<MemBattleSoldier>& getDefenceRows() const { return m_defenceRows; }
    int64_t getInitialAttackHp() const { return m_initialAttackHp; }
    int64_t getInitialResistHp() const { return m_initialResistHp; }
    int64_t getCurrentAttackHp() const { return m_currentAttackHp; }
    int64_t getCurrentResistHp() const { return m_currentResistHp; }
    // The share of its hit points a side has, clamped to 0 .. 1; 0 with no initial hit points.
    static float healthRatio(int64_t current, int64_t initial);
    int getMusicAudioId() const { return m_musicId; }
    engine::ui::ImageView* getAttackBar() const { return m_attackInfo.bar; }
    engine::ui::ImageView* getResistBar() const { return m_resistInfo.bar; }
    engine::ui::ImageView* getAttackGlow() const { return m_attackInfo.glow; }
    engine::ui::ImageView* getResistGlow() const { return m_resistInfo.glow; }
    // The path runs from parent to child with slashes, as in panel_round_info/text_left_time. The
    // result is a plain Widget, so callers cast it to the type they need and test for null.
    engine::ui::Widget* getWidget(const char* path) const;
    BattleStrategyHeroClippingFace* getAttackFace() const { return m_attackFace; }
    BattleStrategyHeroClippingFace* getResistFace() const { return m_resistFace; }

protected:
    MemBattleMainInfo m_info;
    // Null at first. The control dialog uses the field and m_root without a test, so its methods
    // count on an init that returned true.
    BattleStrategyField* m_field = nullptr;
    engine::ui::Widget* m_root = nullptr;
    std::vector<BattleSoldierControlData> m_attackRows;
    std::vector<BattleSoldierControlData> m_resistRows;
    // Defences are kept as plain records, not as control data, since the player gives them no
    // target or action. The control dialog adds the wall here as sid 0, with its hit points in
    // count.
    std::vector<MemBattleSoldier> m_defenceRows;
    // Totals need 64 bits: 100,000 soldiers with 30,000 hit points make 3,000,000,000, and an int
    // ends at 2,147,483,647.
    int64_t m_initialAttackHp = 0;
    int64_t m_initialResistHp = 0;
    int64_t m_currentAttackHp = 0;
    int64_t m_currentResistHp = 0;
    // An id above zero stands for music that can be faded out; the control dialog skips the fade
    // at zero.
    int m_musicId = 0;

private:
    struct SidePanel {
        engine::ui::Widget* panel = nullptr;
        engine::ui::Widget* scrollUp = nullptr;
        engine::ui::Widget* scrollDown = nullptr;
        engine::ui::Widget* inRound = nullptr;
        engine::ui::Widget* soldiers = nullptr;
    };
    struct InfoPanel {
        engine::ui::Widget* heroIcon = nullptr;
        engine::ui::Text* userName = nullptr;
        engine::ui::Text* cityName = nullptr;
        engine::ui::Text* cityLocation = nullptr;
        engine::ui::ImageView* bar = nullptr;
        engine::ui::ImageView* glow = nullptr;
    };

    static ResourceSetting makeResourceSetting();
    static int s_instances;
    static int s_onStage;
    bool findSide(const char* path, SidePanel& side);
    bool findInfo(const char* path, InfoPanel& info);
    void updateSoldiers(std::vector<BattleSoldierControlData>& rows, const std::list<MemBattleSoldier>& soldiers,
                        bool keepCount);
    void toggleControlState(std::vector<BattleSoldierControlData>& rows, bool on, DynamicAnimateVListView* list);
    static void refreshAll(DynamicAnimateVListView* list);
    static void alignList(DynamicAnimateVListView* list, int count);
    int singleSoldierHP(int sid) const;
    int64_t sideHp(const std::vector<BattleSoldierControlData>& rows) const;
    void showLostNumber(engine::ui::Widget* row, int killed);

    SidePanel m_attackSide;
    SidePanel m_resistSide;
    InfoPanel m_attackInfo;
    InfoPanel m_resistInfo;
    engine::ui::Widget* m_defencePanel = nullptr;
    engine::ui::Widget* m_roundInfo = nullptr;
    engine::ui::Text* m_roundCount = nullptr;
    engine::ui::Text* m_distance = nullptr;
    engine::ui::Widget* m_quit = nullptr;
    engine::ui::Widget* m_battlefield = nullptr;
    DynamicAnimateVListView* m_attackList = nullptr;
    DynamicAnimateVListView* m_resistList = nullptr;
    DynamicAnimateVListView* m_defenceList = nullptr;
    BattleStrategyHeroClippingFace* m_attackFace = nullptr;
    BattleStrategyHeroClippingFace* m_resistFace = nullptr;
    engine::Rect m_attackBarRect;
    engine::Rect m_resistBarRect;
    engine::Rect m_attackGlowRect;
    engine::Rect m_resistGlowRect;
};
