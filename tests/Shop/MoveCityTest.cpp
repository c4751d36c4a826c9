// Moving the city: to a province from the drop-down, or to typed coordinates kept within the
// world; both buy the goods when none is owned and ask before they move.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Base/BundleData.h"
#include "Core/Dialog/CommonWarningDialog.h"
#include "Core/ViewController.h"
#include "Shop/GoodsFixture.h"
#include "View/Shop/MoveCityAdvancedDialog.h"
#include "View/Shop/MoveCityNormalDialog.h"
#include "View/Widget/DialogTypes.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Shared by the two move dialogs, which differ in how the target is given but have the same
// confirm button and the same handler for the answer.
class MoveCity : public GoodsFixture {
protected:
    // Confirms the dialog's move and answers the question with yes.
    template <class T> std::string confirmMove(T* dialog) {
        // The tap does not send the move yet, it brings up the question.
        click(dialog, dialog->getConfirmButton());
        auto* warning = topOf<CommonWarningDialog>();
        EXPECT_NE(warning, nullptr);
        // EXPECT_NE does not stop the function, so a missing question is caught here. The empty
        // string then fails the caller's comparison instead of the test crashing.
        if (!warning) return std::string();
        // Copied before answering, since the answer may close the question and take its label
        // along. The answer goes straight to the dialog's handler, without a tap on the question
        // itself.
        const std::string asked = warning->getContentLabel()->getStringValue();
        dialog->onMoveCityWaringDialogEvent(warning, WarningDialogEventConfirm);
        return asked;
    }
    // A smaller y means further open: kListOpenY lies below kListClosedY.
    float listY(MoveCityNormalDialog* dialog) { return dialog->getListPanel()->getPositionY(); }
};

TEST_F(MoveCity, TypedCoordinatesAreKeptWithinTheWorld) {
    MoveCityAdvancedDialog* dialog = open<MoveCityAdvancedDialog>();
    ASSERT_NE(dialog, nullptr);
    // Opening asks for two things: how many of goods 82 the player owns, and the shop's offer for
    // it, needed when the answer is none.
    EXPECT_EQ(sent->take(), (std::vector<std::string>{R"(Goods.getSingleGoods {"gid":82})",
                                                      R"(Shop.getShopInfoByGids {"gids":"82"})"}));
    EXPECT_EQ(dialog->getInputX()->getStringValue(), "0");
    EXPECT_EQ(dialog->getInputX()->getMaxLength(), 3);
    struct Case {
        const char* typed;
        int kept;
    };
    // Three characters still allow 750, so the length limit alone does not keep the number inside
    // the world. 750 becomes 500, -3 becomes 0, and 12a keeps its leading digits, 12.
    for (const Case& c : {Case{"750", 500}, Case{"-3", 0}, Case{"12a", 12}, Case{"0", 0}}) {
        SCOPED_TRACE(c.typed);
        dialog->getInputX()->setText(c.typed);
        dialog->onTextFieldEvent(dialog->getInputX(), EditTextEventEditEnded);
        EXPECT_EQ(dialog->getTargetX(), c.kept);
        // The field is rewritten too, so the player sees the number that will be sent and not the
        // one typed.
        EXPECT_EQ(dialog->getInputX()->getStringValue(), std::to_string(c.kept));
    }
    dialog->getInputY()->setText("999");
    // Had this event counted, 999 would have been held at 500. The target stays at its starting 0.
    dialog->onTextFieldEvent(dialog->getInputY(), EditTextEventTextChanged);
    EXPECT_EQ(dialog->getTargetY(), 0) << "only the end of typing counts";
}

TEST_F(MoveCity, FromATileTheTargetIsPresetAndTheQuestionNamesIt) {
    BundleData args;
    args.addInt(DialogTypes::kMoveCityXKey, 123);
    args.addInt(DialogTypes::kMoveCityYKey, 45);
    auto* dialog = dynamic_cast<MoveCityAdvancedDialog*>(
        ViewController::getInstance()->openDialog(DialogTypes::kMoveCityAdvanced, args));
    ASSERT_NE(dialog, nullptr);
    stepFor(0.6);
    EXPECT_EQ(dialog->getInputX()->getStringValue(), "123");
    EXPECT_EQ(dialog->getInputY()->getStringValue(), "45");
    // None owned, and an offer at 500: this pair of replies is what puts the buy button in the
    // place of confirm.
    reply("Goods", "getSingleGoods", "{\"goods\":" + goodsJson(82, 0) + "}");
    reply("Shop", "getShopInfoByGids", listOf("goodsList", {offerJson(82, 500, 500)}));
    EXPECT_TRUE(dialog->getBuyButton()->isVisible());
    EXPECT_FALSE(dialog->getConfirmButton()->isVisible());
    sent->take();
    click(dialog, dialog->getBuyButton());
    // The id 882 is the offer's, not the goods' 82: a purchase names what the shop sells, while
    // the question of how many are owned goes by gid.
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Shop.buyGoods {"buyType":1,"count":1,"id":882})"});
    reply("Shop", "buyGoods", R"({"moneyCost": 500, "goods": {"gid": 82, "name": "Goods 82", "count": 1}})");
    reply("Goods", "getSingleGoods", "{\"goods\":" + goodsJson(82, 1) + "}");
    EXPECT_TRUE(dialog->getConfirmButton()->isVisible());
    EXPECT_FALSE(dialog->getBuyButton()->isVisible());

    // Empties the record, so that the check after the question sees the move request by itself.
    sent->take();
    EXPECT_EQ(confirmMove(dialog), "Move Harbour to (123, 45)?");
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Goods.changeCityPositionPointing {"xpos":123,"ypos":45})"});
    // Listening starts after the request and before the reply, so the one event counted can come
    // from nothing but the reply. Its targetCid packs the place as y * 1000 + x: 45 * 1000 + 123 =
    // 45123.
    EventRecorder events(bus());
    events.listen({SwitchToCity});
    reply("Goods", "changeCityPositionPointing", R"({"targetCid": 45123})");
    EXPECT_EQ(events.take().size(), 1u) << "the city scene reloads the moved city";
    stepFor(0.6);
    EXPECT_EQ(topOf<MoveCityAdvancedDialog>(), nullptr);
}

TEST_F(MoveCity, AProvinceIsPickedFromTheListAndNoChoiceSendsProvinceZero) {
    MoveCityNormalDialog* dialog = open<MoveCityNormalDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(sent->take(), (std::vector<std::string>{R"(Goods.getSingleGoods {"gid":24})",
                                                      R"(Shop.getShopInfoByGids {"gids":"24"})",
                                                      "World.getProvinceInfoList"}));
    EXPECT_EQ(dialog->getChosenLabel()->getStringValue(), "Anywhere");
    std::string provinces;
    // Fifteen provinces with ids 101 to 115, two more than the list takes.
    for (int i = 1; i <= 15; ++i)
        provinces += std::string(i > 1 ? "," : "") + "{\"province\":" + std::to_string(100 + i) +
                     ",\"name\":\"P" + std::to_string(i) + "\"}";
    reply("World", "getProvinceInfoList", "{\"provinceList\":[" + provinces + "]}");
    EXPECT_EQ(dialog->getProvinces().size(), 13u) << "provinces beyond the thirteenth are ignored";
    // Entries of the drop-down number the provinces from 1, so the thirteenth is entry 13 although
    // it is at index 12 in getProvinces().
    EXPECT_EQ(dialog->getEntryLabel(13)->getStringValue(), "P13");
    reply("Goods", "getSingleGoods", "{\"goods\":" + goodsJson(24, 1) + "}");

    // With nothing picked the move is still allowed: the question says Anywhere and the request
    // carries province 0.
    EXPECT_EQ(confirmMove(dialog), "Move Harbour to Anywhere?");
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Goods.changeCityPosition {"province":0})"});

    // That move gets no reply, so the dialog is still open and can be prepared for a second one.
    // Whatever this sends is thrown away, leaving the record for the next move.
    dialog->prepareShow();
    sent->take();
    click(dialog, dialog->getSpinnerButton());
    stepFor(0.3);
    EXPECT_LE(listY(dialog), MoveCityNormalDialog::kListOpenY);
    EXPECT_TRUE(dialog->getListBack()->isVisible());
    // Entry 2 is P2, whose id is 102. The label shows the name, the request sends the id.
    dialog->onListClick(dialog->getEntry(2), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(dialog->getChosenLabel()->getStringValue(), "P2");
    EXPECT_EQ(dialog->getSelectedProvince(), 102);
    // Picking also closes the list, with no second tap on the spinner. The panel is hidden once
    // the slide is over.
    stepFor(0.3);
    EXPECT_FALSE(dialog->getListPanel()->isVisible());
    EXPECT_EQ(confirmMove(dialog), "Move Harbour to P2?");
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Goods.changeCityPosition {"province":102})"});
    reply("Goods", "changeCityPosition", R"({"targetCid": 1})");
    stepFor(0.6);
    EXPECT_EQ(topOf<MoveCityNormalDialog>(), nullptr);
}

TEST_F(MoveCity, ASecondTapReversesTheListFromWhereItIs) {
    MoveCityNormalDialog* dialog = open<MoveCityNormalDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FLOAT_EQ(listY(dialog), MoveCityNormalDialog::kListClosedY);
    click(dialog, dialog->getSpinnerButton());
    // 0.3 seconds are enough for the whole slide, so 0.11 catches the list between its two ends.
    stepFor(0.11);
    const float midway = listY(dialog);
    EXPECT_LT(midway, MoveCityNormalDialog::kListClosedY);
    EXPECT_GT(midway, MoveCityNormalDialog::kListOpenY);
    EXPECT_TRUE(dialog->isListOpen());
    click(dialog, dialog->getSpinnerButton());
    // The flag turns with the tap and not when the slide ends, which is what lets a tap in
    // mid-slide reverse it.
    EXPECT_FALSE(dialog->isListOpen());
    stepFor(0.06);
    // Just 0.06 seconds after the second tap y is already above the midway value: the list turns
    // round where it is and does not finish opening first.
    EXPECT_GT(listY(dialog), midway) << "moving back down";
    stepFor(0.5);
    EXPECT_FLOAT_EQ(listY(dialog), MoveCityNormalDialog::kListClosedY);
    // Panel and back are hidden again at the end.
    EXPECT_FALSE(dialog->getListPanel()->isVisible());
    EXPECT_FALSE(dialog->getListBack()->isVisible());
}

} // namespace
} // namespace varnhelm::test
