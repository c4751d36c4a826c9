// The union's history: the event filter as one choice that pages on until it finds its kind,
// "all" without a request, the shown tab never reloaded, and the report rows with their kinds,
// enemy union and place, opening the report as a union report.

#include "Union/UnionFixture.h"
#include "View/Social/ReportDetailDialog.h"
#include "View/Union/UnionEventDialog.h"
#include "View/Union/UnionEventItem.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Checks the union history dialog and its two tabs, events and reports, by feeding pages and
// reading the requests that follow. SetUp opens the dialog on the event tab and keeps that panel
// in `events`, which is valid only while the tab is shown; the report tests switch tabs and look
// their panel up. list() and eventPage() build the replies, and choose() picks a filter. sentOf
// takes out the requests it returns, so each check sees only what was sent since the last one.
class UnionEventDialogTest : public UnionFixture {
protected:
    void SetUp() override {
        UnionFixture::SetUp();
        // Pictures and strings are registered before the dialog is created, so they can be found
        // while it builds itself.
        addPicture(UnionEventDialog::kTabOn, 300, 60);
        addPicture(UnionEventDialog::kTabOff, 300, 60);
        loadStrings(R"({"union_event_report_type_plunder":"Plundered a city",
                        "union_event_report_type_occupy":"Occupied a city"})");
        dialog = UnionEventDialog::create();
        ASSERT_NE(dialog, nullptr);
        view()->showDialog(dialog, nullptr);
        dialog->prepareShow();
        events = dynamic_cast<UnionEventEventPanel*>(dialog->getCurrentPanel());
        ASSERT_NE(events, nullptr);
    }
    // Events of the types given, ids from 1.
    static std::string list(std::initializer_list<int> types) {
        std::string out;
        int id = 0;
        for (int type : types) {
            // The test reads the old `id` and then raises it: the first event gets no comma and is
            // already numbered 1. list({5, 5}) gives ids 1 and 2.
            if (id++) out += ",";
            out += R"({"id":)" + std::to_string(id) + R"(,"type":)" + std::to_string(type) + R"(,"content":"e)" +
                   std::to_string(id) + R"(","evttime":0})";
        }
        return out;
    }
    void eventPage(int page, long long pageCount, const std::string& events) {
        unionReply("getUnionEvent", R"({"page":)" + std::to_string(page) + R"(,"pageCount":)" +
                                        std::to_string(pageCount) + R"(,"eventList":[)" + events + "]}");
    }
    void choose(engine::ui::CheckBox* box) {
        // Calling the handler skips the touch that would tick the box, so the state is set by hand
        // first.
        box->setSelectedState(true);
        events->onCheckBoxEvent(box, engine::ui::CheckBoxEventType::SELECTED);
    }
    UnionEventDialog* dialog = nullptr;
    UnionEventEventPanel* events = nullptr;
};

TEST_F(UnionEventDialogTest, TheMemberFilterPagesOnUntilAMatch) {
    EXPECT_EQ(sentOf("Union.getUnionEvent"), std::vector<std::string>{R"(Union.getUnionEvent {"page":0})"});
    eventPage(0, 3, list({5, 5}));
    EXPECT_EQ(events->getShown().size(), 2u);
    EXPECT_TRUE(sentOf("Union.getUnionEvent").empty()) << "all shows what came";

    // Both loaded events are of type 5 and the filter wants type 1, so nothing is left to show.
    // With no row to scroll to, the panel itself must ask for the next page.
    choose(events->getMemberBox());
    EXPECT_FALSE(events->getAllBox()->getSelectedState()) << "one choice";
    EXPECT_TRUE(events->getShown().empty());
    EXPECT_EQ(events->getList()->getItemCount(), 0);
    EXPECT_EQ(sentOf("Union.getUnionEvent"), std::vector<std::string>{R"(Union.getUnionEvent {"page":1})"});
    // Page 1 has no match either, so the search goes on to page 2 without any action by the
    // player.
    eventPage(1, 3, list({5}));
    EXPECT_EQ(sentOf("Union.getUnionEvent"), std::vector<std::string>{R"(Union.getUnionEvent {"page":2})"});
    eventPage(2, 3, list({1, 5}));
    ASSERT_EQ(events->getShown().size(), 1u);
    EXPECT_EQ(events->getShown()[0].type, 1);
    EXPECT_EQ(events->getList()->getItemCount(), 1);
    EXPECT_TRUE(sentOf("Union.getUnionEvent").empty()) << "the last page";

    choose(events->getAllBox());
    // Pages that gave no match were kept: 2 + 1 + 2 events are shown again without a request.
    EXPECT_EQ(events->getShown().size(), 5u);
    EXPECT_EQ(events->getList()->getItemCount(), 5);
    EXPECT_TRUE(sentOf("Union.getUnionEvent").empty());
}

TEST_F(UnionEventDialogTest, TheLowestPageCountIsKeptAndOffersNoFurtherPage) {
    sent->take();
    // This is the lowest 32-bit int. Taking 1 from it would overflow, and a wrap to the highest
    // value would look like many more pages; page 0 must still count as the last.
    eventPage(0, -2147483648LL, list({5, 5}));
    choose(events->getMemberBox());
    EXPECT_TRUE(events->getShown().empty());
    EXPECT_TRUE(sentOf("Union.getUnionEvent").empty()) << "the filter asks on only while a page follows";
    choose(events->getAllBox());
    // Index 1 is the last loaded event, the place where a further page would be asked for.
    events->onListShowEvent(events->getList(), 1, nullptr);
    EXPECT_TRUE(sentOf("Union.getUnionEvent").empty());

    dialog->switchToPanel(UnionEventPanelReports);
    auto* reports = dynamic_cast<UnionEventReportPanel*>(dialog->getCurrentPanel());
    ASSERT_NE(reports, nullptr);
    sent->take();
    unionReply("getUnionReport", R"({"page":0,"pageCount":-2147483648,"reportList":[{"id":1,"type":1002}]})");
    ASSERT_EQ(reports->getReports().size(), 1u);
    // The only report is also the last row, so this is the same paging check for the second tab.
    reports->onListShowEvent(reports->getList(), 0, nullptr);
    EXPECT_TRUE(sentOf("Union.getUnionReport").empty());
}

TEST_F(UnionEventDialogTest, TheShownTabIsNeitherRebuiltNorReloaded) {
    sent->take();
    dialog->onButtonClick(dialog->getEventButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(dialog->getCurrentPanel(), events);
    EXPECT_TRUE(sent->take().empty());
    dialog->onButtonClick(dialog->getReportButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_NE(dynamic_cast<UnionEventReportPanel*>(dialog->getCurrentPanel()), nullptr);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Union.getUnionReport {"page":0})"});
    EXPECT_EQ(dialog->getReportButton()->getNormalFile(), UnionEventDialog::kTabOn);
}

TEST_F(UnionEventDialogTest, ReportRowsShowTheirKindEnemyAndPlace) {
    dialog->switchToPanel(UnionEventPanelReports);
    auto* reports = dynamic_cast<UnionEventReportPanel*>(dialog->getCurrentPanel());
    ASSERT_NE(reports, nullptr);
    unionReply("getUnionReport", R"({"page":0,"pageCount":1,"reportList":[
        {"id":1,"type":1002,"contentId":77,"enemy":"Cy","enemyTag":"FOX","enemyUnion":"Foxes","happencid":123045,
         "happencity":"Oakham","origincid":5,"origincity":"Home","time":1000,"memberName":"Ann","memberPos":1},
        {"id":2,"type":1003,"contentId":78,"enemy":"Di","enemyTag":"","enemyUnion":"","happencid":7,"happencity":"Ash"}]})");
    ASSERT_EQ(reports->getReports().size(), 2u);
    // The row is a clone of the list's model and is put under the panel, so it has a parent when
    // its button is pressed.
    auto* row = dynamic_cast<UnionReportItem*>(reports->getList()->getItemModel()->clone());
    ASSERT_NE(row, nullptr);
    reports->addChild(row);
    reports->onListShowEvent(reports->getList(), 0, row);
    EXPECT_EQ(row->getTypeLabel()->getStringValue(), "Occupied a city");
    // The place id packs both coordinates: 123045 % 1000 = 45 and 123045 / 1000 = 123. In the same
    // way, 7 gives (7, 0) below.
    EXPECT_EQ(row->getPlace()->getStringValue(), "Oakham(45, 123)");
    EXPECT_TRUE(row->getEnemyUnion()->isVisible());
    EXPECT_EQ(row->getEnemyUnion()->getStringValue(), "[FOX]Foxes");

    row->onButtonClick(row->getCheckButton(), engine::ui::TouchEventType::ENDED);
    auto* detail = view()->getDialogOf<ReportDetailDialog>(-36);
    ASSERT_NE(detail, nullptr);
    // The report opens by its `contentId` of 77, not by the row's own id of 1.
    EXPECT_EQ(detail->getReport().id, 77);
    EXPECT_EQ(detail->getReport().title, 9);
    EXPECT_EQ(detail->getReport().content, " ");
    EXPECT_TRUE(detail->isUnionReport());
    // The report is opened alone, as the first of one, although the list holds two.
    EXPECT_EQ(detail->getIndex(), 0);
    EXPECT_EQ(detail->getCount(), 1);

    // The same row is filled again, as happens when a list reuses its rows. What the new report
    // lacks must be hidden, or the Foxes would stay visible. Kind 1003 sets no title, so the
    // earlier one remains.
    reports->onListShowEvent(reports->getList(), 1, row);
    EXPECT_EQ(row->getTypeLabel()->getStringValue(), "Occupied a city") << "kind 1003 keeps the title";
    EXPECT_FALSE(row->getEnemyUnion()->isVisible());
    EXPECT_FALSE(row->getEnemyUnionTitle()->isVisible());
    EXPECT_EQ(row->getPlace()->getStringValue(), "Ash(7, 0)");
    // Kind 1002 gave title 9 above, while 1003 gives 0.
    EXPECT_EQ(row->toReport().title, 0);
}

} // namespace
} // namespace varnhelm::test
