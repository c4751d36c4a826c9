// Invitations received: the empty list, denying and reloading, accepting into the union
// dialog, the rank shown only from 1, and rows that find no invitations panel doing nothing.

#include "Union/UnionFixture.h"
#include "View/Union/InviteUnionPanel.h"
#include "View/Union/NoUnionInvitedItem.h"
#include "View/Union/UnionDialog.h"
#include "View/Union/UnionJionDialog.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Drives the invitations tab of the join dialog through canned replies and direct button calls,
// then checks the recorded requests, the list and the open dialogs. SetUp opens the join dialog
// and switches it to the invited tab, so the first request is already out when a test body starts.
// answer() then fills the list, and rowFor() has the panel fill a row whose buttons the test
// presses. The comparisons cover the whole record in `sent`, so earlier requests are taken out
// before the step under test.
class InviteUnionPanelTest : public UnionFixture {
protected:
    void SetUp() override {
        UnionFixture::SetUp();
        join = openJoinDialog(false);
        ASSERT_NE(join, nullptr);
        join->switchToPanel(UnionJionDialog::TabInvited);
        panel = dynamic_cast<InviteUnionPanel*>(join->getCurrentPanel());
        ASSERT_NE(panel, nullptr);
    }
    // `invites` is the inside of the JSON array: an empty string gives an empty list, and several
    // invitations are joined by commas.
    void answer(const std::string& invites) {
        unionReply("getUnionApplyInvite", R"({"applys":[],"invites":[)" + invites + "]}");
    }
    bool showsEmptyPanel() {
        EmptyListViewPanel* empty = panel->getList()->getEmptyPanel();
        return panel->getList()->getItemCount() == 0 && empty && empty->isVisible() &&
               empty->getContentLabel()->getStringValue() == "No invitations";
    }
    // The row is created here and handed to the panel's show callback, so a test can fill any
    // index without scrolling.
    NoUnionInvitedItem* rowFor(int index) {
        NoUnionInvitedItem* row = NoUnionInvitedItem::create();
        panel->onListShowEvent(panel->getList(), index, row);
        return row;
    }

    UnionJionDialog* join = nullptr;
    InviteUnionPanel* panel = nullptr;
};

TEST_F(InviteUnionPanelTest, NoInvitationsShowTheEmptyPanelAndTheBadgeGoes) {
    EXPECT_EQ(sentOf("Union.getUnionApplyInvite").size(), 1u);
    // A count of 3 is set before the empty answer, so the badge has something to lose.
    data()->setUnionInvitedCount(3);
    answer("");
    EXPECT_TRUE(showsEmptyPanel());
    stepFor(0.6);
    EXPECT_FALSE(join->getBadge()->isEnabled());
}

TEST_F(InviteUnionPanelTest, DenyingTheOnlyInvitationReloadsToEmpty) {
    answer(R"({"id":31,"name":"Owls","tag":"OW","rank":7})");
    EXPECT_EQ(panel->getInvites().size(), 1u);
    EXPECT_EQ(panel->getList()->getItemCount(), 1);
    sent->take();
    NoUnionInvitedItem* row = rowFor(0);
    row->onButtonClick(row->getDenyButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Union.rejectInvite {"unionId":31})"});
    // This reply carries no list. The panel has to ask again, and only the second answer empties
    // it.
    unionReply("rejectInvite", "");
    EXPECT_EQ(sent->take(), std::vector<std::string>{"Union.getUnionApplyInvite"});
    answer("");
    EXPECT_TRUE(showsEmptyPanel());
}

TEST_F(InviteUnionPanelTest, AcceptingSwapsTheJoinDialogForTheUnionDialog) {
    answer(R"({"id":31,"name":"Owls","tag":"OW"})");
    sent->take();
    NoUnionInvitedItem* row = rowFor(0);
    row->onButtonClick(row->getAcceptButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Union.acceptInvite {"unionId":31})"});
    unionReply("acceptInvite", "");
    EXPECT_NE(view()->getDialogOf<UnionDialog>(-126), nullptr);
    EXPECT_EQ(sent->take(), std::vector<std::string>{"Union.loadUnionInfo"});
    stepFor(1.0);
    EXPECT_EQ(view()->getDialog(-163), nullptr);
}

TEST_F(InviteUnionPanelTest, TheRankShowsFromOneAndRowsWithoutThePanelDoNothing) {
    // Ranks 0 and 7 lie on either side of the limit of 1.
    answer(R"({"id":31,"name":"Owls","tag":"OW","rank":0,"leaderName":"Ida","member":4,"max_member":25,)"
           R"("language":"en"},{"id":32,"name":"Elk","tag":"EK","rank":7})");
    NoUnionInvitedItem* unranked = rowFor(0);
    EXPECT_FALSE(unranked->getRankLabel()->isEnabled());
    EXPECT_FALSE(unranked->getRankTitle()->isEnabled());
    NoUnionInvitedItem* ranked = rowFor(1);
    EXPECT_TRUE(ranked->getRankLabel()->isEnabled());
    EXPECT_EQ(ranked->getRankLabel()->getStringValue(), "7");

    // The switch replaces the current panel, so `panel` must not be used from here on. The row
    // filled earlier is still held and can be pressed.
    join->switchToPanel(UnionJionDialog::TabCreate);
    sent->take();
    ranked->onButtonClick(ranked->getAcceptButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_TRUE(sentOf("Union.acceptInvite").empty()) << "the invitations panel is gone";
}

} // namespace
} // namespace varnhelm::test
