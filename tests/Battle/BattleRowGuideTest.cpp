// The guide signals of the attacker's rows: spearmen (sid 4) and archers (sid 6) open their panels
// in the battle tutorial, only from an enabled attacker row.

#include <gtest/gtest.h>

#include "Guide/GuideFixture.h"
#include "View/Battle/BattleStrategySoldierItems.h"
#include "View/Battle/BattleStrategyTargetActionEditBar.h"
#include "ui/Button.h"
#include "View/Guide/GuideLayer.h"

namespace varnhelm::test {
namespace {

using BattleRowGuide = GuideFixture;

// Fills the row and sends the touch end in one go. The row gets only a pointer to the local data,
// so the press has to happen before this function returns.
void press(BattleStrategyBaseSoldierItem* row, int sid, bool enabled) {
    BattleSoldierControlData data;
    data.sid = sid;
    data.count = 10;
    data.enabled = enabled;
    row->prepareShow(&data);
    row->onButtonClick(row, engine::ui::TouchEventType::ENDED);
}

// The guide's sub step serves as the probe: it moves on only when the signal it waits for arrives.
// At step 2 it waits for the archers.
TEST_F(BattleRowGuide, OnlyAnEnabledAttackerRowSendsItsPanelSignal) {
    GuideLayer* layer = attachLayer();
    ASSERT_NE(layer, nullptr);
    guide()->initGuideType(GuideTypeBattle);
    ASSERT_TRUE(guide()->initData("Guide/guidebattlerows.json"));
    guide()->initLayerWithStepId(1);
    ASSERT_EQ(layer->getSubStep().id, 1);
    auto* attack = BattleStrategyAttackSoldierItem::create();
    auto* resist = BattleStrategyResistSoldierItem::create();
    ASSERT_TRUE(attack && resist);

    press(attack, 4, false);
    EXPECT_EQ(layer->getSubStep().id, 1) << "a disabled row sends nothing";
    press(attack, 4, true);
    EXPECT_EQ(layer->getSubStep().id, 2);
    // Sid 6 is the very row that step 2 waits for, so the silence here is due to the side and not
    // to the soldier.
    press(resist, 6, true);
    EXPECT_EQ(layer->getSubStep().id, 2) << "the resister's rows send no signal";
    // Right side, but a soldier without a signal of his own.
    press(attack, 5, true);
    EXPECT_EQ(layer->getSubStep().id, 2);
    press(attack, 6, true);
    EXPECT_EQ(layer->getSubStep().id, 3);
}

// A switch of tab sends two signals, so the sub step goes from 1 to 3 with the target and from 3
// to 5 with the action.
TEST_F(BattleRowGuide, TheEditBarSendsItsTargetAndActionSignalsInOrder) {
    GuideLayer* layer = attachLayer();
    ASSERT_NE(layer, nullptr);
    guide()->initGuideType(GuideTypeBattle);
    ASSERT_TRUE(guide()->initData("Guide/guidebattlecommand.json"));
    guide()->initLayerWithStepId(1);
    auto* bar = BattleStrategyAttackTargetActionEditBar::create();
    ASSERT_NE(bar, nullptr);
    // Soldier 4 may aim at 6 or 7 and starts with target 6 and action 1. Tab 0 is therefore target
    // 6 and tab 1 target 7.
    bar->prepareShow(4, {6, 7}, 6, 1);
    bar->getTargetsGroup()->selectButton(0);
    // Target 7: "touch_target" then "select_soldier_1_target".
    bar->getTargetsGroup()->fireSwitchTabEvent(0, 1);
    EXPECT_EQ(layer->getSubStep().id, 3);
    // Backward: "touch_action" then "select_soldier_2_action".
    bar->getActionsGroup()->fireSwitchTabEvent(0, 2);
    EXPECT_EQ(layer->getSubStep().id, 5);
}

} // namespace
} // namespace varnhelm::test
