// The event detail frame and its components: stacking from the top, the header turning red when
// its event ends, point rules, blank reward slots, score tiers and their bars (with tiers that do
// not rise), and rank tiers with their more button and the whole table.

#include "Progress/EventFixture.h"
#include "Util/GraphicsUtil.h"
#include "View/Progress/EventDetailDialogs.h"
#include "View/Progress/EventRewardComponents.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "ui/ImageView.h"
#include "ui/LoadingBar.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

using engine::ui::TouchEventType;

// Greying swaps the shader and leaves the picture file alone, so the program name is what tells
// the two states apart.
bool grey(engine::ui::ImageView* image) {
    return image->getVirtualRenderer()->getShaderProgramName() == GraphicsUtil::kGrayProgramKey;
}

// The goods carry counts 1, 2, 3 and so on, which lets a test recognise a slot by its number.
MemEventExchangeScoreItem tier(int score, int goodsCount) {
    MemEventExchangeScoreItem t;
    t.score = score;
    for (const MemEventGoodInfoItem& g : EventFixture::goods(goodsCount)) t.goodsList.push_back(g);
    return t;
}

// The first three tiers are single ranks, 1, 3 and 5; from index 3 on they span two: 7-8, 9-10,
// 11-12. Both label forms thus occur, and each tier has two goods.
std::vector<MemSoldierKillRewardItem> rankTiers(int n) {
    std::vector<MemSoldierKillRewardItem> tiers(n);
    for (int i = 0; i < n; ++i) {
        tiers[i].minRank = i * 2 + 1;
        tiers[i].maxRank = i < 3 ? i * 2 + 1 : i * 2 + 2;
        for (const MemEventGoodInfoItem& g : EventFixture::goods(2)) tiers[i].goodsList.push_back(g);
    }
    return tiers;
}

using EventFrameTest = EventFixture;

TEST_F(EventFrameTest, ShortComponentsStackFromTheTopWithTheMargin) {
    EventBaseDetailDialog* detail = openDetail(running(4));
    ASSERT_NE(detail, nullptr);
    // Opening the detail sends exactly this one request, and the components are built from its
    // reply.
    EXPECT_EQ(sent->take(), std::vector<std::string>{"Event.getNewComerRewardList"});
    EXPECT_TRUE(detail->getComponents().empty()) << "nothing before the reply";
    EXPECT_EQ(detail->getTitle()->getStringValue(), "Event 4");

    reply("Event", "getNewComerRewardList", R"({"rank":7,"rewardList":[{"minRank":1,"maxRank":1,"goodsList":[]}]})");
    const std::vector<engine::ui::Widget*>& parts = detail->getComponents();
    ASSERT_EQ(parts.size(), 4u);
    const float view = detail->getScrollView()->getSize().height;
    // The four parts are shorter than the view, so the scroll area is as high as the view itself.
    // Stacking starts 25 below its top, and each part's top edge then meets the bottom edge of the
    // one before.
    EXPECT_FLOAT_EQ(detail->getScrollView()->getInnerContainerSize().height, view);
    EXPECT_FLOAT_EQ(parts[0]->getPositionY() + parts[0]->getSize().height, view - 25);
    for (size_t i = 1; i < parts.size(); ++i)
        EXPECT_FLOAT_EQ(parts[i]->getPositionY() + parts[i]->getSize().height, parts[i - 1]->getPositionY()) << i;
    EXPECT_GT(parts.back()->getPositionY(), 0.f) << "space left below";
    auto* mine = dynamic_cast<EventComponentMyRank*>(parts[3]);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->getLabel("lbl_rank")->getStringValue(), "7");
    EXPECT_EQ(mine->getLabel("lbl_rank_title")->getStringValue(), "My place");
    EXPECT_FALSE(mine->getLabel("lbl_rank_1")->isVisible());
}

TEST_F(EventFrameTest, AnErrorReplyLeavesNoComponents) {
    EventBaseDetailDialog* detail = openDetail(running(6));
    ASSERT_NE(detail, nullptr);
    auto* gift = dynamic_cast<EventDetailGift*>(detail);
    ASSERT_NE(gift, nullptr);
    // The true flag marks an error and comes with a null body, so the handler has to return before
    // reading the reply.
    gift->onResponse(true, nullptr);
    EXPECT_TRUE(detail->getComponents().empty());
}

TEST_F(EventFrameTest, TheHeaderTurnsRedWithinHalfASecondOfTheEnd) {
    // One second ahead leaves time to see the running state first, and the end still comes within
    // the 200 steps allowed below.
    const long long end = second() + 1;
    EventBaseDetailDialog* detail = openDetail(event(6, second() - 100, end));
    ASSERT_NE(detail, nullptr);
    reply("Event", "getPayConsumeInfo", R"({"totalComsumeMoney":0,"rewardList":[]})");
    auto* intro = dynamic_cast<EventComponentItemIntro*>(detail->getComponents().at(0));
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->getTimeTitle()->getStringValue(), "Ends in");
    EXPECT_TRUE(intro->getTimeTitle()->isVisible());
    EXPECT_EQ(intro->getTime()->getColor(), engine::Color3B(54, 255, 0));
    ASSERT_TRUE(stepUntil([&] { return now() >= end; }, 200));
    // The header refreshes on a half-second beat, not at the exact end, so slightly more than 0.5
    // s must pass before the text, the colour and the hidden caption can be relied on.
    stepFor(0.55);
    EXPECT_EQ(intro->getTime()->getStringValue(), "Ended");
    EXPECT_EQ(intro->getTime()->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_FALSE(intro->getTimeTitle()->isVisible());
}

TEST_F(EventFrameTest, TheRuleGrowsWithItsMeasuredText) {
    EventComponentRule* rule = EventComponentRule::create();
    ASSERT_NE(rule, nullptr);
    rule->prepareShow("<font color='#ffffff'>Hold the line</font><br/>Second line<br/>Third line");
    engine::ui::Text* label = rule->getRuleLabel();
    EXPECT_TRUE(label->isHtmlEnabled());
    EXPECT_FLOAT_EQ(label->getLineSpacing(), 8.f);
    const float h = label->getSize().height;
    EXPECT_GT(h, 0.f);
    // The label is as high as its rendered text, so no line is cut off. The component adds a fixed
    // 170, and the label sits 45 above h, so longer rules push everything up by the same amount.
    EXPECT_FLOAT_EQ(h, label->getTextRenderedSize().height);
    EXPECT_FLOAT_EQ(rule->getSize().height, h + 170);
    EXPECT_FLOAT_EQ(label->getPositionY(), h + 45);
}

TEST_F(EventFrameTest, PointRulesGrowByTheirRowsAndAnEmptyListIsTheBase) {
    EventComponentTarget* target = EventComponentTarget::create();
    ASSERT_NE(target, nullptr);
    target->prepareShow({});
    EXPECT_FLOAT_EQ(target->getSize().height, 210.f);
    EXPECT_TRUE(target->getRows().empty());

    std::vector<MemKingdomRoalEvent> rules(3);
    for (int i = 0; i < 3; ++i) rules[i].description = "rule " + std::to_string(i), rules[i].score = i;
    // Rows sit on a bottom margin of 40 and are placed so that list order reads downwards: the
    // first of three at 40 + 2h, the last at 40. The base height of 210 covers the rest.
    target->prepareShow(rules);
    ASSERT_EQ(target->getRows().size(), 3u);
    const float h = target->getRows()[0]->getSize().height;
    EXPECT_FLOAT_EQ(target->getSize().height, 210.f + 3 * h);
    EXPECT_FLOAT_EQ(target->getRows()[0]->getPositionY(), 40.f + 2 * h) << "the first rule on top";
    EXPECT_FLOAT_EQ(target->getRows()[2]->getPositionY(), 40.f);
    EXPECT_EQ(target->getRows()[1]->getBackGroundColor(), engine::Color3B(85, 65, 56));
}

TEST_F(EventFrameTest, ABigRewardWithoutCountIsABlankSlot) {
    EventComoinentGiftRewardItemBig* icon = EventComoinentGiftRewardItemBig::create();
    ASSERT_NE(icon, nullptr);
    MemEventGoodInfoItem goods;
    goods.gid = 12;
    goods.count = 3;
    icon->prepareShow(goods);
    EXPECT_TRUE(icon->getNumberBack()->isVisible());
    EXPECT_EQ(icon->getNumber()->getStringValue(), "3");
    // The goods id is still 12, so the count alone decides: zero hides the number and swaps in the
    // blank picture.
    goods.count = 0;
    icon->prepareShow(goods);
    EXPECT_FALSE(icon->getNumberBack()->isVisible());
    EXPECT_EQ(icon->getGoodImage()->getTextureFile(), "TarnholtUI/event_ui/event_ui_detail_gift_blank.png");
    icon->setSize(50);
    // The size is reached by scaling from 100, so 50 gives 0.5.
    EXPECT_FLOAT_EQ(icon->getScaleX(), 0.5f);
}

// ---- score tiers ----

TEST_F(EventFrameTest, ScoreBarsRunFromThePreviousTierAndTiersThatDoNotRiseCannotDivide) {
    struct Case {
        const char* name;
        int score, previous, value, percent;
    };
    // The percentage is the way covered from the previous tier: 50 of 100 gives 50, and anything
    // past the score stops at 100. Two results are special: -1 means the value has not reached the
    // previous tier, and exactly at that tier it is 1, not 0. Where the score is not above the
    // previous one there is no distance to divide by, so reached gives 100 and not reached 0. That
    // check has to come first, since 50 in tier 100 after 100 expects 0 and not -1.
    const Case cases[] = {
        {"first tier from 0", 100, 0, 50, 50},
        {"equal to the score: full", 100, 0, 100, 100},
        {"above the score", 100, 0, 150, 100},
        {"below the previous tier", 200, 100, 50, -1},
        {"just at the previous tier", 200, 100, 100, 1},
        {"equal scores, reached", 100, 100, 100, 100},
        {"equal scores, not reached", 100, 100, 50, 0},
        {"score 0 and value 0", 0, 0, 0, 100},
        {"falling tier, not reached", 50, 100, 20, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EventComponentScoreRewardItem::progressPercent(c.score, c.previous, c.value), c.percent) << c.name;
}

TEST_F(EventFrameTest, ScoreTierRowsShowFiveGoodsGreyUntilPassedAndKeepTheBarBelow) {
    EventComponentScoreReward* reward = EventComponentScoreReward::create();
    ASSERT_NE(reward, nullptr);
    // With 100 spent the four tiers hit four different cases: exactly reached, just at the
    // previous tier, equal to the previous tier, and still below it.
    reward->prepareShow(EventScoreRewardGold, {tier(100, 6), tier(300, 1), tier(300, 0), tier(500, 2)}, 100, "Spent",
                        "Rewards");
    const auto& rows = reward->getRows();
    ASSERT_EQ(rows.size(), 4u);
    const float h = rows[0]->getSize().height;
    EXPECT_FLOAT_EQ(rows[1]->getPositionY(), h) << "upwards in list order";

    // Equal to the first tier's score: grey with a full bar; six goods show five.
    EXPECT_TRUE(grey(rows[0]->getIcon()));
    EXPECT_EQ(rows[0]->getBar()->getPercent(), 100);
    EXPECT_TRUE(rows[0]->getBar()->isVisible());
    ASSERT_EQ(rows[0]->getIcons().size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(rows[0]->getIcons()[i]->getNumberBack()->isVisible()) << i;
    EXPECT_EQ(rows[0]->getIcons()[4]->getNumber()->getStringValue(), "5");
    // One goods: four blank slots.
    EXPECT_FALSE(rows[1]->getIcons()[1]->getNumberBack()->isVisible());
    EXPECT_EQ(rows[1]->getBar()->getPercent(), 1);
    // The same score as the tier before, not reached: empty.
    EXPECT_EQ(rows[2]->getBar()->getPercent(), 0);
    // Below the tier before: the bar keeps its fill.
    const int before = rows[3]->getBar()->getPercent();
    // For this tier progressPercent gives -1 (500 after 300, value 100), which is not written to
    // the bar. Its fill therefore equals that of a freshly created row.
    EXPECT_EQ(before, EventComponentScoreRewardItem::create()->getBar()->getPercent());

    // Preparing again replaces the four old rows with one. The icon loses its grey only when the
    // value exceeds the score: 101 passes a tier of 100, while 100 above did not, although its bar
    // was full.
    reward->prepareShow(EventScoreRewardPoint, {tier(100, 1)}, 101, "Points", "Rewards");
    ASSERT_EQ(reward->getRows().size(), 1u);
    EXPECT_FALSE(grey(reward->getRows()[0]->getIcon())) << "passed";
    EXPECT_EQ(reward->getRows()[0]->getIcon()->getTextureFile(), "TarnholtUI/event_ui/event_ui_score_icon_score.png");
}

// ---- rank tiers ----

TEST_F(EventFrameTest, SixRankTiersFitAndASeventhBringsTheMoreButton) {
    EventComponentRankReward* reward = EventComponentRankReward::create();
    ASSERT_NE(reward, nullptr);
    reward->prepareShow(rankTiers(6), "Kill to climb");
    EXPECT_EQ(reward->getRows().size(), 6u);
    EXPECT_FALSE(reward->getMoreButton()->isVisible());
    // The frame takes 152 beyond the rows; with the more button this becomes 239, so the button
    // adds 87.
    EXPECT_FLOAT_EQ(reward->getSize().height, reward->getRowsHeight() + 152);
    EXPECT_FLOAT_EQ(reward->getRows()[0]->getPositionY() + reward->getRows()[0]->getSize().height,
                    reward->getRowsHeight())
        << "first tier on top";
    EXPECT_EQ(reward->getRows()[0]->getIconCount(), 5) << "top tiers fill up with blanks";
    EXPECT_EQ(reward->getRows()[3]->getIconCount(), 2);
    EXPECT_EQ(reward->getRows()[3]->getRankLabel()->getStringValue(), "7-8");

    addTopBar();
    reward->prepareShow(rankTiers(7), "Kill to climb");
    // The seventh tier is not drawn here; it shows up in the table behind the button, which gets
    // the full list.
    EXPECT_EQ(reward->getRows().size(), 6u);
    EXPECT_TRUE(reward->getMoreButton()->isVisible());
    EXPECT_FLOAT_EQ(reward->getSize().height, reward->getRowsHeight() + 239);
    // Calls the handler directly with ENDED, the event on which the table opens.
    reward->onButtonClicked(reward->getMoreButton(), TouchEventType::ENDED);
    auto* table = dynamic_cast<EventComponentRankRewardDetailDialog*>(topDialog());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getDialogType(), -199);
    EXPECT_EQ(table->getTiers().size(), 7u);
    EXPECT_EQ(table->getList()->getItemCount(), 7);
}

TEST_F(EventFrameTest, TheWholeTableNamesSingleRanksAndRanges) {
    std::vector<MemSoldierKillRewardItem> tiers = rankTiers(5);
    EventComponentRankRewardDetailItem* row = EventComponentRankRewardDetailItem::create();
    ASSERT_NE(row, nullptr);
    row->prepareShow(tiers[1], 1);
    EXPECT_EQ(row->getRankLabel()->getStringValue(), "Rank 3");
    row->prepareShow(tiers[4], 4);
    EXPECT_EQ(row->getRankLabel()->getStringValue(), "Ranks 9 to 10");
    EXPECT_EQ(row->getIcons().size(), 2u);
    tiers[4].goodsList.pop_back();
    // The same row object is prepared again with one good instead of two, as happens when a row is
    // reused, so leftover icons must go.
    row->prepareShow(tiers[4], 4);
    EXPECT_EQ(row->getIcons().size(), 1u) << "surplus icons removed";

    // A single rank reads as a range in the component's own low row.
    tiers.push_back(tiers[0]);
    // Index 3 is the first of the low rows, which write both ends even when they are equal. The
    // whole table would call the same tier a single rank.
    tiers[3].minRank = tiers[3].maxRank = 4;
    EventComponentRankReward* reward = EventComponentRankReward::create();
    reward->prepareShow(tiers, "");
    EXPECT_EQ(reward->getRows()[3]->getRankLabel()->getStringValue(), "4-4");
}

} // namespace
} // namespace varnhelm::test
