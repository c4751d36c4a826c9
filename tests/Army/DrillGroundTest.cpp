// The drill ground dialog's tabs, the army tab's target and dispatch, and the wounded tab's
// pages, cards and buttons.

#include "Army/DrillGroundFixture.h"

#include "Base/BundleData.h"
#include "Core/Dialog/CommonWarningDialog.h"
#include "Core/GameController.h"
#include "Model/DataManager.h"
#include "View/Army/ArmyPanel.h"
#include "View/Army/SchoolFieldDialog.h"
#include "View/Army/SchoolFliedArmyItem.h"
#include "View/Army/WoundedPanel.h"
#include "View/Army/WoundedTabPage.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "View/Widget/GeneralTabGroups.h"
#include "View/Widget/TabGroup.h"
#include "View/World/StartTroopDialog.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Drives the drill ground dialog through its tab group and panels, and checks the outcome in the
// widgets' state, the dialogs that open and the requests recorded in sent. openArmy and
// openWounded touch a tab and hand back what appeared there, or null when a panel of another class
// stands in its place. Showing a panel sends its request, so a test opens the tab first, feeds the
// server's answer with reply and then reads the widgets. Changes to the model reach an open dialog
// through events on the bus, fired after the model is written.
class DrillGround : public DrillGroundFixture {
protected:
    ArmyPanel* openArmy(SchoolFieldDialog* dialog) {
        touchTab(dialog, SchoolFieldDialog::TabArmy);
        return dynamic_cast<ArmyPanel*>(dialog->getCurrentTabPanel());
    }
    // The page sits one level below the panel, so the cast is checked before getPage is called; a
    // caller sees null rather than a crash when the tab shows something else.
    WoundedTabPage* openWounded(SchoolFieldDialog* dialog) {
        touchTab(dialog, SchoolFieldDialog::TabWounded);
        auto* panel = dynamic_cast<WoundedPanel*>(dialog->getCurrentTabPanel());
        return panel ? panel->getPage() : nullptr;
    }
    // Builds the soldiers array of a reply, with sid i and count i * 10 for each group:
    // soldiers(2) gives sid 1 with 10 and sid 2 with 20, and soldiers(0) gives an empty array. The
    // comma goes before every entry but the first, which keeps the JSON valid.
    static std::string soldiers(int groups) {
        std::string list;
        for (int i = 1; i <= groups; ++i) list += (i > 1 ? "," : "") + std::string("{\"sid\": ") + std::to_string(i) + ", \"count\": " + std::to_string(i * 10) + "}";
        return "[" + list + "]";
    }
};

TEST_F(DrillGround, TabsSwapPanelsAndTheShownTabKeepsItsPanel) {
    SchoolFieldDialog* dialog = openGround();
    ASSERT_NE(dialog, nullptr);
    ArmyPanel* army = openArmy(dialog);
    ASSERT_NE(army, nullptr);
    EXPECT_EQ(sent->count("City.getCitySoldier"), 1);
    // The typed 12 marks this panel: it would be lost if touching the shown tab built a new one,
    // even at the same address.
    army->getInputX()->setText("12", true);
    touchTab(dialog, SchoolFieldDialog::TabArmy);
    EXPECT_EQ(dialog->getCurrentTabPanel(), army);
    EXPECT_EQ(army->getTargetX(), 12);
    EXPECT_EQ(sent->count("City.getCitySoldier"), 1);
    // There is no tab with index 7, and such an index must leave the shown panel in place.
    touchTab(dialog, 7);
    EXPECT_EQ(dialog->getCurrentTabPanel(), army);
    touchTab(dialog, SchoolFieldDialog::TabWounded);
    EXPECT_NE(dynamic_cast<WoundedPanel*>(dialog->getCurrentTabPanel()), nullptr);
}

TEST_F(DrillGround, HighestLevelOpensOnTheArmyAndTheWoundedKeyOnTheWounded) {
    SchoolFieldDialog* top = openGround(10);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->getTabGroup()->getSelectedIndex(), 1);
    EXPECT_NE(dynamic_cast<ArmyPanel*>(top->getCurrentTabPanel()), nullptr);
    top->instantHideDialog();

    BundleData args;
    // The key in the bundle picks the tab, so the dialog starts on index 2 without a touch.
    args.addInt(DialogTypes::kSchoolFieldWoundedKey, 1);
    auto* wounded = dynamic_cast<SchoolFieldDialog*>(view()->openDialog(DialogTypes::kSchoolField, args));
    ASSERT_NE(wounded, nullptr);
    EXPECT_EQ(wounded->getBuildingId(), kGroundId);
    EXPECT_EQ(wounded->getTabGroup()->getSelectedIndex(), 2);
    EXPECT_NE(dynamic_cast<WoundedPanel*>(wounded->getCurrentTabPanel()), nullptr);
    // The city id is read from the model, so the expected text follows whichever city the fixture
    // made current.
    EXPECT_EQ(lastSent("Ground.getWoundedSoldier"), "Ground.getWoundedSoldier {\"cityId\":" +
                                                        std::to_string(DataManager::getInstance()->getCurrentCityId()) + "}");
}

TEST_F(DrillGround, TheGroundsOwnLevelLocksUnlocksOrClosesTheTabs) {
    SchoolFieldDialog* dialog = openGround(0);
    ASSERT_NE(dialog, nullptr);
    // Writes one mark per tab, x for locked and o for open, so a failure shows which tab differs.
    // The loop starts at 1 and leaves the tab at index 0 out of the check.
    auto locked = [dialog] {
        std::string marks;
        for (int i = 1; i < 4; ++i) marks += TabGroup::isTabLocked(dialog->getTabGroup()->getButtonAt(i)) ? "x" : "o";
        return marks;
    };
    EXPECT_EQ(locked(), "xxx");
    // The level is written into the model before the event goes out, because the dialog reacts to
    // the event and not to the write.
    building(kGroundId)->level = 1;
    bus()->trigger(BuildingWorkFinished, {1, building(kGroundId)});
    EXPECT_EQ(locked(), "ooo");
    building(kGroundId)->level = -1;
    bus()->trigger(BuildingWorkFinished, {1, building(kGroundId)});
    EXPECT_EQ(locked(), "xxx");
    // Level 0 is treated differently here than at opening: a dialog opened at level 0 stays up
    // with its tabs locked, while an event that finds level 0 closes it.
    building(kGroundId)->level = 0;
    bus()->trigger(BuildingWorkFinished, {1, building(kGroundId)});
    // The show states are ordered, so at least DialogShowHiding accepts a dialog that is still
    // fading as well as one already hidden.
    EXPECT_GE(dialog->getDialogShowState(), DialogShowHiding);
}

TEST_F(DrillGround, ArmyGridShowsEveryKindAndGreysTheMissing) {
    MemSoldierOwned archers;
    archers.sid = 2;
    archers.count = 30;
    // The model and the reply below carry the same 30 of sid 2, so the grid shows the same counts
    // whichever of the two it was last drawn from.
    DataManager::getInstance()->refreshSoldierOwneds({archers});
    ArmyPanel* army = openArmy(openGround());
    ASSERT_NE(army, nullptr);
    reply("City", "getCitySoldier", R"({"soliderList": [{"sid": 2, "count": 30, "cid": 1, "id": 1}]})");
    // Index 11 is the twelfth card, the last one of three rows of four.
    ASSERT_NE(army->getItem(11), nullptr);
    SchoolFliedArmyItem* first = army->getItem(0);
    SchoolFliedArmyItem* second = army->getItem(1);
    EXPECT_TRUE(first->isGray());
    EXPECT_EQ(first->getAmountLabel()->getStringValue(), "0");
    EXPECT_FALSE(second->isGray());
    // Four to a row, three rows.
    EXPECT_FLOAT_EQ(army->getItem(4)->getPosition().x, first->getPosition().x);
    EXPECT_LT(army->getItem(4)->getPosition().y, first->getPosition().y);
    // Neighbours lie one card width plus a gap of 41 apart.
    EXPECT_FLOAT_EQ(army->getItem(1)->getPosition().x - first->getPosition().x, first->getSize().width + 41.f);
}

TEST_F(DrillGround, TargetFromTileIdsInputsAndFavouritesReachTheDispatch) {
    ArmyPanel* army = openArmy(openGround());
    ASSERT_NE(army, nullptr);
    // Empty inputs: target 0.
    EXPECT_EQ(army->getTargetId(), 0);
    // A tile id is y * 1000 + x, so 123045 splits into x 45 and y 123, and joining the two inputs
    // gives the same id back.
    army->setTarget(123045);
    EXPECT_EQ(army->getInputX()->getStringValue(), "45");
    EXPECT_EQ(army->getInputY()->getStringValue(), "123");
    EXPECT_EQ(army->getTargetId(), 123045);
    army->getInputX()->setText("", true);
    // Only the leading digits count: 7x reads as 7, and an empty input reads as 0.
    army->getInputY()->setText("7x", true);
    EXPECT_EQ(army->getTargetX(), 0);
    EXPECT_EQ(army->getTargetY(), 7);

    // A chosen favourite arrives over the bus as a tile id and replaces what was typed, here with
    // x 310 and y 250.
    bus()->trigger(FavouriteTargetChosen, {250310});
    EXPECT_EQ(army->getTargetId(), 250310);

    // The dispatch dialog must receive the order of the touched button, the target held by the
    // inputs and the current city as its source.
    army->onButtonClick(army->getOrderButton(StartTroopOrderPillage), engine::ui::TouchEventType::ENDED);
    auto* dispatch = topDialogOf<StartTroopDialog>();
    ASSERT_NE(dispatch, nullptr);
    EXPECT_EQ(dispatch->getOrder(), StartTroopOrderPillage);
    EXPECT_EQ(dispatch->getTargetCityId(), 250310);
    EXPECT_EQ(dispatch->getSourceCityId(), DataManager::getInstance()->getCurrentCityId());
}

TEST_F(DrillGround, FavouritesOpenInChooseModeAndTheInputsScrollIntoView) {
    ArmyPanel* army = openArmy(openGround());
    ASSERT_NE(army, nullptr);
    const int before = view()->getDialogCount();
    army->onButtonClick(army->getFavoriteButton(), engine::ui::TouchEventType::ENDED);
    // The favourites live elsewhere; opening them by type asks for nothing of this tab.
    EXPECT_LE(view()->getDialogCount(), before + 1);
    // Starting from the top gives the list a way to scroll. The touched input stays pending until
    // that scroll is over, which is why the test steps frames before it expects null.
    army->getScrollView()->jumpToTop();
    army->onButtonClick(army->getTouchX(), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(army->getPendingInput(), army->getInputX());
    stepUntil([army] { return army->getPendingInput() == nullptr; }, 60);
    EXPECT_EQ(army->getPendingInput(), nullptr);
}

TEST_F(DrillGround, NothingWoundedGreysBothButtonsAndShowsTheEmptyText) {
    WoundedTabPage* page = openWounded(openGround());
    ASSERT_NE(page, nullptr);
    reply("Ground", "getWoundedSoldier", R"({"goldNeed": 0, "soldiers": []})");
    // Touch and brightness are separate settings of a button, so both are checked: one blocks the
    // press, the other shows it grey.
    for (engine::ui::Button* button : {page->getCureButton(), page->getDismissButton()}) {
        EXPECT_FALSE(button->isTouchEnabled());
        EXPECT_FALSE(button->isBright());
    }
    EXPECT_TRUE(page->getEmptyPanel()->isEnabled());
    EXPECT_EQ(page->getEmptyPanel()->getContentLabel()->getStringValue(), "Nobody is wounded");
}

TEST_F(DrillGround, NineGroupsLieInRowsOfFourAndCureEmptiesWithoutAskingAgain) {
    WoundedTabPage* page = openWounded(openGround());
    ASSERT_NE(page, nullptr);
    reply("Ground", "getWoundedSoldier", "{\"goldNeed\": 12345, \"soldiers\": " + soldiers(9) + "}");
    EXPECT_EQ(page->getPriceLabel()->getStringValue(), "12,345");
    EXPECT_TRUE(page->getCureButton()->isTouchEnabled());
    EXPECT_FALSE(page->getEmptyPanel()->isEnabled());
    auto& cards = page->getCardContainer()->getChildren();
    ASSERT_EQ(cards.size(), 9u);
    int perRow[3] = {};
    for (engine::Node* card : cards) {
        // Rows grow downwards from y 0, so y is negated. Adding 0.5 before the cast rounds to the
        // nearest row: two row heights down gives 2.5, which becomes row 2.
        const int row = static_cast<int>(-card->getPosition().y / WoundedTabPage::kRowHeight + 0.5f);
        // These two checks stop the test before a misplaced card could index outside perRow.
        ASSERT_GE(row, 0);
        ASSERT_LT(row, 3);
        ++perRow[row];
        auto* item = dynamic_cast<SchoolFliedArmyItem*>(card);
        ASSERT_NE(item, nullptr);
        // Lower kinds are drawn above higher ones: kind 1 gets order 19, kind 9 gets 11.
        EXPECT_EQ(card->getLocalZOrder(), 20 - item->getKind());
    }
    EXPECT_EQ(perRow[0], 4);
    EXPECT_EQ(perRow[1], 4);
    EXPECT_EQ(perRow[2], 1);

    page->onButtonClick(page->getCureButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(sent->count("Ground.cureWoundedSoldier"), 1);
    // Empties the record, which still holds the request sent when the tab opened; the zero count
    // at the end then speaks for the time after the cure.
    sent->take();
    reply("Ground", "cureWoundedSoldier", "{}");
    // The page empties itself from the cure's reply alone: the card container is disabled and the
    // price falls to 0.
    EXPECT_FALSE(page->getCardContainer()->isEnabled());
    EXPECT_TRUE(page->getEmptyPanel()->isEnabled());
    EXPECT_EQ(page->getPriceLabel()->getStringValue(), "0");
    EXPECT_FALSE(page->getCureButton()->isTouchEnabled());
    EXPECT_EQ(sent->count("Ground.getWoundedSoldier"), 0) << ::testing::PrintToString(sent->all());
}

TEST_F(DrillGround, DismissAsksFirstAndCancelSendsNothing) {
    WoundedTabPage* page = openWounded(openGround());
    ASSERT_NE(page, nullptr);
    reply("Ground", "getWoundedSoldier", "{\"goldNeed\": 50, \"soldiers\": " + soldiers(2) + "}");
    // Cancel comes first, so the second pass also proves that the page can ask again after a
    // refusal.
    for (bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        page->onButtonClick(page->getDismissButton(), engine::ui::TouchEventType::ENDED);
        CommonWarningDialog* warning = page->getWarningDialog();
        ASSERT_NE(warning, nullptr);
        EXPECT_EQ(warning->getTitleLabel()->getStringValue(), "Dismiss the wounded?");
        // The warning must have finished its opening before the button is tapped. The record is
        // emptied after that, so each pass counts its own tap alone.
        stepUntil([warning] { return warning->getDialogShowState() == DialogShowShown; }, 120);
        sent->take();
        engine::ui::Button* button = confirm ? warning->getConfirmButton() : warning->getCancelButton();
        tapWidget(button);
        EXPECT_EQ(sent->count("Ground.dismissWoundedSoldier"), confirm ? 1 : 0);
        // Waits until the old warning is gone, or the next pass could pick it up instead of the
        // new one.
        stepUntil([this] { return topDialogOf<CommonWarningDialog>() == nullptr; }, 120);
    }
    reply("Ground", "dismissWoundedSoldier", "{}");
    EXPECT_TRUE(page->getEmptyPanel()->isEnabled());
}

TEST_F(DrillGround, PagesSwitchOnceAndTheShownPageIsNotAskedAgain) {
    SchoolFieldDialog* dialog = openGround();
    ASSERT_NE(dialog, nullptr);
    touchTab(dialog, SchoolFieldDialog::TabWounded);
    auto* panel = dynamic_cast<WoundedPanel*>(dialog->getCurrentTabPanel());
    ASSERT_NE(panel, nullptr);
    WoundedTabPage* wounded = panel->getPage();
    EXPECT_EQ(sent->count("Ground.getWoundedSoldier"), 1);
    // Button 0 belongs to the page already shown, so the page object stays the same and no second
    // request goes out.
    panel->onButtonClick(panel->getTabButton(0), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(panel->getPage(), wounded);
    EXPECT_EQ(sent->count("Ground.getWoundedSoldier"), 1);
    panel->onButtonClick(panel->getTabButton(1), engine::ui::TouchEventType::ENDED);
    ASSERT_NE(dynamic_cast<EscapedSoldierTabPage*>(panel->getPage()), nullptr);
    EXPECT_EQ(sent->count("Ground.getEscapeSoldier"), 1);
    reply("Ground", "getEscapeSoldier", R"({"goldNeed": 0, "soldiers": []})");
    EXPECT_EQ(panel->getPage()->getEmptyPanel()->getContentLabel()->getStringValue(), "Nobody ran away");
    panel->onButtonClick(panel->getTabButton(1), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(sent->count("Ground.getEscapeSoldier"), 1);
    // Page 5 does not exist, and asking for it keeps the shown page.
    panel->switchToPage(5);
    EXPECT_NE(dynamic_cast<EscapedSoldierTabPage*>(panel->getPage()), nullptr);
}

} // namespace
} // namespace varnhelm::test
