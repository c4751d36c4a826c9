// Union gifts: ten a page with the unsigned paging rule, open all and delete all, a gift that
// runs out while shown, the dialog's own toast text and the experience bar.

#include "Union/UnionFixture.h"
#include "Core/Overlay/ToastManager.h"
#include "View/Union/UnionGiftDialog.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

constexpr auto kEnded = engine::ui::TouchEventType::ENDED;

// Opens the gift dialog for a member of union 12 and plays the server: page() answers a list
// request, show() takes the place of the list view displaying a row.
class UnionGiftDialogTest : public UnionFixture {
protected:
    void SetUp() override {
        UnionFixture::SetUp();
        loadStrings(R"({"union_ui_union_gift_overtime":"Expired","union_ui_union_gift_lefttime":"Left ",
                        "union_ui_union_gift_list":["Wood box","Bronze box"],"toast_get_goods_start":"You got ",
                        "resource_name_food":"Food","resource_name_wood":"Wood",
                        "toast_union_gift_open_all_no_gift":"Nothing to open","toast_get_goods_none":"Nothing"})");
        // The union id is set before the dialog is created and asks for its gifts.
        data()->getUser()->unionId = 12;
        dialog = UnionGiftDialog::create();
        ASSERT_NE(dialog, nullptr);
        view()->showDialog(dialog, nullptr);
        // Sends the request for the first page. It stays in the record, which the paging test
        // reads; tests that compare the whole record empty it first.
        dialog->prepareShow();
    }
    int64_t nowSeconds() { return static_cast<int64_t>(now()); }
    // Unopened gifts with ids first.., expiring in `left` seconds.
    std::string gifts(int first, int count, int64_t left = 3600) {
        // The entries carry neither "res" nor "goods", which is what makes them unopened. A
        // negative `left` gives gifts that have expired before they arrive.
        std::string list;
        for (int i = 0; i < count; ++i)
            list += std::string(i ? "," : "") + R"({"giftType":1,"id":)" + std::to_string(first + i) +
                    R"(,"expireTime":)" + std::to_string(nowSeconds() + left) + "}";
        return list;
    }
    // A lastItemIndex of -1 tells the dialog that no further page follows; any list may go with
    // it, even an empty one.
    void page(int lastItemIndex, const std::string& list, int exp = 5, int upgrade = 10) {
        unionReply("getUnionGiftList", R"({"lastItemIndex":)" + std::to_string(lastItemIndex) +
                                           R"(,"currentLevel":2,"currentLeftExp":)" + std::to_string(exp) +
                                           R"(,"upgradeExp":)" + std::to_string(upgrade) + R"(,"giftList":[)" + list +
                                           "]}");
    }
    UnionGiftItem* show(int index) {
        // One row is cloned from the list's model and reused for all indices, as a recycling list
        // would do, so a row from an earlier show() now displays the latest index.
        if (!row) {
            row = dynamic_cast<UnionGiftItem*>(dialog->getList()->getItemModel()->clone());
            dialog->addChild(row);
        }
        dialog->onListShowEvent(dialog->getList(), index, row);
        return row;
    }
    UnionGiftDialog* dialog = nullptr;
    UnionGiftItem* row = nullptr;
};

TEST_F(UnionGiftDialogTest, PagesByTenUntilTheLastIndexIsMinusOne) {
    EXPECT_EQ(sentOf("Union.getUnionGiftList"),
              std::vector<std::string>{R"(Union.getUnionGiftList {"endIndex":9,"isNeedSort":1,"startIndex":0})"});
    // Ten gifts, 0 to 9, make 9 the last loaded index. Showing 8 asks for nothing; showing 9 asks
    // for 10 to 19, now with isNeedSort 0.
    page(9, gifts(0, 10));
    EXPECT_EQ(dialog->getGifts().size(), 10u);
    EXPECT_EQ(dialog->getLastIndex(), 9);
    EXPECT_TRUE(dialog->isPagingOn());
    show(8);
    EXPECT_TRUE(sentOf("Union.getUnionGiftList").empty());
    show(9);
    EXPECT_EQ(sentOf("Union.getUnionGiftList"),
              std::vector<std::string>{R"(Union.getUnionGiftList {"endIndex":19,"isNeedSort":0,"startIndex":10})"});
    // The page asked for has not been answered yet, so showing the last row again must not ask
    // twice.
    show(9);
    EXPECT_TRUE(sentOf("Union.getUnionGiftList").empty()) << "one page at a time";
    // Paging stops, yet the last index still follows the number loaded: 14 gifts give 13, not the
    // -1 of the reply.
    page(-1, gifts(10, 4));
    EXPECT_FALSE(dialog->isPagingOn());
    EXPECT_EQ(dialog->getLastIndex(), 13);
    show(13);
    EXPECT_TRUE(sentOf("Union.getUnionGiftList").empty());
}

TEST_F(UnionGiftDialogTest, ExperienceBar) {
    struct Case {
        int exp, upgrade, percent;
    };
    // 1 of 3 gives a whole 33 percent. An upgrade cost of 0 would divide by zero, so it counts as
    // a full bar.
    for (const Case& c : {Case{5, 10, 50}, Case{1, 3, 33}, Case{4, 0, 100}}) {
        // Asks for the list again, so that the next reply answers an open request.
        dialog->prepareShow();
        page(-1, "", c.exp, c.upgrade);
        EXPECT_EQ(dialog->getExpBar()->getPercent(), c.percent) << c.exp << "/" << c.upgrade;
    }
}

TEST_F(UnionGiftDialogTest, OpenAllWithNothingUnopenedStillAsks) {
    // The gift has a "res", so it counts as opened even though its expiry time is long past.
    page(-1, R"({"giftType":1,"id":4,"expireTime":1,"res":{"type":1,"count":5}})");
    ASSERT_EQ(dialog->getGifts()[0].state, UnionGiftOpened);
    sent->take();
    dialog->onButtonClick(dialog->getOpenAllButton(), kEnded);
    // The request goes out with an empty id list, and the toast appears only once the reply comes
    // back with nothing opened.
    EXPECT_EQ(sentOf("Union.openAllUnionGift"), std::vector<std::string>{R"(Union.openAllUnionGift {"giftIds":""})"});
    unionReply("openAllUnionGift", R"({"currentLevel":2,"currentLeftExp":1,"upgradeExp":10,"openedGiftList":[]})");
    EXPECT_EQ(lastToast(), "Nothing to open");
}

TEST_F(UnionGiftDialogTest, OpeningAllToastsEveryEntryWithCommasAndAFullStop) {
    page(-1, gifts(1, 3));
    dialog->onButtonClick(dialog->getOpenAllButton(), kEnded);
    EXPECT_EQ(sentOf("Union.openAllUnionGift"), std::vector<std::string>{R"(Union.openAllUnionGift {"giftIds":"1,2,3"})"});
    // Resources are named through the string table by their type, while goods bring their own
    // name, here "Hour".
    unionReply("openAllUnionGift", R"({"currentLevel":3,"currentLeftExp":1,"upgradeExp":10,"openedGiftList":[
        {"giftType":1,"id":1,"expireTime":1,"res":{"type":1,"count":100}},
        {"giftType":1,"id":2,"expireTime":1,"res":{"type":2,"count":50}},
        {"giftType":1,"id":3,"expireTime":1,"goods":{"gid":5,"name":"Hour","count":2}}]})");
    EXPECT_EQ(lastToast(), "You got Food x 100,Wood x 50,Hour x 2.");
    for (const UnionGiftStruct& gift : dialog->getGifts()) EXPECT_EQ(gift.state, UnionGiftOpened);
    // With nothing gained, the text stands alone, without the "You got " start or the closing full
    // stop.
    EXPECT_EQ(UnionGiftDialog::resourcesGoodsText({}, {}), "Nothing");
}

TEST_F(UnionGiftDialogTest, AGiftRunningOutTurnsRedAndCountsForDeleteAll) {
    // The first gift has one second left and the second an hour, so the 1.5 seconds below expire
    // just one of them.
    page(-1, gifts(1, 1, 1) + "," + gifts(2, 1));
    UnionGiftItem* item = show(0);
    EXPECT_TRUE(item->getOpenButton()->isVisible());
    stepFor(1.5);
    EXPECT_EQ(item->getTime()->getStringValue(), "Expired");
    EXPECT_EQ(item->getTime()->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_FALSE(item->getOpenButton()->isVisible());
    EXPECT_TRUE(item->getDeleteButton()->isVisible());
    // The stored gift changes too, not just the row. The two buttons pick their ids by this state:
    // open all sends 2, delete all sends 1.
    EXPECT_EQ(dialog->getGifts()[0].state, UnionGiftExpired);
    sent->take();
    dialog->onButtonClick(dialog->getOpenAllButton(), kEnded);
    dialog->onButtonClick(dialog->getDeleteAllButton(), kEnded);
    EXPECT_EQ(sent->take(), (std::vector<std::string>{R"(Union.openAllUnionGift {"giftIds":"2"})",
                                                      R"(Union.deleteAllUnionExpireGift {"giftIds":"1"})"}));
}

TEST_F(UnionGiftDialogTest, DeletingEveryLoadedGiftReloadsTheFirstPage) {
    page(9, gifts(0, 10, -5));
    ASSERT_EQ(dialog->getGifts().back().state, UnionGiftExpired);
    sent->take();
    dialog->onButtonClick(dialog->getDeleteAllButton(), kEnded);
    // The reply names no ids; the dialog itself drops the gifts it holds as expired.
    unionReply("deleteAllUnionExpireGift", "{}");
    EXPECT_TRUE(dialog->getGifts().empty());
    EXPECT_EQ(dialog->getList()->getItemCount(), 0);
    EXPECT_EQ(dialog->getLastIndex(), -1);
    // With nothing loaded, the last index is -1, and the next page is reckoned from it as usual:
    // -1 + 1 = 0 to -1 + 10 = 9. Since this is not the opening request, isNeedSort is 0.
    EXPECT_EQ(sentOf("Union.getUnionGiftList"),
              std::vector<std::string>{R"(Union.getUnionGiftList {"endIndex":9,"isNeedSort":0,"startIndex":0})"});
}

TEST_F(UnionGiftDialogTest, DeletingTheExpiredKeepsTheOthersInOrder) {
    std::string list;
    // Built one gift at a time because the expiry alternates: ids divisible by 3 are still valid,
    // the rest have expired. Of 400 gifts, 267 go and 133 stay, from 3 to 399.
    for (int id = 1; id <= 400; ++id) list += std::string(id > 1 ? "," : "") + gifts(id, 1, id % 3 ? -5 : 3600);
    page(-1, list);
    dialog->onButtonClick(dialog->getDeleteAllButton(), kEnded);
    unionReply("deleteAllUnionExpireGift", "{}");
    std::vector<int> kept, expected;
    for (const UnionGiftStruct& gift : dialog->getGifts()) kept.push_back(gift.gift.id);
    for (int id = 3; id <= 400; id += 3) expected.push_back(id);
    EXPECT_EQ(kept, expected);
    EXPECT_EQ(dialog->getList()->getItemCount(), static_cast<int>(expected.size()));
}

TEST_F(UnionGiftDialogTest, LeavingAsksTheUnionInfoAgain) {
    sent->take();
    // Opening or deleting gifts changes what the information panel shows for them, so closing the
    // dialog has to fetch the union again.
    dialog->hideDialog();
    EXPECT_EQ(sent->take(), std::vector<std::string>{"Union.loadUnionInfo"});
}

} // namespace
} // namespace varnhelm::test
