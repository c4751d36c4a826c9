#pragma once
// The end of a battle: a win, loss or draw animation as the player sees it, both heroes with
// the experience they gained, both sides' losses, the resister's defence losses, the player's
// gains and then the captured heroes one by one. Its replay button replays the battle.

#include <vector>

#include "Core/Dialog/PopupDialog.h"
#include "Model/BattleRecords.h"
#include "View/Battle/BattleDialogTypes.h"

class BattleStrategyResultHeroItem;
class DynamicAnimateVListView;

namespace engine {
class Node;
}
namespace engine::ui {
class Text;
}

enum DefenceType {
    DefenceTypeTrap = 1,
    DefenceTypeBarricade = 2,
    DefenceTypeTower = 3,
    DefenceTypeRollingLog = 4,
    DefenceTypeStone = 5,
    DefenceTypeWall = 6,
};

// Ascending sid.
struct MemBattleResultSoldierComparator {
    bool operator()(const MemBattleResultSoldier& a, const MemBattleResultSoldier& b) const { return a.sid < b.sid; }
};

class BattleStrategyResultDialog : public PopupDialog {
public:
    ENGINE_CREATE_FUNC(BattleStrategyResultDialog)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_battlecontrol_ui_battleresult_dialog.json";
    static constexpr const char* kWinSkeleton = "Animation/battle_1.json";
    static constexpr const char* kWinAtlas = "Animation/battle_1.atlas";
    static constexpr const char* kLoseSkeleton = "Animation/lose.json";
    static constexpr const char* kLoseAtlas = "Animation/lose.atlas";
    static constexpr const char* kWinSound = "music/battle_win.ogg";
    static constexpr const char* kLoseSound = "music/battle_lose.ogg";

    // Who looks at the result.
    enum class Viewer { Attacker, Resister, Neither };

    bool init() override;
    int getDialogType() override { return BattleDialogTypeStrategyResult; }
    bool isBackable() override { return false; }
    void onShowDidEnd() override;
    void onHideDidEnd() override;

    // A live battle's result from the server.
    void prepareShow(bool hideLocations, int reportId, const MemBattleResult& result);
    // A report replay or the tutorial: the result built from the battle header.
    void prepareShow(bool hideLocations, int reportId, int attackUid, int resistUid, int result,
                     const MemBattleMainInfo& header, const std::vector<MemBattleResultSoldier>& attackResults,
                     const std::vector<MemBattleResultSoldier>& resistResults,
                     const std::vector<MemBattleResultSoldier>& defenceResults);

    void refreshView();
    void showTopAnimation();
    void showWinAnimation();
    void showLoseAnimation();
    void showExpAdd();
    void showGotResource();
    void showCaptiveHero();
    int getDefenceLostCount(DefenceType kind) const;
    engine::ui::Widget* getButtonReplay() const { return m_replay; }
    engine::ui::Widget* getButtonQuit() const { return m_quit; }
    engine::ui::Widget* getButtonViewReport() const { return m_viewReport; }

    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void onAttackItemShow(DynamicAnimateVListView* list, int index, engine::ui::Widget* row);
    void onResistItemShow(DynamicAnimateVListView* list, int index, engine::ui::Widget* row);
    void onHeroExpAddEnd(BattleStrategyResultHeroItem* item);

    const MemBattleResult& getResult() const { return m_result; }
    bool isLive() const { return m_live; }
    bool getHideLocations() const { return m_hideLocations; }
    int getReportId() const { return m_reportId; }
    Viewer getViewer() const;
    // The animation node, null until one plays.
    engine::Node* getResultAnimation() const { return m_animation; }
    // The result text on the animation, "" until it is shown.
    const std::string& getResultText() const { return m_resultText; }
    BattleStrategyResultHeroItem* getAttackHeroItem() const { return m_attackHero; }
    BattleStrategyResultHeroItem* getResistHeroItem() const { return m_resistHero; }
    DynamicAnimateVListView* getAttackList() const { return m_attackList; }
    DynamicAnimateVListView* getResistList() const { return m_resistList; }
    engine::ui::Text* getDefenceLostLabel(DefenceType kind) const;

private:
    bool isPlayer(int uid) const;
    void showResultAnimation(bool win);
    void onResultAnimationEnd();
    std::string resultTextKey() const;

    MemBattleResult m_result;
    bool m_hideLocations = false;
    int m_reportId = 0;
    bool m_live = false;
    bool m_attackHeroDone = false;
    bool m_resistHeroDone = false;
    engine::Node* m_animation = nullptr;
    std::string m_resultText;

    engine::ui::Widget* m_quit = nullptr;
    engine::ui::Widget* m_replay = nullptr;
    engine::ui::Widget* m_viewReport = nullptr;
    DynamicAnimateVListView* m_attackList = nullptr;
    DynamicAnimateVListView* m_resistList = nullptr;
    BattleStrategyResultHeroItem* m_attackHero = nullptr;
    BattleStrategyResultHeroItem* m_resistHero = nullptr;
    // By DefenceType - 1.
    engine::ui::Text* m_defenceLost[6] = {};
};
