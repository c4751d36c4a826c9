// The flag chooser: the parts replaced one at a time, the create form taking the flag without a
// request, and the union's flag sent at its shown price only when it changed.

#include "Union/UnionFixture.h"
#include "Util/UnionUtil.h"
#include "View/Union/ChooseFlagDialog.h"
#include "View/Union/CreateUnionPanel.h"
#include "View/Union/UnionDialog.h"
#include "View/Union/UnionInfoPanel.h"
#include "View/Union/UnionJionDialog.h"
#include "View/Widget/UnionFlagNode.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

class ChooseFlagDialogTest : public UnionFixture {
protected:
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
    UnionInfoPanel* info = nullptr;
};

TEST_F(ChooseFlagDialogTest, EachSetterReplacesOnePart) {
    ChooseFlagDialog* dialog = ChooseFlagDialog::create();
    ASSERT_NE(dialog, nullptr);
    view()->showDialog(dialog, nullptr);
    dialog->prepareShow(ChooseFlagDialog::idsToFlafId(1, 2, 3, 4, 5), false);
    dialog->setStyle(5);
    dialog->setFlagColor(19, 0);
    dialog->setIcon(41);
    dialog->setIconColor(7);
    const int parts[] = {5, 19, 0, 41, 7};
    for (int part = 0; part < 5; ++part) EXPECT_EQ(dialog->getFlagSubId(part), parts[part]) << part;
    EXPECT_EQ(dialog->getFlagSubId(5), 0);
    EXPECT_EQ(dialog->getFlagPreview()->getFlagId(), dialog->getFlagId());
}

TEST_F(ChooseFlagDialogTest, TheCreateFormTakesTheFlagWithoutCostOrRequest) {
    UnionJionDialog* join = openJoinDialog(false);
    auto* form = join ? dynamic_cast<CreateUnionPanel*>(join->getCurrentPanel()) : nullptr;
    ASSERT_NE(form, nullptr);
    form->onButtonClick(form->getFlagButton(), engine::ui::TouchEventType::ENDED);
    auto* dialog = view()->getDialogOf<ChooseFlagDialog>(ChooseFlagDialog::kDialogType);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->getCostBack()->isEnabled());
    EXPECT_FLOAT_EQ(dialog->getCostTitle()->getPositionY(), 0.f);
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
    EXPECT_EQ(dialog->getStartFlagId(), 501191941);

    press(dialog, dialog->getOkButton());
    EXPECT_TRUE(sent->take().empty()) << "nothing changed";

    dialog = fromInfoPanel();
    ASSERT_NE(dialog, nullptr);
    dialog->setStyle(dialog->getFlagSubId(0) == 1 ? 2 : 1);
    press(dialog, dialog->getOkButton());
    EXPECT_EQ(sent->take(),
              std::vector<std::string>{"Union.modifyFlag {\"unionFlag\":" + std::to_string(dialog->getFlagId()) + "}"});
    unionReply("modifyFlag", R"({"userMoney":5000,"unionFlag":)" + std::to_string(dialog->getFlagId()) + "}");
    EXPECT_EQ(info->getUnionInfo().flag, dialog->getFlagId());
}

} // namespace
} // namespace varnhelm::test
