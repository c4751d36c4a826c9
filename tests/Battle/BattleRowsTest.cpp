// The battle utilities' tables and the rows of the battle lists: dead and disabled groups,
// presses, the mirrored resister row and the defence row's flash and hit.

#include <gtest/gtest.h>

#include <climits>


#include "Battle/BattleScreenFixture.h"
#include "Util/GraphicsUtil.h"
#include "Util/ResourceName.h"
#include "View/Battle/BattleStrategySoldierItems.h"
#include "View/Battle/BattleStrategyUtil.h"
#include "support/CaseName.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// The length is compared first because the subtraction is unsigned and would wrap round for a text
// shorter than the ending.
bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Higher ids share the kind of a basic soldier, as 13 and 18 do with 2. The expected values for
// ids outside the table equal the remainder by 12 with the sign kept: 25 gives 1, 99 gives 3, -5
// stays -5 and INT_MIN gives -8.
TEST(BattleStrategyUtilTables, SoldierIdsMapToKindsAndOutOfTableIdsGiveTheDefault) {
    const int kinds[][2] = {{1, 1}, {2, 2}, {13, 2}, {18, 2}, {3, 3}, {4, 4}, {14, 4}, {19, 4}, {15, 5}, {20, 5},
                            {16, 6}, {21, 6}, {17, 7}, {22, 7}, {8, 8}, {12, 12}, {25, 1}, {99, 3}, {0, 0}, {-5, -5}, {INT_MIN, -8}};
    for (const auto& k : kinds) EXPECT_EQ(BattleStrategyUtil::convertSoldierIdToSoldierType(k[0]), k[1]) << "sid " << k[0];
}

TEST(BattleStrategyUtilTables, PicturesOfTargetsActionsDefencesAndSoldiers) {
    using namespace ResourceName::Image;
    EXPECT_EQ(BattleStrategyUtil::getTargetIconSmall(18), DEFENCE_GOLD_ICON_SMALL_WALL);
    EXPECT_EQ(BattleStrategyUtil::getTargetIconSmall(99), DEFENCE_GOLD_ICON_SMALL_WALL);
    // A defence target is numbered from 12 on, so 15 uses picture 3, while 12 itself is still a
    // soldier.
    EXPECT_EQ(BattleStrategyUtil::getTargetIconSmall(15), "TarnholtUI/battlecontrol_ui/defence_gold_icon_small_3.png");
    EXPECT_EQ(BattleStrategyUtil::getTargetIconSmall(12), "TarnholtUI/battlecontrol_ui/soldier_gold_icon_small_12.png");
    // INT_MIN - 12 is -2147483660, below the range of a 32-bit int, so the number in the file name
    // has to be worked out in a wider type.
    EXPECT_EQ(BattleStrategyUtil::getTargetIconSmall(INT_MIN),
              "TarnholtUI/battlecontrol_ui/defence_gold_icon_small_-2147483660.png");
    // The picture number is not the soldier kind: sid 14 uses picture 2 here although it maps to
    // kind 4 above.
    EXPECT_TRUE(endsWith(BattleStrategyUtil::getSoldierIconSmall(14), "soldier_gold_icon_small_2.png"));
    EXPECT_TRUE(endsWith(BattleStrategyUtil::getSoldierIconSmall(99), "soldier_gold_icon_small_3.png"));
    EXPECT_EQ(BattleStrategyUtil::getActionIcon(1), BATTLECONTROL_UI_SOLDIER_ITEM_ACTION_ICON_FORWARD);
    EXPECT_EQ(BattleStrategyUtil::getActionIcon(3), BATTLECONTROL_UI_SOLDIER_ITEM_ACTION_ICON_BACKWARD);
    for (int other : {2, 0, 99, -1})
        EXPECT_EQ(BattleStrategyUtil::getActionIcon(other), BATTLECONTROL_UI_SOLDIER_ITEM_ACTION_ICON_DEFENSE);
    EXPECT_EQ(BattleStrategyUtil::getDefenceCardIcon(1), DEFENCE_1_BIG);
    EXPECT_EQ(BattleStrategyUtil::getDefenceCardIcon(5), DEFENCE_5_BIG);
    for (int wall : {0, 6, 99, -1}) EXPECT_EQ(BattleStrategyUtil::getDefenceCardIcon(wall), DEFENCE_WALL_BIG);
    // Only victory and defeat change places when seen from the other side. A draw stays 2.
    EXPECT_EQ(BattleStrategyUtil::getOppositeResult(0), 1);
    EXPECT_EQ(BattleStrategyUtil::getOppositeResult(1), 0);
    EXPECT_EQ(BattleStrategyUtil::getOppositeResult(2), 2);
    EXPECT_EQ(BattleStrategyUtil::getStrategyResultByReportResult(2), 2);
}

using BattleRows = BattleScreenFixture;

// Action 3 is the backward one and target 15 has defence picture 3, so rows built from this group
// have known pictures to compare with.
BattleSoldierControlData group(int sid, int count, bool enabled, bool selected = false) {
    BattleSoldierControlData data;
    data.sid = sid;
    data.count = count;
    data.action = 3;
    data.target = 15;
    data.enabled = enabled;
    data.selected = selected;
    return data;
}

// Grey is a shader on the renderer, not another texture, so the file name of the image cannot tell
// it.
bool isGrey(engine::ui::ImageView* image) {
    return image->getVirtualRenderer()->getShaderProgramName() == GraphicsUtil::kGrayProgramKey;
}

// A count of 0 replaces the picture of the action, while grey depends on the enabled flag alone.
// The two are set independently, and a row that is both shows both.
TEST_F(BattleRows, ADeadGroupShowsTheDeadImageAndADisabledRowIsGrey) {
    struct Case {
        const char* name;
        int count;
        bool enabled;
        const char* action;
        bool grey;
    };
    using namespace ResourceName::Image;
    const Case cases[] = {
        {"dead and disabled", 0, false, BATTLECONTROL_UI_EDIT_ITEM_ACTION_DEAD, true},
        {"alive and disabled", 40, false, BATTLECONTROL_UI_SOLDIER_ITEM_ACTION_ICON_BACKWARD, true},
        {"alive and enabled", 40, true, BATTLECONTROL_UI_SOLDIER_ITEM_ACTION_ICON_BACKWARD, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* row = BattleStrategyAttackSoldierItem::create();
        ASSERT_NE(row, nullptr);
        const BattleSoldierControlData data = group(14, c.count, c.enabled, true);
        row->prepareShow(&data);
        EXPECT_EQ(row->getActionImage()->getTextureFile(), c.action);
        EXPECT_EQ(row->getSmallIcon()->getTextureFile(), "TarnholtUI/battlecontrol_ui/defence_gold_icon_small_3.png");
        EXPECT_EQ(row->getCountLabel()->getStringValue(), std::to_string(c.count));
        // All the groups here are selected, so the mark must stay visible on dead and disabled
        // rows too.
        EXPECT_TRUE(row->getSelectImage()->isEnabled());
        for (engine::ui::ImageView* image : {row->getBigIcon(), row->getSmallIcon(), row->getBackground()})
            EXPECT_EQ(isGrey(image), c.grey);
    }
}

// The rows hand a press on to a listener method of the dialog, which writes it down as side and
// sid.
TEST_F(BattleRows, OnlyAnEnabledRowPassesAPressOnAndTheResisterRowIsMirrored) {
    TestBattleDialog* dialog = TestBattleDialog::create();
    ASSERT_NE(dialog, nullptr);
    // The dialog is never put into the view, so the test holds its own reference while the rows
    // have it as their listener. The release at the end pairs with this.
    dialog->retain();
    auto* attack = BattleStrategyAttackSoldierItem::create();
    auto* resist = BattleStrategyResistSoldierItem::create();
    ASSERT_TRUE(attack && resist);
    attack->addSoldierItemPressEventListener(dialog, &BattleStrategyBaseDialog::onAttackSoldierItemClick);
    resist->addSoldierItemPressEventListener(dialog, &BattleStrategyBaseDialog::onResistSoldierItemClick);

    const BattleSoldierControlData off = group(4, 30, false);
    attack->prepareShow(&off);
    resist->prepareShow(&off);
    // The two rows have different types, and the list in braces needs a common one, hence the
    // casts.
    for (auto* row : {static_cast<BattleStrategyBaseSoldierItem*>(attack), static_cast<BattleStrategyBaseSoldierItem*>(resist)}) {
        row->onButtonClick(row, engine::ui::TouchEventType::BEGAN);
        row->onButtonClick(row, engine::ui::TouchEventType::ENDED);
    }
    EXPECT_TRUE(dialog->presses.empty()) << "a disabled row ignores presses";

    // The same rows are filled a second time, so prepareShow must also lift the disabled state and
    // not only set it.
    const BattleSoldierControlData on = group(4, 30, true);
    attack->prepareShow(&on);
    resist->prepareShow(&on);
    attack->onButtonClick(attack, engine::ui::TouchEventType::BEGAN);
    EXPECT_TRUE(dialog->presses.empty()) << "only the touch end counts";
    attack->onButtonClick(attack, engine::ui::TouchEventType::ENDED);
    resist->onButtonClick(resist, engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(dialog->presses, (std::vector<std::string>{"attack 4", "resist 4"}));

    for (engine::ui::ImageView* image : {resist->getSelectImage(), resist->getSmallIcon(), resist->getBigIcon(),
                                         resist->getActionImage()})
        EXPECT_TRUE(image->isFlipX());
    EXPECT_FALSE(attack->getBigIcon()->isFlipX());
    // A copy must be a resister row again. A plain base row would lose the mirrored pictures.
    EXPECT_NE(dynamic_cast<BattleStrategyResistSoldierItem*>(resist->clone()), nullptr);
    dialog->release();
}

// The flash is an endless action found by its tag, and the hit is a short tint that ends by
// itself. Both act on the renderer of the icon and not on the row.
TEST_F(BattleRows, ADefenceRowFlashesUntilStoppedAndTintsRedOnAHit) {
    auto* row = BattleStrategyDefenceItem::create();
    ASSERT_NE(row, nullptr);
    // The row is placed in the scene's UI layer so that its actions advance with the steps, and it
    // is taken out again at the end.
    subScene()->getUILayer()->addWidget(row);
    // Sid 0 stands for the wall, which picks the wall picture below.
    MemBattleSoldier wall = soldier(0, 480);
    row->prepareShow(&wall);
    EXPECT_EQ(row->getIcon()->getTextureFile(), ResourceName::Image::DEFENCE_WALL_BIG);
    EXPECT_EQ(row->getCountLabel()->getStringValue(), "480");

    engine::Node* icon = row->getIcon()->getVirtualRenderer();
    row->showFlashEffect();
    step(8); // a quarter of a second on
    EXPECT_GT(icon->getBrightness(), 1.5f);
    // About two seconds more at the rate of 8 steps to a quarter of a second. A flash that played
    // only a few times would be gone by then.
    step(60);
    EXPECT_NE(icon->getActionByTag(BattleStrategyDefenceItem::kFlashTag), nullptr) << "it flashes forever";
    row->hideFlashEffect();
    EXPECT_EQ(icon->getActionByTag(BattleStrategyDefenceItem::kFlashTag), nullptr);

    row->showHitEffect();
    // The red is there at once, before any step. The 40 steps that follow, about 1.25 s, must
    // bring the icon back to plain white.
    EXPECT_EQ(icon->getColor(), engine::Color3B(255, 0, 0));
    step(40);
    EXPECT_EQ(icon->getColor(), engine::Color3B(255, 255, 255));
    row->removeFromParent();
}

} // namespace
} // namespace varnhelm::test
