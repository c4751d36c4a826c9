/*
 * Drives the news dialog with canned server replies and checks which page requests go out, which
 * replies are accepted, and how the two lists, the close button and the row widgets behave.
 * Requests are compared as whole strings from the fixture's log, and replies are JSON texts fed
 * back in by the test. The log is shared by all steps of a test: take() returns and empties it, so
 * a test that cares about later requests calls it first. The row tests build their rows on their
 * own and measure them without the dialog's lists.
 */
#include <gtest/gtest.h>

#include <string>

#include "CityBars/CityBarsFixture.h"
#include "Java/JavaCallHelper.h"
#include "Java/JavaClasses.h"
#include "View/City/Bar/ScrollNewsDialog.h"
#include "View/City/Bar/ScrollNewsItem.h"
#include "View/City/Bar/ScrollNewsMyItem.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "common/ReplyFeeder.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"
#include "ui/UILayer.h"

namespace varnhelm::test {
namespace {

class ScrollNewsDialogTest : public CityBarsFixture {
protected:
    // When this is done the dialog is on screen and the log holds one request, for rows 0 to 9 of
    // kind 0. A failed assertion here keeps the test body from running, so the tests may use
    // dialog without a null check.
    void SetUp() override {
        CityBarsFixture::SetUp();
        dialog = ScrollNewsDialog::create();
        ASSERT_NE(dialog, nullptr);
        view()->showDialog(dialog);
        dialog->prepareShow();
    }
    // A page of the kind with ids from first on.
    void page(int newsType, int first, int count, const std::string& content = "text") {
        std::string list;
        // The comma goes in front of every row but the first, so a count of 0 still gives a valid
        // empty array.
        for (int i = 0; i < count; ++i) {
            if (i) list += ",";
            // The content is pasted in as it is, so it must hold no quotes or backslashes of its
            // own.
            list += R"({"id":)" + std::to_string(first + i) + R"(,"title":"t","content":")" + content +
                    R"(","time":1000,"type":)" + std::to_string(newsType) + "}";
        }
        // totalCount stays at 40 whatever count is, so a page of 10 leaves more rows to ask for.
        reply("Event", "getGameNews",
              R"({"newsType":)" + std::to_string(newsType) + R"(,"totalCount":40,"newsList":[)" + list + "]}");
    }
    // Looks at the newest request without emptying the log; an empty string means nothing was
    // sent.
    std::string lastRequest() {
        const std::vector<std::string>& all = sent->all();
        return all.empty() ? std::string() : all.back();
    }
    // Must match the sent text exactly, so the keys stand in alphabetical order without spaces.
    // Both indexes are inclusive: asking(0, 0, 9) is the first ten rows.
    static std::string asking(int newsType, int start, int end) {
        return "Event.getGameNews {\"endIndex\":" + std::to_string(end) + ",\"newsType\":" + std::to_string(newsType) +
               ",\"startIndex\":" + std::to_string(start) + "}";
    }

    ScrollNewsDialog* dialog = nullptr;
};

// The next page is asked for when the last row comes into view, not when the first page arrives.
// With ten rows held, the new request starts at 10 and ends at 19, and its ten rows bring the list
// to 20.
TEST_F(ScrollNewsDialogTest, TheTenthRowAsksForTheNextTen) {
    EXPECT_EQ(sent->take(), std::vector<std::string>{asking(0, 0, 9)});
    page(0, 0, 10);
    ASSERT_EQ(dialog->getNews(0).size(), 10u);
    DynamicAnimateVListView* list = dialog->getList(0);
    // Gives the list some frames to lay out its rows before the check that nothing was asked for.
    step(20);
    EXPECT_EQ(sent->count("Event.getGameNews"), 0) << "the last row is not in view yet";
    list->jumpToBottom();
    step(20);
    EXPECT_EQ(sent->take(), std::vector<std::string>{asking(0, 10, 19)});
    page(0, 10, 10);
    EXPECT_EQ(dialog->getNews(0).size(), 20u) << "a further page is appended";
}

// Returning to a tab asks from row 0 again, and the reply replaces the old rows: ten rows followed
// by a page of three gives 3, not 13, with id 50 in front.
TEST_F(ScrollNewsDialogTest, SwitchingTabsAndBackStartsAgainAndReplacesTheList) {
    page(0, 0, 10);
    dialog->switchToTab(1);
    page(1, 100, 2);
    EXPECT_EQ(dialog->getNews(1).size(), 2u);
    EXPECT_FALSE(dialog->getList(0)->isVisible());
    EXPECT_TRUE(dialog->getList(1)->isVisible());
    // Empties the log so that the request found below can only come from the switch back.
    sent->take();
    dialog->switchToTab(0);
    EXPECT_EQ(lastRequest(), asking(0, 0, 9));
    page(0, 50, 3);
    ASSERT_EQ(dialog->getNews(0).size(), 3u);
    EXPECT_EQ(dialog->getNews(0).front().id, 50);
    EXPECT_EQ(dialog->getList(0)->getItemCount(), 3);
}

// The newsType of a reply is held against the shown tab. Rows of kind 0 arriving while tab 1 is
// shown go into neither list, and they don't count as the accepted reply that enables the empty
// text.
TEST_F(ScrollNewsDialogTest, AReplyForTheOtherTabIsDropped) {
    dialog->switchToTab(1);
    page(0, 0, 10);
    EXPECT_TRUE(dialog->getNews(0).empty());
    EXPECT_TRUE(dialog->getNews(1).empty());
    EXPECT_FALSE(dialog->getList(1)->isEmptyPanelEnabled()) << "nothing accepted yet";
    page(1, 0, 1);
    EXPECT_EQ(dialog->getNews(1).size(), 1u);
    EXPECT_TRUE(dialog->getList(1)->isEmptyPanelEnabled());
}

// One accepted reply is enough for both lists: tab 1 gets its empty text although the reply was
// for kind 0 and tab 1 was never shown.
TEST_F(ScrollNewsDialogTest, AcceptedRepliesGiveBothListsTheirEmptyText) {
    EXPECT_FALSE(dialog->getList(0)->isEmptyPanelEnabled());
    reply("Event", "getGameNews", R"({"newsType":0,"totalCount":0,"newsList":[]})");
    for (int tab : {0, 1}) {
        DynamicAnimateVListView* list = dialog->getList(tab);
        EXPECT_TRUE(list->isEmptyPanelEnabled()) << tab;
        ASSERT_NE(list->getEmptyPanel(), nullptr);
        EXPECT_EQ(list->getEmptyPanel()->getContentLabel()->getStringValue(), "No news");
    }
}

TEST_F(ScrollNewsDialogTest, AnErrorReplyKeepsTheList) {
    page(0, 0, 4);
    // The error has ret 7 and no newsList, so a dialog that read it like a normal reply would end
    // up with no rows instead of four.
    Json::Value error = parseJson(R"({"type":"Event","action":"getGameNews","ret":7})");
    feedReply(error);
    EXPECT_EQ(dialog->getNews(0).size(), 4u);
    EXPECT_EQ(dialog->getList(0)->getItemCount(), 4);
}

TEST_F(ScrollNewsDialogTest, CloseHidesTheListsAndTheDialog) {
    // The tap has to wait until the opening has finished and the dialog counts as shown.
    ASSERT_TRUE(stepUntil([this] { return dialog->getDialogShowState() == DialogShowShown; }, 120));
    engine::ui::Widget* close = nullptr;
    // The button hangs below a widget that is itself a child of the dialog, so the search goes one
    // level down and the cast passes over children that are no widgets.
    for (engine::Node* child : dialog->getChildren()) {
        if (auto* root = dynamic_cast<engine::ui::Widget*>(child))
            close = dynamic_cast<engine::ui::Widget*>(root->getChildByName("btn_close"));
    }
    ASSERT_NE(close, nullptr);
    tapWidget(close);
    // The lists are hidden by the tap itself, while the dialog leaves the view some frames later,
    // hence the wait below.
    EXPECT_FALSE(dialog->getList(0)->isVisible());
    EXPECT_FALSE(dialog->getList(1)->isVisible());
    ASSERT_TRUE(stepUntil([this] { return view()->getDialogCount() == 0; }, 120));
}

TEST_F(ScrollNewsDialogTest, OwnRowsAnswerTheirContentTimeAndGap) {
    ScrollNewsMyItem* row = ScrollNewsMyItem::create();
    ASSERT_NE(row, nullptr);
    MemGameNews news;
    news.time = 1000;
    news.content = std::string(150, 'y');
    const float height = row->prepareShow(news);
    EXPECT_GT(row->getContentLabel()->getSize().height, 20.f) << "the text wraps at 600";
    // The row answers the height of its wrapped text plus that of its time label plus a gap of 5:
    // a text 60 high over a time label 20 high gives 85.
    EXPECT_FLOAT_EQ(height, row->getContentLabel()->getSize().height +
                                dynamic_cast<engine::ui::Text*>(row->getChildByName("lbl_time"))->getSize().height + 5);
}

// Values on both sides of the valid 0 and 1 neither change the shown tab nor send a request.
TEST_F(ScrollNewsDialogTest, OtherTabValuesDoNothing) {
    sent->take();
    dialog->switchToTab(2);
    dialog->switchToTab(-1);
    EXPECT_EQ(dialog->getShownTab(), 0);
    EXPECT_TRUE(sent->all().empty());
}

TEST_F(ScrollNewsDialogTest, NewsRowsGrowWithTheirContent) {
    ScrollNewsItem* row = ScrollNewsItem::create();
    ASSERT_NE(row, nullptr);
    MemGameNews news;
    news.title = "Title";
    news.content = std::string(120, 'x');
    const float height = row->prepareShow(news);
    const float h = row->getContentLabel()->getSize().height;
    ASSERT_GT(h, 1.f);
    // The first unit of text height is already part of the 144, so a text 60 high makes a row of
    // 60 - 1 + 144 = 203.
    EXPECT_FLOAT_EQ(height, h - 1 + 144);
}

TEST_F(ScrollNewsDialogTest, OnlyHttpsLinksInTheNewsOpen) {
    // Stands in for the Java method, so no browser is needed; what counts is the call log.
    JavaCallHelper::registerStatic(java::kSupportUtilClass, "openLinkInBrowser", "(Ljava/lang/String;)V",
                                   [](const JavaCall&) { return JavaValue(); });
    // The dialog opened by SetUp would lie over the row and take the tap.
    view()->removeAllDialogs();
    step();
    for (auto [href, opens] : {std::pair{"http://news.example/a", false}, {"https://news.example/a", true}}) {
        // Without this the call made for one link would still be counted for the next.
        JavaCallHelper::clearCallLog();
        ScrollNewsItem* row = ScrollNewsItem::create();
        ASSERT_NE(row, nullptr);
        subScene()->getUILayer()->addWidget(row);
        MemGameNews news;
        news.content = std::string("<a href='") + href + "'>" + std::string(52, 'r') + "</a>";
        row->prepareShow(news);
        engine::ui::Text* content = row->getContentLabel();
        content->setTouchEnabled(true);
        tapWidget(content);
        EXPECT_EQ(JavaCallHelper::callsTo("openLinkInBrowser").size(), opens ? 1u : 0u) << href;
        // Both rows go to the same place, so the old one has to leave before the next is tapped.
        subScene()->getUILayer()->removeWidget(row);
    }
}

} // namespace
} // namespace varnhelm::test
