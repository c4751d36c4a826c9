// The warehouse: the rate rule that keeps the four rates at most 100, typed and stepped rates,
// and the rates sent on leaving the storage tab only after the first building information.

#include <gtest/gtest.h>

#include <string>

#include "Admin/AdminFixture.h"
#include "Model/DataManager.h"
#include "Model/MemBuilding.h"
#include "View/Admin/ModifyStoreRateItem.h"
#include "View/Admin/StoreManagePanel.h"
#include "View/Admin/WarehouseDialog.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "common/ReplyFeeder.h"
#include "ui/Button.h"

namespace varnhelm::test {
namespace {

// SetUp, the dialog and the building reply must use the same id, or the fed rates would be those
// of another building.
constexpr int kBarnId = 81;

// A test opens the dialog with open(), moves to the storage tab with storage() and delivers rates
// with feedInfo(). The last two work in either order and the tests use both: the rates may reach a
// storage tab that is already showing, or be in the dialog before that tab opens.
class Warehouse : public AdminFixture {
protected:
    void SetUp() override {
        AdminFixture::SetUp();
        MemBuilding barn;
        barn.id = kBarnId;
        barn.bid = 17;
        // Read after the base SetUp has run, so the barn belongs to the city that is current
        // during the test. The position below comes back as x and y in the sent rates.
        barn.cid = DataManager::getInstance()->getCurrentCityId();
        barn.level = 3;
        barn.x = 4;
        barn.y = 5;
        DataManager::getInstance()->addBuilding(barn);
    }
    WarehouseDialog* open() {
        WarehouseDialog* dialog = WarehouseDialog::create();
        // EXPECT instead of ASSERT, because a failing ASSERT returns without a value and cannot
        // stand in a function that returns a pointer.
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return nullptr;
        showAndOpen(dialog);
        dialog->prepareShow(kBarnId, true);
        return dialog;
    }
    void feedInfo(int food, int wood, int rock, int iron) {
        Json::Value data = buildingInfoReply(kBarnId, 17, 3);
        Json::Value& store = data["storeInfo"];
        store["foodRate"] = food;
        store["woodRate"] = wood;
        store["rockRate"] = rock;
        store["ironRate"] = iron;
        store["totalCapacity"] = 10000;
        store["storageTechFactor"] = 1.0;
        store["storageCount"] = 2;
        feedReply(data);
        step(2);
    }
    StoreManagePanel* storage(WarehouseDialog* dialog) {
        dialog->switchToNext();
        step(2);
        // Gives null when the next tab holds some other panel, so the tests check the result
        // before they use it.
        return dynamic_cast<StoreManagePanel*>(dialog->getCurrentTabPanel());
    }
    static std::string rates(const MemStoreInfo& info) {
        return std::to_string(info.foodRate) + "/" + std::to_string(info.woodRate) + "/" +
               std::to_string(info.rockRate) + "/" + std::to_string(info.ironRate);
    }
};

// The rate just set wins, and the others shrink in proportion to fit what it leaves, with
// fractions cut off. Iron 10 leaves 90 for 50/30/20, which become 45/27/18. Iron 1 leaves 99: 33
// gives 32.67 and so 32, 34 gives 33, and the sum drops to 98. With 25/25/25 and iron 25 the sum
// is exactly 100, so nothing is scaled.
TEST_F(Warehouse, TheRateRuleKeepsTheSumAtMost100) {
    struct Case {
        const char* name;
        int food, wood, rock, iron;
        int resource, rate;
        const char* after;
    };
    const Case cases[] = {
        {"iron 10 scales the others into 90", 50, 30, 20, 0, 4, 10, "45/27/18/10"},
        {"iron 1 truncates to a sum of 98", 33, 33, 34, 0, 4, 1, "32/32/33/1"},
        {"100 leaves the others nothing", 20, 20, 20, 20, 1, 100, "100/0/0/0"},
        {"a sum of exactly 100 is kept", 25, 25, 25, 20, 4, 25, "25/25/25/25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WarehouseDialog* dialog = open();
        StoreManagePanel* panel = storage(dialog);
        feedInfo(c.food, c.wood, c.rock, c.iron);
        ASSERT_NE(panel, nullptr);
        panel->onStoreRateChangeEvent(nullptr, c.resource, c.rate);
        EXPECT_EQ(rates(panel->getStoreInfo()), c.after);
        // The next case must start from a new dialog, not from the rates this one has edited.
        view()->removeAllDialogs();
        step(2);
    }
}

// A received rate is held to 0..100 by itself, and the sum is left alone until a rate is changed.
// So 150/-5/20/0 is kept as 100/0/20/0 and the left rate shows 100 - 120 = -20. Iron 10 then
// leaves 90 for a sum of 120: 100 becomes 75 and 20 becomes 15.
TEST_F(Warehouse, ReceivedRatesAreKeptToTheTypedRange) {
    // Written as a subtraction because 2147483648 does not fit an int before the minus sign is
    // applied.
    constexpr int kMin = -2147483647 - 1;
    constexpr int kMax = 2147483647;
    struct Case {
        const char* name;
        int food, wood, rock, iron;
        const char* kept;
        const char* left;
        const char* afterIron10;
    };
    const Case cases[] = {
        {"the lowest food rate", kMin, 0, 0, 0, "0/0/0/0", "100", "0/0/0/10"},
        {"the highest food rate", kMax, 0, 0, 0, "100/0/0/0", "0", "90/0/0/10"},
        {"every rate at an end", kMin, kMax, kMin, kMax, "0/100/0/100", "-100", "0/90/0/10"},
        {"past 100 and below 0", 150, -5, 20, 0, "100/0/20/0", "-20", "75/0/15/10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WarehouseDialog* dialog = open();
        StoreManagePanel* panel = storage(dialog);
        feedInfo(c.food, c.wood, c.rock, c.iron);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(rates(panel->getStoreInfo()), c.kept);
        EXPECT_EQ(panel->getLeftRateLabel()->getStringValue(), c.left);
        panel->onStoreRateChangeEvent(nullptr, ModifyStoreRateItem::kIron, 10);
        EXPECT_EQ(rates(panel->getStoreInfo()), c.afterIron10);
        view()->removeAllDialogs();
        step(2);
    }
}

TEST_F(Warehouse, TypedAndSteppedRates) {
    WarehouseDialog* dialog = open();
    StoreManagePanel* panel = storage(dialog);
    feedInfo(40, 30, 20, 10);
    ASSERT_NE(panel, nullptr);
    // The list may need several frames to create its rows, so the test waits for the last of the
    // four before it takes the first.
    stepUntil([&] { return panel->getList()->getCreatedWidgetAt(3) != nullptr; });
    auto* food = dynamic_cast<ModifyStoreRateItem*>(panel->getList()->getCreatedWidgetAt(0));
    ASSERT_NE(food, nullptr);
    food->getInput()->setText("150", true);
    // The end of editing is delivered by hand and makes the row apply its text. 150 is held to
    // 100, which leaves 0 for the other three, and an empty text counts as 0.
    food->onInputTextChanged(food->getInput(), EditTextEventEditEnded);
    EXPECT_EQ(rates(panel->getStoreInfo()), "100/0/0/0");
    food->getInput()->setText("", true);
    food->onInputTextChanged(food->getInput(), EditTextEventEditEnded);
    EXPECT_EQ(panel->getStoreInfo().foodRate, 0);

    // At the bounds the buttons change nothing and tell nobody.
    int events = 0;
    struct Counter : engine::Ref {
        int* count;
        void onChange(ModifyStoreRateItem*, int, int) { ++*count; }
    } counter;
    counter.count = &events;
    food->addStoreRateChangedEventListener(&counter, &Counter::onChange);
    food->onButtonClick(food->getDownButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(events, 0) << "down at 0";
    // Puts the row at the upper bound directly, without going through the panel. One step down
    // then gives 99, and 99 percent of 10000 is the 9900 in the capacity label.
    food->prepareShow(ModifyStoreRateItem::kFood, 100, 1.f, 10000);
    food->onButtonClick(food->getUpButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(events, 0) << "up at 100";
    food->onButtonClick(food->getDownButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(food->getRate(), 99);
    EXPECT_EQ(food->getCapacityLabel()->getStringValue(), "9900");
}

TEST_F(Warehouse, LeavingTheTabSendsTheRatesOnlyAfterTheInformation) {
    WarehouseDialog* dialog = open();
    StoreManagePanel* panel = storage(dialog);
    ASSERT_NE(panel, nullptr);
    sent->take();
    // Leaves tab 1 for tab 0 by hand. The dialog has not received any rates yet, so a message sent
    // now would carry values the server never gave.
    dialog->onTabSwitch(nullptr, 1, 0);
    step();
    EXPECT_EQ(sent->count("Store.modifyStoreRate"), 0) << "before the first information";

    feedInfo(50, 30, 20, 0);
    // Fetched again because the tab was left in between, so the earlier pointer need not be the
    // current panel.
    panel = storage(dialog);
    ASSERT_NE(panel, nullptr);
    panel->onStoreRateChangeEvent(nullptr, ModifyStoreRateItem::kIron, 10);
    sent->take();
    dialog->onTabSwitch(nullptr, 1, 0);
    step();
    // take() returns the whole record, so the comparison also proves that nothing else was sent.
    EXPECT_EQ(sent->take(), std::vector<std::string>{
                                R"(Store.modifyStoreRate {"cityId":205030,"foodRate":45,"ironRate":10,"rockRate":18,"woodRate":27,"x":4,"y":5})"});
    EXPECT_EQ(rates(*dialog->getStoreInfo()), "45/27/18/10") << "the tab opens with the edited rates";
}

} // namespace
} // namespace varnhelm::test
