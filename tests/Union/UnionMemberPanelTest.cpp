// The member tab: members sorted into groups by position (an unknown position in none), the
// leader group's own panel, one normal panel refilled across the other groups, the inner height
// by half rows, rows built one a frame with the rows outside the view hidden, the rows' texts,
// the rights dialog of a position, and a dismissal whose reply redraws the list.

#include "Union/UnionFixture.h"
#include "common/ReplyFeeder.h"
#include "Util/UnionUtil.h"
#include "View/Union/UnionDialog.h"
#include "View/Union/UnionMemberInfoDialog.h"
#include "View/Union/UnionMemberItem.h"
#include "View/Union/UnionMemberLeaderPanel.h"
#include "View/Union/UnionMemberNormalPanel.h"
#include "View/Union/UnionMemberPanel.h"
#include "View/Union/UnionRightDetailDialog.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Opens the member tab, answers its list request with members made up for the case, and follows
// them into the groups, the shown panel and its rows. A reply sorts the members and redraws the
// shown group; switching groups then draws from the kept lists. Rows of a normal group are queued
// and built as frames pass, so a test has to step before it reads new rows, while rows that
// already exist are refilled at once. The fixture opens the tab before each test but leaves its
// first list request unanswered.
class UnionMemberPanelTest : public UnionFixture {
protected:
    void SetUp() override {
        UnionFixture::SetUp();
        // The pictures are registered before the tab opens, so that the widgets have them when
        // they are built and the tests can compare their file names.
        for (const char* picture :
             {UnionMemberPanel::kTabOn, UnionMemberPanel::kTabOff, "TarnholtUI/union_ui/union_ui_position_icon_1.png",
              "TarnholtUI/union_ui/union_ui_member_item_back_vice_leader.png", UnionRightDetailItem::kValidImage,
              UnionRightDetailItem::kInvalidImage})
            addPicture(picture, 40, 40);
        panel = openMemberTab();
        // A fatal failure in the set-up keeps the test body from running, so the tests use panel
        // without checking it.
        ASSERT_NE(panel, nullptr);
        // The list request sent on opening is dropped here; a test that checks the record sees
        // only its own requests.
        sent->take();
    }
    void answer(const std::vector<std::string>& members) { unionReply("loadUnionMemberList", memberList(members)); }
    // The list asked again (a reload after a change), then answered.
    void reload(const std::vector<std::string>& members) {
        panel->prepareShow();
        answer(members);
    }
    // n members of the position, uids from first.
    static std::vector<std::string> many(int n, int position, int first = 1000) {
        std::vector<std::string> list;
        // The names start again from M0 in each list. The uids go up from first, so two lists with
        // different starts share no member.
        for (int i = 0; i < n; ++i) list.push_back(member(first + i, "M" + std::to_string(i), position));
        return list;
    }
    // The cast gives null when the leader group is shown and also when no group is shown yet, so a
    // test checks it before reading rows.
    UnionMemberNormalPanel* normal() { return dynamic_cast<UnionMemberNormalPanel*>(panel->getShownPanel()); }
    UnionMemberLeaderPanel* leader() { return dynamic_cast<UnionMemberLeaderPanel*>(panel->getShownPanel()); }
    // Frames until the normal panel's queue is empty.
    int buildAll() {
        // The limit of 1000 frames ends the loop if the queue never empties, so such a case fails
        // its checks instead of hanging. With the leader group shown the count is 0.
        int frames = 0;
        while (normal() && normal()->getQueuedCount() > 0 && frames < 1000) {
            step();
            ++frames;
        }
        return frames;
    }

    UnionMemberPanel* panel = nullptr;
};

TEST_F(UnionMemberPanelTest, WithoutViceLeadersTheLeaderRowAndTheEmptyTextShow) {
    EXPECT_EQ(panel->getShownPanel(), nullptr) << "no group before the first reply";
    answer({member(7, "Ann", UnionPositionLeader), member(8, "Bo", UnionPositionMember)});
    UnionMemberLeaderPanel* shown = leader();
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->getLeaderRow(), nullptr);
    EXPECT_EQ(shown->getLeaderRow()->getNameLabel()->getStringValue(), "Ann");
    EXPECT_EQ(shown->getLeaderRow()->getLeaderIcon()->getTextureFile(),
              "TarnholtUI/union_ui/union_ui_position_icon_1.png");
    EXPECT_TRUE(shown->getViceRows().empty());
    ASSERT_NE(shown->getEmptyPanel(), nullptr);
    EXPECT_TRUE(shown->getEmptyPanel()->isVisible());
    EXPECT_EQ(shown->getEmptyPanel()->getContentLabel()->getStringValue(), "No Vice leader yet");
    // No group was chosen, so the first reply shows group 0 and lights its button.
    EXPECT_EQ(panel->getGroupButton(0)->getNormalFile(), UnionMemberPanel::kTabOn);
    EXPECT_EQ(panel->getGroupButton(3)->getNormalFile(), UnionMemberPanel::kTabOff);
}

TEST_F(UnionMemberPanelTest, MembersAreGroupedByPositionAndAnUnknownPositionIsInNone) {
    // Positions 7 and -1 belong to no group, but those members stay in the full list: eight are
    // kept and five are grouped, with the leader held apart.
    answer({member(1, "Ann", 1), member(2, "Vi", 2), member(3, "El", 3), member(4, "Of", 4), member(5, "Me", 0),
            member(6, "Odd", 7), member(7, "Neg", -1), member(8, "Vo", 2)});
    EXPECT_EQ(panel->getMembers().size(), 8u) << "all members are kept";
    EXPECT_EQ(panel->getLeader().name, "Ann");
    // Groups go 0 vice leaders, 1 elders, 2 officers, 3 plain members. They are not the position
    // numbers, where a plain member is 0. Inside a group the order of the reply is kept.
    const std::vector<std::vector<std::string>> expected = {{"Vi", "Vo"}, {"El"}, {"Of"}, {"Me"}};
    for (int type = 0; type < 4; ++type) {
        std::vector<std::string> names;
        for (const MemUnionMemberInfo* m : panel->getGroup(type)) names.push_back(m->name);
        EXPECT_EQ(names, expected[type]) << "group " << type;
    }
    ASSERT_NE(leader(), nullptr);
    EXPECT_EQ(leader()->getViceRows().size(), 2u);
    EXPECT_FALSE(leader()->getEmptyPanel()->isVisible());
}

TEST_F(UnionMemberPanelTest, AnOddCountCountsTheLastHalfRowAsARow) {
    // Seven members at two to a row need four rows, the last half filled.
    answer(many(7, UnionPositionMember));
    panel->switchToPanel(UnionMemberPanelMember);
    UnionMemberNormalPanel* shown = normal();
    ASSERT_NE(shown, nullptr);
    const float top = shown->getTop()->getSize().height;
    const float view = shown->getScroll()->getSize().height;
    const float rows = UnionMemberNormalPanel::kMemberCellHeight * 4 + top;
    // The inner height is never less than the view's own, so a short list still fills the scroll
    // view.
    EXPECT_FLOAT_EQ(shown->getScroll()->getInnerContainerSize().height, std::max(rows, view));
    // 21 members need 11 rows, which are taller than the view, so here the rows alone set the
    // height.
    reload(many(21, UnionPositionMember));
    EXPECT_FLOAT_EQ(shown->getScroll()->getInnerContainerSize().height,
                    UnionMemberNormalPanel::kMemberCellHeight * 11 + top)
        << "21 members fill 11 rows";
    // The height above is known before the rows exist; their places can be read only once the
    // queue is empty.
    buildAll();
    const auto& built = shown->getRows();
    ASSERT_EQ(built.size(), 21u);
    EXPECT_FLOAT_EQ(built[0]->getPositionY(), built[1]->getPositionY()) << "two to a row";
    EXPECT_GT(built[1]->getPositionX(), built[0]->getPositionX());
    // Index 20 is alone in the eleventh row, so it lies eleven row heights below the top part.
    EXPECT_FLOAT_EQ(built[20]->getPositionY(),
                    shown->getTop()->getPositionY() - 11 * UnionMemberItem::kMemberHeight);
}

TEST_F(UnionMemberPanelTest, ElderToOfficerRefillsTheSamePanelAndTheLeaderGroupReplacesIt) {
    answer({member(1, "Ann", 1), member(2, "E1", 3), member(3, "E2", 3), member(4, "E3", 3), member(5, "O1", 4)});
    panel->switchToPanel(UnionMemberPanelElder);
    UnionMemberNormalPanel* elders = normal();
    ASSERT_NE(elders, nullptr);
    buildAll();
    ASSERT_EQ(elders->getRows().size(), 3u);
    // The pointer is kept to see whether the row itself, and not just its look, outlives the
    // switch.
    UnionMemberItem* first = elders->getRows()[0];
    // One officer needs fewer rows than the three already built, so the refill is complete without
    // a frame passing.
    panel->switchToPanel(UnionMemberPanelOfficer);
    EXPECT_EQ(normal(), elders) << "the same normal panel";
    EXPECT_EQ(elders->getUnionPosition(), UnionPositionOfficer);
    ASSERT_EQ(elders->getRows().size(), 1u) << "the surplus rows are removed";
    EXPECT_EQ(elders->getRows()[0], first) << "a row is reused";
    EXPECT_EQ(first->getNameLabel()->getStringValue(), "O1");
    EXPECT_EQ(first->getPositionLabel()->getStringValue(), "Officer");
    EXPECT_EQ(panel->getGroupButton(2)->getNormalFile(), UnionMemberPanel::kTabOn);

    // The extra reference has to be taken before the switch, since the panel may be freed when its
    // parent lets go. It is given back once the parent has been read, and elders is not used after
    // that.
    elders->retain(); // keep it readable after its group lets it go
    panel->switchToPanel(UnionMemberPanelLeader);
    EXPECT_NE(leader(), nullptr);
    EXPECT_EQ(elders->getParent(), nullptr) << "the normal panel left";
    elders->release();
    // 9 is no group, and the shown leader panel must not be cleared before that is found out.
    panel->switchToPanel(9);
    EXPECT_NE(leader(), nullptr) << "an unknown group changes nothing";
}

TEST_F(UnionMemberPanelTest, FiftyMembersAppearOneAFrameWithRowsOutsideTheViewHidden) {
    answer(many(50, UnionPositionMember));
    panel->switchToPanel(UnionMemberPanelMember);
    UnionMemberNormalPanel* shown = normal();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->getRows().empty());
    EXPECT_EQ(shown->getQueuedCount(), 50u);
    // Each step moves one member from the queue into a row. After five frames 45 are left, which
    // is the count buildAll has to return.
    for (int frame = 1; frame <= 5; ++frame) {
        step();
        EXPECT_EQ(shown->getRows().size(), static_cast<std::size_t>(frame)) << "one row a frame";
    }
    EXPECT_EQ(buildAll(), 45);
    ASSERT_EQ(shown->getRows().size(), 50u);
    EXPECT_TRUE(shown->getRows().front()->isVisible()) << "the top row is in view";
    EXPECT_FALSE(shown->getRows().back()->isVisible()) << "the last row lies below the view";
    shown->getScroll()->jumpToBottom();
    // The handler is called by hand after the jump, so that which rows are hidden is worked out
    // again for the new place.
    shown->onScrollViewEvent(shown->getScroll(), engine::ui::ScrollviewEventType::SCROLLING);
    EXPECT_FALSE(shown->getRows().front()->isVisible()) << "scrolled out above";
    EXPECT_TRUE(shown->getRows().back()->isVisible());

    // The list shrinks from 50 to 3 while it is scrolled to the bottom. Three rows are refilled at
    // once, so nothing is queued, and the view has to return to the top or the remaining rows
    // would be out of sight.
    reload(many(3, UnionPositionMember, 5000));
    EXPECT_EQ(shown->getRows().size(), 3u) << "a refill reuses three rows and removes the rest";
    EXPECT_EQ(shown->getQueuedCount(), 0u);
    EXPECT_TRUE(shown->getRows().front()->isVisible()) << "back at the top";
}

TEST_F(UnionMemberPanelTest, RowsShowOnlineOrLastSeenAndTheirPositionLook) {
    // The last-seen time is counted back from the game's own clock, not the machine's.
    const int now = static_cast<int>(GameController::getInstance()->getCurrentTimeSeconds());
    // Vi was last seen 5000 seconds ago, which is one whole hour and 1400 seconds, so the text
    // says an hour.
    answer({member(1, "Ann", 1), member(2, "Vi", 2, now - 5000), member(3, "Me<b>", 0, 0)});
    ASSERT_NE(leader(), nullptr);
    EXPECT_EQ(leader()->getLeaderRow()->getOnlineLabel()->getStringValue(), "Online");
    UnionMemberItem* vice = leader()->getViceRows().at(0);
    EXPECT_EQ(vice->getOnlineLabel()->getStringValue(), "An hour ago");
    EXPECT_EQ(vice->getPositionTop()->getTextureFile(),
              "TarnholtUI/union_ui/union_ui_member_item_back_vice_leader.png");
    EXPECT_FLOAT_EQ(vice->getSize().height, UnionMemberItem::kRankedHeight);

    panel->switchToPanel(UnionMemberPanelMember);
    // One member means one queued row, so a single frame is enough.
    step();
    ASSERT_EQ(normal()->getRows().size(), 1u);
    UnionMemberItem* plain = normal()->getRows()[0];
    // A plain member's row hides the position text and icon and is as high as kMemberHeight,
    // unlike the ranked row of the vice leader above.
    EXPECT_FALSE(plain->getPositionLabel()->isVisible());
    EXPECT_FALSE(plain->getLeaderIcon()->isVisible());
    EXPECT_FLOAT_EQ(plain->getSize().height, UnionMemberItem::kMemberHeight);
    // The name reaches the label unchanged, angle brackets included.
    EXPECT_EQ(plain->getNameLabel()->getStringValue(), "Me<b>");
}

TEST_F(UnionMemberPanelTest, ARowOpensTheMemberCardForItsMember) {
    data()->getUser()->unionPos = UnionPositionLeader;
    answer({member(1, "Ann", 1), member(22, "Vi", 2)});
    UnionMemberItem* vice = leader()->getViceRows().at(0);
    // The row itself is the button, so it is passed as the sender.
    vice->onButtonClick(vice, engine::ui::TouchEventType::ENDED);
    auto* card = view()->getDialogOf<UnionMemberInfoDialog>(-139);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getUid(), 22);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(User.loadUserDetail {"uid":22})"});
    // A vice leader's own position is left out of the targets, so the first one is 3.
    EXPECT_EQ(card->getChangeTarget(0), 3) << "a vice leader's card demotes to elder first";
}

TEST_F(UnionMemberPanelTest, ADismissalSendsTheNameAndItsReplyRedrawsTheGroup) {
    answer({member(1, "Ann", 1), member(2, "Bo", 0), member(3, "Cy", 0)});
    panel->switchToPanel(UnionMemberPanelMember);
    // The panel is asked directly, without a card, so the shown group stays the plain members.
    panel->kickMember("Bo");
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Union.kickMember {"username":"Bo"})"});
    // The reply already carries the members who remain, so the group is redrawn from it with no
    // new list request.
    unionReply("kickMember", memberList({member(1, "Ann", 1), member(3, "Cy", 0)}));
    ASSERT_EQ(panel->getGroup(UnionMemberPanelMember).size(), 1u);
    EXPECT_EQ(normal()->getUnionPosition(), UnionPositionMember) << "the shown group is redrawn";
    panel->changePosition(3, 2);
    // The record holds this one request, which also shows that the reply to the dismissal asked
    // for nothing more.
    EXPECT_EQ(sent->take(), std::vector<std::string>{"Union.loadUnionMemberList"});
    feedReply(parseJson(R"({"type":"Union","action":"loadUnionMemberList","ret":5,"msg":"busy"})"));
    EXPECT_EQ(panel->getMembers().size(), 2u) << "an error keeps the lists";
    panel->prepareShow();
    // Ann was the leader until now. The new list has to clear her as well as fill the groups, or
    // the old leader would stay on show.
    answer({member(3, "Cy", 0)});
    EXPECT_EQ(panel->getLeader().name, "") << "a list without a leader shows none";
}

TEST_F(UnionMemberPanelTest, TheRightsDialogMarksWhatThePositionMayDo) {
    answer({member(1, "Ann", 1)});
    leader()->onButtonClick(leader()->getViceRightsButton(), engine::ui::TouchEventType::ENDED);
    auto* rights = view()->getDialogOf<UnionRightDetailDialog>(-194);
    ASSERT_NE(rights, nullptr);
    EXPECT_EQ(rights->getPositionLabel()->getStringValue(), "Vice leader");
    const auto& rows = rights->getRows();
    ASSERT_EQ(rows.size(), 12u);
    // These are the numbers of the rights in the order of the rows: row k stands for right
    // order[k]. They are not sorted, so a row's index must not be used as the right itself.
    const int order[] = {0, 1, 16, 7, 5, 6, 13, 8, 9, 19, 20, 17};
    for (std::size_t k = 0; k < rows.size(); ++k) {
        SCOPED_TRACE(order[k]);
        // The expected picture comes from the same rule the game uses for position 2, so this
        // checks that each row is tied to its own right.
        EXPECT_EQ(rows[k]->getValidImage()->getTextureFile(), UnionUtil::isMeetRight(2, order[k])
                                                                  ? UnionRightDetailItem::kValidImage
                                                                  : UnionRightDetailItem::kInvalidImage);
        if (k > 0) {
            EXPECT_GT(rows[k - 1]->getPositionY(), rows[k]->getPositionY()) << "stacked downwards";
        }
    }
    // This result is written out instead of asked from UnionUtil, so at least the last row, right
    // 17, is held to a fixed answer.
    EXPECT_EQ(rows.back()->getValidImage()->getTextureFile(), UnionRightDetailItem::kInvalidImage)
        << "a vice leader cannot dissolve the union";
}

} // namespace
} // namespace varnhelm::test
