// The kill contests: first place on top of the cards whatever the entry order, players without
// a union, the union members' six rows and the more button, the player's own score when absent,
// and the personal contest's tabs against a reply that comes after a tap.

#include "Progress/EventFixture.h"
#include "Util/MarkupEscape.h"
#include "View/Progress/EventDetailDialogs.h"
#include "View/Progress/EventRankComponents.h"
#include "View/Progress/EventRewardComponents.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

using engine::ui::TouchEventType;
using KillContestTest = EventFixture;

// The score falls as the place number grows, rank 1 having 999 and rank 5 having 995, so scores
// and places agree. The tag is set only together with a union name, which leaves a player without
// a union with both fields empty.
MemSoliderKillRankItemInfo ranked(int rank, const std::string& name, const std::string& unionName = "") {
    MemSoliderKillRankItemInfo entry;
    entry.rank = rank;
    entry.userName = name;
    entry.unionName = unionName;
    entry.unionTag = unionName.empty() ? "" : "T";
    entry.battleScore = 1000 - rank;
    return entry;
}

// Scores run down from 900. With withAnn the third entry is the logged-in player, with 900 - 2 =
// 898, so n must be at least 3 for her to appear. Each member has unionPos 1, which picks the
// second of the position strings, "Leader". No rank is sent, so a row has to take its place number
// from its index.
std::string members(int n, bool withAnn) {
    std::string out = "[";
    for (int i = 0; i < n; ++i) {
        if (i) out += ",";
        const std::string name = withAnn && i == 2 ? "Ann" : "M" + std::to_string(i);
        out += R"({"name":")" + name + R"(","battleScore":)" + std::to_string(900 - i) + R"(,"unionPos":1})";
    }
    return out + "]";
}

TEST_F(KillContestTest, FirstPlaceIsOnTopWhateverTheOrder) {
    EventComponentSoldierKillUserRank* ranking = EventComponentSoldierKillUserRank::create();
    ASSERT_NE(ranking, nullptr);
    // The entries come as 3, 5, 1, 4, 2. Places 1 to 3 become the three cards, and the other two,
    // 5 and 4, go to the list below in the order they came.
    ranking->prepareShow({ranked(3, "C"), ranked(5, "E"), ranked(1, "A", "Wolves"), ranked(4, "D"), ranked(2, "B")}, {},
                         running(3), 0, 0);
    ASSERT_EQ(ranking->getCards().size(), 3u);
    // Y grows upwards, so the card with the largest Y is the one on top. Searching by position
    // keeps the check independent of the order in which getCards() holds them.
    const EventSoldierKillHighRankItem* top = ranking->getCards()[0];
    for (const EventSoldierKillHighRankItem* card : ranking->getCards())
        if (card->getPositionY() > top->getPositionY()) top = card;
    EXPECT_EQ(top->getRank(), 1);
    for (EventSoldierKillHighRankItem* card : ranking->getCards()) {
        const std::string shown = card->getLabel("lbl_union")->getStringValue();
        EXPECT_EQ(shown, card->getRank() == 1 ? "[T]Wolves" : "--") << card->getRank();
    }
    ASSERT_EQ(ranking->getListEntries().size(), 2u);
    EXPECT_EQ(ranking->getList()->getItemCount(), 2);

    EventSoldierKillLowRankItem* row = EventSoldierKillLowRankItem::create();
    // The list's callback is called by hand to fill a row without scrolling. Index 0 is rank 5,
    // not 4, because the list part is not sorted. A missing union reads " " here, while the cards
    // show "--".
    ranking->onItemEvent(ranking->getList(), 0, row);
    EXPECT_EQ(row->getLabel("lbl_union")->getStringValue(), " ");
    EXPECT_EQ(row->getLabel("lbl_rank")->getStringValue(), "5");
    EXPECT_EQ(row->getBackGroundColor(), engine::Color3B(85, 65, 56));

    // Outside names placed into markup are escaped.
    row->getLabel("lbl_name")->setHtmlEnabled(true);
    // The second prepareShow() on the same component holds only rank 4, so it has to remove the
    // three cards of the first call and put its one entry at list index 0.
    ranking->prepareShow({ranked(4, "<b>Bo</b>")}, {}, running(3), 0, 0);
    ranking->onItemEvent(ranking->getList(), 0, row);
    // The string value keeps the escaped text and the plain text gives the name back as typed.
    // Without escaping, the label would read <b> as a tag and the two checks would differ.
    EXPECT_EQ(row->getLabel("lbl_name")->getStringValue(), MarkupEscape::escape("<b>Bo</b>"));
    EXPECT_EQ(row->getLabel("lbl_name")->getPlainText(), "<b>Bo</b>");
    EXPECT_TRUE(ranking->getCards().empty()) << "the old cards go";

    // The list gets what is left after a fixed 533 for the rest of the component: 900 - 533 = 367.
    ranking->refreshHeight(900);
    EXPECT_FLOAT_EQ(ranking->getSize().height, 900);
    EXPECT_FLOAT_EQ(ranking->getList()->getSize().height, 900 - 533);
}

TEST_F(KillContestTest, EntriesClaimingAShownPlaceMakeNoFurtherCard) {
    EventComponentSoldierKillUserRank* ranking = EventComponentSoldierKillUserRank::create();
    ASSERT_NE(ranking, nullptr);
    // Five entries claim only two places, so two cards are made. The repeated claims are dropped
    // altogether: they do not move down into the list, which stays empty.
    ranking->prepareShow({ranked(1, "A"), ranked(1, "A2"), ranked(2, "B"), ranked(1, "A3"), ranked(2, "B2")}, {},
                         running(3), 0, 0);
    ASSERT_EQ(ranking->getCards().size(), 2u);
    EXPECT_EQ(ranking->getCards()[0]->getRank(), 1);
    EXPECT_EQ(ranking->getCards()[1]->getRank(), 2);
    EXPECT_TRUE(ranking->getListEntries().empty());
}

TEST_F(KillContestTest, SixMembersFitAndASeventhBringsTheMoreButton) {
    addTopBar();
    MemEventItem contest = running(7);
    auto* detail = dynamic_cast<EventDetailSoldierKillUnion*>(openDetail(contest));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(sent->take(), std::vector<std::string>{"Event.getUnionKillRank"});
    // Six members, Ann third among them. The detail finds her own score by looking through the
    // member list, since the reply has no separate field for it.
    reply("Event", "getUnionKillRank",
          R"({"myUnionBattleScore":5000,"ruleList":[{"description":"Kill","score":2}],"unionRewardList":[{"score":100,"goodsList":[]}],"memberList":)" +
              members(6, true) + "}");
    ASSERT_EQ(detail->getComponents().size(), 6u);
    auto* panel = dynamic_cast<EventComponentSoldierKillUnionRankPanel*>(detail->getComponents()[4]);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getRows().size(), 6u);
    EXPECT_FALSE(panel->getMoreButton()->isVisible());
    // The sixth row has index 5 and shows 6.
    EXPECT_EQ(panel->getRows()[5]->getLabel("lbl_rank")->getStringValue(), "6") << "places are row positions";
    EXPECT_EQ(panel->getRows()[2]->getBackGroundColor(), engine::Color3B(143, 108, 50)) << "Ann's own row";
    EXPECT_EQ(panel->getRows()[0]->getLabel("lbl_position")->getStringValue(), "Leader");
    auto* mine = dynamic_cast<EventComponentMyRank*>(detail->getComponents()[3]);
    ASSERT_NE(mine, nullptr);
    // The first figure is the union's total from the reply, the second is Ann's own 898 out of the
    // member list.
    EXPECT_EQ(mine->getLabel("lbl_rank_1")->getStringValue(), "5000");
    EXPECT_EQ(mine->getLabel("lbl_rank_2")->getStringValue(), "898");

    auto* seven = dynamic_cast<EventDetailSoldierKillUnion*>(openDetail(contest));
    ASSERT_NE(seven, nullptr);
    // This reply leaves out the rules and the rewards, yet the own-score and member components
    // keep their indexes 3 and 4. Without Ann in the list the own score falls back to 0.
    reply("Event", "getUnionKillRank", R"({"myUnionBattleScore":1,"memberList":)" + members(7, false) + "}");
    EXPECT_EQ(seven->getOwnScore(), 0) << "Ann is not among the members";
    auto* mine7 = dynamic_cast<EventComponentMyRank*>(seven->getComponents()[3]);
    EXPECT_EQ(mine7->getLabel("lbl_rank_2")->getStringValue(), "0");
    auto* panel7 = dynamic_cast<EventComponentSoldierKillUnionRankPanel*>(seven->getComponents()[4]);
    ASSERT_NE(panel7, nullptr);
    // The panel stops at six rows, however many members came. The seventh shows only as the more
    // button, which makes the panel taller than the one with exactly six.
    EXPECT_EQ(panel7->getRows().size(), 6u);
    EXPECT_TRUE(panel7->getMoreButton()->isVisible());
    EXPECT_GT(panel7->getSize().height, panel->getSize().height);
    panel7->onButtonClick(panel7->getMoreButton(), TouchEventType::ENDED);
    auto* all = dynamic_cast<EventComponentKillUnionRankDetailDialog*>(topDialog());
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->getMembers().size(), 7u);
    EventComponentKillUnionRankDetailItem* row = EventComponentKillUnionRankDetailItem::create();
    // The dialog holds the whole list, so index 6 exists here and shows place 7.
    all->onItemEvent(all->getList(), 6, row);
    EXPECT_EQ(row->getLabel("lbl_rank")->getStringValue(), "7");
}

TEST_F(KillContestTest, TheReplyAfterATabTapFillsTheInformationTab) {
    struct Case {
        const char* name;
        bool rankTab;
    };
    // Both cases tap a tab while the request is still open, so the detail is first built without
    // data and then has to be rebuilt by the reply.
    for (const Case& c : {Case{"ranking tab tapped first", true}, Case{"information tab tapped first", false}}) {
        SCOPED_TRACE(c.name);
        auto* detail = dynamic_cast<EventDetailSoldierKill*>(openDetail(running(3)));
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(sent->take(), std::vector<std::string>{"Event.getSoldierKillInfo"});
        detail->onButtonClick(c.rankTab ? detail->getRankTab() : detail->getInfoTab(), TouchEventType::ENDED);
        EXPECT_EQ(detail->getShownPanel(), c.rankTab ? 1 : 0);
        // The ranking tab has two components, the information tab five. They are there before the
        // reply, just with nothing in them.
        EXPECT_EQ(detail->getComponents().size(), c.rankTab ? 2u : 5u) << "built from empty lists";
        // The outer scroll view is off on the ranking tab, where the ranking component takes up
        // the rest of the height and has a list of its own.
        EXPECT_EQ(detail->getScrollView()->isTouchEnabled(), !c.rankTab);

        reply("Event", "getSoldierKillInfo",
              R"({"myBattleScore":77,"myRank":9,"personalRewardList":[{"minRank":1,"maxRank":1,"goodsList":[]}],)"
              R"("rankList":[{"rank":1,"userName":"A"}],"ruleList":[]})");
        // The reply brings the information tab back even if the ranking tab was tapped, and the
        // tab picture has to follow, as checked below.
        EXPECT_EQ(detail->getShownPanel(), 0);
        ASSERT_EQ(detail->getComponents().size(), 5u);
        auto* reward = dynamic_cast<EventComponentRankReward*>(detail->getComponents()[2]);
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(reward->getRows().size(), 1u) << "the reply's tiers shown";
        auto* mine = dynamic_cast<EventComponentMyRank*>(detail->getComponents()[3]);
        EXPECT_EQ(mine->getLabel("lbl_rank_1")->getStringValue(), "9");
        EXPECT_EQ(detail->getInfoTab()->getNormalFile(), "TarnholtUI/common_ui/common_ui_tab_secondary_two_on.png");
        // Y is a component's lower edge, so Y plus height is its top. For the first component this
        // equals the inner height, meaning nothing is left free above it.
        EXPECT_FLOAT_EQ(detail->getComponents()[0]->getPositionY() + detail->getComponents()[0]->getSize().height,
                        detail->getScrollView()->getInnerContainerSize().height)
            << "the tabbed detail stacks without the margin";

        // Comparing the pointer shows whether the panel was rebuilt: a rebuild would put a newly
        // created component in this place.
        const auto* first = detail->getComponents()[1];
        detail->onButtonClick(detail->getInfoTab(), TouchEventType::ENDED);
        EXPECT_EQ(detail->getComponents()[1], first) << "the shown tab again does nothing";

        detail->onButtonClick(detail->getRankTab(), TouchEventType::ENDED);
        ASSERT_EQ(detail->getComponents().size(), 2u);
        auto* ranking = dynamic_cast<EventComponentSoldierKillUserRank*>(detail->getComponents()[1]);
        ASSERT_NE(ranking, nullptr);
        EXPECT_EQ(ranking->getCards().size(), 1u);
        // The ranking is stretched to the view's height less the first component, so the two
        // together fill the view exactly.
        EXPECT_FLOAT_EQ(ranking->getSize().height,
                        detail->getScrollView()->getSize().height - detail->getComponents()[0]->getSize().height);
        // Clears the first case's detail before the second opens its own, and gives the removal
        // one step to run.
        view()->removeAllDialogs();
        step();
    }
}

} // namespace
} // namespace varnhelm::test
