// The morale and population items, the introduction and the resource warning popup.

#include <gtest/gtest.h>

#include "Admin/CitySummaryFixture.h"
#include "Model/DataManager.h"
#include "Util/ResourceUtil.h"
#include "View/Admin/CityItemDialogs.h"
#include "View/Admin/ResourceWarningDialog.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/ListView.h"
#include "ui/Text.h"

namespace varnhelm::test {

namespace {

// Runs the morale and population dialogs through the two answers they wait for: how many of the
// goods the player owns, and what the shop offers.
class CityItems : public CitySummaryFixture {
protected:
    // Works for any dialog type with a static create and a prepareShow. The dialog is shown before
    // it is prepared, and the step afterwards lets its opening requests reach the recorder.
    template <class D> D* openItem() {
        D* dialog = D::create();
        if (!dialog) return nullptr;
        showAndOpen(dialog);
        dialog->prepareShow();
        step();
        return dialog;
    }
    // Only the goods id and the owned count vary; the count decides between using and buying.
    void goods(int gid, int count) {
        reply("Goods", "getSingleGoods",
              R"({"goods": {"gid": )" + std::to_string(gid) + R"(, "name": "Item", "description": "Does it", "count": )" +
                  std::to_string(count) + "}}");
        step();
    }
    // Takes the offers as comma-separated objects without the square brackets, so a test can put
    // several in a chosen order.
    void offers(const std::string& list) {
        reply("Shop", "getShopInfoByGids", R"({"goodsList": [)" + list + "]}");
        step();
    }
};

TEST_F(CityItems, OwningOneUsesItAndCloses) {
    IncreaseMoraleDialog* dialog = openItem<IncreaseMoraleDialog>();
    ASSERT_NE(dialog, nullptr);
    const std::vector<std::string> asked = sent->take();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], R"(Goods.getSingleGoods {"gid":58})");
    // Finding the name at position 0 is a prefix check, so the exact form of the goods list in the
    // request is left open and only the 58 is looked for.
    EXPECT_EQ(asked[1].rfind("Shop.getShopInfoByGids", 0), 0u);
    EXPECT_NE(asked[1].find("58"), std::string::npos);
    // Neither button works until the count is known.
    EXPECT_FALSE(dialog->getUseButton()->isEnabled());
    EXPECT_FALSE(dialog->getBuyButton()->isEnabled());
    goods(58, 1);
    EXPECT_TRUE(dialog->getUseButton()->isEnabled());
    EXPECT_FALSE(dialog->getBuyButton()->isEnabled());
    EXPECT_EQ(dialog->getCountLabel()->getStringValue(), "1");
    dialog->onButtonClick(dialog->getUseButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(sent->last("Goods.useGoods"), R"(Goods.useGoods {"cityId":0,"gid":58})");
    reply("Goods", "useGoods", "{}");
    step();
    // The states are compared by order, so this passes whether the dialog is still hiding or
    // already past that.
    EXPECT_GE(dialog->getDialogShowState(), DialogShowHiding);
}

TEST_F(CityItems, OwningNoneBuysAtTheOfferThenAsksTheCountAgain) {
    AddPopulationDialog* dialog = openItem<AddPopulationDialog>();
    ASSERT_NE(dialog, nullptr);
    goods(57, 0);
    offers(R"({"id": 301, "gid": 57, "price": 45})");
    EXPECT_TRUE(dialog->getBuyButton()->isEnabled());
    EXPECT_FALSE(dialog->getUseButton()->isEnabled());
    EXPECT_EQ(dialog->getPriceLabel()->getStringValue(), "45");
    // Empties the recorder, so the count of 1 below can only come from the request made after
    // buying.
    sent->take();
    dialog->onButtonClick(dialog->getBuyButton(), engine::ui::TouchEventType::ENDED);
    // The purchase names the offer by its own id, 301, and not by the goods id, 57.
    EXPECT_EQ(sent->last("Shop.buyGoods"), R"(Shop.buyGoods {"buyType":1,"count":1,"id":301})");
    reply("Shop", "buyGoods", "{}");
    step();
    EXPECT_EQ(sent->count("Goods.getSingleGoods"), 1) << "the count is asked again";
    goods(57, 1);
    EXPECT_TRUE(dialog->getUseButton()->isEnabled());
    EXPECT_LT(dialog->getDialogShowState(), DialogShowHiding) << "buying keeps it open";
}

TEST_F(CityItems, AnOfferForAnotherGoodsFirstIsNotTaken) {
    AddPopulationDialog* dialog = openItem<AddPopulationDialog>();
    ASSERT_NE(dialog, nullptr);
    // The text is remembered first, so the test does not depend on what the label shows by
    // default.
    const std::string before = dialog->getPriceLabel()->getStringValue();
    offers(R"({"id": 300, "gid": 58, "price": 10}, {"id": 301, "gid": 57, "price": 45})");
    // The second offer would match goods 57, but the first one is for 58, so nothing is taken: the
    // id stays 0 and the price text stays as it was.
    EXPECT_EQ(dialog->getShopInfo().id, 0);
    EXPECT_EQ(dialog->getPriceLabel()->getStringValue(), before);
}

// Sets the stored amounts first and opens the popup afterwards, then reads back which resources
// got a row.
class ResourceWarning : public CitySummaryFixture {
protected:
    ResourceWarningDialog* open() {
        ResourceWarningDialog* dialog = ResourceWarningDialog::create();
        if (!dialog) return nullptr;
        dialog->prepareShow();
        showAndOpen(dialog);
        return dialog;
    }
    // Returns the resource types from top to bottom; list entries that are not warning rows fail
    // the cast and are left out.
    static std::vector<int> rows(ResourceWarningDialog* dialog) {
        std::vector<int> out;
        for (engine::ui::Widget* item : dialog->getList()->getItems())
            if (auto* row = dynamic_cast<ResourceWarningItem*>(item)) out.push_back(row->getResourceType());
        return out;
    }
    // Gives all five resources the same amount and maximum, so a test can then change a single
    // one.
    static void set(float amount, float maximum) {
        MemCityResource* city = DataManager::getInstance()->getCityResource();
        city->food = city->wood = city->rock = city->iron = city->gold = amount;
        city->foodMax = city->woodMax = city->rockMax = city->ironMax = city->goldMax = maximum;
    }
};

TEST_F(ResourceWarning, RowsForEachResourceAboveItsMaximumInTheFixedOrder) {
    set(1000.5f, 1000.f);
    ResourceWarningDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    // Half a unit over is enough for a row, so the fractions take part in the comparison. Type 0,
    // gold, comes last.
    EXPECT_EQ(rows(dialog), (std::vector<int>{1, 2, 3, 4, 0}));
    auto* gold = dynamic_cast<ResourceWarningItem*>(dialog->getList()->getItems().back());
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->getIcon()->getTextureFile(), ResourceUtil::getResourceIcon(0));
    EXPECT_TRUE(dialog->getIntroduction()->isHtmlEnabled());
    engine::Node* sider = dialog->getList()->getNodeByTag(ResourceWarningDialog::kHiddenNodeTag);
    ASSERT_NE(sider, nullptr) << "the list's attached side bar";
    EXPECT_FALSE(sider->isVisible());
    dialog->onButtonClick(dialog->getCloseButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_GE(dialog->getDialogShowState(), DialogShowHiding);
}

TEST_F(ResourceWarning, AnAmountAtItsMaximumAddsNoRow) {
    set(1000.f, 1000.f);
    // One unit above the maximum makes iron, type 4, the single resource with a row; the other
    // four sit exactly at theirs.
    DataManager::getInstance()->getCityResource()->iron = 1001.f;
    ResourceWarningDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(rows(dialog), (std::vector<int>{4}));
    // The first popup is removed at once, so the one opened below is built from the new amounts
    // alone.
    dialog->instantHideDialog();
    set(10.f, 1000.f);
    dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(rows(dialog).empty()) << "only the introduction";
}

} // namespace

} // namespace varnhelm::test
