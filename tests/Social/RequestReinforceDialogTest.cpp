// The reinforcement request: maxima by government level, the slider and the typed amount (read
// saturating, then cut to the maximum), the request's resource list in ascending type, amounts
// kept across the tabs, the troop request and its refusals.

#include "Social/ChatRowsFixture.h"

#include <cmath>

#include "Core/Overlay/EditText.h"
#include "Model/DataManager.h"
#include "Model/MemCity.h"
#include "Model/MemUser.h"
#include "View/Social/RequestReinforceDialog.h"
#include "View/Social/RequestReinforcePanels.h"
#include "ui/Button.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "Util/StringUtil.h"

namespace varnhelm::test {
namespace {

using engine::ui::TouchEventType;

class RequestReinforceDialogTest : public ChatRowsFixture {
protected:
    // The building is put in place before the dialog opens, because the maxima depend on its
    // level. Returns null when the dialog could not be opened.
    RequestReinforceDialog* openAt(int governmentLevel) {
        buildingOfKind(6, governmentLevel);
        auto* dialog = open<RequestReinforceDialog>();
        if (dialog) dialog->prepareShow();
        return dialog;
    }
    // Rows in the order gold, food, wood, rock, iron.
    static ReinforceResourceItem* item(RequestReinforceDialog* d, int type) {
        // Searches by type because gold, type 5, stands first on screen, so position and type
        // differ. Use it only on the resource tab; on the troop tab getResourcePanel() is null.
        for (ReinforceResourceItem* i : d->getResourcePanel()->getItems())
            if (i->getResourceType() == type) return i;
        return nullptr;
    }
    static void type(ReinforceResourceItem* row, const std::string& text) { row->getInput()->setText(text, true); }
    static void tap(RequestReinforceDialog* d, engine::ui::Button* b) { d->onButtonClick(b, TouchEventType::ENDED); }
    std::string sentRequest() {
        const std::vector<std::string> asked = sentOf("Chat.ShareSth");
        // Gives an empty string when nothing was sent, so a find() on it fails the check instead
        // of reading past an empty list.
        return asked.empty() ? std::string() : asked.back();
    }
};

TEST_F(RequestReinforceDialogTest, TheGovernmentSetsTheMaximum) {
    struct Case {
        int level;
        int maximum;
    };
    // Levels 0 and 11 lie outside the table and get the same 20000 as level 1.
    for (const Case& c : {Case{0, 20000}, Case{1, 20000}, Case{2, 30000}, Case{4, 100000}, Case{10, 1500000},
                          Case{11, 20000}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(reinforceMaximumForGovernment(c.level), c.maximum);
    }
    RequestReinforceDialog* dialog = openAt(4);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->getResourcePanel()->getItems().size(), 5u);
    EXPECT_EQ(dialog->getResourcePanel()->getItems()[0]->getResourceType(), 5) << "gold first";
    ReinforceResourceItem* food = item(dialog, 1);
    EXPECT_EQ(food->getMaximum(), 100000);
    // 37 percent of the maximum of 100000 gives 37000. The event is delivered by hand, and the
    // count and the text field must both follow it.
    food->getSlider()->setPercent(37);
    food->onSliderEvent(food->getSlider(), engine::ui::SliderEventType::PERCENT_CHANGED);
    EXPECT_EQ(food->getCount(), 37000);
    EXPECT_EQ(food->getInput()->getStringValue(), "37000");
    // One tap goes straight to the maximum, not up by a step, and moves the slider along.
    food->onButtonClick(food->getAddButton(), TouchEventType::ENDED);
    EXPECT_EQ(food->getCount(), 100000);
    EXPECT_EQ(food->getSlider()->getPercent(), 100);
}

// The stock labels follow the city's resources; a stock past any integer shows the nearest end,
// NaN shows 0.
TEST_F(RequestReinforceDialogTest, StocksPastEveryRangeShowTheNearestEnd) {
    RequestReinforceDialog* dialog = openAt(4);
    ASSERT_NE(dialog, nullptr);
    MemCityResource* stock = DataManager::getInstance()->getCityResource();
    ASSERT_NE(stock, nullptr);
    // This is 2 to the power of 63, one more than the largest 64-bit integer. Converting such a
    // double directly is undefined in C++, so the value has to be limited first.
    stock->food = 9223372036854775808.0;
    stock->wood = -1e30;
    // NaN compares false with everything, so limiting by comparisons alone would let it through.
    stock->rock = std::nan("");
    stock->iron = 1234;
    RequestReinforceResourcePanel* panel = dialog->getResourcePanel();
    panel->updateCityResource();
    EXPECT_EQ(panel->getStockLabel(0)->getStringValue(), StringUtil::intToFormatString(9223372036854775807LL, 1));
    // The lowest value is written as a subtraction because its digits without the sign don't fit
    // in a long long.
    EXPECT_EQ(panel->getStockLabel(1)->getStringValue(), StringUtil::intToFormatString(-9223372036854775807LL - 1, 1));
    EXPECT_EQ(panel->getStockLabel(2)->getStringValue(), StringUtil::intToFormatString(0, 1));
    EXPECT_EQ(panel->getStockLabel(3)->getStringValue(), StringUtil::intToFormatString(1234, 1));
}

TEST_F(RequestReinforceDialogTest, TypedAmountsAreCutToTheMaximumAndSentInAscendingType) {
    struct Case {
        const char* typed;
        int count;
    };
    RequestReinforceDialog* dialog = openAt(5);
    // The maximum at level 5 is 200000. Ten digits exceed a 32-bit int and must end at the maximum
    // rather than wrap around; "12ab" counts its leading digits; empty and negative input count as
    // 0.
    for (const Case& c : {Case{"250000", 200000}, Case{"9999999999", 200000}, Case{"12ab", 12}, Case{"", 0},
                          Case{"-5", 0}}) {
        SCOPED_TRACE(c.typed);
        ReinforceResourceItem* wood = item(dialog, 2);
        type(wood, c.typed);
        EXPECT_EQ(wood->getCount(), c.count);
        EXPECT_EQ(wood->getInput()->getStringValue(), c.typed) << "the field keeps what was typed";
    }
    type(item(dialog, 2), "250000");
    tap(dialog, dialog->getSendButton());
    // The string starts with the number of pairs, 5, followed by type and amount for each. Wood,
    // type 2, carries the cut 200000 and not the typed 250000, and gold comes last although its
    // row is first.
    EXPECT_NE(sentRequest().find(R"("resNeed":"5,1,0,2,200000,3,0,4,0,5,0")"), std::string::npos) << sentRequest();

    type(item(dialog, 2), "500");
    EXPECT_EQ(dialog->getResourcePanel()->getResourcesStr(), "5,1,0,2,500,3,0,4,0,5,0");
}

TEST_F(RequestReinforceDialogTest, AmountsSurviveTheTroopTabAndTheTroopRequestIsEmpty) {
    RequestReinforceDialog* dialog = openAt(4);
    ASSERT_FALSE(dialog->getDestinations().empty());
    type(item(dialog, 3), "700");
    dialog->onTabSwitch(dialog->getTabs(), 0, 1);
    // The resource panel is gone while the troop tab is shown, so pointers to its rows must not be
    // used after the switch.
    EXPECT_EQ(dialog->getResourcePanel(), nullptr);
    ASSERT_NE(dialog->getTroopPanel(), nullptr);
    tap(dialog, dialog->getSendButton());
    const std::string troops = sentRequest();
    EXPECT_NE(troops.find(R"("helpType":1)"), std::string::npos) << troops;
    // The 700 typed on the other tab must not slip into the troop request.
    EXPECT_NE(troops.find(R"("resNeed":"")"), std::string::npos) << troops;
    EXPECT_NE(troops.find(R"("soldierNeed":"")"), std::string::npos) << troops;
    EXPECT_NE(troops.find("\"cityId\":" + std::to_string(dialog->getDestinations()[0].cid)), std::string::npos);
    // Sending alone does not close the dialog; it closes once the server's reply arrives.
    EXPECT_FALSE(closing(dialog));
    reply("Chat", "ShareSth", R"({"shareType":6})");
    EXPECT_TRUE(closing(dialog));

    dialog = openAt(4);
    type(item(dialog, 3), "700");
    dialog->switchTo(RequestReinforceTroop);
    dialog->switchTo(RequestReinforceResource);
    // The row is looked up again after the round trip, since the panel it belonged to was removed
    // in between.
    EXPECT_EQ(item(dialog, 3)->getCount(), 700);
}

TEST_F(RequestReinforceDialogTest, RefusalsNothingAskedAndUnderProtection) {
    RequestReinforceDialog* dialog = openAt(4);
    tap(dialog, dialog->getSendButton());
    EXPECT_EQ(lastToast(), "Nothing asked");
    EXPECT_TRUE(sentOf("Chat.ShareSth").empty());
    EXPECT_TRUE(RequestReinforceDialog::isResourceStrAllZero("5,1,0,2,0,3,0,4,0,5,0"));
    // Only the amounts decide: the leading count and the type numbers are nonzero in both strings,
    // and here the last amount, for type 5, is 1.
    EXPECT_FALSE(RequestReinforceDialog::isResourceStrAllZero("5,1,0,2,0,3,0,4,0,5,1"));

    data()->getUser()->state = 1;
    // A troop request goes out without any amounts, so on this tab the refusal can only come from
    // the user's state.
    dialog->switchTo(RequestReinforceTroop);
    tap(dialog, dialog->getSendButton());
    EXPECT_EQ(lastToast(), "Protected");
    EXPECT_TRUE(sentOf("Chat.ShareSth").empty());
}

TEST_F(RequestReinforceDialogTest, DestinationsNameTheCityAndItsPlace) {
    ReinforceDestinationItem* unnamed = ReinforceDestinationItem::create();
    // The id holds the second coordinate times 1000 plus the first: 205030 gives 30 and 205, and
    // 40010 gives 10 and 40. An empty name is shown as "City".
    unnamed->prepareShow(205030, "");
    EXPECT_EQ(unnamed->getNameLabel()->getStringValue(), "City(30, 205)");
    unnamed->prepareShow(40010, "Keep");
    EXPECT_EQ(unnamed->getNameLabel()->getStringValue(), "Keep(10, 40)");

    RequestReinforceDialog* dialog = openAt(4);
    EXPECT_EQ(dialog->getSelectedDestination(), 0);
    ASSERT_NE(dialog->getShownDestination(), nullptr);
    dialog->onDestinationSelect(nullptr, 99);
    EXPECT_EQ(dialog->getSelectedDestination(), 0) << "an index outside the cities is ignored";
}

} // namespace
} // namespace varnhelm::test
