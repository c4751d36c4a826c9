// The drill ground's tactics: the loaded records and their defaults, the operation switches, the
// tactic dialog's places and the soldier tactic editor over every battle type.

#include "Army/DrillGroundFixture.h"

#include <climits>
#include <string>
#include <vector>

#include "Model/DataManager.h"
#include "View/Army/SchoolFieldDialog.h"
#include "View/Army/SetBattleOperationItem.h"
#include "View/Army/SoldierTacticDialog.h"
#include "View/Army/TacticCombo.h"
#include "View/Army/TacticDialog.h"
#include "View/Army/TacticPanel.h"
#include "View/Army/TacticSoldierItem.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// A test's path runs from a page button to a TacticDialog, from one of its rows to a
// SoldierTacticDialog, and from the confirm button to a request in the sent log. The helpers
// follow these steps and hand back null where nothing opened, so callers check each result before
// going on.
class Tactics : public DrillGroundFixture {
protected:
    // The page is looked up among the panel's children after the press, and the last match is
    // kept, so a page opened later wins over one that is still there. Null means the panel holds
    // no page, which is how a test sees that a press did nothing.
    TacticDialog* openPage(TacticPanel* panel, TacticType type) {
        panel->onButtonClick(panel->getButton(type), engine::ui::TouchEventType::ENDED);
        TacticDialog* page = nullptr;
        for (engine::Node* child : panel->getChildren())
            if (auto* found = dynamic_cast<TacticDialog*>(child)) page = found;
        return page;
    }
    // One page can hold rows of several battle types: the siege defence page has wall, street and
    // wall defence rows. The type therefore has to be given along with the page.
    std::vector<TacticSoldierItem*> rows(TacticDialog* page, BattleType type) {
        std::vector<TacticSoldierItem*> found;
        for (engine::ui::Widget* child : page->getScrollChildren())
            if (auto* row = dynamic_cast<TacticSoldierItem*>(child); row && row->getBattleType() == type)
                found.push_back(row);
        return found;
    }
    // The same kind can occur once for each battle type on a page, so kind alone does not pick out
    // a row.
    TacticSoldierItem* row(TacticDialog* page, BattleType type, int kind) {
        for (TacticSoldierItem* r : rows(page, type))
            if (r->getKind() == kind) return r;
        return nullptr;
    }
    // The row is handed its touch event directly, with no hit test, so a row scrolled out of view
    // can be edited too.
    SoldierTacticDialog* edit(TacticSoldierItem* item) {
        item->onTouch(item, engine::ui::TouchEventType::ENDED);
        return topDialogOf<SoldierTacticDialog>();
    }
    void confirm(SoldierTacticDialog* editor) {
        editor->onButtonClick(editor->getConfirmButton(), engine::ui::TouchEventType::ENDED);
    }
    // A tactics tab with the server's records and every page type open in turn.
    TacticPanel* panel = nullptr;
    // A fatal failure in SetUp keeps googletest from running the test body, so tests may use panel
    // without checking it. Tests that switch tabs work with a panel of their own instead of this
    // one.
    void SetUp() override {
        DrillGroundFixture::SetUp();
        SchoolFieldDialog* dialog = openGround();
        ASSERT_NE(dialog, nullptr);
        panel = openTactics(dialog);
        ASSERT_NE(panel, nullptr);
    }
};

TEST_F(Tactics, RequestsGoInOrderAndButtonsWaitForTheThirdReply) {
    SchoolFieldDialog* dialog = topDialogOf<SchoolFieldDialog>();
    // Leaving the tactics tab and coming back makes the panel load again. The log is emptied in
    // between, so it holds just the requests of the second visit.
    touchTab(dialog, SchoolFieldDialog::TabArmy);
    sent->take();
    touchTab(dialog, SchoolFieldDialog::TabTactic);
    auto* fresh = dynamic_cast<TacticPanel*>(dialog->getCurrentTabPanel());
    ASSERT_NE(fresh, nullptr);
    const int city = DataManager::getInstance()->getCurrentCityId();
    EXPECT_EQ(sent->take(), (std::vector<std::string>{
                                "Ground.getAttackTactics {\"cityId\":" + std::to_string(city) + "}",
                                "Ground.getResistTactics {\"cityId\":" + std::to_string(city) + "}",
                                "Ground.getBattleOperation"}));
    reply("Ground", "getAttackTactics", R"({"plunders": [{"stype": 1, "action": 1, "target": 1}]})");
    reply("Ground", "getResistTactics", R"({"defences": [{"stype": 13, "action": 1, "target": 1}]})");
    // Two of the three replies have arrived. The page buttons stay without effect until the battle
    // operation reply completes the set, because an earlier page would be built from a partly
    // loaded record.
    EXPECT_FALSE(fresh->isLoaded());
    EXPECT_EQ(openPage(fresh, TacticTypeResistPlunder), nullptr);
    feedOperation(R"({"field": 1})");
    EXPECT_TRUE(fresh->isLoaded());
    EXPECT_NE(openPage(fresh, TacticTypeResistPlunder), nullptr);
}

TEST_F(Tactics, RepliesWithoutDefencesOrPlundersTakeTheDefaultFilesWholly) {
    SchoolFieldDialog* dialog = topDialogOf<SchoolFieldDialog>();
    touchTab(dialog, SchoolFieldDialog::TabArmy);
    // The resist reply lacks "defences" and the attack reply lacks "plunders". The rows that they
    // do bring carry targets 9 and 5, values which the default files do not have for these kinds,
    // so any mixing of reply and file would show in the checks below.
    TacticPanel* fresh = openTactics(dialog,
                                     R"({"deplunders": [{"stype": 1, "join": 0, "action": 3, "target": 9}]})",
                                     R"({"invades": [{"stype": 2, "action": 3, "target": 5, "action2": 3, "target2": 5}],
                                         "field": [{"stype": 2, "action": 3, "target": 5}]})");
    ASSERT_NE(fresh, nullptr);
    MemResistTactic* resist = fresh->getResistTactic();
    ASSERT_EQ(resist->deplunders.size(), 12u);
    // The target is 1 and not the reply's 9: the record was replaced as a whole and not just
    // filled up where it had gaps.
    EXPECT_EQ(resist->getMemResistDeplunderBySid(1)->target, 1);
    EXPECT_EQ(resist->defences.size(), 5u);
    MemAttackTactic* attack = fresh->getAttackTactic();
    EXPECT_EQ(attack->plunders.size(), 12u);
    EXPECT_EQ(attack->getMemAttackInvadeBySid(2)->target, 18);

    // The page shows the file's orders, and an edit sends the file's other rows.
    TacticDialog* page = openPage(fresh, TacticTypeResistPlunder);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(rows(page, BattleTypeResistPlunder).size(), 12u);
    EXPECT_EQ(row(page, BattleTypeResistPlunder, 1)->getShownTarget(), 1);
    SoldierTacticDialog* editor = edit(row(page, BattleTypeResistPlunder, 4));
    ASSERT_NE(editor, nullptr);
    editor->getCombo(TacticChooseAction)->setChooseType(TacticChooseAction, TacticActionBackward);
    confirm(editor);
    // An edit sends the complete record. Kind 4 sits at index 3 and carries the new action 3,
    // index 0 keeps its action 2, and the lists for the other battle types go along unedited.
    const Json::Value sentTactic = lastFields("Ground.setResistTactics");
    ASSERT_EQ(sentTactic["deplunders"].size(), 12u);
    EXPECT_EQ(sentTactic["deplunders"][3]["action"].asInt(), 3);
    EXPECT_EQ(sentTactic["deplunders"][0]["action"].asInt(), 2);
    ASSERT_EQ(sentTactic["defences"].size(), 5u);
    EXPECT_EQ(sentTactic["defences"][0]["stype"].asInt(), 13);
    EXPECT_EQ(sentTactic["deinvades"].size(), 12u);
}

TEST_F(Tactics, UntickingPlunderOfTownsSendsItAloneChanged) {
    TacticDialog* page = openPage(panel, TacticTypeAttackPlunder);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->getSwitches().size(), 2u);
    SetBattleOperationItem* towns = nullptr;
    // The switch is found by its text, so the test does not depend on the order of the two
    // switches.
    for (engine::ui::Widget* item : page->getSwitches()) {
        auto* sw = dynamic_cast<SetBattleOperationItem*>(item);
        if (sw && sw->getIntroLabel()->getStringValue() == "Command plunder of towns") towns = sw;
    }
    ASSERT_NE(towns, nullptr);
    EXPECT_TRUE(towns->getCheckBox()->getSelectedState());
    towns->onCheckBoxEvent(towns->getCheckBox(), engine::ui::CheckBoxEventType::UNSELECTED);
    // The request carries all seven switches, not just the one that was unticked. The other six
    // must keep their loaded values, or unticking one box would change settings that this page
    // does not even show.
    const Json::Value sentSwitches = lastFields("Ground.setBattleOperation");
    EXPECT_EQ(sentSwitches["plunderNpcCity"].asInt(), 0);
    EXPECT_EQ(sentSwitches["plunderPlayerCity"].asInt(), 0);
    EXPECT_EQ(sentSwitches["antiPlunder"].asInt(), 1);
    EXPECT_EQ(sentSwitches["invadeNpcCity"].asInt(), 1);
    EXPECT_EQ(sentSwitches["invadePlayerCity"].asInt(), 0);
    EXPECT_EQ(sentSwitches["antiInvade"].asInt(), 1);
    EXPECT_EQ(sentSwitches["field"].asInt(), 0);
    // The key must stay spelled "battleOpration", as the reply has it. The request sent field as 0
    // and the reply says 1, so the check below shows that the panel takes over the reply's values
    // and not its own.
    reply("Ground", "setBattleOperation", R"({"battleOpration": {"plunderNpcCity": 0, "field": 1}})");
    EXPECT_EQ(panel->getBattleOperation()->field, 1);
}

TEST_F(Tactics, RowsSitByKindAndSectionAndSinglePagesDoNotScroll) {
    EXPECT_FLOAT_EQ(TacticDialog::rowPosition(5, 1, 510.f).x, 253.f);
    EXPECT_FLOAT_EQ(TacticDialog::rowPosition(5, 1, 510.f).y, 350.f);
    TacticDialog* siege = openPage(panel, TacticTypeResistInvade);
    ASSERT_NE(siege, nullptr);
    TacticSoldierItem* tower = row(siege, BattleTypeWallDefence, 3);
    ASSERT_NE(tower, nullptr);
    EXPECT_FLOAT_EQ(tower->getPosition().x, 18.f);
    EXPECT_FLOAT_EQ(tower->getPosition().y, 770.f);
    EXPECT_EQ(row(siege, BattleTypeResistInvadeStreet, 1)->getShownAction(), 3);
    // The view shows 640 of a content height of 1740, so at the top it covers y from 1100 to 1740.
    EXPECT_FLOAT_EQ(siege->getScrollView()->getSize().height, 640.f);
    EXPECT_FLOAT_EQ(siege->getScrollView()->getInnerContainerSize().height, 1740.f);
    // At the top only the wall rows overlap the view.
    siege->getScrollView()->jumpToTop();
    // The scroll event is handed over by hand after the jump, so that the page works out which
    // rows are visible from the new offset.
    siege->onScrollEvent(siege->getScrollView(), engine::ui::ScrollviewEventType::SCROLLING);
    EXPECT_TRUE(row(siege, BattleTypeResistInvadeWall, 1)->isVisible());
    EXPECT_FALSE(row(siege, BattleTypeResistInvadeStreet, 1)->isVisible());

    for (TacticType type : {TacticTypeResistPatrol, TacticTypePatrol}) {
        SCOPED_TRACE(type);
        TacticDialog* page = openPage(panel, type);
        ASSERT_NE(page, nullptr);
        int rowCount = 0;
        for (engine::ui::Widget* child : page->getScrollChildren())
            if (dynamic_cast<TacticSoldierItem*>(child)) ++rowCount;
        EXPECT_EQ(rowCount, 1);
        // With a single row the content is exactly as high as the view, which leaves no distance
        // to scroll.
        EXPECT_FLOAT_EQ(page->getScrollView()->getInnerContainerSize().height, page->getScrollView()->getSize().height);
        int patrolTexts = 0;
        // The "Scouts only" text hangs on the page's back and not among the scrolled children. It
        // belongs to the resist page alone, so the same count must come to 0 for the other patrol
        // page.
        for (engine::Node* child : page->getBack()->getChildren())
            if (auto* label = dynamic_cast<engine::ui::Text*>(child); label && label->getStringValue() == "Scouts only")
                ++patrolTexts;
        EXPECT_EQ(patrolTexts, type == TacticTypeResistPatrol ? 1 : 0);
        page->removeFromParent();
    }
}

// A resist record whose plunder rows have these kinds, beside one sound defence row.
std::string resistWithPlunderKinds(const std::vector<long long>& kinds) {
    std::string rows;
    // A comma goes in front of each row but the first, so an empty list of kinds still gives a
    // valid empty array.
    for (long long kind : kinds)
        rows += (rows.empty() ? "" : ",") + std::string("{\"stype\": ") + std::to_string(kind) +
                ", \"join\": 1, \"action\": 3, \"target\": 4}";
    // The defence row is needed: a resist reply without "defences" is replaced by the default
    // file, and the plunder rows under test would be lost with it.
    return R"({"cityId": 1, "depatrolJoin": 1, "depatrolAction": 2, "deplunders": [)" + rows +
           R"(], "deinvades": [], "defences": [{"stype": 15, "action": 2, "target": 1}]})";
}

TEST_F(Tactics, PlunderRowsOfKindsAtTheEndsOfTheRangeSitOutOfTheWayOfTheOthers) {
    SchoolFieldDialog* dialog = topDialogOf<SchoolFieldDialog>();
    touchTab(dialog, SchoolFieldDialog::TabArmy);
    TacticPanel* fresh = openTactics(dialog, resistWithPlunderKinds({INT_MIN, 1, 5, INT_MAX}));
    ASSERT_NE(fresh, nullptr);
    TacticDialog* page = openPage(fresh, TacticTypeResistPlunder);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(rows(page, BattleTypeResistPlunder).size(), 4u);
    // y is a double because 715827883 * 160 is about 1.1e11, where neighbouring floats are 8192
    // apart.
    struct Case {
        int kind;
        float x;
        double y;
    };
    // INT_MIN - 1 does not fit a 32-bit int, so the index needs a wider type. -2147483649 / 3 =
    // -715827883 exactly, which puts that row in the first column, that many lines above kind 1.
    // INT_MAX - 1 = 2147483646 gives 715827882 lines below. Kinds 1 and 5 stay where they would be
    // without these neighbours.
    const Case cases[] = {
        {1, 18.f, 510.0},
        {5, 253.f, 350.0},
        {INT_MIN, 18.f, 510.0 + 715827883.0 * 160.0},
        {INT_MAX, 18.f, 510.0 - 715827882.0 * 160.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        TacticSoldierItem* item = row(page, BattleTypeResistPlunder, c.kind);
        ASSERT_NE(item, nullptr);
        EXPECT_FLOAT_EQ(item->getPosition().x, c.x);
        // The tolerance grows with the value: about 115000 for the far rows, which covers float
        // rounding there, and about 0.0015 at y = 510.
        EXPECT_NEAR(item->getPosition().y, c.y, 1e-6 * (c.y < 0 ? -c.y : c.y) + 1e-3);
    }
}

TEST_F(Tactics, APlunderPageShowsAtMostFiveHundredRows) {
    SchoolFieldDialog* dialog = topDialogOf<SchoolFieldDialog>();
    touchTab(dialog, SchoolFieldDialog::TabArmy);
    std::vector<long long> kinds;
    for (int kind = 1; kind <= 501; ++kind) kinds.push_back(kind);
    TacticPanel* fresh = openTactics(dialog, resistWithPlunderKinds(kinds));
    ASSERT_NE(fresh, nullptr);
    // The limit belongs to the page, not to the record: all 501 rows stay loaded and the first 500
    // of them get a widget. Kind 501 is therefore absent from the page alone.
    ASSERT_EQ(fresh->getResistTactic()->deplunders.size(), 501u);
    TacticDialog* page = openPage(fresh, TacticTypeResistPlunder);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(rows(page, BattleTypeResistPlunder).size(), 500u);
    EXPECT_NE(row(page, BattleTypeResistPlunder, 500), nullptr);
    EXPECT_EQ(row(page, BattleTypeResistPlunder, 501), nullptr);
}

TEST_F(Tactics, TheCloseButtonSlidesThePageAwayAndShowsTheTabAgain) {
    TacticDialog* page = openPage(panel, TacticTypeField);
    ASSERT_NE(page, nullptr);
    // The page starts 720 to the side and slides in to 0. The tab's own back is hidden by the time
    // it arrives.
    EXPECT_FLOAT_EQ(page->getBack()->getPosition().x, 720.f);
    stepUntil([page] { return page->getBack()->getPosition().x <= 0.f; }, 120);
    EXPECT_FALSE(panel->getBack()->isVisible());
    page->onButtonClick(page->getCloseButton(), engine::ui::TouchEventType::ENDED);
    // The tab is visible again at once, while the page is still sliding out.
    EXPECT_TRUE(panel->getBack()->isVisible());
    // The children are searched anew after each frame instead of asking the page, whose pointer is
    // no longer valid once the panel has dropped it.
    EXPECT_TRUE(stepUntil([this] {
        for (engine::Node* child : panel->getChildren())
            if (dynamic_cast<TacticDialog*>(child)) return false;
        return true;
    }, 120));
}

// One row of the table: the page to open, the battle type and kind of the row to touch, and what
// the editor must then allow. Among the cases below, only wall defence has a fixed order, and only
// the two patrol types have a fixed target. The join row appears for the resist types other than
// wall defence.
struct EditorCase {
    TacticType page;
    BattleType type;
    int kind;
    bool joinShown;
    bool actionChangeable;
    bool targetChangeable;
};

TEST_F(Tactics, EditorShowsEachBattleTypesFieldsAndWritesItsEntry) {
    const EditorCase cases[] = {
        {TacticTypeResistPlunder, BattleTypeResistPlunder, 1, true, true, true},
        {TacticTypeResistInvade, BattleTypeResistInvadeWall, 1, true, true, true},
        {TacticTypeResistInvade, BattleTypeResistInvadeStreet, 1, true, true, true},
        {TacticTypeResistInvade, BattleTypeWallDefence, 3, false, false, true},
        {TacticTypeResistPatrol, BattleTypeResistPatrol, 3, true, true, false},
        {TacticTypeAttackPlunder, BattleTypeAttackPlunder, 1, false, true, true},
        {TacticTypeAttackInvade, BattleTypeSiegeWall, 1, false, true, true},
        {TacticTypeAttackInvade, BattleTypeSiegeStreet, 1, false, true, true},
        {TacticTypeField, BattleTypeField, 1, false, true, true},
        {TacticTypePatrol, BattleTypePatrol, 3, false, true, false},
    };
    for (const EditorCase& c : cases) {
        SCOPED_TRACE(c.type);
        TacticDialog* page = openPage(panel, c.page);
        ASSERT_NE(page, nullptr);
        TacticSoldierItem* item = row(page, c.type, c.kind);
        ASSERT_NE(item, nullptr);
        SoldierTacticDialog* editor = edit(item);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->isJoinShown(), c.joinShown);
        // A hidden join row must be disabled as well, so that it cannot take part in the edit.
        EXPECT_EQ(editor->getCombo(TacticChooseJoin)->isEnabled(), c.joinShown);
        EXPECT_EQ(editor->getCombo(TacticChooseAction)->isChangeable(), c.actionChangeable);
        EXPECT_EQ(editor->getCombo(TacticChooseTarget)->isChangeable(), c.targetChangeable);
        EXPECT_EQ(editor->getAction(), item->getShownAction());
        // Without the join row the target and order rows move up.
        EXPECT_FLOAT_EQ(editor->getLabel(TacticChooseTarget)->getPosition().y, c.joinShown ? 380.f : 440.f);
        EXPECT_FLOAT_EQ(editor->getLabel(TacticChooseAction)->getPosition().y, c.joinShown ? 500.f : 540.f);

        // Nothing changed: nothing sent.
        sent->take();
        confirm(editor);
        EXPECT_TRUE(sent->take().empty());

        // Confirming ended the first editor even though nothing was sent, so the row is touched
        // again for a new one.
        editor = edit(item);
        ASSERT_NE(editor, nullptr);
        // The new action is chosen to differ from the current one whatever that is, since an
        // unchanged editor sends nothing.
        const int action = editor->getAction() == TacticActionDefend ? TacticActionForward : TacticActionDefend;
        // The value is set on the combo directly, which also works for wall defence, where the
        // combo is not changeable. All cases can so share the same steps.
        editor->getCombo(TacticChooseAction)->setChooseType(TacticChooseAction, action);
        confirm(editor);
        // This relies on the order of the enum: the attacking battle types start at
        // BattleTypeAttackPlunder and the resisting ones come before it. A type added in the wrong
        // half would make the test expect the wrong request.
        const bool attack = c.type >= BattleTypeAttackPlunder;
        EXPECT_EQ(sent->count("Ground.setAttackTactics"), attack ? 1 : 0);
        // Exactly one of the two records goes out for an edit. The log was emptied before the
        // unchanged confirm, so the counts cover this edit alone.
        EXPECT_EQ(sent->count("Ground.setResistTactics"), attack ? 0 : 1);
        // The row shows the edit within about a second.
        stepUntil([item, action] { return item->getShownAction() == action; }, 90);
        EXPECT_EQ(item->getShownAction(), action);
        page->removeFromParent();
        // The next case looks for the topmost editor, so this one must be gone first, or a press
        // that opened nothing could still find it.
        stepUntil([this] { return topDialogOf<SoldierTacticDialog>() == nullptr; }, 120);
    }
}

TEST_F(Tactics, StayDimsOrderAndTargetAndForwardRestoresThem) {
    TacticDialog* page = openPage(panel, TacticTypeResistPlunder);
    ASSERT_NE(page, nullptr);
    SoldierTacticDialog* editor = edit(row(page, BattleTypeResistPlunder, 1));
    ASSERT_NE(editor, nullptr);
    TacticCombo* join = editor->getCombo(TacticChooseJoin);
    // The second argument is the value itself, not a place in the list: 0 means the soldiers stay
    // and 1 means they join.
    join->itemClickCallBack(TacticChooseJoin, 0);
    for (TacticChooseType type : {TacticChooseAction, TacticChooseTarget}) {
        TacticCombo* combo = editor->getCombo(type);
        EXPECT_FALSE(combo->isBright());
        // Dimming alone would leave the lists usable, so the button that opens them is disabled
        // and the shadow enabled along with it. Going back to 1 has to undo all three.
        EXPECT_FALSE(combo->getShowButton()->isEnabled());
        EXPECT_TRUE(combo->getShadow()->isEnabled());
    }
    join->itemClickCallBack(TacticChooseJoin, 1);
    for (TacticChooseType type : {TacticChooseAction, TacticChooseTarget}) {
        TacticCombo* combo = editor->getCombo(type);
        EXPECT_TRUE(combo->isBright());
        EXPECT_TRUE(combo->getShowButton()->isEnabled());
        EXPECT_FALSE(combo->getShadow()->isEnabled());
    }
}

TEST_F(Tactics, SiegeAtTheWallOffersTheWallAndTheTowerToSomeKinds) {
    EXPECT_EQ(TacticCombo::valuesFor(TacticChooseTarget, BattleTypeSiegeWall, 1).size(), 13u);
    // Kind 10 gets both extra targets, 18 and then 15, after the twelve that the street fight
    // offers. Kind 1 has 13 entries at the wall, so it gets just one extra.
    const std::vector<int> archers = TacticCombo::valuesFor(TacticChooseTarget, BattleTypeSiegeWall, 10);
    ASSERT_EQ(archers.size(), 14u);
    EXPECT_EQ(archers[12], 18);
    EXPECT_EQ(archers[13], 15);
    // The extras depend on the battle type too: in the street the same kind 10 is left with the
    // twelve.
    EXPECT_EQ(TacticCombo::valuesFor(TacticChooseTarget, BattleTypeSiegeStreet, 10).size(), 12u);

    TacticDialog* page = openPage(panel, TacticTypeAttackInvade);
    ASSERT_NE(page, nullptr);
    SoldierTacticDialog* editor = edit(row(page, BattleTypeSiegeWall, 10));
    ASSERT_NE(editor, nullptr);
    // The open editor must offer the same number of entries as valuesFor computes, so its list is
    // not cut short.
    EXPECT_EQ(editor->getCombo(TacticChooseTarget)->getItems().size(), 14u);
}

TEST_F(Tactics, ChangingOnlyTheStreetTargetOfASiegeSendsTheAttackRecord) {
    TacticDialog* page = openPage(panel, TacticTypeAttackInvade);
    ASSERT_NE(page, nullptr);
    SoldierTacticDialog* editor = edit(row(page, BattleTypeSiegeStreet, 1));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->getTarget(), 4);
    editor->getCombo(TacticChooseTarget)->itemClickCallBack(TacticChooseTarget, 7);
    confirm(editor);
    const Json::Value attack = lastFields("Ground.setAttackTactics");
    ASSERT_TRUE(attack["invades"].isArray());
    // Wall and street share one entry per kind: the street orders are action2 and target2, the
    // wall orders action and target. Changing the street target from 4 to 7 must leave action2 at
    // 2 and the wall's target at 18.
    EXPECT_EQ(attack["invades"][0]["target2"].asInt(), 7);
    EXPECT_EQ(attack["invades"][0]["action2"].asInt(), 2);
    EXPECT_EQ(attack["invades"][0]["target"].asInt(), 18);
}

TEST_F(Tactics, ListsUnfoldAndFoldFrameByFrame) {
    TacticDialog* page = openPage(panel, TacticTypeField);
    ASSERT_NE(page, nullptr);
    SoldierTacticDialog* editor = edit(row(page, BattleTypeField, 1));
    ASSERT_NE(editor, nullptr);
    TacticCombo* target = editor->getCombo(TacticChooseTarget);
    EXPECT_FLOAT_EQ(target->getOpenHeight(), 250.f);
    target->showList();
    EXPECT_TRUE(target->getList()->isEnabled());
    // ListIdle stands for a list at rest, whether open or folded, so the height checked next is
    // what tells the two apart.
    ASSERT_TRUE(stepUntil([target] { return target->getListState() == TacticCombo::ListIdle; }, 120));
    EXPECT_FLOAT_EQ(target->getList()->getSize().height, 250.f);
    // The y position goes down by as much as the height grows, so the list unfolds downwards.
    EXPECT_FLOAT_EQ(target->getList()->getPosition().y, -250.f);
    // Opening another list folds this one.
    editor->getCombo(TacticChooseAction)->showList();
    // The other list only starts folding here and needs further frames to finish, so its height is
    // checked after the wait.
    EXPECT_EQ(target->getListState(), TacticCombo::ListClosing);
    ASSERT_TRUE(stepUntil([target] { return target->getListState() == TacticCombo::ListIdle; }, 120));
    EXPECT_FLOAT_EQ(target->getList()->getSize().height, 0.f);
    // A folded list has to be disabled too, not just shrunk to height 0, so that it takes no
    // touches.
    EXPECT_FALSE(target->getList()->isEnabled());
}

} // namespace
} // namespace varnhelm::test
