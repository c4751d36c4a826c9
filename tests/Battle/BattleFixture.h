#pragma once
// Battle field tests: the engine and game fixture with the battle sheets loaded, the replay
// string table, the two-round report fixture, and a recorder of the field's five callbacks.

#include <functional>
#include <string>
#include <vector>

#include "Model/BattleRecords.h"
#include "View/Battle/BattleReplayInfo.h"
#include "base/Ref.h"
#include "common/GameFixture.h"

class BaseReplaySoldier;
class BattleStrategyField;

namespace engine::ui {
class UILayer;
}

namespace varnhelm::test {

// Each callback as one line: "step 1.0", "start 1", "end 1", "hit 2 1 6 120 90 20", "touch 4 -".
class FieldCallbacks : public engine::Ref {
public:
    void listenTo(BattleStrategyField* field);
    void onStepStart(int round, int step);
    void onRoundStart(int round);
    void onRoundEnd(int round);
    void onUnitHit(BattleReplaySide side, BattleReplaySoldierOrDefence kind, int id, int damage, int before, int killed);
    void onSoldierTouched(BaseReplaySoldier* attacker, BaseReplaySoldier* resister);

    std::vector<std::string> lines;
    // The director's frame count at each line.
    std::vector<unsigned int> frames;
    // Called from the round-end callback, when set.
    std::function<void(int)> atRoundEnd;
};

// The battle header and the rounds of tests/fixtures/Battle/two_round_report.json.
MemBattleMainInfo twoRoundReportHeader();
BattleReplayInfo twoRoundReportRounds();

class BattleFixture : public GameFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The battle header and the rounds of tests/fixtures/Battle/two_round_report.json.
    MemBattleMainInfo reportHeader() const;
    BattleReplayInfo reportRounds() const;
    // The field as the battle dialog makes it, in a UI layer on the scene, its callbacks recorded.
    BattleStrategyField* makeField();
    // Steps until the round-end callback of the round or the frame limit.
    bool playUntilRoundEnd(int round, int maxFrames = 3000);
    int countLines(const std::string& line) const;

    // The frame count at the first line that equals line; 0 when there is none.
    unsigned int frameOf(const std::string& line) const;

    FieldCallbacks* callbacks = nullptr;
    engine::ui::UILayer* uiLayer = nullptr;
};

} // namespace varnhelm::test
