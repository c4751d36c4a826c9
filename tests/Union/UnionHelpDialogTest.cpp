// Mutual help: own and others' requests split by uid, today's score capped at the daily maximum,
// the row titles and progress, the help-all button turning into "close", and rows reused.

#include "Union/UnionFixture.h"
#include "View/Union/UnionHelpDialog.h"
#include "View/Union/UnionHelpItem.h"
#include "View/Widget/GeneralTitleBar.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Shows the help dialog to user 7, so requests fed with uid 7 count as the user's own and the
// others can be helped.
class UnionHelpDialogTest : public UnionFixture {
protected:
    void SetUp() override {
        UnionFixture::SetUp();
        loadStrings(R"({"union_ui_help_limit_everyday_title":"Today","union_ui_btn_help_all":"Help all",
                        "union_ui_btn_help_close":"Close"})");
        data()->getUser()->uid = 7;
        dialog = UnionHelpDialog::create();
        ASSERT_NE(dialog, nullptr);
        // prepareShow is left to listReply, since each list reply needs a fresh request.
        view()->showDialog(dialog, nullptr);
    }
    static std::string help(int id, int uid, int type = 1, int level = 5, int helpCount = 1, int maxHelpCount = 4) {
        // By default, a request of type 1 at level 5, with one of four helps given.
        return R"({"id":)" + std::to_string(id) + R"(,"uid":)" + std::to_string(uid) + R"(,"type":)" +
               std::to_string(type) + R"(,"level":)" + std::to_string(level) + R"(,"helpCount":)" +
               std::to_string(helpCount) + R"(,"maxHelpCount":)" + std::to_string(maxHelpCount) +
               R"(,"helpName":"Farm","userName":"Bo","unionPos":2,"face":3})";
    }
    // Asked again each time: the listener is one-shot.
    void listReply(const std::string& list, int today, int max, int total) {
        // Registers the listener for the reply. Without this a second listReply in the same test
        // would reach nobody.
        dialog->prepareShow();
        // Drops the list request, so a later take() holds only what the test itself caused.
        sent->take();
        unionReply("getUnionHelpList", R"({"helpList":[)" + list + R"(],"myTodayScore":)" + std::to_string(today) +
                                           R"(,"maxScore":)" + std::to_string(max) + R"(,"myTotalScore":)" +
                                           std::to_string(total) + "}");
    }
    void helpAll() { dialog->onButtonClick(dialog->getHelpAllButton(), engine::ui::TouchEventType::ENDED); }
    UnionHelpDialog* dialog = nullptr;
};

TEST_F(UnionHelpDialogTest, SplitsByUidAndHelpsAllCappedAtTheDailyMaximum) {
    // One request of user 7 and two of others, with five points left before the daily maximum.
    listReply(help(1, 7) + "," + help(2, 8) + "," + help(3, 9), 95, 100, 500);
    ASSERT_EQ(dialog->getOwn().size(), 1u);
    ASSERT_EQ(dialog->getOthers().size(), 2u);
    EXPECT_EQ(dialog->getOtherRows().size(), 2u);
    EXPECT_EQ(dialog->getOwnRows().size(), 1u);
    EXPECT_EQ(dialog->getTodayText()->getStringValue(), "Today  95/100");
    EXPECT_EQ(dialog->getTodayBar()->getPercent(), 95);
    EXPECT_EQ(dialog->getTotalLabel()->getStringValue(), "500");
    EXPECT_EQ(dialog->getHelpAllButton()->getTitleText(), "Help all");
    EXPECT_FALSE(dialog->getNoOthersLabel()->isVisible());
    EXPECT_FALSE(dialog->getNoOwnLabel()->isVisible());

    helpAll();
    EXPECT_EQ(sent->take(), (std::vector<std::string>{R"(Union.doUnionAllHelp {"helpIds":"2,3"})"}));
    // 95 + 30 would be 125, so today's score stops at 100, while the total takes the full 30 and
    // becomes 530. The list in the reply has only the user's own request, which empties the
    // others.
    unionReply("doUnionAllHelp", R"({"addScore":30,"helpList":[)" + help(1, 7) + "]}");
    EXPECT_EQ(dialog->getTodayScore(), 100);
    EXPECT_EQ(dialog->getTodayText()->getStringValue(), "Today  100/100");
    EXPECT_EQ(dialog->getTotalScore(), 530);
    EXPECT_EQ(dialog->getTotalLabel()->getStringValue(), "530");
    EXPECT_TRUE(dialog->getOthers().empty());
    EXPECT_TRUE(dialog->getOtherRows().empty());
}

TEST_F(UnionHelpDialogTest, NobodyElseAskingClosesWithoutARequest) {
    listReply(help(1, 7), 0, 100, 0);
    // With nobody to help, the same button changes its text and closes the dialog, so pressing it
    // must send no empty id list.
    EXPECT_EQ(dialog->getHelpAllButton()->getTitleText(), "Close");
    EXPECT_TRUE(dialog->getNoOthersLabel()->isVisible());
    helpAll();
    EXPECT_TRUE(sent->take().empty());
    // Gives the closing time to finish before the dialog is looked up by its type, -220.
    stepFor(1.0);
    EXPECT_EQ(view()->getDialog(-220), nullptr);
}

TEST_F(UnionHelpDialogTest, RowTitlesAndProgress) {
    struct Case {
        int type, level, helpCount, maxHelpCount;
        const char* title;
        const char* progress;
        int percent;
    };
    // Type 2 counts down a level, 5 to 4; types 1 and 3 count up, 5 to 6. In the last case the
    // maximum is 0, below the one help given, and is shown as 1, which gives 1/1 and a full bar
    // instead of a division by zero.
    const Case cases[] = {
        {2, 5, 1, 4, "Farm (Lv.5 -> Lv.4)", "1/4", 25},
        {1, 5, 3, 4, "Farm (Lv.5 -> Lv.6)", "3/4", 75},
        {3, 5, 1, 0, "Farm (Lv.5 -> Lv.6)", "1/1", 100},
    };
    for (const Case& c : cases) {
        // Uid 8 puts the request among the others' rows. The list is answered again for each case,
        // and one row must remain, not one more each time.
        listReply(help(1, 8, c.type, c.level, c.helpCount, c.maxHelpCount), 0, 100, 0);
        ASSERT_EQ(dialog->getOtherRows().size(), 1u);
        UnionHelpItem* row = dialog->getOtherRows()[0];
        EXPECT_EQ(row->getTitle()->getStringValue(), c.title);
        EXPECT_EQ(row->getProgress()->getStringValue(), c.progress);
        EXPECT_EQ(row->getBar()->getPercent(), c.percent);
        EXPECT_EQ(row->getName()->getStringValue(), "Bo");
    }
}

TEST_F(UnionHelpDialogTest, NoDailyMaximumShowsAnEmptyBar) {
    listReply("", 40, 0, 0);
    // A maximum of 0 leaves the bar empty, unlike the gift dialog's bar, which is full when the
    // upgrade costs 0. The text still shows the plain numbers.
    EXPECT_EQ(dialog->getTodayBar()->getPercent(), 0);
    EXPECT_EQ(dialog->getTodayText()->getStringValue(), "Today  40/0");
    EXPECT_TRUE(dialog->getNoOwnLabel()->isVisible());
}

TEST_F(UnionHelpDialogTest, ThreeOwnRowsThenOneKeepsTheFirstRow) {
    listReply(help(1, 7) + "," + help(2, 7) + "," + help(3, 7), 0, 100, 0);
    ASSERT_EQ(dialog->getOwnRows().size(), 3u);
    UnionHelpMyItem* first = dialog->getOwnRows()[0];
    UnionHelpMyItem* second = dialog->getOwnRows()[1];
    listReply(help(9, 7, 2, 8), 0, 100, 0);
    ASSERT_EQ(dialog->getOwnRows().size(), 1u);
    // The pointer is compared to show that the row object was kept; the title then shows that it
    // was filled anew: type 2 at level 8 goes down to 7.
    EXPECT_EQ(dialog->getOwnRows()[0], first);
    EXPECT_EQ(first->getTitle()->getStringValue(), "Farm (Lv.8 -> Lv.7)");
    (void)second;
}

} // namespace
} // namespace varnhelm::test
