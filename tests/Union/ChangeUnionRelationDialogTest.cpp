// Changing relations: the replies per tab and action, nothing sent for the relation a union
// already has, an unmatched request id only recounting the badge, and the rows' chooser (its
// drop-down in steps of 50, downward from world y 300, one open at a time, drawn on top).

#include "Union/UnionFixture.h"
#include "View/Union/ChangeUnionRelationDialog.h"
#include "View/Union/ChangeUnionRelationItem.h"
#include "View/Widget/DynamicVListView.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

using Rows = std::vector<std::pair<int, int>>;

// Three pending entries, one of them the player's own union 12. Tests expect the badge to read 3,
// yet only unions 40 and 41 become rows. Union 40 sits in relationQueueList with relationId 7 and
// is one to answer; union 41 sits in relationApplyList with relationId 8 and is one to withdraw.
constexpr const char* kQueue =
    R"({"relationQueueList":[{"id":40,"unionid":40,"name":"U40","relation":1,"toRelation":0,"relationId":7}],)"
    R"("relationApplyList":[{"id":41,"unionid":41,"name":"U41","relation":1,"toRelation":2,"relationId":8},)"
    R"({"id":12,"unionid":12,"name":"Own","relation":1,"toRelation":0,"relationId":9}]})";

// Each test gets a fresh dialog, fills one tab with canned replies through fill, presses row
// buttons through press, and then compares the rows, the badge and the log of sent requests. The
// log is emptied at the end of fill, so a later take shows only what the test itself caused.
class ChangeUnionRelationDialogTest : public UnionFixture {
protected:
    void SetUp() override {
        UnionFixture::SetUp();
        // Must match the id 12 that every canned list contains, since that entry is there to show
        // that the own union is left out of the rows.
        data()->getUser()->unionId = 12;
        dialog = ChangeUnionRelationDialog::create();
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can use
        // the dialog without checking it again.
        ASSERT_NE(dialog, nullptr);
        view()->showDialog(dialog, nullptr);
        dialog->prepareShow();
    }
    // The tab shown with unions 40 and 41 (and the own union, never listed) and the pending lists.
    void fill(UnionChangeRelationPanelFilter tab) {
        // The pending lists come with the requests tab, as when the dialog opens.
        dialog->switchToPanel(UnionChangeRelationApply);
        // Delivered while the requests tab is current. The switch to the wanted tab follows, so
        // the pending lists are already known when that tab's own reply arrives.
        unionReply("getUnionRelationQueueList", kQueue);
        dialog->switchToPanel(tab);
        // Only the friendly and hostile branch below uses this value; for the other two tabs it is
        // computed and ignored.
        const std::string relation = tab == UnionChangeRelationHostile ? "2" : "0";
        // The neutral tab is filled by a search reply in which each union carries its own
        // relationType. The -1 of union 41 turns up as 3 in the rows, which is why the neutral
        // cases expect {41, 3}.
        if (tab == UnionChangeRelationNeutral)
            unionReply("searchUnion",
                       R"({"page":0,"pageCount":1,"unionList":[{"id":40,"name":"U40","relationType":1},)"
                       R"({"id":12,"name":"Own"},{"id":41,"name":"U41","relationType":-1}]})");
        // Here the entries carry no relation of their own. The one relationType beside the list
        // goes to every row, so unions 40 and 41 both become 0 on the friendly tab and 2 on the
        // hostile one.
        if (tab == UnionChangeRelationFriendly || tab == UnionChangeRelationHostile)
            unionReply("getUnionRelation", R"({"relationType":)" + relation +
                                               R"(,"relationList":[{"id":40,"unionid":40,"name":"U40"},)"
                                               R"({"id":12,"unionid":12,"name":"Own"},{"id":41,"unionid":41,"name":"U41"}]})");
        sent->take();
    }
    Rows rows() const {
        Rows out;
        for (const MemUnionRelationItem& row : dialog->getRows()) out.emplace_back(row.unionid, row.relationType);
        return out;
    }
    // Null when the list has no such widget or it is of another class, so callers assert on the
    // result first. After fill, index 0 is union 40 and index 1 is union 41.
    ChangeUnionRelationItem* row(int index) {
        return dynamic_cast<ChangeUnionRelationItem*>(dialog->getList()->getCreatedWidgetAt(index));
    }
    // Calls the handler directly with the end of a touch, so neither the button's position nor its
    // enabled state plays a part.
    static void press(ChangeUnionRelationItem* item, engine::ui::Widget* target) {
        item->onButtonClick(target, engine::ui::TouchEventType::ENDED);
    }
    // Moves the row so that its origin lies at world y.
    static void placeAtWorldY(ChangeUnionRelationItem* item, float y) {
        // Shifts the local position by the gap between wanted and current world y: a row at local
        // 100 and world 250, wanted at 300, goes to local 150. This holds as long as no ancestor
        // scales or rotates the row.
        item->setPositionY(item->getPositionY() + y - item->convertToWorldSpace(engine::Point(0, 0)).y);
    }
    ChangeUnionRelationDialog* dialog = nullptr;
};

TEST_F(ChangeUnionRelationDialogTest, TheRepliesPerTabAndAction) {
    // An accepted change of union 40 from friendly to neutral that needs no consent, so it takes
    // effect with this reply.
    const std::string addNeutral = R"({"relation":0,"toRelation":1,"needTargetUnionAllow":false,"targetUnion":{"id":40}})";
    // What the row of the first (or, for cancel, the second) union presses before the reply.
    enum Press { None, Choose, Allow, Reject, Cancel };
    struct Case {
        const char* name;
        UnionChangeRelationPanelFilter tab;
        Press press;
        const char* action;
        std::string members;
        Rows expected;
        std::string badge;
    };
    // Expected rows are pairs of union id and relation type, with 0 friendly, 1 neutral and 2
    // hostile. The badge drops from 3 to 2 only where the reply's relationId is one of the pending
    // 7 or 8; a relation change or the unknown 99 leaves it at 3.
    const Case cases[] = {
        {"pending requests listed", UnionChangeRelationApply, None, nullptr, "", {{40, 1}, {41, 1}}, "3"},
        {"friendly: a change to neutral leaves", UnionChangeRelationFriendly, Choose, "addUnionRelation", addNeutral,
         {{41, 0}}, "3"},
        {"friendly: consent needed keeps the row", UnionChangeRelationFriendly, Choose, "addUnionRelation",
         R"({"relation":0,"toRelation":2,"needTargetUnionAllow":true,"targetUnion":{"id":40}})", {{40, 0}, {41, 0}}, "3"},
        {"hostile: changes in place", UnionChangeRelationHostile, Choose, "addUnionRelation", addNeutral, {{40, 1}, {41, 2}},
         "3"},
        {"neutral: changes in place", UnionChangeRelationNeutral, Choose, "addUnionRelation",
         R"({"relation":1,"toRelation":0,"needTargetUnionAllow":false,"targetUnion":{"id":40}})", {{40, 0}, {41, 3}},
         "3"},
        {"neutral: allow changes the union's rows", UnionChangeRelationNeutral, Allow, "allowUnionRelation",
         R"({"relationId":7})", {{40, 0}, {41, 3}}, "2"},
        {"friendly: allow removes the row", UnionChangeRelationFriendly, Allow, "allowUnionRelation", R"({"relationId":7})",
         {{41, 0}}, "2"},
        {"requests: reject removes the row", UnionChangeRelationApply, Reject, "rejectUnionRelation", R"({"relationId":7})",
         {{41, 1}}, "2"},
        {"hostile: reject keeps the rows", UnionChangeRelationHostile, Reject, "rejectUnionRelation", R"({"relationId":7})",
         {{40, 2}, {41, 2}}, "2"},
        {"requests: cancel removes the row", UnionChangeRelationApply, Cancel, "cancelUnionRelationQueue",
         R"({"relationId":8})", {{40, 1}}, "2"},
        {"unmatched id: only the badge", UnionChangeRelationFriendly, Allow, "allowUnionRelation", R"({"relationId":99})",
         {{40, 0}, {41, 0}}, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one dialog, so the lists are filled again to undo what the previous case
        // changed.
        fill(c.tab);
        ChangeUnionRelationItem* item = row(c.press == Cancel ? 1 : 0);
        ASSERT_NE(item, nullptr);
        // Picks a relation the union does not have, because choosing its present one sends
        // nothing. The reply need not agree with the press: the consent case presses neutral,
        // while its reply speaks of relation 2.
        const int other = item->getRelationType() == UnionRelationNeutral ? UnionRelationFriendly : UnionRelationNeutral;
        if (c.press == Choose) press(item, item->getChoice(other));
        if (c.press == Allow) press(item, item->getAllowButton());
        if (c.press == Reject) press(item, item->getRejectButton());
        if (c.press == Cancel) press(item, item->getCancelButton());
        // Drops the request the press itself sent, so the check at the end of the loop sees only
        // what the reply triggers.
        sent->take();
        if (c.action) unionReply(c.action, c.members);
        EXPECT_EQ(rows(), c.expected);
        // Checked beside the data rows, because the list widget has to gain and lose items in step
        // with them.
        EXPECT_EQ(dialog->getList()->getItemCount(), static_cast<int>(c.expected.size()));
        EXPECT_TRUE(dialog->getBadge()->isEnabled());
        EXPECT_EQ(dialog->getBadgeLabel()->getStringValue(), c.badge);
        // After a relation change the dialog asks for the pending lists again, once, as the change
        // may have added a request.
        if (c.press == Choose) {
            EXPECT_EQ(sent->take(), std::vector<std::string>{"Union.getUnionRelationQueueList"});
        }
    }
}

TEST_F(ChangeUnionRelationDialogTest, RowsShowTheirPendingRequest) {
    fill(UnionChangeRelationApply);
    ChangeUnionRelationItem* toAnswer = row(0);
    ChangeUnionRelationItem* waiting = row(1);
    ASSERT_TRUE(toAnswer && waiting && toAnswer != waiting);
    EXPECT_EQ(toAnswer->getState(), ChangRelationItemStateToAnswer);
    EXPECT_EQ(waiting->getState(), ChangRelationItemStateApplied);
    press(toAnswer, toAnswer->getAllowButton());
    press(waiting, waiting->getCancelButton());
    // The ids sent are the relationId values 7 and 8 from the pending lists, not the union ids 40
    // and 41.
    EXPECT_EQ(sent->take(), (std::vector<std::string>{R"(Union.allowUnionRelation {"relationId":7})",
                                                      R"(Union.cancelUnionRelationQueue {"relationId":8})"}));
}

TEST_F(ChangeUnionRelationDialogTest, ChoosingTheRelationAUnionHasSendsNothing) {
    fill(UnionChangeRelationFriendly);
    // Empties the pending lists that fill delivered, so the row of union 40 starts without a
    // request.
    unionReply("getUnionRelationQueueList", R"({"relationQueueList":[],"relationApplyList":[]})");
    ChangeUnionRelationItem* item = row(0);
    ASSERT_NE(item, nullptr);
    sent->take();
    press(item, item->getChoice(UnionRelationFriendly));
    EXPECT_TRUE(sent->take().empty());
    press(item, item->getChoice(UnionRelationHostile));
    // The request identifies the union by its name, not by its id.
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Union.addUnionRelation {"name":"U40","relationType":2})"});
    EXPECT_FALSE(item->getCombo()->isEnabled()) << "a choice closes the chooser";
}

TEST_F(ChangeUnionRelationDialogTest, TheChooserDropsInStepsOfFiftyDownwardFromWorldY300) {
    fill(UnionChangeRelationFriendly);
    unionReply("getUnionRelationQueueList", R"({"relationQueueList":[],"relationApplyList":[]})");
    ChangeUnionRelationItem* item = row(0);
    ASSERT_NE(item, nullptr);
    placeAtWorldY(item, 300.f);
    press(item, item->getShowButton());
    engine::ui::Widget* combo = item->getCombo();
    EXPECT_TRUE(combo->isEnabled());
    EXPECT_FLOAT_EQ(combo->getPositionY(), 59.f) << "downward";
    // Each update adds 50 until the full height of 156 is reached, so the fourth step adds only 6
    // and the fifth changes nothing.
    const float heights[] = {50.f, 100.f, 150.f, 156.f, 156.f};
    for (float height : heights) {
        item->updateShow(0.f);
        EXPECT_FLOAT_EQ(combo->getSize().height, height);
    }
    EXPECT_FLOAT_EQ(combo->getSize().width, 293.f);
    // The top edge stays at 59 while the box grows downward, so the position ends at 59 - 156 =
    // -97.
    EXPECT_FLOAT_EQ(combo->getPositionY(), -97.f);
    press(item, item->getShowButton());
    // Four updates of 50 are enough to cover the full height of 156; three would stop at 150.
    for (int i = 0; i < 4; ++i) item->updateShow(0.f);
    EXPECT_FALSE(combo->isEnabled()) << "closed again";

    // One unit below the limit is enough to flip the direction, while 300 itself still opened
    // downward.
    placeAtWorldY(item, 299.f);
    press(item, item->getShowButton());
    EXPECT_FLOAT_EQ(combo->getPositionY(), 106.f) << "upward";
}

TEST_F(ChangeUnionRelationDialogTest, ASecondChooserClosesTheFirstAndDrawsOnTop) {
    fill(UnionChangeRelationFriendly);
    ChangeUnionRelationItem* first = row(0);
    ChangeUnionRelationItem* second = row(1);
    ASSERT_TRUE(first && second && first != second);
    unionReply("getUnionRelationQueueList", R"({"relationQueueList":[],"relationApplyList":[]})");
    press(first, first->getShowButton());
    EXPECT_TRUE(first->getCombo()->isEnabled());
    // No updateShow runs between the two presses, so the first chooser has to be shut by this
    // press at once and not by shrinking step by step.
    press(second, second->getShowButton());
    EXPECT_FALSE(first->getCombo()->isEnabled());
    EXPECT_TRUE(second->getCombo()->isEnabled());
    // The order is compared on the rows, not on the drop-downs, because an open one reaches beyond
    // its own row and has to cover its neighbours.
    EXPECT_GT(second->getLocalZOrder(), first->getLocalZOrder());
}

} // namespace
} // namespace varnhelm::test
