// The flag chooser: the parts replaced one at a time, the create form taking the flag without a
// request, the union's flag sent at its shown price only when it changed, and the step panels'
// pickers driving the parts (counters, item touches, random re-selection).

#include "Union/UnionFixture.h"
#include "Util/ResourceName.h"
#include "Util/UnionUtil.h"
#include "View/Union/ChooseFlagDialog.h"
#include "View/Union/ChooseFlagItems.h"
#include "View/Union/ChooseFlagPanels.h"
#include "View/Union/CreateUnionPanel.h"
#include "View/Union/UnionDialog.h"
#include "View/Union/UnionInfoPanel.h"
#include "View/Union/UnionJionDialog.h"
#include "View/Widget/DynamicCycleListView.h"
#include "View/Widget/FaceBase.h"
#include "View/Widget/UnionFlagNode.h"
#include "View/Widget/UnionFlagStyle.h"
#include "View/World/WorldUnionFlag.h"
#include "sprites/Sprite.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// The tests reach the chooser in two ways: through the info panel of a union, where a change costs
// money and is sent, or directly with a given flag. Choices go in through setters, pickers or item
// touches, and are read back as flag parts, preview nodes, counters and the centred picker item,
// which all have to agree. Pickers settle over a few frames, so most checks come after step or
// stepFor.
class ChooseFlagDialogTest : public UnionFixture {
protected:
    // Opens the union dialog, feeds it a leader's union info and triggers the flag change from
    // there. Each call points info at the newly opened panel, and the requests made on the way are
    // dropped. Returns null if the panel or the chooser is absent.
    ChooseFlagDialog* fromInfoPanel() {
        info = infoPanelOf(openUnionDialog());
        feedUnionInfo(UnionPositionLeader);
        if (!info) return nullptr;
        info->onClick(UnionRightChangeFlag);
        sent->take();
        return view()->getDialogOf<ChooseFlagDialog>(ChooseFlagDialog::kDialogType);
    }
    static void press(ChooseFlagDialog* dialog, engine::ui::Button* button) {
        dialog->onButtonClick(button, engine::ui::TouchEventType::ENDED);
    }
    // A chooser shown with the flag and no target, its first step settled.
    ChooseFlagDialog* shownChooser(int flagId) {
        ChooseFlagDialog* dialog = ChooseFlagDialog::create();
        if (!dialog) return nullptr;
        view()->showDialog(dialog, nullptr);
        dialog->prepareShow(flagId, false);
        step(3);
        return dialog;
    }
    // Shows the step and lets its pickers settle on their choice.
    ChooseFlagPanel* stepTo(ChooseFlagDialog* dialog, int stepIndex) {
        press(dialog, dialog->getStepButton(stepIndex));
        step(3);
        // Read only after the press, because changing steps replaces the panel. A panel pointer
        // obtained before the change must not be used any more.
        return dialog->getCurrentPanel();
    }
    static std::string counterOf(ChooseFlagPanel* panel, int picker) {
        return panel && panel->getCounter(picker) ? panel->getCounter(picker)->getStringValue() : "<none>";
    }
    // The index the picker shows at its centre, or -1.
    static int centredIndex(ChooseFlagPanel* panel, int picker) {
        DynamicCycleListView* list = panel ? panel->getPicker(picker) : nullptr;
        if (!list) return -1;
        for (engine::ui::Widget* item : list->getAllItems()) {
            // An item's x is relative to the scrolled inner container, so the container's offset
            // is added to get its place in the visible list. In a list 400 wide with the container
            // at -300, the item at 500 lands on 200 and is the centred one. Half a unit of
            // tolerance absorbs rounding.
            const float centre = item->getPositionX() + list->getInnerContainer()->getPositionX();
            // Returns the item's index in the list's data, which is the flag part it stands for,
            // not its place among the widgets that happen to exist.
            if (std::fabs(centre - list->getSize().width / 2) < 0.5f) return list->getCreatedWidgetIndex(item);
        }
        return -1;
    }
    UnionInfoPanel* info = nullptr;
};

TEST_F(ChooseFlagDialogTest, EachSetterReplacesOnePart) {
    addPicture(ResourceName::Image::WORLD_UNION_FLAG, 256, 256);
    ChooseFlagDialog* dialog = ChooseFlagDialog::create();
    ASSERT_NE(dialog, nullptr);
    view()->showDialog(dialog, nullptr);
    // Each starting part differs from the value set below (1 to 5, 2 to 19, 3 to 0, 4 to 41, 5 to
    // 7), so a setter that did nothing, or wrote to the wrong part, would show.
    dialog->prepareShow(ChooseFlagDialog::idsToFlafId(1, 2, 3, 4, 5), false);
    dialog->setStyle(5);
    dialog->setFlagColor(19, 0);
    dialog->setIcon(41);
    dialog->setIconColor(7);
    // Part order used throughout: 0 style, 1 and 2 the two flag colours, 3 icon, 4 icon colour.
    // The 0 as second colour also shows that zero is a real choice and not taken for unset.
    const int parts[] = {5, 19, 0, 41, 7};
    for (int part = 0; part < 5; ++part) EXPECT_EQ(dialog->getFlagSubId(part), parts[part]) << part;
    // There are five parts, so index 5 is past the end and yields 0.
    EXPECT_EQ(dialog->getFlagSubId(5), 0);
    EXPECT_EQ(dialog->getFlagPreview()->getFlagId(), dialog->getFlagId());
    // Every preview follows the parts.
    EXPECT_EQ(dialog->getStylePreview()->getStyle(), 5);
    EXPECT_EQ(dialog->getStylePreview()->getFirstColor(), 19);
    // Four swatches show three colours: the first two follow the flag colours, and the last two
    // both follow the icon colour.
    const int swatchParts[] = {19, 0, 7, 7};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(dialog->getSwatch(i)->getColor(), UnionUtil::getUnionFlagColor(swatchParts[i])) << "swatch " << i;
    EXPECT_EQ(dialog->getIconPreview()->getIcon(), 41);
    EXPECT_EQ(dialog->getIconPreview()->getColour(), 7);
    auto* world = dynamic_cast<WorldUnionFlag*>(dialog->getWorldPreview());
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->getFlagId(), dialog->getFlagId());
    EXPECT_FALSE(world->isAnimated());
    EXPECT_EQ(world->getPosition(), engine::Point(-29, -23));
    EXPECT_EQ(world->getParent()->getName(), "img_preview_world");
    EXPECT_EQ(world->getParent()->getChildrenCount(), 1u) << "the earlier previews are gone";
}

TEST_F(ChooseFlagDialogTest, TheCreateFormTakesTheFlagWithoutCostOrRequest) {
    UnionJionDialog* join = openJoinDialog(false);
    auto* form = join ? dynamic_cast<CreateUnionPanel*>(join->getCurrentPanel()) : nullptr;
    ASSERT_NE(form, nullptr);
    form->onButtonClick(form->getFlagButton(), engine::ui::TouchEventType::ENDED);
    auto* dialog = view()->getDialogOf<ChooseFlagDialog>(ChooseFlagDialog::kDialogType);
    ASSERT_NE(dialog, nullptr);
    // Without a price the cost box is off and the title sits at 0; with a price, as in the next
    // test, it moves to -15.
    EXPECT_FALSE(dialog->getCostBack()->isEnabled());
    EXPECT_FLOAT_EQ(dialog->getCostTitle()->getPositionY(), 0.f);
    // The form begins with a random flag, so the new icon is picked to differ from whatever was
    // drawn: 9, or 8 if it was 9 already.
    dialog->setIcon(dialog->getFlagSubId(3) == 9 ? 8 : 9);
    sent->take();
    press(dialog, dialog->getOkButton());
    EXPECT_TRUE(sent->take().empty());
    EXPECT_EQ(form->getFlagId(), dialog->getFlagId());
}

TEST_F(ChooseFlagDialogTest, TheUnionsFlagIsSentOnlyWhenChangedAtTheShownPrice) {
    ChooseFlagDialog* dialog = fromInfoPanel();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isWithCost());
    EXPECT_TRUE(dialog->getCostBack()->isEnabled());
    EXPECT_EQ(dialog->getCostLabel()->getStringValue(), "1000");
    EXPECT_FLOAT_EQ(dialog->getCostTitle()->getPositionY(), -15.f);
    // The chooser begins with the flag from the union info; OK sends a request only if the flag
    // has since moved away from it.
    EXPECT_EQ(dialog->getStartFlagId(), 501191941);

    press(dialog, dialog->getOkButton());
    EXPECT_TRUE(sent->take().empty()) << "nothing changed";

    // Opened a second time through the info panel, which also points info at the panel checked at
    // the end of the test.
    dialog = fromInfoPanel();
    ASSERT_NE(dialog, nullptr);
    // Style 1, or 2 if it is 1 already, so the flag is certain to differ from the starting one.
    dialog->setStyle(dialog->getFlagSubId(0) == 1 ? 2 : 1);
    press(dialog, dialog->getOkButton());
    // Only the flag id is sent; the price shown in the dialog is not part of the request.
    EXPECT_EQ(sent->take(),
              std::vector<std::string>{"Union.modifyFlag {\"unionFlag\":" + std::to_string(dialog->getFlagId()) + "}"});
    unionReply("modifyFlag", R"({"userMoney":5000,"unionFlag":)" + std::to_string(dialog->getFlagId()) + "}");
    // The info panel's own copy of the union data has to follow the reply, or it would go on
    // showing the old flag.
    EXPECT_EQ(info->getUnionInfo().flag, dialog->getFlagId());
}

TEST_F(ChooseFlagDialogTest, EachStepShowsItsPanelAtTheCurrentParts) {
    // Five different parts, so a panel that opened on the wrong part would centre the wrong item.
    const int flag = ChooseFlagDialog::idsToFlafId(4, 7, 12, 30, 15);
    ChooseFlagDialog* dialog = shownChooser(flag);
    ASSERT_NE(dialog, nullptr);
    struct Case {
        int step;
        std::vector<int> parts;
        std::vector<std::string> counters;
    };
    // Counters are the part plus one over the number of choices: icon 30 reads 31/42 and style 4
    // reads 5/6. The colour step is the only one with two pickers, for parts 1 and 2.
    const Case cases[] = {{0, {4}, {"5/6"}},
                          {1, {7, 12}, {"8/20", "13/20"}},
                          {2, {30}, {"31/42"}},
                          {3, {15}, {"16/20"}}};
    const char* const panels[] = {"ChooseFlagStylePanel", "ChooseFlagColorPanel", "ChooseFlagIconPanel",
                                  "ChooseIconColorPanel"};
    for (const Case& c : cases) {
        ChooseFlagPanel* panel = stepTo(dialog, c.step);
        ASSERT_NE(panel, nullptr) << c.step;
        ASSERT_NE(panel->getParent(), nullptr);
        EXPECT_EQ(panel->getParent()->getName(), "pnl_scr");
        EXPECT_EQ(panel->getParent()->getChildrenCount(), 1u) << "the previous step's panel is gone";
        EXPECT_EQ(panel->getPickerCount(), static_cast<int>(c.parts.size())) << panels[c.step];
        for (size_t p = 0; p < c.parts.size(); ++p) {
            EXPECT_EQ(centredIndex(panel, static_cast<int>(p)), c.parts[p]) << panels[c.step] << " picker " << p;
            EXPECT_EQ(counterOf(panel, static_cast<int>(p)), c.counters[p]) << panels[c.step] << " picker " << p;
        }
        // Exactly one of the four step buttons carries the lit picture, so the previous step's
        // button has to be reset as well.
        for (int b = 0; b < 4; ++b)
            EXPECT_EQ(dialog->getStepButton(b)->getNormalFile(),
                      b == c.step ? "TarnholtUI/union_ui/union_ui_choose_flag_tab_btn_on.png"
                                  : "TarnholtUI/union_ui/union_ui_choose_flag_tab_btn.png");
    }
    EXPECT_EQ(dialog->getFlagId(), flag) << "settling on the shown parts changes nothing";

    // A choice made on one step is shown again when the step is built afresh.
    ChooseFlagPanel* style = stepTo(dialog, 0);
    style->getPicker(0)->setChooseIndex(1);
    step(3);
    EXPECT_EQ(dialog->getFlagSubId(0), 1);
    // Going to the icon step discards the style panel. The one built on return can know the choice
    // only from the flag's parts, hence the new pointer and the checks on it.
    stepTo(dialog, 2);
    style = stepTo(dialog, 0);
    EXPECT_EQ(centredIndex(style, 0), 1);
    EXPECT_EQ(counterOf(style, 0), "2/6");
}

TEST_F(ChooseFlagDialogTest, CountersAreBlankUntilAChoiceAndTheLastIconCountsFortyTwo) {
    ChooseFlagDialog* dialog = shownChooser(ChooseFlagDialog::idsToFlafId(0, 0, 1, 3, 2));
    ASSERT_NE(dialog, nullptr);
    // Pressed directly instead of through stepTo, because that helper runs three frames and the
    // picker would have settled and filled its counter.
    press(dialog, dialog->getStepButton(2));
    ChooseFlagPanel* icons = dialog->getCurrentPanel();
    ASSERT_NE(dynamic_cast<ChooseFlagIconPanel*>(icons), nullptr);
    EXPECT_EQ(counterOf(icons, 0), "");
    EXPECT_EQ(icons->getCounter(0)->getFontSize(), 25);
    // Index 41 is the last of the 42 icons, so the counter has to reach 42/42 without running past
    // the end.
    icons->getPicker(0)->setChooseIndex(41);
    step(3);
    EXPECT_EQ(counterOf(icons, 0), "42/42");
    EXPECT_EQ(dialog->getFlagSubId(3), 41);
    EXPECT_EQ(dialog->getIconPreview()->getIcon(), 41);
    EXPECT_EQ(dialog->getFlagPreview()->getIcon(), 41);
}

TEST_F(ChooseFlagDialogTest, TouchingAnItemCentresItInItsOwnPicker) {
    ChooseFlagDialog* dialog = shownChooser(ChooseFlagDialog::idsToFlafId(1, 5, 9, 3, 2));
    ASSERT_NE(dialog, nullptr);
    ChooseFlagPanel* colours = stepTo(dialog, 1);
    ASSERT_NE(colours, nullptr);
    // The second colour's item two to the right of the centre.
    auto* item = dynamic_cast<ChooseColorItem*>(colours->getPicker(1)->getCreatedWidgetAt(11));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getColorType(), ChooseColorTypeSecond);
    EXPECT_EQ(item->getSquare()->getBackGroundColor(), UnionUtil::getUnionFlagColor(11));
    item->onButtonClick(item->getBack(), engine::ui::TouchEventType::ENDED);
    // A touch scrolls the item to the centre over time, so this waits 1.5 seconds instead of a few
    // frames.
    stepFor(1.5);
    EXPECT_EQ(dialog->getFlagSubId(2), 11);
    // Both colour pickers use the same item class and differ only in the item's type, which
    // decides the picker that moves. Mixing them up would change part 1 here.
    EXPECT_EQ(dialog->getFlagSubId(1), 5) << "the first colour stays";
    EXPECT_EQ(counterOf(colours, 1), "12/20");
    EXPECT_EQ(dialog->getSwatch(1)->getColor(), UnionUtil::getUnionFlagColor(11));
    EXPECT_EQ(dialog->getStylePreview()->getSecondColor(), 11);

    // An item of a step not shown changes nothing.
    ChooseFlagPanel* icons = stepTo(dialog, 2);
    ASSERT_NE(icons, nullptr);
    const int before = dialog->getFlagId();
    // A loose item of the first colour, touched while the icon step is up and no colour picker
    // exists. Its colour 4 differs from the flag's 5, so a choice wrongly taken over would change
    // the flag id.
    item = ChooseColorItem::create();
    item->prepareShow(4, ChooseColorTypeFirst);
    item->onButtonClick(item->getBack(), engine::ui::TouchEventType::ENDED);
    stepFor(1.5);
    EXPECT_EQ(dialog->getFlagId(), before);
}

TEST_F(ChooseFlagDialogTest, RandomOnTheIconStepMovesThePickerAndRetintsEveryIcon) {
    ChooseFlagDialog* dialog = shownChooser(ChooseFlagDialog::idsToFlafId(2, 0, 1, 5, 3));
    ASSERT_NE(dialog, nullptr);
    ChooseFlagPanel* icons = stepTo(dialog, 2);
    ASSERT_NE(icons, nullptr);
    int drawn = dialog->getFlagId();
    // A random draw can repeat a value, so it is retried, at most 20 times, until both icon and
    // icon colour are new. The last two digits of the id are the icon colour and the two before
    // them the icon: the starting flag ends in 0503, giving 3 and 5.
    for (int tries = 0; tries < 20 && (drawn % 100 == 3 || drawn / 100 % 100 == 5); ++tries) {
        press(dialog, dialog->getRandomButton());
        drawn = dialog->getFlagId();
    }
    // The tint check needs a changed colour, since with the old one the icons would match without
    // any re-tinting.
    ASSERT_NE(drawn % 100, 3) << "a new icon colour drawn";
    // Re-tinted at once, before the picker moves.
    const std::vector<engine::ui::Widget*> items = icons->getPicker(0)->getAllItems();
    ASSERT_FALSE(items.empty());
    for (engine::ui::Widget* widget : items) {
        auto* item = dynamic_cast<ChooseIconItem*>(widget);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getFace()->getColour(), dialog->getFlagSubId(4)) << "icon " << item->getIcon();
    }
    step(3);
    EXPECT_EQ(dialog->getCurrentPanel(), icons);
    // Moving the picker to the drawn icon reports a choice back to the dialog. That has to be the
    // same icon, or the random flag would be altered while settling.
    EXPECT_EQ(dialog->getFlagId(), drawn) << "the re-selection keeps the drawn flag";
    EXPECT_EQ(centredIndex(icons, 0), dialog->getFlagSubId(3));
    EXPECT_EQ(counterOf(icons, 0), std::to_string(dialog->getFlagSubId(3) + 1) + "/42");
    EXPECT_EQ(dialog->getSwatch(2)->getColor(), UnionUtil::getUnionFlagColor(dialog->getFlagSubId(4)));
    EXPECT_EQ(dialog->getSwatch(3)->getColor(), dialog->getSwatch(2)->getColor());
}

} // namespace
} // namespace varnhelm::test
