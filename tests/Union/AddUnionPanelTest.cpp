// Searching and applying: the applications asked first, pages asked one at a time and only
// appended when they are the page asked for, the keyword kept for further pages, the applied
// unions kept across scrolling, the player's own union never listed, and the rows' texts.

#include "Union/UnionFixture.h"
#include "Core/Overlay/EditText.h"
#include "Util/MarkupEscape.h"
#include "View/Social/UnionRankInfoDialog.h"
#include "View/Union/AddUnionPanel.h"
#include "View/Union/RankUnionItem.h"
#include "View/Union/UnionJionDialog.h"
#include "View/Widget/DynamicVListView.h"
#include "View/Widget/UnionFlagNode.h"
#include "common/ReplyFeeder.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

class AddUnionPanelTest : public UnionFixture {
protected:
    void SetUp() override {
        UnionFixture::SetUp();
        data()->getUser()->unionId = 0;
        UnionJionDialog* join = openJoinDialog(true);
        panel = join ? dynamic_cast<AddUnionPanel*>(join->getCurrentPanel()) : nullptr;
        ASSERT_NE(panel, nullptr);
    }
    // A page of `count` unions with ids first, first + 1, ...
    static std::string page(int number, int pageCount, int first, int count, const std::string& extra = "") {
        std::string list;
        for (int i = 0; i < count; ++i) {
            if (i) list += ",";
            list += R"({"id":)" + std::to_string(first + i) + R"(,"name":"U)" + std::to_string(first + i) +
                    R"(","tag":"T","rank":)" + std::to_string(first + i) + extra + "}";
        }
        return R"({"page":)" + std::to_string(number) + R"(,"pageCount":)" + std::to_string(pageCount) +
               R"(,"unionList":[)" + list + "]}";
    }
    void answerApplies(const std::string& applys = "") {
        unionReply("getUnionApplyInvite", R"({"applys":[)" + applys + R"(],"invites":[]})");
    }
    RankUnionItem* anyRow() {
        return dynamic_cast<RankUnionItem*>(panel->getList()->getCreatedWidgetAt(0));
    }
    // Shows result `index` in the row, as the list does when the row scrolls into view.
    void show(int index, RankUnionItem* row) { panel->onListShowEvent(panel->getList(), index, row); }

    AddUnionPanel* panel = nullptr;
};

TEST_F(AddUnionPanelTest, TheApplicationsComeFirstThenPageZeroOfAllUnions) {
    EXPECT_EQ(sent->take(), std::vector<std::string>{"Union.getUnionApplyInvite"});
    answerApplies(R"({"id":41},{"id":43})");
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Union.searchUnion {"keyword":"","page":0})"});
    EXPECT_TRUE(panel->isApplied(41));
    EXPECT_TRUE(panel->isApplied(43));
    EXPECT_FALSE(panel->isApplied(42));
}

TEST_F(AddUnionPanelTest, WithOnePageNoFurtherPageIsAsked) {
    answerApplies();
    sent->take();
    unionReply("searchUnion", page(0, 1, 40, 3));
    EXPECT_EQ(panel->getResults().size(), 3u);
    EXPECT_EQ(panel->getList()->getItemCount(), 3);
    for (int i = 0; i < 3; ++i) show(i, anyRow());
    EXPECT_TRUE(sentOf("Union.searchUnion").empty());
}

TEST_F(AddUnionPanelTest, TheLastButOneRowAsksTheNextPageOnceWithTheKeyword) {
    answerApplies();
    panel->getSearchField()->setText("wo");
    panel->onButtonClick(panel->getSearchButton(), engine::ui::TouchEventType::ENDED);
    sent->take();
    unionReply("searchUnion", page(0, 3, 100, 10));
    RankUnionItem* row = anyRow();
    ASSERT_NE(row, nullptr);
    show(7, row);
    EXPECT_TRUE(sentOf("Union.searchUnion").empty());
    show(8, row);
    show(8, row);
    show(9, row);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Union.searchUnion {"keyword":"wo","page":1})"})
        << "one request while the page is on its way";
    EXPECT_EQ(panel->getPage(), 0) << "the cursor moves with the reply";

    unionReply("searchUnion", page(2, 3, 300, 10));
    EXPECT_EQ(panel->getResults().size(), 10u) << "a page not asked for is dropped";
    unionReply("searchUnion", page(1, 3, 200, 10));
    EXPECT_EQ(panel->getResults().size(), 20u);
    EXPECT_EQ(panel->getPage(), 1);
    EXPECT_EQ(panel->getResults()[10].id, 200);
    show(18, row);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Union.searchUnion {"keyword":"wo","page":2})"});
}

TEST_F(AddUnionPanelTest, ARefusedPageIsAskedAgainByTheNextRowShown) {
    answerApplies();
    unionReply("searchUnion", page(0, 2, 100, 10));
    sent->take();
    show(8, anyRow());
    EXPECT_EQ(sentOf("Union.searchUnion").size(), 1u);
    feedReply(parseJson(R"({"type":"Union","action":"searchUnion","ret":5,"msg":"busy"})"));
    EXPECT_EQ(panel->getResults().size(), 10u);
    show(8, anyRow());
    EXPECT_EQ(sentOf("Union.searchUnion").size(), 1u);
}

TEST_F(AddUnionPanelTest, ClearingListsAllUnionsAndPagesWithoutTheKeyword) {
    answerApplies();
    panel->getSearchField()->setText("wo");
    panel->onButtonClick(panel->getSearchButton(), engine::ui::TouchEventType::ENDED);
    unionReply("searchUnion", page(0, 1, 100, 2));
    sent->take();
    panel->onButtonClick(panel->getClearButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(panel->getSearchField()->getStringValue(), "");
    EXPECT_TRUE(panel->getResults().empty()) << "page 0 starts the list again";
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Union.searchUnion {"keyword":"","page":0})"});
    unionReply("searchUnion", page(0, 2, 500, 10));
    show(9, anyRow());
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Union.searchUnion {"keyword":"","page":1})"});
}

TEST_F(AddUnionPanelTest, AnAppliedUnionShowsCancelAfterScrollingAwayAndBack) {
    answerApplies();
    unionReply("searchUnion", page(0, 1, 40, 3));
    RankUnionItem* row = anyRow();
    ASSERT_NE(row, nullptr);
    show(0, row);
    EXPECT_TRUE(row->getApplyButton()->isEnabled());
    EXPECT_FALSE(row->getCancelButton()->isEnabled());
    sent->take();
    row->onButtonClick(row->getApplyButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Union.applyJoin {"unionId":40})"});
    unionReply("applyJoin", "");
    EXPECT_EQ(lastToast(), "Applied");
    EXPECT_TRUE(row->getCancelButton()->isEnabled());

    show(1, row);
    EXPECT_TRUE(row->getApplyButton()->isEnabled());
    show(0, row);
    EXPECT_TRUE(row->getCancelButton()->isEnabled()) << "the panel kept the applied union";
    EXPECT_FALSE(row->getApplyButton()->isEnabled());

    row->onButtonClick(row->getCancelButton(), engine::ui::TouchEventType::ENDED);
    show(2, row);
    unionReply("cancelApply", "");
    EXPECT_FALSE(panel->isApplied(40)) << "the answer belongs to the union asked about";
    EXPECT_EQ(row->getUnionId(), 42);
    show(0, row);
    EXPECT_TRUE(row->getApplyButton()->isEnabled());
}

TEST_F(AddUnionPanelTest, RowsShowRankTagNameMembersAndLanguage) {
    answerApplies();
    unionReply("searchUnion",
               R"({"page":0,"pageCount":1,"unionList":[)"
               R"({"id":1,"name":"Bears","tag":"BR","rank":0,"leaderName":"Bo","member":3,"max_member":20,)"
               R"("flag":103070905},)"
               R"({"id":2,"name":"Owls","tag":"OW","rank":12345,"language":"de"}]})");
    RankUnionItem* row = anyRow();
    ASSERT_NE(row, nullptr);
    show(0, row);
    EXPECT_EQ(row->getLabel("lbl_rank")->getStringValue(), "Unranked");
    EXPECT_EQ(row->getLabel("lbl_tag")->getStringValue(), "[BR]");
    EXPECT_EQ(row->getLabel("lbl_name")->getStringValue(), "Bears");
    EXPECT_EQ(row->getLabel("lbl_name")->getPositionX(),
              row->getLabel("lbl_tag")->getPositionX() + row->getLabel("lbl_tag")->getSize().width);
    EXPECT_EQ(row->getLabel("lbl_leader")->getStringValue(), "Bo");
    EXPECT_EQ(row->getLabel("lbl_member")->getStringValue(), "3/20");
    EXPECT_EQ(row->getLabel("lbl_language")->getStringValue(), "--");
    EXPECT_EQ(row->getFlag()->getFlagId(), 103070905);
    show(1, row);
    EXPECT_EQ(row->getLabel("lbl_rank")->getStringValue(), "12,345");
    EXPECT_EQ(row->getLabel("lbl_language")->getStringValue(), "German");
}

TEST_F(AddUnionPanelTest, NamesOnMarkupLabelsAreEscaped) {
    answerApplies();
    unionReply("searchUnion", R"({"page":0,"pageCount":1,"unionList":[{"id":1,"name":"<b>Bears</b>","tag":"&",)"
                              R"("leaderName":"Bo<br/>"}]})");
    RankUnionItem* row = anyRow();
    ASSERT_NE(row, nullptr);
    for (const char* name : {"lbl_name", "lbl_tag", "lbl_leader"}) row->getLabel(name)->setHtmlEnabled(true);
    show(0, row);
    EXPECT_EQ(row->getLabel("lbl_name")->getStringValue(), MarkupEscape::escape("<b>Bears</b>"));
    EXPECT_EQ(row->getLabel("lbl_tag")->getStringValue(), "[&amp;]");
    EXPECT_EQ(row->getLabel("lbl_leader")->getStringValue(), MarkupEscape::escape("Bo<br/>"));
    row->getLabel("lbl_name")->setHtmlEnabled(false);
    show(0, row);
    EXPECT_EQ(row->getLabel("lbl_name")->getStringValue(), "<b>Bears</b>") << "a plain label shows the text as it is";
}

TEST_F(AddUnionPanelTest, ATapOnTheRowOpensTheUnionsCardOnceItsDetailArrives) {
    answerApplies();
    unionReply("searchUnion", page(0, 1, 40, 2));
    RankUnionItem* row = anyRow();
    ASSERT_NE(row, nullptr);
    show(1, row);
    sent->take();
    row->onButtonClick(row, engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Union.loadUnionDetail {"unionId":41})"});
    EXPECT_EQ(view()->getDialog(-140), nullptr) << "no empty card";
    unionReply("loadUnionDetail", R"({"unionInfo":{"id":41,"name":"U41","tag":"T","flag":5}})");
    auto* card = view()->getDialogOf<UnionRankInfoDialog>(-140);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getDetail().id, 41);
    EXPECT_EQ(card->getDetail().name, "U41");
}

TEST_F(AddUnionPanelTest, ThePlayersOwnUnionIsNeverListed) {
    data()->getUser()->unionId = 41;
    answerApplies();
    unionReply("searchUnion", page(0, 1, 40, 3));
    ASSERT_EQ(panel->getResults().size(), 2u);
    EXPECT_EQ(panel->getResults()[0].id, 40);
    EXPECT_EQ(panel->getResults()[1].id, 42);
}

} // namespace
} // namespace varnhelm::test
