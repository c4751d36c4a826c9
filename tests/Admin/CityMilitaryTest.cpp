// The military tab of the city information: totals, the four groups of cells with their rows
// and heights, the groups stacked from the top, and the three buttons with their buildings
// present or missing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Admin/CityInfoFixture.h"
#include "Core/Overlay/Toast.h"
#include "Core/Overlay/ToastManager.h"
#include "Model/DataManager.h"
#include "View/Admin/CityInfoDialog.h"
#include "View/Admin/MilitaryCells.h"
#include "View/Admin/MilitaryGroups.h"
#include "View/Admin/MilitaryPanel.h"
#include "View/Army/BarrackDialog.h"
#include "View/Army/SchoolFieldDialog.h"
#include "View/Army/WallDialog.h"
#include "View/Army/WoundedPanel.h"
#include "View/Widget/DialogTypes.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Opens the dialog, moves it to the military tab and answers that tab's request. The helpers read
// the result from the widgets: cells from a group's holder, messages from the toast list.
class CityMilitary : public CityInfoFixture {
protected:
    MilitaryInfoPanel* open() {
        CityInfoDialog* dialog = openDialog();
        if (!dialog) return nullptr;
        // Drops what the resources tab asked for, so the recorder afterwards holds only the
        // requests of the military tab.
        sent->take();
        dialog->switchTo(CityInfoTabMilitary);
        step();
        // This has to be an EXPECT, since the ASSERT macros return without a value and cannot
        // stand in a function that returns a pointer.
        EXPECT_EQ(dialog->getTabIndex(), CityInfoTabMilitary);
        auto* panel = dynamic_cast<MilitaryPanel*>(dialog->getTabPanel());
        return panel ? panel->getInfoPanel() : nullptr;
    }
    // Takes the whole JSON object of the reply, braces included; nothing is wrapped around it.
    void military(const std::string& members) {
        reply("City", "getMilitaryOfCity", members);
        step();
    }
    // Cells come back in the order of the holder's children, and children of another type are
    // skipped. The position checks index into this order.
    template <class Cell> static std::vector<Cell*> cells(MilitaryGroupItem* group) {
        std::vector<Cell*> out;
        for (engine::Node* child : group->getHolder()->getChildren())
            if (auto* cell = dynamic_cast<Cell*>(child)) out.push_back(cell);
        return out;
    }
    // Gives an empty string when there is no toast, so a missing message fails the comparison
    // instead of reading from an empty list.
    static std::string lastToast() {
        const auto& toasts = ToastManager::getInstance()->getToasts();
        return toasts.empty() ? "" : toasts.front()->getTextLabel()->getStringValue();
    }
    // The city id equals the one in the tab's request. Each test picks the building ids, so it can
    // tell which building a dialog was opened for.
    MemBuilding* addBuilding(int id, int kind, int level) {
        MemBuilding made;
        made.id = id;
        made.bid = kind;
        made.cid = 205030;
        made.level = level;
        made.inner = 1;
        return DataManager::getInstance()->addBuilding(made);
    }
};

TEST_F(CityMilitary, TotalsAndAnEmptyGroupAfterTheReplyStackedFromTheTop) {
    MilitaryInfoPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(City.getMilitaryOfCity {"cityId":205030})"});
    EXPECT_FALSE(panel->getInnerGroup()->isVisible()) << "hidden until the reply";
    military(R"({"soldierList": [], "cityTroops": 1500, "myOutTroops": 12, "defenceTroops": 0,
                 "unionStayTroops": 999, "woundedTroops": 2500000})");
    // Totals are shortened from a thousand up: 1500 reads 1.5k and 2500000 reads 2.5m, while 999
    // stays as it is.
    EXPECT_EQ(panel->getInnerLabel()->getStringValue(), "1.5k");
    EXPECT_EQ(panel->getOuterLabel()->getStringValue(), "12");
    EXPECT_EQ(panel->getDefenceLabel()->getStringValue(), "0");
    EXPECT_EQ(panel->getBackupLabel()->getStringValue(), "999");
    EXPECT_EQ(panel->getWoundedLabel()->getStringValue(), "2.5m");

    // Listed from top to bottom, so that index i matches the expected position at index i below.
    MilitaryGroupItem* groups[] = {panel->getInnerGroup(), panel->getDefenceGroup(), panel->getOuterGroup(),
                                   panel->getUnionGroup()};
    for (MilitaryGroupItem* group : groups) {
        EXPECT_TRUE(group->isVisible());
        // A group is its holder plus 60: 50 + 60 = 110 when empty, 200 + 60 = 260 with one row and
        // 350 + 60 = 410 with two.
        EXPECT_EQ(group->getSize().height, 110.f);
        EXPECT_EQ(group->getHolder()->getSize().height, 50.f);
        EXPECT_TRUE(cells<MilitaryArmyItem>(group).empty());
    }
    // 4 × 110 = 440 fills a 672-high container from the top.
    EXPECT_EQ(panel->getScrollView()->getInnerContainerSize().height, 672.f);
    EXPECT_EQ(panel->getScrollView()->getInnerContainerSize().width, 720.f);
    // Positions are bottom edges measured upward, so group i stands at 672 − 110 × (i + 1): 562,
    // 452, 342 and 232.
    const float tops[] = {562.f, 452.f, 342.f, 232.f};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(groups[i]->getPositionY(), tops[i]) << i;
}

TEST_F(CityMilitary, CellsGoFourToARowFromTheTopOnePerKindFromItsFirstEntryWithACount) {
    MilitaryInfoPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    military(R"({"soldierList": [{"sid": 5, "count": 50}, {"sid": 1, "count": 10}, {"sid": 2, "count": 20},
                                 {"sid": 9, "count": 90}, {"sid": 12, "count": 120}, {"sid": 7, "count": 0}],
                 "defenceList": [{"did": 3, "count": 0}, {"did": 2, "count": 0}, {"did": 2, "count": 4},
                                 {"did": 2, "count": 6}],
                 "myOutTroopList": [{"sid": 1, "count": 5}, {"sid": 2, "count": 5}, {"sid": 3, "count": 5},
                                    {"sid": 4, "count": 5}, {"sid": 6, "count": 0}],
                 "unionStayTroopList": [{"sid": 4, "count": 0}]})");
    // Inner: five entries with a count (the count-0 one has no cell and no row).
    MilitaryInnerItem* inner = panel->getInnerGroup();
    // A holder is 50 high plus 150 for each row of four. Five counted entries need two rows, so 50
    // + 2 × 150 = 350.
    EXPECT_EQ(inner->getHolder()->getSize().height, 350.f);
    EXPECT_EQ(inner->getSize().height, 410.f);
    const auto innerCells = cells<MilitaryArmyItem>(inner);
    ASSERT_EQ(innerCells.size(), 5u);
    // The reply lists the kinds as 5, 1, 2, 9, 12, and the cells come out sorted by kind.
    const int kinds[] = {1, 2, 5, 9, 12};
    // Columns are 170 apart starting at 40. The fifth cell wraps back to the first column and
    // stands 150 lower, at 40 instead of 190.
    const float xs[] = {40.f, 210.f, 380.f, 550.f, 40.f};
    const float ys[] = {190.f, 190.f, 190.f, 190.f, 40.f};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(innerCells[k]->getSoldierType(), kinds[k]) << k;
        EXPECT_EQ(innerCells[k]->getPositionX(), xs[k]) << k;
        EXPECT_EQ(innerCells[k]->getPositionY(), ys[k]) << k;
    }
    EXPECT_EQ(innerCells[4]->getCountLabel()->getStringValue(), "120");

    // Defence: two entries with a count, one kind: one cell from the first of them.
    const auto defence = cells<MilitaryArmyDeItem>(panel->getDefenceGroup());
    // Kind 3 has no count at all. Kind 2 comes with 0, 4 and 6: the 0 is passed over, the 4 makes
    // the cell, and the 6 is neither added to it nor given a cell of its own.
    ASSERT_EQ(defence.size(), 1u);
    EXPECT_EQ(defence[0]->getDefenceType(), 2);
    EXPECT_EQ(defence[0]->getCountLabel()->getStringValue(), "4");
    EXPECT_EQ(panel->getDefenceGroup()->getHolder()->getSize().height, 200.f);

    // Outer: kind 6 has only a count-0 entry, yet counts toward the rows.
    EXPECT_EQ(panel->getOuterGroup()->getHolder()->getSize().height, 350.f);
    const auto outer = cells<MilitaryArmyItem>(panel->getOuterGroup());
    ASSERT_EQ(outer.size(), 4u);
    EXPECT_EQ(outer[0]->getPositionY(), 190.f) << "the top row even with the second one empty";
    // The single entry has a count of 0, which still reserves a row, 50 + 150 = 200, but creates
    // no cell.
    EXPECT_EQ(panel->getUnionGroup()->getHolder()->getSize().height, 200.f);
    EXPECT_TRUE(cells<MilitaryArmyItem>(panel->getUnionGroup()).empty());

    // 410 + 260 + 410 + 260 passes 672.
    const float height = panel->getScrollView()->getInnerContainerSize().height;
    EXPECT_EQ(height, 1340.f);
    // The first group hangs from the top, 1340 − 410 = 930, and the last one ends exactly at the
    // bottom.
    EXPECT_EQ(panel->getInnerGroup()->getPositionY(), 930.f);
    EXPECT_EQ(panel->getUnionGroup()->getPositionY(), 0.f);
}

TEST_F(CityMilitary, ARefusedReplyKeepsTheGroupsHidden) {
    MilitaryInfoPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    errorReply("City", "getMilitaryOfCity");
    // The groups start hidden and an accepted reply is what shows them, so a refusal must leave
    // them as they were.
    EXPECT_FALSE(panel->getInnerGroup()->isVisible());
    EXPECT_FALSE(panel->getUnionGroup()->isVisible());
}

TEST_F(CityMilitary, CellsLoadTheirKindsImages) {
    MilitaryArmyItem* soldier = MilitaryArmyItem::create();
    MilitaryArmyDeItem* defence = MilitaryArmyDeItem::create();
    ASSERT_NE(soldier, nullptr);
    ASSERT_NE(defence, nullptr);
    // The pictures are registered before the cells are prepared. The defence image is a jpg,
    // unlike the two soldier images.
    for (const char* image : {"TarnholtUI/battlecontrol_ui/soldier_gold_icon_big_7.png",
                              "TarnholtUI/barrack_ui/army_7_big.png", "TarnholtUI/barrack_ui/defence_2_big.jpg"})
        addPicture(image, 120, 120);
    soldier->prepareShow(7, 1234);
    EXPECT_EQ(soldier->getGoldenView()->getTextureFile(), "TarnholtUI/battlecontrol_ui/soldier_gold_icon_big_7.png");
    EXPECT_EQ(soldier->getAvatarView()->getTextureFile(), "TarnholtUI/barrack_ui/army_7_big.png");
    EXPECT_EQ(soldier->getCountLabel()->getStringValue(), "1.2k");
    // Defences follow the 12 soldier kinds in this numbering.
    defence->prepareShow(14, 3);
    // 14 − 12 = 2, and the reduced number also picks the image.
    EXPECT_EQ(defence->getDefenceType(), 2);
    EXPECT_EQ(defence->getAvatarView()->getTextureFile(), "TarnholtUI/barrack_ui/defence_2_big.jpg");
}

TEST_F(CityMilitary, ButtonsToastTheMissingBuilding) {
    MilitaryInfoPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    // The information dialog is already open, so the test compares with this count rather than
    // with zero.
    const int before = view()->getDialogCount();
    struct Case {
        engine::ui::Button* button;
        const char* toast;
    };
    const Case cases[] = {{panel->getInnerButton(), "No barrack"},
                          {panel->getWoundedButton(), "No drill ground"},
                          {panel->getDefenceButton(), "No wall"}};
    for (const Case& c : cases) {
        click(panel, c.button);
        // The newest message has to be at the front each time; one left there by the previous
        // button would fail the case.
        EXPECT_EQ(lastToast(), c.toast);
        EXPECT_EQ(view()->getDialogCount(), before) << c.toast;
    }
}

TEST_F(CityMilitary, ButtonsOpenTheBuildingDialogsOnTheirTabs) {
    // Two buildings of kind 9, at levels 2 and 5, show which one is chosen. Kinds 20 and 8 are for
    // the wall and the school field.
    addBuilding(9101, 9, 2);
    addBuilding(9102, 9, 5);
    addBuilding(9201, 20, 3);
    addBuilding(9301, 8, 1);
    MilitaryInfoPanel* panel = open();
    ASSERT_NE(panel, nullptr);

    click(panel, panel->getInnerButton());
    auto* barrack = view()->getDialogOf<BarrackDialog>(DialogTypes::kBarrack);
    ASSERT_NE(barrack, nullptr);
    EXPECT_EQ(barrack->getBuildingId(), 9102) << "the highest barrack";
    EXPECT_EQ(barrack->getCurrentTabIndex(), 2);
    EXPECT_TRUE(barrack->isWithInfo());

    // The click helper calls the panel's handler directly, so the barrack dialog opened just
    // before does not get in the way.
    click(panel, panel->getDefenceButton());
    auto* wall = view()->getDialogOf<WallDialog>(DialogTypes::kWall);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->getBuildingId(), 9201);
    EXPECT_EQ(wall->getCurrentTabIndex(), 2);

    click(panel, panel->getWoundedButton());
    auto* field = view()->getDialogOf<SchoolFieldDialog>(DialogTypes::kSchoolField);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getBuildingId(), 9301);
    EXPECT_NE(dynamic_cast<WoundedPanel*>(field->getCurrentTabPanel()), nullptr) << "opened on the wounded";
    // No button took the path for a missing building.
    EXPECT_TRUE(ToastManager::getInstance()->getToasts().empty());
}

} // namespace
} // namespace varnhelm::test
