// The union benefits and the join dialog: the union-list button by the embassy, the join tab
// opened straight from the benefits, the invitation badge, and tabs kept or replaced.

#include "Union/UnionFixture.h"
#include "View/Union/AddUnionPanel.h"
#include "View/Union/CreateUnionPanel.h"
#include "View/Union/InviteUnionPanel.h"
#include "View/Union/UnionBenefitDialog.h"
#include "View/Union/UnionJionDialog.h"
#include "View/Widget/GeneralTabGroups.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

using UnionJoinDialogTest = UnionFixture;

// Puts the benefits dialog and the join dialog on the fixture's view, calls their button and tab
// handlers directly, and reads back the widgets, the current panel and the recorded requests.
// Dialogs are looked up by a negative type number together with their class. Taking the recorded
// requests also empties the record, so an expectation covers what was sent since the take before
// it. Where a dialog has to close or a badge has to change, a test steps time forward before it
// looks.
UnionBenefitDialog* showBenefits(ViewController* view) {
    UnionBenefitDialog* dialog = UnionBenefitDialog::create();
    if (!dialog) return nullptr;
    view->showDialog(dialog, nullptr);
    dialog->prepareShow();
    return dialog;
}

TEST_F(UnionJoinDialogTest, TheUnionListButtonNeedsAnEmbassyOfLevelOne) {
    struct Case {
        const char* name;
        int level; // -1: no embassy
        bool usable;
    };
    for (const Case& c : {Case{"no embassy", -1, false}, Case{"level 0", 0, false}, Case{"level 1", 1, true}}) {
        SCOPED_TRACE(c.name);
        // The case without an embassy has to run first: a building set here stays for the
        // following cases, as nothing in the loop takes it away. Level 0 then checks that having
        // the building is not enough.
        if (c.level >= 0) buildingOfKind(12, c.level);
        view()->removeAllDialogs();
        UnionBenefitDialog* dialog = showBenefits(view());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getValidMark()->getTextureFile(),
                  c.usable ? UnionBenefitDialog::kValidImage : UnionBenefitDialog::kInvalidImage);
        EXPECT_EQ(dialog->getUnionListButton()->isTouchEnabled(), c.usable);
        EXPECT_EQ(dialog->getUnionListButton()->isBright(), c.usable);
    }
}

TEST_F(UnionJoinDialogTest, TheBenefitsOpenTheJoinTabAndGo) {
    buildingOfKind(12, 1);
    UnionBenefitDialog* benefits = showBenefits(view());
    ASSERT_NE(benefits, nullptr);
    benefits->onButtonClick(benefits->getUnionListButton(), engine::ui::TouchEventType::ENDED);
    auto* join = view()->getDialogOf<UnionJionDialog>(-163);
    ASSERT_NE(join, nullptr);
    EXPECT_EQ(join->getTabGroup()->getSelectedIndex(), 1);
    EXPECT_NE(dynamic_cast<AddUnionPanel*>(join->getCurrentPanel()), nullptr);
    // The whole record is compared, so a request from a second panel would fail this as surely as
    // a missing one.
    EXPECT_EQ(sent->take(), std::vector<std::string>{"Union.getUnionApplyInvite"}) << "no create panel was built";
    // The benefits dialog needs time to close before the lookup of -176 can come back empty.
    stepFor(1.0);
    EXPECT_EQ(view()->getDialog(-176), nullptr);

    UnionBenefitDialog* again = showBenefits(view());
    again->onButtonClick(again->getCloseButton(), engine::ui::TouchEventType::ENDED);
    stepFor(1.0);
    EXPECT_EQ(view()->getDialog(-176), nullptr);
}

TEST_F(UnionJoinDialogTest, TheInvitationBadgeCountsUpToNinetyNine) {
    UnionJionDialog* join = openJoinDialog(false);
    ASSERT_NE(join, nullptr);
    EXPECT_NE(dynamic_cast<CreateUnionPanel*>(join->getCurrentPanel()), nullptr);
    EXPECT_EQ(join->getTabGroup()->getSelectedIndex(), 0);
    EXPECT_FALSE(join->isNeedMask());
    struct Case {
        int count;
        const char* shown;
    };
    // 99 is the last count shown as itself and 100 the first shown as "99+". The negative count
    // follows 4321, so the badge has to go from shown to hidden, not just stay hidden.
    const Case cases[] = {{0, ""}, {1, "1"}, {99, "99"}, {100, "99+"}, {4321, "99+"}, {-2, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        data()->setUnionInvitedCount(c.count);
        // The dialog is not told of the new count, so time has to pass before the badge shows it.
        stepFor(0.6);
        EXPECT_EQ(join->getBadge()->isEnabled(), *c.shown != '\0');
        // The text is compared only for a shown badge; what a hidden one still holds does not
        // matter.
        if (*c.shown) {
            EXPECT_EQ(join->getBadgeLabel()->getStringValue(), c.shown);
        }
    }
}

TEST_F(UnionJoinDialogTest, TheShownTabKeepsItsPanelAndItsSearchResults) {
    UnionJionDialog* join = openJoinDialog(true);
    ASSERT_NE(join, nullptr);
    auto* search = dynamic_cast<AddUnionPanel*>(join->getCurrentPanel());
    ASSERT_NE(search, nullptr);
    // Both replies come before the switches, so the panel holds one result. A panel built afresh
    // would have none and would ask for the invitations again.
    unionReply("getUnionApplyInvite", R"({"applys":[],"invites":[]})");
    unionReply("searchUnion", R"({"page":0,"pageCount":1,"unionList":[{"id":40,"name":"Bears","tag":"BR"}]})");
    ASSERT_EQ(search->getResults().size(), 1u);
    sent->take();

    // The last argument is the tab to show. Tab 1 is already shown, so neither this call nor
    // switchToJoin may build a panel or send a request.
    join->onTabSwitch(join->getTabGroup(), 1, 1);
    join->switchToJoin();
    EXPECT_EQ(join->getCurrentPanel(), search);
    EXPECT_EQ(search->getResults().size(), 1u);
    EXPECT_TRUE(sent->take().empty());

    join->onTabSwitch(join->getTabGroup(), 1, 2);
    EXPECT_NE(dynamic_cast<InviteUnionPanel*>(join->getCurrentPanel()), nullptr);
    // 7 names no tab, so the invitations panel chosen just before stays.
    join->switchToPanel(7);
    EXPECT_NE(dynamic_cast<InviteUnionPanel*>(join->getCurrentPanel()), nullptr);
    join->switchToPanel(UnionJionDialog::TabCreate);
    EXPECT_NE(dynamic_cast<CreateUnionPanel*>(join->getCurrentPanel()), nullptr);
}

TEST_F(UnionJoinDialogTest, OpenedByTypeTheBundleChoosesTheTab) {
    for (int tab : {0, 1}) {
        SCOPED_TRACE(tab);
        view()->removeAllDialogs();
        BundleData args;
        // The tab travels as an integer in the bundle and must come out as the selected index, so
        // 0 opens the create tab and 1 the join tab.
        args.addInt(UnionJionDialog::kBundleTab, tab);
        auto* join = dynamic_cast<UnionJionDialog*>(view()->openDialogThenPrepare(-163, args));
        ASSERT_NE(join, nullptr);
        EXPECT_EQ(join->getTabGroup()->getSelectedIndex(), tab);
    }
}

} // namespace
} // namespace varnhelm::test
