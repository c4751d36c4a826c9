// The relation tab: the own union never listed, no relation shown as neutral, the pending
// request drawn in the requested relation, only the search paged (one page at a time, with the
// keyword of its first page), and the requests to answer never shown here.

#include "Union/UnionFixture.h"

#include <limits>

#include "Core/Overlay/EditText.h"
#include "View/Union/UnionDialog.h"
#include "View/Union/UnionRelationItem.h"
#include "View/Union/UnionRelationPanel.h"
#include "View/Widget/DynamicVListView.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Opens the relation tab as a member of union 12, the id that the listing tests expect to be left
// out. The id is set before the dialog opens, so that the panel's first requests and rows already
// belong to a member. A failed assertion in SetUp keeps the test body from running, so the tests
// may use panel without a null check.
class UnionRelationPanelTest : public UnionFixture {
protected:
    void SetUp() override {
        UnionFixture::SetUp();
        data()->getUser()->unionId = 12;
        UnionDialog* dialog = openUnionDialog();
        ASSERT_NE(dialog, nullptr);
        dialog->switchToPanel(UnionTabRelation);
        panel = dynamic_cast<UnionRelationPanel*>(dialog->getCurrentPanel());
        ASSERT_NE(panel, nullptr);
    }
    // Unions with ids first, first + 1, ...; extra members for each.
    static std::string unions(const char* idKey, int first, int count, const std::string& extra = "") {
        // The extra members are pasted in front of the closing brace and therefore have to begin
        // with a comma. The id key is a parameter because search results name it "id" and relation
        // lists "unionid".
        std::string list;
        for (int i = 0; i < count; ++i) {
            if (i) list += ",";
            list += std::string(R"({")") + idKey + R"(":)" + std::to_string(first + i) + R"(,"name":"U)" +
                    std::to_string(first + i) + R"(","tag":"T")" + extra + "}";
        }
        return list;
    }
    void searchReply(int page, int pageCount, const std::string& list) {
        // The reply repeats its page number, which the panel compares with the page it is waiting
        // for; a test can feed a wrong one to see it dropped.
        unionReply("searchUnion", R"({"page":)" + std::to_string(page) + R"(,"pageCount":)" +
                                      std::to_string(pageCount) + R"(,"unionList":[)" + list + "]}");
    }
    // Calls the handler directly with a finished touch, so no touch position or layout matters.
    void click(int button) { panel->onButtonClick(panel->getButton(button), engine::ui::TouchEventType::ENDED); }
    UnionRelationItem* shown(int index) {
        // The same created widget is filled for whatever index is asked, as a recycled row would
        // be. A second call overwrites the first, so read a row before showing the next. Showing
        // an index is also what sets off the request for a further page.
        auto* row = dynamic_cast<UnionRelationItem*>(panel->getList()->getCreatedWidgetAt(0));
        if (row) panel->onListShowEvent(panel->getList(), index, row);
        return row;
    }
    UnionRelationPanel* panel = nullptr;
};

TEST_F(UnionRelationPanelTest, StartsOnAnEmptySearchAndAsksThePendingRequests) {
    // take() empties the record of sent requests, so each later check sees just what was sent
    // since. The comparison covers the order of the three requests as well.
    EXPECT_EQ(sent->take(), (std::vector<std::string>{"Union.loadUnionInfo", R"(Union.searchUnion {"keyword":"","page":0})",
                                                      "Union.getUnionRelationQueueList"}));
    EXPECT_EQ(panel->getCurrentRelationType(), UnionRelationNeutral);
    EXPECT_EQ(panel->getButton(UnionRelationPanel::ButtonNeutral)->getNormalFile(),
              "TarnholtUI/common_ui/common_ui_tab_secondary_three_on.png");
    EXPECT_EQ(panel->getButton(UnionRelationPanel::ButtonFriendly)->getNormalFile(),
              "TarnholtUI/common_ui/common_ui_tab_secondary_three.png");
}

TEST_F(UnionRelationPanelTest, TheOwnUnionIsNeverListed) {
    // The ids are 11, 12 and 13; 12 is the own union, which leaves two rows, and the list's item
    // count has to follow the filtered rows rather than the reply.
    searchReply(0, 1, unions("id", 11, 3));
    ASSERT_EQ(panel->getRows().size(), 2u) << "search results by \"id\"";
    EXPECT_EQ(panel->getRows()[0].unionid, 11);
    EXPECT_EQ(panel->getRows()[1].unionid, 13);
    EXPECT_EQ(panel->getList()->getItemCount(), 2);

    click(UnionRelationPanel::ButtonFriendly);
    EXPECT_TRUE(panel->getRows().empty()) << "switching tabs clears at once";
    EXPECT_EQ(sentOf("Union.getUnionRelation").back(), R"(Union.getUnionRelation {"relationType":0})");
    // The entries carry no relationType of their own, yet the rows have to come out as Friendly.
    // The own union 12 is filtered here too, this time by the other id key.
    unionReply("getUnionRelation", R"({"relationType":0,"relationList":[)" + unions("unionid", 11, 3) + "]}");
    ASSERT_EQ(panel->getRows().size(), 2u) << "relation lists by \"unionid\"";
    EXPECT_EQ(panel->getRows()[1].unionid, 13);
    EXPECT_EQ(panel->getRows()[1].relationType, UnionRelationFriendly);
}

TEST_F(UnionRelationPanelTest, NoRelationShowsAsNeutralAndRowsShowTheirCard) {
    // A relationType of -1 stands for no relation and is turned into 3, so the label, its colour
    // and the icon are all the neutral ones.
    searchReply(0, 1, unions("id", 40, 1, R"(,"relationType":-1,"leaderName":"<b>Bo</b>","rank":12345,"member":7,"max_member":30)"));
    UnionRelationItem* row = shown(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getRelationType(), 3);
    EXPECT_EQ(row->getLabel("lbl_relation")->getStringValue(), "Neutral");
    EXPECT_EQ(row->getLabel("lbl_relation")->getColor(), engine::Color3B(130, 86, 1));
    auto* icon = dynamic_cast<engine::ui::ImageView*>(row->getChildByName("img_relation_icon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getTextureFile(), "TarnholtUI/union_ui/union_ui_relation_icon_neutral.png");
    // The tag goes in brackets before the name: tag T and name U40 give [T]U40.
    EXPECT_EQ(row->getLabel("lbl_name")->getStringValue(), "[T]U40");
    EXPECT_EQ(row->getLabel("lbl_rank")->getStringValue(), "12,345");
    EXPECT_EQ(row->getLabel("lbl_member")->getStringValue(), "7/30");
    EXPECT_EQ(row->getRecord().unionid, 40);
}

TEST_F(UnionRelationPanelTest, APendingRequestShowsTheRequestedRelationTheLastEntryCounting) {
    // Both unions, 40 and 41, already have relation 1 and nothing pending yet, so the request
    // label is off and the relation label stays at its resting height of 89.
    searchReply(0, 1, unions("id", 40, 2, R"(,"relationType":1)"));
    UnionRelationItem* row = shown(0);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->getLabel("lbl_apply_relation")->isEnabled());
    EXPECT_FLOAT_EQ(row->getLabel("lbl_relation")->getPositionY(), 89.f);

    // Union 40 appears twice, asking first for 0 and then for 2; the later entry replaces the
    // earlier one, so Hostile is shown. Union 41 is in relationQueueList, which holds the requests
    // to answer, and so gets -1, the value for no own request.
    unionReply("getUnionRelationQueueList",
               R"({"relationApplyList":[{"unionid":40,"relation":1,"toRelation":0},{"unionid":40,"relation":1,"toRelation":2}],)"
               R"("relationQueueList":[{"unionid":41,"relation":1,"toRelation":0}]})");
    EXPECT_EQ(panel->requestedTypeOf(40), UnionRelationHostile);
    EXPECT_EQ(panel->requestedTypeOf(41), -1) << "requests to answer are not shown here";
    // The row is filled again before its labels are read. With a request pending, the relation
    // label and icon move up from 89 to 116 and the request label is switched on.
    shown(0);
    EXPECT_TRUE(row->getLabel("lbl_apply_relation")->isEnabled());
    EXPECT_EQ(row->getLabel("lbl_apply_relation")->getStringValue(), "Asks Hostile");
    EXPECT_EQ(row->getLabel("lbl_apply_relation")->getColor(), engine::Color3B(198, 24, 1));
    EXPECT_EQ(row->getLabel("lbl_apply_wait")->getColor(), engine::Color3B(198, 24, 1));
    EXPECT_FLOAT_EQ(row->getLabel("lbl_relation")->getPositionY(), 116.f);
    EXPECT_FLOAT_EQ(row->getChildByName("img_relation_icon")->getPositionY(), 116.f);

    // The widget still carries the pending look of union 40. Filling it for union 41 has to undo
    // the label and both positions, or a recycled row would show a request that does not exist.
    shown(1);
    EXPECT_FALSE(row->getLabel("lbl_apply_relation")->isEnabled());
    EXPECT_FLOAT_EQ(row->getLabel("lbl_relation")->getPositionY(), 89.f);
}

TEST_F(UnionRelationPanelTest, OnlyTheSearchIsPagedOnePageAtATime) {
    searchReply(0, 3, unions("id", 100, 10));
    sent->take();
    // Of ten rows, index 7 asks for nothing while index 8, the last but one, asks for the next
    // page. Showing it twice must still send a single request.
    shown(7);
    EXPECT_TRUE(sent->take().empty());
    shown(8);
    shown(8);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Union.searchUnion {"keyword":"","page":1})"})
        << "asked once while the page is on its way";
    // Page 1 is awaited, so page 2 is dropped and the wait goes on; if the dropped reply ended or
    // moved the wait, page 1 would not be added afterwards. The rows then go from 10 to 20.
    searchReply(2, 3, unions("id", 300, 10));
    EXPECT_EQ(panel->getRows().size(), 10u) << "a page not asked for is dropped";
    searchReply(1, 3, unions("id", 200, 10));
    EXPECT_EQ(panel->getRows().size(), 20u);

    click(UnionRelationPanel::ButtonHostile);
    unionReply("getUnionRelation", R"({"relationType":2,"relationList":[)" + unions("unionid", 100, 10) + "]}");
    sent->take();
    // Ten rows and index 8 are exactly what asked for a page in the search above, so the silence
    // here comes from the tab and not from the position in the list.
    shown(8);
    EXPECT_TRUE(sent->take().empty()) << "the hostile list comes whole";
}

TEST_F(UnionRelationPanelTest, TheSearchKeepsAnyPageCount) {
    // Subtracting 1 from the lowest int would overflow and could make a huge count out of it, with
    // a request for page 1 as the result.
    searchReply(0, std::numeric_limits<int>::min(), unions("id", 100, 10));
    sent->take();
    shown(8);
    EXPECT_TRUE(sent->take().empty()) << "the lowest page count has no page after the first";
}

TEST_F(UnionRelationPanelTest, AKeywordSearchThenTheNeutralTabListsAllAndPagesWithoutTheKeyword) {
    // The text has to be in the field before the button is pressed, because the press sends it as
    // the keyword.
    panel->getKeywordField()->setText("wo");
    click(UnionRelationPanel::ButtonSearch);
    EXPECT_EQ(sentOf("Union.searchUnion").back(), R"(Union.searchUnion {"keyword":"wo","page":0})");
    searchReply(0, 2, unions("id", 100, 10));
    click(UnionRelationPanel::ButtonNeutral);
    EXPECT_EQ(sentOf("Union.searchUnion").back(), R"(Union.searchUnion {"keyword":"","page":0})");
    // This reply answers the search without a keyword. The further page has to repeat the "" of
    // its own first page and not the "wo" of the search before it, or two different result lists
    // would be mixed.
    searchReply(0, 2, unions("id", 100, 10));
    shown(8);
    // sentOf also removes what it returns, so the page 0 requests read above are no longer in this
    // list.
    EXPECT_EQ(sentOf("Union.searchUnion"), std::vector<std::string>{R"(Union.searchUnion {"keyword":"","page":1})"});
}

} // namespace
} // namespace varnhelm::test
