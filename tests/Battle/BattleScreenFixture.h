#pragma once
// Battle screen tests: the logged-in city with the battle sheets and strings, soldier kinds with
// hit points (sid × 10 for sids 1 to 12; 13 and above unconfigured), hero levels of 100
// experience each (level 7 needs none), the row and result pictures, and a small battle dialog
// made on the frame all three battle screens share.

#include <list>
#include <string>
#include <vector>

#include "CityBars/CityBarsFixture.h"
#include "Model/BattleRecords.h"
#include <json/json.h>
#include "View/Battle/BattleStrategyBaseDialog.h"

namespace varnhelm::test {

// The frame with a type of its own; records the presses its rows pass on.
class TestBattleDialog : public BattleStrategyBaseDialog {
public:
    ENGINE_CREATE_FUNC(TestBattleDialog)
    int getDialogType() override { return -9100; }
    void onAttackSoldierItemClick(BattleStrategyBaseSoldierItem*, bool attacker, int sid) override {
        presses.push_back((attacker ? "attack " : "resist ") + std::to_string(sid));
    }
    void onResistSoldierItemClick(BattleStrategyBaseSoldierItem*, bool attacker, int sid) override {
        presses.push_back((attacker ? "attack " : "resist ") + std::to_string(sid));
    }
    void setTotals(int64_t initialAttack, int64_t initialResist, int64_t attack, int64_t resist) {
        m_initialAttackHp = initialAttack;
        m_initialResistHp = initialResist;
        m_currentAttackHp = attack;
        m_currentResistHp = resist;
    }
    void onReplayRoundEnd(int round) override { endedRounds.push_back(round); }
    std::vector<std::string> presses;
    std::vector<int> endedRounds;
};

class BattleScreenFixture : public CityBarsFixture {
protected:
    void SetUp() override;

    int playerUid();
    // The header of tests/fixtures/Battle/two_round_report.json.
    MemBattleMainInfo reportHeader() const;
    BattleReplayInfo reportRounds() const;
    TestBattleDialog* showBattleDialog();
    static MemBattleSoldier soldier(int sid, int count, int action = 1, int target = 1);
    // The reply of tests/fixtures/Battle/two_round_report.json as (type, action), refused when
    // ret is not 0.
    static Json::Value reportReply(const char* type, const char* action, int ret = 0);
    // Steps until every row of the list is made.
    void fillList(DynamicAnimateVListView* list);
};

} // namespace varnhelm::test
