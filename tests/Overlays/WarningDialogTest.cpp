/*
 * Opens warning dialogs on behalf of an opener dialog and checks what the opener is told and when
 * the warnings go away. The fixture shows the opener first; open() then creates, prepares and
 * shows a warning, ties it to the opener's handler and steps until it can be tapped. The warning
 * manager holds one holder for each tied warning, and the tests watch that count fall to zero when
 * a warning is answered or its opener leaves. Further tests cover the dialog's look, its rotation
 * on the battle screen and the escaping of text put into markup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Overlays/OverlayFixture.h"
#include "Util/MarkupEscape.h"
#include "Core/Dialog/CommonWarningDialog.h"
#include "Core/Dialog/WarningDialogManager.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// The panel that opens warnings: a dialog that records what its warnings answer.
class Opener : public BaseDialog {
public:
    static Opener* create() {
        return engine::createWithInit<Opener>([](Opener* o) { return o->BaseDialog::init(); });
    }
    int getDialogType() override { return -300; }
    void onWarning(engine::Ref* sender, WarningDialogEventType event) {
        // Kept as a bare address without a retain, so it serves for comparison and must not be
        // followed once the warning has closed.
        senders.push_back(sender);
        results.push_back(event);
    }
    std::vector<engine::Ref*> senders;
    std::vector<int> results;
};

class WarningDialogs : public OverlayFixture {
protected:
    void SetUp() override {
        OverlayFixture::SetUp();
        loadStrings(R"({"union_warning_lbl_title": "Warning"})");
        opener = Opener::create();
        view()->showDialog(opener);
    }
    // Created, prepared and shown as features do, then given its handler; open once grown.
    CommonWarningDialog* open(bool hasCancel = true) {
        CommonWarningDialog* dialog = CommonWarningDialog::create();
        EXPECT_NE(dialog, nullptr);
        // The expectation above does not stop the function, so null has to be caught here before
        // the dialog is used.
        if (!dialog) return nullptr;
        dialog->prepareShow("Title", "Content", false, hasCancel);
        view()->showDialog(dialog);
        dialog->setEventCallFunc(opener, &Opener::onWarning);
        step(20);
        return dialog;
    }
    // Compares addresses and never follows the pointer, so it may be asked about a dialog that has
    // already been closed and freed.
    bool onStack(BaseDialog* dialog) {
        for (int i = 0; i < view()->getDialogCount(); ++i)
            if (view()->getDialogAtIndex(i) == dialog) return true;
        return false;
    }
    Opener* opener = nullptr;
};

TEST_F(WarningDialogs, EachButtonAnswersAndCloses) {
    struct Case {
        const char* button;
        int result;
    };
    // Close counts as cancel: both answer 1, and only confirm answers 0.
    const Case cases[] = {{"btn_ok", 0}, {"btn_cancel", 1}, {"btn_close", 1}};
    for (const Case& c : cases) {
        opener->results.clear();
        CommonWarningDialog* dialog = open();
        ASSERT_NE(dialog, nullptr);
        engine::ui::Button* button = std::string(c.button) == "btn_ok"       ? dialog->getConfirmButton()
                                     : std::string(c.button) == "btn_cancel" ? dialog->getCancelButton()
                                                                             : dialog->getCloseButton();
        tapWidget(button);
        // Checked before any further frame: the answer comes with the tap itself, while the dialog
        // needs the time stepped below to leave the stack.
        EXPECT_EQ(opener->results, std::vector<int>{c.result}) << c.button;
        EXPECT_EQ(opener->senders, std::vector<engine::Ref*>{dialog});
        opener->senders.clear();
        stepFor(0.3);
        EXPECT_FALSE(onStack(dialog)) << c.button;
        EXPECT_EQ(WarningDialogManager::getInstance()->getHolderCount(), 0u);
    }
}

TEST_F(WarningDialogs, OpenerLeavingClosesTheWarningAtOnceWithoutACall) {
    CommonWarningDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(onStack(dialog));
    // Keeps the warning alive past its removal so that its parent can still be read.
    dialog->retain();
    view()->removeDialog(opener);
    EXPECT_FALSE(onStack(dialog));
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_EQ(WarningDialogManager::getInstance()->getHolderCount(), 0u);
    dialog->release();
    step(30);
    EXPECT_EQ(view()->getDialogCount(), 0);
}

TEST_F(WarningDialogs, OneOpenerCanHoldSeveralWarnings) {
    CommonWarningDialog* first = open();
    CommonWarningDialog* second = open(false);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(WarningDialogManager::getInstance()->getHolderCount(), 2u);
    // The opener's results are read after it has left the view, so the test needs its own
    // reference until then.
    opener->retain();
    view()->removeDialog(opener);
    EXPECT_EQ(view()->getDialogCount(), 0);
    EXPECT_TRUE(opener->results.empty());
    opener->release();
}

TEST_F(WarningDialogs, NullTargetClosesTheJustShownWarning) {
    CommonWarningDialog* dialog = CommonWarningDialog::create();
    ASSERT_NE(dialog, nullptr);
    dialog->prepareShow("Title", "Content", false, true);
    view()->showDialog(dialog);
    // The class is spelled out because nullptr carries no type from which to deduce it. With no
    // target no holder is made, and the warning closes unanswered.
    dialog->setEventCallFunc<Opener>(nullptr, &Opener::onWarning);
    EXPECT_EQ(WarningDialogManager::getInstance()->getHolderCount(), 0u);
    stepFor(0.5);
    EXPECT_FALSE(onStack(dialog));
}

TEST_F(WarningDialogs, PreparesTitleColourAndButtons) {
    CommonWarningDialog* dialog = open(false);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getDialogType(), -132);
    EXPECT_TRUE(dialog->getContentLabel()->isHtmlEnabled());
    // Remembered before the red warning title is applied, so the last step can prove that a plain
    // title gets this colour back.
    const engine::Color3B layoutColour = dialog->getTitleLabel()->getColor();
    EXPECT_EQ(dialog->getTitleLabel()->getStringValue(), "Title");
    EXPECT_FALSE(dialog->getCancelButton()->isVisible());
    EXPECT_FALSE(dialog->getCancelButton()->isTouchEnabled());
    EXPECT_EQ(dialog->getConfirmButton()->getPositionX(), 0.f);

    // A true third argument replaces the given title by the localized "Warning". With a cancel
    // button beside it, confirm moves from the centre at 0 to -148.
    dialog->prepareShow("ignored", "Again", true, true);
    EXPECT_EQ(dialog->getTitleLabel()->getStringValue(), "Warning");
    EXPECT_EQ(dialog->getTitleLabel()->getColor(), engine::Color3B(143, 12, 12));
    EXPECT_TRUE(dialog->getCancelButton()->isVisible());
    EXPECT_EQ(dialog->getConfirmButton()->getPositionX(), -148.f);

    dialog->prepareShow("Plain", "Again", false, true);
    EXPECT_EQ(dialog->getTitleLabel()->getColor(), layoutColour);
}

TEST_F(WarningDialogs, EscapedPlayerTextStaysTextInTheMarkup) {
    CommonWarningDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    const std::string name = "<font color='#ff0000'>Boss</font> & co";
    dialog->prepareShow("Title", "<font color='#00ff00'>Discard</font> " + MarkupEscape::escape(name), false, true);
    // The dialog's own font tag is consumed as markup, while the tags inside the name come out as
    // the characters the player typed.
    EXPECT_EQ(dialog->getContentLabel()->getPlainText(), "Discard " + name);
}

TEST_F(WarningDialogs, NormalLookHidesTheWarningPicturesAndTurnsConfirmBlue) {
    // Registered first because setDialogNormal() switches the confirm button to this file.
    addPicture("TarnholtUI/common_ui/common_ui_button_scale9_blue.png", 40, 20);
    CommonWarningDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(dialog->getWarningImage(i)->isVisible());
    dialog->setDialogNormal();
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(dialog->getWarningImage(i)->isVisible());
    EXPECT_EQ(dialog->getConfirmButton()->getNormalFile(), "TarnholtUI/common_ui/common_ui_button_scale9_blue.png");
    EXPECT_EQ(dialog->getConfirmButton()->getPressedFile(), "TarnholtUI/common_ui/common_ui_button_scale9_blue.png");
}

TEST_F(WarningDialogs, TurnsUprightOnTheBattleScreen) {
    view()->setScreenType(ScreenTypeBattle);
    CommonWarningDialog* dialog = CommonWarningDialog::create();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getRotation(), -90.f);
    // The turn is about the dialog's origin, so it must be moved as well. Its middle, at (360,
    // 640) from the origin, turns to (-640, 360); added to (1000, 280) this gives (360, 640), the
    // point checked below.
    EXPECT_EQ(dialog->getPosition(), engine::Point(360 + 640, 640 - 360));
    // Shown, the turned dialog covers the screen's middle as the upright one does.
    view()->showDialog(dialog);
    stepFor(0.3);
    const engine::Rect box = worldRect(dialog);
    EXPECT_NEAR(box.getMidX(), 360, 0.5);
    EXPECT_NEAR(box.getMidY(), 640, 0.5);
    // The direction is taken from the screen type at creation, so a dialog made after this is
    // upright again.
    view()->setScreenType(ScreenTypeNormal);
    CommonWarningDialog* upright = CommonWarningDialog::create();
    EXPECT_EQ(upright->getRotation(), 0.f);
}

TEST(MarkupEscape, EscapesMarkupCharactersAndSectionEnds) {
    EXPECT_EQ(MarkupEscape::escape("a<b>&\"c'"), "a&lt;b&gt;&amp;&quot;c&apos;");
    // Since ">" turns into "&gt;", the sequence that would end a CDATA section cannot survive.
    EXPECT_EQ(MarkupEscape::escape("x]]>y").find("]]>"), std::string::npos);
    EXPECT_EQ(MarkupEscape::escape("plain"), "plain");
}

} // namespace
} // namespace varnhelm::test
