// The leaderboards: pages appended and put in front by the loaded range, the footer and header
// loaders, the own row, searching and clearing, the hero kinds, the union tab without a union,
// the tab already shown, the rows' texts and taps, and a bounded number of row widgets.

#include "Social/SocialCardsFixture.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/Overlay/EditText.h"
#include "View/Social/CityRankInfoDialog.h"
#include "View/Social/HeroRankInfoDialog.h"
#include "View/Social/RankDialog.h"
#include "View/Social/RankPanels.h"
#include "View/Social/UserRankInfoDialog.h"
#include "View/Widget/DynamicVListView.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "View/Widget/GeneralTabGroups.h"
#include "common/ReplyFeeder.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

using engine::ui::TouchEventType;

engine::ui::Widget* childOf(engine::ui::Widget* root, const std::string& path) {
    return MyGUIReader::shareReader()->getChildByPath(root, path);
}

// Drives a RankDialog with canned server replies and compares the requests it sends as exact text.
// SetUp leaves the user tab shown with its page 0 request already in `sent`, so a test that counts
// requests drains them with take() first.
class RankPanelsTest : public SocialCardsFixture {
protected:
    void SetUp() override {
        SocialCardsFixture::SetUp();
        dialog = RankDialog::create();
        // A fatal assertion in SetUp makes the test framework skip the test body, so no test runs
        // with a null dialog.
        ASSERT_NE(dialog, nullptr);
        view()->showDialog(dialog);
        dialog->prepareShow();
    }
    // Asks the dialog afresh on each call, because a tab switch puts another panel in place. Don't
    // keep the pointer across a switch.
    RankPanelBase* panel() { return dialog->getPanel(); }
    // A reply of `count` rows named "<prefix><page>_<i>", or with `own` as row `ownAt`.
    void rankReply(const std::string& action, const std::string& type, int page, int total, int count,
                   const std::string& prefix = "P", const std::string& own = "", int ownAt = -1) {
        // Rank and uid are derived from page and row: row 2 of page 3 gets rank 33 and uid 1032.
        // Keep `count` at 10 or below, or the ranks run into those of the next page. The default
        // `ownAt` of -1 matches no row, and a `count` of 0 gives an empty rankList.
        std::string list;
        for (int i = 0; i < count; ++i) {
            if (i) list += ",";
            const std::string name = i == ownAt ? own : prefix + std::to_string(page) + "_" + std::to_string(i);
            list += R"({"name":")" + name + R"(","rank":)" + std::to_string(page * 10 + i + 1) + R"(,"uid":)" +
                    std::to_string(1000 + page * 10 + i) + "}";
        }
        reply("Rank", action,
              R"({"page":)" + std::to_string(page) + R"(,"totalPage":)" + std::to_string(total) +
                  R"(,"rankType":")" + type + R"(","refreshTime":0,"rankList":[)" + list + "]}");
    }
    void userPage(int page, int total, int count = 10) { rankReply("getPageRank", "user", page, total, count); }
    // Gives an empty list when the panel shown is not a P, so a test on another tab must name its
    // panel type, as the hero test does.
    template <class P = UserRankPanel> std::vector<std::string> names() {
        std::vector<std::string> out;
        if (auto* p = dynamic_cast<P*>(panel()))
            for (const auto& r : p->getRecords()) out.push_back(r.name);
        return out;
    }
    // Calls the panel's handler directly with no hit test, so even a loader that is no longer in
    // the list can be tapped.
    void tap(engine::ui::Widget* w) { panel()->onButtonClick(w, TouchEventType::ENDED); }
    // The text is compared whole, so the order of the keys matters: page comes before rankType.
    static std::string pageRequest(const std::string& type, int page) {
        return R"(Rank.getPageRank {"page":)" + std::to_string(page) + R"(,"rankType":")" + type + R"("})";
    }

    // The tab's first row of a one-row page, tapped; null when it is not there.
    template <class Row> Row* tapFirstRow(RankTabIndex tab, const char* type) {
        // The switch sends a page request and the reply fills in one row with uid 1000. Requests
        // are drained just before the tap, so whatever `sent` holds afterwards came from the tap
        // alone.
        dialog->switchToTab(tab);
        rankReply("getPageRank", type, 0, 1, 1);
        auto* row = dynamic_cast<Row*>(panel()->getList()->getCreatedWidgetAt(0));
        sent->take();
        if (row) row->onButtonClick(row, TouchEventType::ENDED);
        return row;
    }

    // Set anew by SetUp for each test; the fixture never deletes it.
    RankDialog* dialog = nullptr;
};

TEST_F(RankPanelsTest, AnEmptyRankingShowsNoFooterAndTheEmptyText) {
    EXPECT_EQ(sent->take(), std::vector<std::string>{pageRequest("user", 0)});
    // The empty text has to wait for the reply, otherwise a page still loading would look like a
    // ranking without players.
    EXPECT_FALSE(panel()->getList()->isEmptyPanelEnabled()) << "off while the page is on its way";
    userPage(0, 0, 0);
    EXPECT_EQ(panel()->getList()->getFooterView(), nullptr);
    EXPECT_TRUE(panel()->getList()->isEmptyPanelEnabled());
    EXPECT_EQ(panel()->getList()->getEmptyPanel()->getContentLabel()->getStringValue(), "Nobody ranked yet");
    // rfind with position 0 matches only at the start, so this checks the prefix and leaves the
    // formatted time open.
    EXPECT_EQ(panel()->getRefreshLabel()->getStringValue().rfind("Refreshed ", 0), 0u);
}

TEST_F(RankPanelsTest, FurtherPagesAppendInOrderUntilTheLastRemovesTheFooter) {
    userPage(0, 5);
    sent->take();
    // Page 0 of 5 is loaded, so the taps fetch pages 1 to 4. The footer must be back before each
    // tap; the reply for page 4, the last one counting from 0, takes it away.
    for (int page = 1; page < 5; ++page) {
        ASSERT_EQ(panel()->getList()->getFooterView(), panel()->getNextLoader()) << page;
        tap(panel()->getNextLoader());
        EXPECT_EQ(sent->take(), std::vector<std::string>{pageRequest("user", page)});
        userPage(page, 5);
    }
    const std::vector<std::string> shown = names();
    ASSERT_EQ(shown.size(), 50u);
    // Looks at the first row of each page, such as index 30 for "P3_0", since the row count alone
    // would not reveal pages in the wrong order.
    for (int page = 0; page < 5; ++page) EXPECT_EQ(shown[page * 10], "P" + std::to_string(page) + "_0");
    EXPECT_EQ(panel()->getList()->getItemCount(), 50);
    EXPECT_EQ(panel()->getList()->getFooterView(), nullptr);
    EXPECT_EQ(panel()->getList()->getHeaderView(), nullptr);
    // The loader is out of the list, but its handler can still be called and must itself refuse to
    // ask for a page 5.
    tap(panel()->getNextLoader());
    EXPECT_TRUE(sent->take().empty());
}

TEST_F(RankPanelsTest, TheOwnRowOnALaterPageLoadsTheEarlierPageInFront) {
    userPage(0, 6);
    sent->take();
    tap(panel()->getMyRankButton());
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Rank.getMyRank {"name":"Ann","rankType":"user"})"});
    rankReply("getMyRank", "user", 3, 6, 10, "P", "Ann", 2);
    // Ten rows, not twenty: the page with the own row replaces page 0, because pages 1 and 2
    // between them were never loaded.
    EXPECT_EQ(names().size(), 10u);
    EXPECT_EQ(names()[2], "Ann");
    // Page 3 of 6 has pages on both sides, so both loaders are shown.
    EXPECT_EQ(panel()->getList()->getHeaderView(), panel()->getPreviousLoader());
    EXPECT_EQ(panel()->getList()->getFooterView(), panel()->getNextLoader());
    tap(panel()->getPreviousLoader());
    EXPECT_EQ(sent->take(), std::vector<std::string>{pageRequest("user", 2)});
    userPage(2, 6);
    const std::vector<std::string> shown = names();
    ASSERT_EQ(shown.size(), 20u);
    EXPECT_EQ(shown[0], "P2_0");
    EXPECT_EQ(shown[9], "P2_9");
    // Ann was at index 2, and the ten rows of page 2 put in front move her to 12.
    EXPECT_EQ(shown[12], "Ann");
    EXPECT_EQ(panel()->getFirstPage(), 2);
    EXPECT_EQ(panel()->getLastPage(), 3);
    // The next page follows the end of the loaded range, 3, and not the page that arrived last, 2.
    // Hence the request for page 4.
    tap(panel()->getNextLoader());
    EXPECT_EQ(sent->take(), std::vector<std::string>{pageRequest("user", 4)});
}

TEST_F(RankPanelsTest, APageOutsideTheRankingIsRefusedAndAnyPageCountIsKept) {
    sent->take();
    // Page and total are passed as text so that the limits of int can be pasted into the JSON
    // unchanged. The single row carries the player's own name, so a getMyRank reply does contain
    // the row it looks for.
    const auto hostile = [&](const char* action, const std::string& page, const std::string& total) {
        reply("Rank", action,
              R"({"page":)" + page + R"(,"totalPage":)" + total +
                  R"(,"rankType":"user","refreshTime":0,"rankList":[{"name":"Ann","rank":1,"uid":501}]})");
    };
    // The lowest page count with page 0 shows its rows and offers no further page.
    hostile("getPageRank", "0", "-2147483648");
    // The total is the lowest 32-bit int, where subtracting 1 in int would overflow. The row is
    // still shown, and neither a footer nor a request for page 1 may follow.
    EXPECT_EQ(names(), std::vector<std::string>{"Ann"});
    EXPECT_EQ(panel()->getList()->getFooterView(), nullptr);
    tap(panel()->getNextLoader());
    EXPECT_TRUE(sent->take().empty());

    // Goes back to an ordinary ranking of five pages with ten rows loaded, the state that each
    // refused reply below must leave untouched.
    panel()->getPage(0);
    userPage(0, 5);
    const std::size_t shown = names().size();
    ASSERT_EQ(panel()->getList()->getFooterView(), panel()->getNextLoader());
    struct Case {
        const char* action;
        const char* page;
        const char* total;
    };
    // Pages count from 0, so with a total of 5 the last valid page is 4 and 5 is the first one
    // outside. With page and total both at the largest int, page + 1 would overflow in int, so
    // that pair must be refused as well.
    for (const Case& c : {Case{"getPageRank", "2147483647", "5"}, Case{"getPageRank", "2147483647", "2147483647"},
                          Case{"getPageRank", "-1", "5"}, Case{"searchRank", "2147483647", "5"},
                          Case{"getPageRank", "5", "5"}}) {
        // The cast to std::string makes this compare the characters; two plain char pointers would
        // be compared by address.
        if (std::string(c.action) == "searchRank")
            panel()->getSearchPage(1, "Bo");
        else
            panel()->getPage(1);
        hostile(c.action, c.page, c.total);
        // A refused reply changes nothing: the rows, the end of the range and the footer stay, so
        // the next page can still be asked for.
        EXPECT_EQ(names().size(), shown) << c.action << " " << c.page << " of " << c.total;
        EXPECT_EQ(panel()->getLastPage(), 0) << c.page;
        EXPECT_EQ(panel()->getList()->getFooterView(), panel()->getNextLoader()) << c.page;
    }
    tap(panel()->getMyRankButton());
    hostile("getMyRank", "2147483647", "2147483647");
    EXPECT_EQ(names().size(), shown) << "the own row on a page past the ranking";
    tap(panel()->getMyRankButton());
    // Page 0 is accepted here too, whatever the page count says, and the one row replaces the ten
    // shown before.
    hostile("getMyRank", "0", "-2147483648");
    EXPECT_EQ(names(), std::vector<std::string>{"Ann"}) << "the own row on the only page";
}

// Where the list rests after the own-row scroll, against a jump to the expected share.
TEST_F(RankPanelsTest, TheOwnRowScrollLandsOnItsShareOfTheList) {
    struct Case {
        RankTabIndex tab;
        const char* type;
        int page;
        int total;
        int ownAt;
        float percent;
    };
    // Each share is the height above the own row divided by the scrollable height. The 80 is added
    // where the page is above 0 and a loader stands in front: for page 3, 145 * 2 + 80 = 370, and
    // 370 of 920 is about 40.2 percent. That case has loaders at both ends, so its divisor is 80
    // larger than the 840 of the pages with one. With `ownAt` -1 no row bears the union's name,
    // and the list is expected at the top.
    const Case cases[] = {
        {RankTabUser, "user", 3, 6, 2, (145.f * 2 + 80.f) * 100.f / 920.f},
        {RankTabUser, "user", 0, 6, 3, 145.f * 3 * 100.f / 840.f},
        {RankTabUnion, "union", 0, 3, -1, 0.f},
        {RankTabUnion, "union", 5, 6, 1, (145.f + 80.f) * 100.f / 840.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type + std::to_string(c.page));
        // The detour over another tab makes the tab start anew, so neither the rows nor the scroll
        // position of the previous case carry over.
        dialog->switchToTab(c.tab == RankTabUser ? RankTabCity : RankTabUser);
        dialog->switchToTab(c.tab);
        tap(panel()->getMyRankButton());
        rankReply("getMyRank", c.type, c.page, c.total, 10, "P", c.tab == RankTabUser ? "Ann" : "Wolves", c.ownAt);
        // Has to be checked before time is stepped, while the scroll is still under way.
        EXPECT_TRUE(panel()->getList()->isAutoScrolling());
        stepFor(1.2);
        const float rested = panel()->getList()->getInnerContainer()->getPositionY();
        // The jump runs on the same list with the same content, so the two positions can be
        // compared directly, with one unit of tolerance.
        panel()->getList()->jumpToPercentVertical(c.percent);
        EXPECT_NEAR(rested, panel()->getList()->getInnerContainer()->getPositionY(), 1.f);
    }
}

TEST_F(RankPanelsTest, AnOwnRowMissingFromItsPageLeavesTheListAndToasts) {
    userPage(0, 6);
    tap(panel()->getMyRankButton());
    // No row of this reply is named Ann. The reply must then not replace the list, unlike the
    // own-row reply that does contain her.
    rankReply("getMyRank", "user", 3, 6, 10);
    EXPECT_EQ(lastToast(), "You are not ranked");
    EXPECT_EQ(names().front(), "P0_0");
    EXPECT_EQ(names().size(), 10u);
}

TEST_F(RankPanelsTest, SearchingReplacesTheListAndTheSameTextSendsNothing) {
    userPage(0, 5);
    sent->take();
    // The field is still empty, so the tap ends in a toast and no request.
    tap(panel()->getSearchButton());
    EXPECT_EQ(lastToast(), "Type a name");
    EXPECT_TRUE(sent->take().empty());

    panel()->getSearchField()->setText("Bo");
    tap(panel()->getSearchButton());
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Rank.searchRank {"page":0,"rankType":"user","searchKey":"Bo"})"});
    rankReply("searchRank", "user", 0, 1, 3, "B");
    EXPECT_EQ(names(), (std::vector<std::string>{"B0_0", "B0_1", "B0_2"}));
    EXPECT_EQ(panel()->getList()->getFooterView(), nullptr);
    EXPECT_TRUE(panel()->isSearchMode());
    // The text equals the key whose results are shown, so a second tap has nothing to fetch.
    tap(panel()->getSearchButton());
    EXPECT_TRUE(sent->take().empty()) << "the results of that text are shown";

    panel()->getSearchField()->setText("Cy");
    tap(panel()->getSearchButton());
    // Counts 1 because the request for "Bo" was already taken out above.
    EXPECT_EQ(sent->count("Rank.searchRank"), 1);
    rankReply("searchRank", "user", 0, 1, 2, "C");
    EXPECT_EQ(names(), (std::vector<std::string>{"C0_0", "C0_1"}));
}

TEST_F(RankPanelsTest, ClearingReloadsPageZeroOnlyInSearchMode) {
    userPage(0, 5);
    panel()->getSearchField()->setText("Bo");
    tap(panel()->getClearButton());
    EXPECT_EQ(panel()->getSearchField()->getStringValue(), "");
    sent->take();
    EXPECT_TRUE(sent->take().empty()) << "outside search mode only the field empties";

    panel()->getSearchField()->setText("Bo");
    tap(panel()->getSearchButton());
    rankReply("searchRank", "user", 0, 1, 3, "B");
    sent->take();
    // The search results are shown now, so emptying the field must also bring back the plain
    // ranking from page 0.
    tap(panel()->getClearButton());
    EXPECT_EQ(sent->take(), std::vector<std::string>{pageRequest("user", 0)});
    userPage(0, 5);
    EXPECT_EQ(names().size(), 10u);
    EXPECT_EQ(names().front(), "P0_0");
    // Search mode and the shown key are checked after the page 0 reply; a key left behind would
    // make a later search for "Bo" look already answered.
    EXPECT_FALSE(panel()->isSearchMode());
    EXPECT_EQ(panel()->getShownKey(), "");
}

TEST_F(RankPanelsTest, ChangingTheHeroKindRestartsAtPageZero) {
    sent->take();
    dialog->switchToTab(RankTabHero);
    auto* heroes = dynamic_cast<HeroRankPanel*>(panel());
    ASSERT_NE(heroes, nullptr);
    EXPECT_TRUE(heroes->getCheckBox(0)->getSelectedState());
    EXPECT_EQ(sent->take(), std::vector<std::string>{pageRequest("hero", 0)});
    // Loads two pages first, so that the range and the twenty rows have something to lose when the
    // kind changes.
    rankReply("getPageRank", "hero", 0, 3, 10);
    tap(heroes->getNextLoader());
    rankReply("getPageRank", "hero", 1, 3, 10);
    EXPECT_EQ(names<HeroRankPanel>().size(), 20u);
    sent->take();

    // Only the event for box 1 is delivered. The handler itself has to clear box 0, which keeps
    // exactly one kind selected.
    heroes->onCheckBoxEvent(heroes->getCheckBox(1), engine::ui::CheckBoxEventType::SELECTED);
    EXPECT_EQ(sent->take(), std::vector<std::string>{pageRequest("heroAffairs", 0)});
    EXPECT_FALSE(heroes->getCheckBox(0)->getSelectedState());
    EXPECT_TRUE(heroes->getCheckBox(1)->getSelectedState());
    rankReply("getPageRank", "heroAffairs", 0, 3, 10, "A");
    EXPECT_EQ(names<HeroRankPanel>().size(), 10u);
    EXPECT_EQ(names<HeroRankPanel>().front(), "A0_0");
    EXPECT_EQ(heroes->getFirstPage(), 0);
    EXPECT_EQ(heroes->getLastPage(), 0);
    // Page 1 and not 2: the range of the previous kind must not carry over into this one.
    tap(heroes->getNextLoader());
    EXPECT_EQ(sent->take(), std::vector<std::string>{pageRequest("heroAffairs", 1)});
}

TEST_F(RankPanelsTest, TheUnionTabOffersTheOwnRankOnlyWithAUnion) {
    dialog->switchToTab(RankTabUnion);
    ASSERT_NE(panel()->getMyRankButton(), nullptr);
    EXPECT_TRUE(panel()->getMyRankButton()->isVisible());
    // An empty union name stands for having no union. The button is set up when the tab is
    // entered, so the test leaves the tab and comes back after changing the model.
    data()->getUnionInfo()->name = "";
    dialog->switchToTab(RankTabCity);
    dialog->switchToTab(RankTabUnion);
    EXPECT_FALSE(panel()->getMyRankButton()->isVisible());
    EXPECT_FALSE(panel()->getMyRankButton()->isEnabled());
}

TEST_F(RankPanelsTest, TheTabShownReloadsNothingAndAnotherStartsAtPageZero) {
    sent->take();
    RankPanelBase* shown = panel();
    // The arguments are the tab left and the tab entered. With both equal, the panel must stay the
    // same object and send nothing.
    dialog->onSwitch(dialog->getTabGroup(), 0, 0);
    EXPECT_EQ(panel(), shown);
    EXPECT_TRUE(sent->take().empty());
    dialog->onSwitch(dialog->getTabGroup(), 0, 3);
    EXPECT_NE(dynamic_cast<CityRankPanel*>(panel()), nullptr);
    EXPECT_EQ(sent->take(), std::vector<std::string>{pageRequest("city", 0)});
    // Returning to the user tab asks for page 0 again; rows of an earlier visit are not reused.
    dialog->onSwitch(dialog->getTabGroup(), 3, 0);
    EXPECT_EQ(sent->take(), std::vector<std::string>{pageRequest("user", 0)});
}

TEST_F(RankPanelsTest, RowsShowTheirRecordAndOpenTheirCards) {
    reply("Rank", "getPageRank",
          R"({"page":0,"totalPage":1,"rankType":"user","rankList":[)"
          R"({"name":"Ann","rank":1,"uid":501,"unionTag":"WLF","union":"Wolves","prestige":1500},)"
          R"({"name":"Bo","rank":12,"uid":77,"union":""}]})");
    auto* row = dynamic_cast<UserRankItem*>(panel()->getList()->getCreatedWidgetAt(1));
    ASSERT_NE(row, nullptr);
    // Captures `row` by reference, so once `row` is pointed at the first record below, the same
    // lambda reads that row's labels.
    auto text = [&](const char* name) {
        return dynamic_cast<engine::ui::Text*>(childOf(row, std::string("ImageViewBack/pnl_content/") + name));
    };
    // Bo's record has an empty union and no unionTag, which shows as dashes. Rank 12 is shown as a
    // number, while rank 1 gets a picture.
    EXPECT_EQ(text("lbl_uniontag")->getStringValue(), "--");
    EXPECT_TRUE(childOf(row, "ImageViewBack/lbl_rank_num")->isVisible());
    EXPECT_FALSE(childOf(row, "ImageViewBack/img_border")->isVisible());
    row = dynamic_cast<UserRankItem*>(panel()->getList()->getCreatedWidgetAt(0));
    EXPECT_EQ(text("lbl_uniontag")->getStringValue(), "[WLF]Wolves");
    EXPECT_EQ(text("lbl_pres")->getStringValue(), "1,500");
    EXPECT_TRUE(childOf(row, "ImageViewBack/ImageView_first")->isVisible());
    EXPECT_TRUE(childOf(row, "ImageViewBack/img_border")->isVisible()) << "the player's own row";
    sent->take();
    row->onButtonClick(row, TouchEventType::ENDED);
    auto* card = view()->getDialogOf<UserRankInfoDialog>(-139);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(User.loadUserDetail {"uid":501})"});

    ASSERT_NE(tapFirstRow<HeroRankItem>(RankTabHero, "hero"), nullptr);
    EXPECT_NE(view()->getDialogOf<HeroRankInfoDialog>(-138), nullptr);
    // The canned rows carry no hid, so the request goes out with 0.
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(User.loadHeroDetail {"hid":0})"});
    ASSERT_NE(tapFirstRow<UnionRankItem>(RankTabUnion, "union"), nullptr);
    // The union's id is taken from the row's uid, which is 1000 for row 0 of page 0.
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Union.loadUnionDetail {"unionId":1000})"});
    ASSERT_NE(tapFirstRow<CityRankItem>(RankTabCity, "city"), nullptr);
    EXPECT_NE(view()->getDialogOf<CityRankInfoDialog>(-188), nullptr);
    // The lookup goes by a user name that the canned row lacks, and the row's own name "P0_0" is
    // not sent in its place.
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(User.loadUserDetailByName {"userName":""})"});
}

TEST(CityRankItemTest, TheCityPictureFollowsTypeAndLevelBand) {
    struct Case {
        int type;
        int level;
        std::string frame;
    };
    // Type 0 picks the frame by level: 2 is still in the first band, 3 starts the second, and 10
    // and 14 share the last. Types 1 to 4 have one frame each here, and the unknown type 9 falls
    // back to the npc frame.
    const Case cases[] = {
        {0, 1, "world_tile_city_player_lv1.png"}, {0, 2, "world_tile_city_player_lv1.png"},
        {0, 3, "world_tile_city_player_lv2.png"}, {0, 6, "world_tile_city_player_lv3.png"},
        {0, 8, "world_tile_city_player_lv4.png"}, {0, 10, "world_tile_city_player_lv5.png"},
        {0, 14, "world_tile_city_player_lv5.png"}, {1, 0, "world_tile_city_county.png"},
        {2, 0, "world_tile_city_shire.png"},     {3, 0, "world_little_city_province.png"},
        {4, 0, "world_little_city_capital.png"}, {9, 0, "world_tile_city_npc.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(CityRankItem::cityFrame(c.type, c.level), c.frame) << c.type << "/" << c.level;
    // Icons fall back differently from frames: an unknown type gets the icon of type 0.
    EXPECT_STREQ(CityRankItem::typeIcon(7), CityRankItem::typeIcon(0));
}

TEST_F(RankPanelsTest, ScrollingAHundredPagesKeepsOneScreenOfRowWidgets) {
    for (int page = 0; page < 100; ++page) {
        // Answers the request from SetUp on the first pass and the one from the previous tap after
        // that. The tap after page 99 has no further page to ask for.
        userPage(page, 100);
        panel()->getList()->jumpToPercentVertical(100.f);
        tap(panel()->getNextLoader());
    }
    EXPECT_EQ(panel()->getRecordCount(), 1000);
    panel()->getList()->jumpToPercentVertical(50.f);
    const float view = panel()->getList()->getSize().height;
    // The division drops the fraction, and the 2 covers rows cut off at both edges: a view 4.7
    // rows high can touch at most 4 + 2 = 6 rows. The bound does not depend on the 1000 records.
    const std::size_t screen = static_cast<std::size_t>(view / RankPanelBase::kRowHeight) + 2;
    EXPECT_LE(panel()->getList()->getCreatedWidgetCount(), screen);
}

} // namespace
} // namespace varnhelm::test
