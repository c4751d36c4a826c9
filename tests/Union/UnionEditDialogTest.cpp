// The union's text dialogs: each edit sends the other text as it received it, save is hidden
// until edit, the counter turns red past 200 letters, and a share (even empty) is sent and kept.

#include "Union/UnionFixture.h"
#include "Base/LocalStoreManager.h"
#include "View/Union/ModifyUnionAnnounceDialog.h"
#include "View/Union/ModifyUnionIntroDialog.h"
#include "View/Union/ShareUnionDialog.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Checks the union text dialogs through their common base: what the field shows, which buttons are
// enabled, and what saving sends. open() builds a dialog of the type asked for and gives it a
// fixed union with two different texts, so a mix-up of introduction and announcement shows in the
// request. press() calls the button handler directly. The share dialog differs from the two edit
// dialogs: it is ready for typing from the start, and its text comes from the local store.
class UnionEditDialogTest : public UnionFixture {
protected:
    template <class D> D* open() {
        D* dialog = D::create();
        if (!dialog) return nullptr;
        view()->showDialog(dialog, nullptr);
        MemLoadUnionInfo info;
        info.id = 12;
        info.name = "Wolves";
        info.intro = "Old intro";
        info.announcement = "Old news";
        dialog->prepareShow(info);
        return dialog;
    }
    static void press(InfoUnionEditDialog* dialog, engine::ui::Button* button) {
        dialog->onButtonClick(button, engine::ui::TouchEventType::ENDED);
    }
};

TEST_F(UnionEditDialogTest, EachEditSendsTheOtherTextAsReceived) {
    struct Case {
        InfoUnionEditDialog* dialog;
        std::string shown;
        std::string sent;
        std::string toast;
    };
    // Both dialogs are opened while this table is built, so the second is already open when the
    // first is edited. The request carries both texts and the name, so leaving the other text out
    // or empty could wipe it.
    const Case cases[] = {
        {open<ModifyUnionIntroDialog>(), "Old intro",
         R"(Union.modifyIntro {"announce":"Old news","intro":"New","name":"Wolves"})", "Introduction changed"},
        {open<ModifyUnionAnnounceDialog>(), "Old news",
         R"(Union.modifyIntro {"announce":"New","intro":"Old intro","name":"Wolves"})", "Announcement changed"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.dialog, nullptr);
        EXPECT_EQ(c.dialog->getField()->getStringValue(), c.shown);
        EXPECT_FALSE(c.dialog->getSaveButton()->isEnabled()) << "save waits for edit";
        EXPECT_FALSE(c.dialog->getField()->isEditEnabled());
        press(c.dialog, c.dialog->getEditButton());
        EXPECT_TRUE(c.dialog->getSaveButton()->isEnabled());
        EXPECT_FALSE(c.dialog->getEditButton()->isEnabled());
        EXPECT_TRUE(c.dialog->getCounter()->isEnabled());
        c.dialog->getField()->setText("New");
        // Clears the record so that only the save request is compared.
        sent->take();
        press(c.dialog, c.dialog->getSaveButton());
        EXPECT_EQ(sent->take(), std::vector<std::string>{c.sent});
        unionReply("modifyIntro", "{}");
        EXPECT_EQ(lastToast(), c.toast);
    }
    // Closing takes time, so the lookup waits one second.
    stepFor(1.0);
    EXPECT_EQ(view()->getDialog(-165), nullptr);
}

TEST_F(UnionEditDialogTest, TheCounterTurnsRedPastTheMaximum) {
    auto* dialog = open<ModifyUnionIntroDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->getField()->setText(std::string(201, 'a'), true);
    EXPECT_EQ(dialog->getCounter()->getStringValue(), "201/200");
    EXPECT_EQ(dialog->getCounter()->getColor(), engine::Color3B(255, 0, 0));
    // Exactly 200 is still allowed. Going down from 201 also shows that the red is taken back and
    // does not stick.
    dialog->getField()->setText(std::string(200, 'a'), true);
    EXPECT_EQ(dialog->getCounter()->getStringValue(), "200/200");
    EXPECT_EQ(dialog->getCounter()->getColor(), engine::Color3B(255, 255, 255));
}

TEST_F(UnionEditDialogTest, AnEmptyShareIsStillSentAndKept) {
    // The stored text must be there before the dialog opens, because the field is filled from it.
    LocalStoreManager::getInstance()->setString("last_share_union_content", "Join us");
    auto* dialog = open<ShareUnionDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getField()->getStringValue(), "Join us");
    EXPECT_TRUE(dialog->getSaveButton()->isEnabled()) << "the share dialog opens for typing";
    EXPECT_FALSE(dialog->getEditButton()->isEnabled());
    dialog->getField()->setText("");
    sent->take();
    press(dialog, dialog->getSaveButton());
    const std::vector<std::string> shares = sentOf("Chat.ShareSth");
    ASSERT_EQ(shares.size(), 1u);
    // Only two parts of the request are searched for, so its other fields are free to change. The
    // text must be present as an empty string, not left out.
    EXPECT_NE(shares[0].find(R"("inviteContent":"")"), std::string::npos) << shares[0];
    EXPECT_NE(shares[0].find(R"("shareId":12)"), std::string::npos) << shares[0];
    // The default "?" tells a stored empty text from a missing key: had the key been removed, "?"
    // would come back.
    EXPECT_EQ(LocalStoreManager::getInstance()->getString("last_share_union_content", "?"), "");
}

} // namespace
} // namespace varnhelm::test
