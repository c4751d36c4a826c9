// The mail box against the recording network: the bar's tab, badges, paging and its footer, the
// favourites merge, batch read and delete with what follows them, replies for another tab, the
// delete button given back, navigation with wrap-around, and the report filter bar on the clock.

#include "Social/MailBoxFixture.h"

#include "View/Social/MailBoxParts.h"
#include "View/Social/MailDetailDialog.h"
#include "View/Social/MailListView.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Each test stores the opened dialog in box. The helpers read that member, so the box has to be
// opened before any of them is called.
class MailBoxTest : public MailBoxFixture {
protected:
    // The state is set before the event is raised, so a handler that reads the check box already
    // sees the new value.
    void tick(engine::ui::CheckBox* box, bool on) {
        box->setSelectedState(on);
        bar()->onCheckBoxEvent(box, on ? engine::ui::CheckBoxEventType::SELECTED : engine::ui::CheckBoxEventType::UNSELECTED);
    }
    // Gives nullptr on a tab without the filter bar, and another bar after the report tab is left
    // and chosen again, so the pointer should not be kept across a switch.
    SelectReportTypeBar* bar() { return box->getFilterBar(); }
    // Sets the flag in the row data directly, without a check box event, and adds to the rows that
    // are already selected.
    void selectRows(std::initializer_list<int> rows) {
        for (int i : rows) box->getList()->getDataAt(i).selected = true;
    }

    MainMailDialog* box = nullptr;
};

TEST_F(MailBoxTest, BadgesShowCountsUpTo99AndHideAtZero) {
    box = openBox(MailTabInbox);
    ASSERT_NE(box, nullptr);
    struct Case {
        int count;
        const char* text;
        bool shown;
    };
    // 99 is the last count shown as a number, and 100 is the first to become "99+". At 0 the label
    // still gets the text "0", but badge and label are hidden.
    for (const Case& c : {Case{150, "99+", true}, Case{100, "99+", true}, Case{99, "99", true}, Case{0, "0", false}}) {
        data()->setUnReadMailCount(c.count);
        data()->setUnReadReportCount(c.count);
        // The counts are stored first because the event is what makes the box read them again.
        bus()->trigger(UnreadMailCountChanged);
        for (auto [badge, label] : {std::pair{box->getInboxBadge(), box->getInboxBadgeLabel()},
                                    std::pair{box->getReportBadge(), box->getReportBadgeLabel()}}) {
            EXPECT_EQ(label->getStringValue(), c.text) << c.count;
            EXPECT_EQ(badge->isVisible(), c.shown) << c.count;
            EXPECT_EQ(label->isVisible(), c.shown) << c.count;
        }
    }
}

TEST_F(MailBoxTest, PagesKeepTheFooterUntilTheLastItemArrives) {
    box = openBox(MailTabInbox);
    // The first request runs from 0 to 10. Later ones start one past the last item index, so 9
    // leads to a start of 10 and an end of 19.
    EXPECT_EQ(sentOf("Mail.getInboxMail"), std::vector<std::string>{R"(Mail.getInboxMail {"endIndex":10,"startIndex":0})"});
    inboxPage(0, 10);
    EXPECT_EQ(box->getLoadState(), MailLoadLoaded);
    EXPECT_EQ(box->getList()->getDataCount(), 10);
    EXPECT_EQ(box->getList()->getFooterView(), box->getMoreItem());
    EXPECT_EQ(box->getLastItemIndex(), 9);

    box->onLoadMoreClick(box->getMoreItem()->getLoadMoreButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(sentOf("Mail.getInboxMail"), std::vector<std::string>{R"(Mail.getInboxMail {"endIndex":19,"startIndex":10})"});
    // The second click comes before the reply. Sending again would ask for the same rows and add
    // them twice.
    box->onLoadMoreClick(box->getMoreItem()->getLoadMoreButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_TRUE(sentOf("Mail.getInboxMail").empty()) << "a page is on its way";
    // The 15 mails bring the last index to 24, which is the total of 25 less one, so nothing is
    // left to load and the footer goes.
    page("Mail", "getInboxMail", "mailList", list(10, 15, [](int i) { return mail(i); }), 25, 24);
    EXPECT_EQ(box->getList()->getDataCount(), 25);
    EXPECT_EQ(box->getList()->getFooterView(), nullptr);
    EXPECT_EQ(box->getLastItemIndex(), 24);
}

TEST_F(MailBoxTest, AReplyForAnotherTabIsDropped) {
    box = openBox(MailTabInbox);
    box->switchTo(MailTabOutbox);
    // The inbox reply comes after the switch. It must neither fill the outbox nor end its loading
    // state, because the outbox's own page has not arrived yet.
    inboxPage(0, 10);
    EXPECT_EQ(box->getList()->getDataCount(), 0);
    EXPECT_EQ(box->getLoadState(), MailLoadLoading);
    reportPage(0, 3);
    EXPECT_EQ(box->getList()->getDataCount(), 0);
}

TEST_F(MailBoxTest, FavouritesMergeByTimeWithAMailFirstOnATie) {
    box = openBox(MailTabCollection);
    ASSERT_NE(box->getIntroductionPanel(), nullptr);
    EXPECT_FLOAT_EQ(box->getList()->getSize().height, MainMailDialog::kListShortHeight);
    // Both lists come newest first and are merged by time: 300, 250, 200, 200, 50, 10. At 200 the
    // mail m2 goes before the report r12.
    reply("Mail", "getFavouriteList",
          "{\"mailList\":[" + mail(1, 300) + "," + mail(2, 200) + "," + mail(3, 50) + "],\"reportList\":[" +
              report(11, 250) + "," + report(12, 200) + "," + report(13, 10) + "]}");
    std::vector<std::string> order;
    MailListView* rows = box->getList();
    for (int i = 0; i < rows->getDataCount(); ++i) {
        const MailItemDataHolder& h = rows->getDataAt(i);
        order.push_back((h.kind == MailItemKindMail ? "m" : "r") + std::to_string(h.kind == MailItemKindMail ? h.mail.mid : h.report.id));
        EXPECT_TRUE(h.inFavoriteBox);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"m1", "r11", "m2", "r12", "m3", "r13"}));
    // The count covers both kinds, three mails and three reports.
    EXPECT_EQ(box->getIntroductionPanel()->getCountLabel()->getStringValue(), "6/100");
    EXPECT_EQ(box->getLoadState(), MailLoadLoading) << "choosing the tab again reloads it";

    box->switchTo(MailTabInbox);
    // The panel belongs to the favourites tab, and once it is gone the list takes back its full
    // height.
    EXPECT_EQ(box->getIntroductionPanel(), nullptr);
    EXPECT_FLOAT_EQ(box->getList()->getSize().height, MainMailDialog::kListFullHeight);
}

TEST_F(MailBoxTest, NavigationWrapsBothWaysAndSkipsTheOtherKind) {
    box = openBox(MailTabCollection);
    // m1 r11 m2 r12
    reply("Mail", "getFavouriteList",
          "{\"mailList\":[" + mail(1, 300) + "," + mail(2, 200) + "],\"reportList\":[" + report(11, 250) + "," +
              report(12, 100) + "]}");
    // Both are outputs. Starting at -1, a value no row or count can have, shows that the call
    // really wrote them.
    int index = -1;
    int count = -1;
    // From m1 in row 0 the search passes the report in row 1 and stops at m2 in row 2. The index
    // and the count refer to the merged rows, so reports are counted as well.
    const MemMail* next = box->getNextMail(index, count, 1);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->mid, 2);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(count, 4);
    // After m2 comes just a report, so the search wraps to row 0. Other kinds are skipped up to
    // the end of the list, but after wrapping a single row is looked at.
    EXPECT_EQ(box->getNextMail(index, count, 2)->mid, 1) << "past the last mail, row 0 is a mail";
    EXPECT_EQ(index, 0);
    // Wrapping past the end to row 0 (a mail) works from the last mail; the last row is a report.
    EXPECT_EQ(box->getPrevMail(index, count, 1), nullptr) << "the last row is a report";
    // Row 0 before r11 is a mail, so the search wraps to the last row, which is r12 at index 3.
    const MemReport* prev = box->getPrevReport(index, count, 11);
    ASSERT_NE(prev, nullptr);
    EXPECT_EQ(prev->id, 12);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(box->getNextReport(index, count, 12), nullptr) << "row 0 is a mail";
    EXPECT_EQ(box->getNextReport(index, count, 11)->id, 12);
    // An id that is not in the list gives nullptr, not the first row.
    EXPECT_EQ(box->getNextMail(index, count, 99), nullptr);
}

TEST_F(MailBoxTest, InboxNavigationWrapsToTheFirstAndLast) {
    box = openBox(MailTabInbox);
    inboxPage(0, 3);
    int index = -1;
    int count = -1;
    EXPECT_EQ(box->getNextMail(index, count, 2)->mid, 0);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(box->getPrevMail(index, count, 0)->mid, 2);
    EXPECT_EQ(index, 2);
    // The index and count are those that hold once mail 1 is gone: mail 2 moves from row 2 to row
    // 1, and three loaded rows become two. The page's total of 25 plays no part.
    EXPECT_EQ(box->getNextMailAfterDelete(index, count, 1)->mid, 2);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(box->getNextMailAfterDelete(index, count, 2)->mid, 0) << "the last row gives the first";
}

TEST_F(MailBoxTest, MarkingReadSendsOnlyTheUnreadSelectedRows) {
    box = openBox(MailTabInbox);
    // Mail 1 is already read, while mails 2 and 3 are unread.
    page("Mail", "getInboxMail", "mailList", "[" + mail(1, 1, 1, 1) + "," + mail(2, 1, 1, 0) + "," + mail(3, 1, 1, 0) + "]", 3, 2);
    selectRows({0});
    tap(box, box->getReadButton());
    EXPECT_TRUE(sentOf("Mail.readInboxMailInBatch").empty()) << "only a read row is ticked";
    // Row 0 stays ticked, so a read and an unread row are now selected and just mail 2 is sent.
    // Mail 3 is unread but not ticked.
    selectRows({1});
    tap(box, box->getReadButton());
    EXPECT_EQ(sentOf("Mail.readInboxMailInBatch"), std::vector<std::string>{R"(Mail.readInboxMailInBatch {"mids":"2"})"});
    // No reply has been fed, so the row is marked as read when the request goes out.
    EXPECT_TRUE(box->getList()->getDataAt(1).mail.read);
    EXPECT_TRUE(box->getList()->getDataAt(1).selected) << "the selection stays";
}

TEST_F(MailBoxTest, SelectAllTicksEverythingThenNothing) {
    box = openBox(MailTabInbox);
    inboxPage(0, 3);
    tap(box, box->getSelectAllButton());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(box->getList()->getDataAt(i).selected);
    tap(box, box->getSelectAllButton());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(box->getList()->getDataAt(i).selected);
}

TEST_F(MailBoxTest, DeletingDownToFiveRowsLoadsTheNextPage) {
    box = openBox(MailTabInbox);
    // The type alternates with the id: even mails get type 0 and odd ones type 1. The delete
    // request sorts the ids by it, with type 1 in inboxMids and type 0 in sysboxMids.
    page("Mail", "getInboxMail", "mailList", list(0, 10, [](int i) { return mail(i, 1, i % 2); }), 25, 9);
    tap(box, box->getDeleteButton());
    EXPECT_EQ(lastToast(), "Nothing chosen");
    EXPECT_TRUE(sentOf("Mail.deleteInboxMail").empty());

    selectRows({0, 1, 2, 3, 4});
    tap(box, box->getDeleteButton());
    EXPECT_EQ(sentOf("Mail.deleteInboxMail"),
              std::vector<std::string>{R"(Mail.deleteInboxMail {"inboxMids":"1,3","sysboxMids":"0,2,4"})"});
    // The button stays locked until the reply, so the same rows cannot be sent for deletion twice.
    EXPECT_FALSE(box->getDeleteButton()->isTouchEnabled());
    // The total is taken from the reply, while the last index is lowered by the rows removed: 9 -
    // 5 = 4. The next page therefore starts at 5, which matches the rows the server has left, and
    // ends at 14.
    reply("Mail", "deleteInboxMail", R"({"inboxMids":"1,3","sysboxMids":"0,2,4","totalCount":20})");
    EXPECT_EQ(box->getList()->getDataCount(), 5);
    EXPECT_EQ(box->getTotalCount(), 20);
    EXPECT_EQ(box->getLastItemIndex(), 4);
    EXPECT_TRUE(box->getDeleteButton()->isTouchEnabled());
    EXPECT_EQ(sentOf("Mail.getInboxMail"), std::vector<std::string>{R"(Mail.getInboxMail {"endIndex":14,"startIndex":5})"});
}

TEST_F(MailBoxTest, ABatchDeleteTakesTheFirstRowsOfARepeatedIdAndKeepsTheOrder) {
    box = openBox(MailTabInbox);
    page("Mail", "getInboxMail", "mailList", "[" + mail(3) + "," + mail(5) + "," + mail(3) + "," + mail(7) + "," + mail(3) + "]",
         5, 4);
    selectRows({0, 2});
    tap(box, box->getDeleteButton());
    // Each mention of an id removes one row. The two 3s take rows 0 and 2, the third row with id 3
    // stays, and 9 matches nothing. The last index falls from 4 to 2.
    reply("Mail", "deleteInboxMail", R"({"inboxMids":"3,3,9","sysboxMids":"","totalCount":3})");
    std::vector<int> left;
    for (int i = 0; i < box->getList()->getDataCount(); ++i) left.push_back(box->getList()->getDataAt(i).mail.mid);
    EXPECT_EQ(left, (std::vector<int>{5, 7, 3})) << "an id named twice takes its first two rows, an unknown id none";
    EXPECT_EQ(box->getLastItemIndex(), 2);
}

TEST_F(MailBoxTest, AFailedOrTimedOutDeleteGivesTheButtonBack) {
    box = openBox(MailTabReport);
    reportPage(0, 3);
    selectRows({1});
    tap(box, box->getDeleteButton());
    // Reports go out in a single delIds list, without the split by type that inbox mails get.
    EXPECT_EQ(sentOf("Report.delReport"), std::vector<std::string>{R"(Report.delReport {"delIds":"1"})"});
    refuse("Report", "delReport");
    EXPECT_TRUE(box->getDeleteButton()->isTouchEnabled());
    EXPECT_EQ(box->getList()->getDataCount(), 3) << "an error changes no row";

    // No row is ticked again here, so the selection has to survive the error reply for this tap to
    // send anything.
    tap(box, box->getDeleteButton());
    EXPECT_FALSE(box->getDeleteButton()->isTouchEnabled());
    timeOut("Report", "delReport");
    EXPECT_TRUE(box->getDeleteButton()->isTouchEnabled());
}

TEST_F(MailBoxTest, DeletingTheOnlyRowHidesItsOpenDetail) {
    box = openBox(MailTabInbox);
    page("Mail", "getInboxMail", "mailList", "[" + mail(4) + "]", 1, 0);
    auto* detail = open<MailDetailDialog>();
    ASSERT_NE(detail, nullptr);
    // This is a copy, as the row it comes from is removed from the list while the detail dialog is
    // still open.
    MemMail shown = box->getList()->getDataAt(0).mail;
    detail->prepareShow(0, 1, &shown, false);
    // The delete starts in the detail dialog, yet the box has to remove its row on the reply as
    // well. With no row left to show, the detail closes.
    tap(detail, detail->getDeleteButton());
    EXPECT_EQ(sentOf("Mail.deleteInboxMail"), std::vector<std::string>{R"(Mail.deleteInboxMail {"inboxMids":"4","sysboxMids":""})"});
    reply("Mail", "deleteInboxMail", R"({"inboxMids":"4","sysboxMids":"","totalCount":0})");
    EXPECT_EQ(box->getList()->getDataCount(), 0);
    EXPECT_TRUE(closing(detail));
}

TEST_F(MailBoxTest, DeletingARowShowsTheNextInTheOpenDetail) {
    box = openBox(MailTabInbox);
    inboxPage(0, 3, 3);
    auto* detail = open<MailDetailDialog>();
    MemMail shown = box->getList()->getDataAt(1).mail;
    detail->prepareShow(1, 3, &shown, false);
    tap(detail, detail->getDeleteButton());
    // Mail 2 moves up into index 1 of two rows. The counter is one-based, so it reads "2/2".
    reply("Mail", "deleteInboxMail", R"({"inboxMids":"1","sysboxMids":"","totalCount":2})");
    EXPECT_FALSE(closing(detail));
    EXPECT_EQ(detail->getMail().mid, 2);
    EXPECT_EQ(detail->getCounterLabel()->getStringValue(), "2/2");
}

TEST_F(MailBoxTest, FavouritesBatchDeleteSendsOneEntryPerId) {
    box = openBox(MailTabCollection);
    // The mail and the first report share id 5, so three ticked rows hold two different ids.
    reply("Mail", "getFavouriteList",
          "{\"mailList\":[" + mail(5, 300, 0) + "],\"reportList\":[" + report(5, 200) + "," + report(6, 100) + "]}");
    tap(box, box->getSelectAllButton());
    tap(box, box->getDeleteButton());
    // Id 5 goes out once with the mail's entry 0, and report 6 goes with 2. The report with id 5
    // is left out of this request.
    EXPECT_EQ(sentOf("Mail.delFavouriteMailInBatch"),
              std::vector<std::string>{R"(Mail.delFavouriteMailInBatch {"favourIds":"5,6","favourTypes":"0,2"})"});
    // A row is removed when both its id and its type match, so the entry 5 with 0 takes the mail
    // and not the report of the same id.
    reply("Mail", "delFavouriteMailInBatch", R"({"favourIds":"5,6","favourTypes":"0,2"})");
    ASSERT_EQ(box->getList()->getDataCount(), 1) << "the report sharing id 5 stays and can be deleted again";
    EXPECT_EQ(box->getList()->getDataAt(0).kind, MailItemKindReport);
    EXPECT_TRUE(box->getDeleteButton()->isTouchEnabled());
}

TEST_F(MailBoxTest, ASentMailJoinsOnlyTheOutbox) {
    box = openBox(MailTabOutbox);
    page("Mail", "getOutboxMail", "mailList", "[" + mail(1, 1, 1, 1, 1) + "]", 1, 0);
    // The write-mail dialog hands its reply on.
    box->onResponse(false, reply("Mail", "sendPersonMail", R"({"mail":{"mid":9,"inOrOut":1}})"));
    EXPECT_EQ(box->getList()->getDataCount(), 2);
    EXPECT_EQ(box->getTotalCount(), 2);
    EXPECT_EQ(box->getLastItemIndex(), 1);
}

// ---- filter bar ----

TEST_F(MailBoxTest, FilterBarReportsAfterTheSlides) {
    box = openBox(MailTabReport);
    ASSERT_NE(bar(), nullptr);
    EXPECT_FLOAT_EQ(box->getList()->getSize().height, MainMailDialog::kListShortHeight);
    // Called for its effect: it takes out the requests sent on opening, so the later checks see
    // just those of the filter.
    sentOf("Report.");
    tick(bar()->getCheckBoxBattle(), true);
    stepFor(0.3);
    EXPECT_TRUE(sentOf("Report.getReport").empty()) << "still sliding";
    // This brings the time to 0.45 seconds, when the slides are over. The request waits for that,
    // and both rows then stand one width of 720 apart.
    stepFor(0.15);
    EXPECT_EQ(sentOf("Report.getReport"),
              std::vector<std::string>{R"(Report.getReport {"endIndex":10,"reportType":1,"startIndex":0,"subType":0})"});
    EXPECT_FLOAT_EQ(bar()->getSecondRow()->getPositionX(), 0.f);
    EXPECT_FLOAT_EQ(bar()->getFirstRow()->getPositionX(), -720.f);

    // Unticking the title leads back to the first row. The second row stands at 720 before any
    // time has passed, but the request again waits until the first row has slid in.
    tick(bar()->getCheckBoxTitle(), false);
    EXPECT_FLOAT_EQ(bar()->getSecondRow()->getPositionX(), 720.f);
    stepFor(0.45);
    // Going back removes the filter, so reportType is 0 and the Battle box is cleared.
    EXPECT_EQ(sentOf("Report.getReport"),
              std::vector<std::string>{R"(Report.getReport {"endIndex":10,"reportType":0,"startIndex":0,"subType":0})"});
    EXPECT_FLOAT_EQ(bar()->getFirstRow()->getPositionX(), 0.f);
    EXPECT_FALSE(bar()->getCheckBoxBattle()->getSelectedState());
}

TEST_F(MailBoxTest, FilterSubTypesAndTradesTwoTabs) {
    box = openBox(MailTabReport);
    tick(bar()->getCheckBoxAlarm(), true);
    stepFor(0.45);
    EXPECT_EQ(bar()->getTitleLabel()->getStringValue(), "Alarm");
    // Tabs are numbered from 1: Scouted, Plundered, Occupied. The number is also the subType in
    // the request, so tab 2 sends 2.
    EXPECT_EQ(bar()->getTabLabel(2)->getStringValue(), "Plundered");
    EXPECT_TRUE(bar()->getCheckBoxTab(3)->isEnabled());
    sentOf("Report.");
    // No time is stepped here, as nothing slides for a sub type and the request goes out at once.
    // Unticking sends subType 0 with the same reportType.
    tick(bar()->getCheckBoxTab(2), true);
    tick(bar()->getCheckBoxTab(2), false);
    EXPECT_EQ(sentOf("Report.getReport"),
              (std::vector<std::string>{R"(Report.getReport {"endIndex":10,"reportType":2,"startIndex":0,"subType":2})",
                                        R"(Report.getReport {"endIndex":10,"reportType":2,"startIndex":0,"subType":0})"}));

    // Trade has two sub types, so the third tab and its label are disabled. The labels change
    // without a step, and Alarm loses its tick because one type is chosen at a time.
    tick(bar()->getCheckBoxTrade(), true);
    EXPECT_EQ(bar()->getTabLabel(1)->getStringValue(), "Sold");
    EXPECT_EQ(bar()->getTabLabel(2)->getStringValue(), "Bought");
    EXPECT_FALSE(bar()->getCheckBoxTab(3)->isEnabled());
    EXPECT_FALSE(bar()->getTabLabel(3)->isEnabled());
    EXPECT_FALSE(bar()->getCheckBoxAlarm()->getSelectedState());
}

TEST_F(MailBoxTest, TheReportTabKeepsTheChosenFilter) {
    box = openBox(MailTabReport);
    tick(bar()->getCheckBoxOther(), true);
    stepFor(0.45);
    box->switchTo(MailTabInbox);
    // The bar is gone on the inbox tab, so the chosen filter has to be kept outside it to survive
    // the switch.
    EXPECT_EQ(bar(), nullptr);
    sentOf("Report.");
    box->switchTo(MailTabReport);
    ASSERT_NE(bar(), nullptr);
    EXPECT_TRUE(bar()->getCheckBoxOther()->getSelectedState());
    EXPECT_FLOAT_EQ(bar()->getFirstRow()->getPositionX(), 0.f) << "a new bar starts on its first row";
    // The first request of the new bar already carries reportType 4 and does not wait for a slide.
    EXPECT_EQ(sentOf("Report.getReport"),
              std::vector<std::string>{R"(Report.getReport {"endIndex":10,"reportType":4,"startIndex":0,"subType":0})"});
}

} // namespace
} // namespace varnhelm::test
