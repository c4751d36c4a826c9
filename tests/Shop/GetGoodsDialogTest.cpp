// The goods-received popup: rows in the order goods, resources, then gift or experience, the
// empty note at the reveal's end, the back key held until then, the box played before the
// panel shows, the close-only form, and the bundle its openers pass by type.

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "Core/ViewController.h"
#include "Shop/GoldShopFixture.h"
#include "View/Shop/GetGoodsDialog.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/GetGoodsItem.h"
#include "spine/SkeletonAnimation.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

class GetGoods : public GoldShopFixture {
protected:
    // Gives n records that can be told apart: goods(2) holds gid 30, "Goods 0", count 1 and gid
    // 31, "Goods 1", count 2. The row texts expected below rely on this numbering.
    static std::list<MemGood> goods(int n) {
        std::list<MemGood> out;
        for (int i = 0; i < n; ++i) {
            MemGood item;
            item.gid = 30 + i;
            item.name = "Goods " + std::to_string(i);
            item.count = i + 1;
            out.push_back(item);
        }
        return out;
    }
    static std::list<MemResourceGood> resources(int type, int count) {
        MemResourceGood item;
        item.type = type;
        item.count = count;
        return {item};
    }
    // Shows the popup before the test prepares it, so prepareShow() runs on a dialog already on
    // the stack. A null popup is recorded as a failure and handed back, which is why callers
    // assert on the result before using it.
    GetGoodsDialog* shown(GetGoodsDialog* popup) {
        EXPECT_NE(popup, nullptr);
        if (popup) view()->showDialog(popup);
        return popup;
    }
    // Each row's name and count, once every row widget exists.
    std::vector<std::string> rows(GetGoodsDialog* popup) {
        // The row widgets appear over a number of frames that grows with the row count, so the
        // wait is derived from it: four rows get six frames.
        step(popup->getRowCount() + 2);
        std::vector<std::string> out;
        for (int i = 0; i < popup->getRowCount(); ++i) {
            auto* row = dynamic_cast<GetGoodsItem*>(popup->getListView()->getCreatedWidgetAt(i));
            // A row that is missing or of another class becomes "none", so the comparison fails
            // with a readable list instead of a null access.
            out.push_back(row ? row->getNameLabel()->getStringValue() + " " + row->getCountLabel()->getStringValue()
                              : "none");
        }
        return out;
    }
};

TEST_F(GetGoods, RowsComeAsGoodsThenResourcesThenExperienceAndNoneForExperienceAtOrBelowZero) {
    struct Case {
        int experience;
        int rows;
    };
    // Two goods and one resource make three rows, and experience adds a fourth if it is above
    // zero: 50 gives 4, while 0 and -5 both give 3.
    for (const Case& c : {Case{50, 4}, Case{0, 3}, Case{-5, 3}}) {
        GetGoodsDialog* popup = shown(GetGoodsDialog::create());
        ASSERT_NE(popup, nullptr);
        popup->prepareShow(false, goods(2), resources(1, 300), c.experience);
        EXPECT_EQ(popup->getRowCount(), c.rows) << c.experience;
        // Clears the stack so that the next case, or the popup after the loop, starts without an
        // earlier one beneath it.
        view()->removeAllDialogs();
        step();
    }
    // The resource and experience rows take their names from the string table, so the strings must
    // be in place before the rows are built. The loop above compares row counts and needs no
    // texts.
    loadStrings(R"({"resource_name_food": "Food", "gather_goods_exp": "Experience"})");
    GetGoodsDialog* popup = shown(GetGoodsDialog::create());
    popup->prepareShow(false, goods(2), resources(1, 300), 50);
    EXPECT_EQ(rows(popup), (std::vector<std::string>{"Goods 0 x1", "Goods 1 x2", "Food x300", "Experience x50"}));
}

TEST_F(GetGoods, TheEmptyNoteShowsAtTheRevealsEndAlsoBesideALoneExperienceRow) {
    // The note depends on the goods and resources, not on the number of rows. With experience 50
    // there is one row, and the note still appears.
    for (int experience : {0, 50}) {
        GetGoodsDialog* popup = shown(GetGoodsDialog::create());
        ASSERT_NE(popup, nullptr);
        popup->prepareShow(false, {}, {}, experience);
        EXPECT_EQ(popup->getRowCount(), experience > 0 ? 1 : 0);
        EXPECT_FALSE(popup->getEmptyNote()->isVisible()) << "not before the reveal ends";
        EXPECT_FALSE(popup->isBackable());
        // Without the box the reveal starts at once, and half a second is enough for it to finish.
        // The note's visibility and the back key change together at that point.
        stepFor(0.5);
        EXPECT_TRUE(popup->getEmptyNote()->isVisible()) << experience;
        EXPECT_TRUE(popup->isBackable());
        view()->removeAllDialogs();
        step();
    }
}

TEST_F(GetGoods, TheBoxPlaysBeforeThePanelAndTheBackKeyWaitsForTheRevealsEnd) {
    GetGoodsDialog* popup = shown(GetGoodsDialog::create());
    ASSERT_NE(popup, nullptr);
    // The leading true asks for the box. Control then passes through two stages, the box track and
    // the panel's reveal, and the back key is held through both.
    popup->prepareShow(true, goods(3));
    ASSERT_NE(popup->getBoxAnimation(), nullptr);
    EXPECT_TRUE(popup->getBoxAnimation()->isVisible());
    ASSERT_NE(popup->getBoxAnimation()->getCurrent(0), nullptr);
    EXPECT_EQ(popup->getBoxAnimation()->getCurrent(0)->animation, "animation");
    EXPECT_EQ(playedSounds().back(), "music/open_box.ogg");
    stepFor(0.5);
    EXPECT_EQ(popup->getRowCount(), 3) << "the rows exist during the box";
    EXPECT_FALSE(popup->getPanel()->isVisible());
    // Pressed half a second in, while the box still plays. The key must have no effect now, nor be
    // remembered and close the popup later.
    back();
    step();
    EXPECT_EQ(popup->getDialogShowState(), DialogShowShown) << "the back key waits during the box";
    // Brings the total to 1.1 seconds. The box track ends between 0.5 and 1.1 seconds, and its
    // completion swaps the box for the panel.
    stepFor(0.6);
    EXPECT_TRUE(popup->getPanel()->isVisible()) << "the track completed";
    EXPECT_FALSE(popup->getBoxAnimation()->isVisible());
    // The reveal begins when the box ends, so it needs its own wait before the back key works.
    stepFor(0.5);
    EXPECT_FALSE(popup->getEmptyNote()->isVisible());
    back();
    step();
    // Compares with "at least hiding" because the dialog may have moved past that state by the end
    // of the frame. The test relies on the later states having higher values.
    EXPECT_GE(popup->getDialogShowState(), DialogShowHiding) << "after the reveal the back key closes it";
}

TEST_F(GetGoods, TheCloseOnlyFormKeepsTheLayoutsTitleUnlessOneIsSet) {
    GetGoodsDialog* popup = shown(GetGoodsDialog::create());
    ASSERT_NE(popup, nullptr);
    // Read before prepareShow(), so the comparison below is with the text that came from the
    // layout.
    const std::string layoutTitle = popup->getTitleLabel()->getStringValue();
    popup->prepareShow(false, goods(1));
    // Disables the confirm button and leaves the close button as the way out. The title is
    // untouched, so a caller who wants another one has to set it separately.
    popup->setButtonFalse();
    EXPECT_FALSE(popup->getConfirmButton()->isEnabled());
    EXPECT_TRUE(popup->getCloseButton()->isEnabled());
    EXPECT_EQ(popup->getTitleLabel()->getStringValue(), layoutTitle);
    popup->setTitle("Got");
    EXPECT_EQ(popup->getTitleLabel()->getStringValue(), "Got");
    // The click is made after the reveal has had time to end, so the popup is fully shown when it
    // is told to close.
    stepFor(0.5);
    popup->onButtonClick(popup->getCloseButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_GE(popup->getDialogShowState(), DialogShowHiding);
}

TEST_F(GetGoods, OpenedByTypeItReadsTheListsExperienceTitleAndCloseOnlyFlag) {
    // The title travels in the bundle as a string key, not as text. Without this entry the lookup
    // could not yield "Finish them all".
    loadStrings(R"({"target_ui_get_after_finish": "Finish them all"})");
    Json::Value goodsList(Json::arrayValue);
    for (const MemGood& item : goods(2)) {
        Json::Value encoded(Json::objectValue);
        // The record's own encode() writes the JSON, so the member names match those of the model
        // and are not repeated in the test.
        item.encode(encoded);
        goodsList.append(encoded);
    }
    Json::Value resourceList(Json::arrayValue);
    Json::Value food(Json::objectValue);
    resources(1, 70).front().encode(food);
    resourceList.append(food);
    BundleData args;
    args.addValue(DialogTypes::kGetGoodsGoodsKey, goodsList);
    args.addValue(DialogTypes::kGetGoodsResourcesKey, resourceList);
    args.addInt(DialogTypes::kGetGoodsExperienceKey, 40);
    args.addString(DialogTypes::kGetGoodsTitleKey, "target_ui_get_after_finish");
    args.addBool(DialogTypes::kGetGoodsButtonFalseKey, true);
    auto* popup = dynamic_cast<GetGoodsDialog*>(view()->openDialog(DialogTypes::kGetGoods, args));
    ASSERT_NE(popup, nullptr);
    // Two goods, one resource and the experience of 40 add up to four rows.
    EXPECT_EQ(popup->getRowCount(), 4);
    EXPECT_EQ(popup->getTitleLabel()->getStringValue(), "Finish them all");
    EXPECT_FALSE(popup->getConfirmButton()->isEnabled());

    // With no values in the bundle the popup has no rows, an enabled confirm button and a panel
    // that is visible at once, as no box is asked for.
    auto* plain = dynamic_cast<GetGoodsDialog*>(view()->openDialog(DialogTypes::kGetGoods, BundleData()));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getRowCount(), 0);
    EXPECT_TRUE(plain->getConfirmButton()->isEnabled());
    EXPECT_TRUE(plain->getPanel()->isVisible()) << "an empty bundle changes nothing";
}

} // namespace
} // namespace varnhelm::test
