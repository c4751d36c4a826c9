// The chat input bar and the emotion picker: the UTF-8 counter, the height rule, a muted send
// (toast, text kept) against an emotion (always sent), and the picker's grid and union menu.

#include "Social/ChatRowsFixture.h"

#include "Core/ViewController.h"
#include "Model/MemUser.h"
#include "View/Social/ChatEmotionPanel.h"
#include "View/Social/ChatMessageInputPanel.h"
#include "View/Social/RequestReinforceDialog.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

using engine::ui::TouchEventType;

// The owner panel's send callback.
class SendSink : public engine::Ref {
public:
    // Appends in call order, so a test can compare the whole vector and check both what was sent
    // and in which order.
    void onSend(engine::Ref*, const std::string& text) { sent.push_back(text); }
    std::vector<std::string> sent;
};

class ChatMessageInputPanelTest : public ChatRowsFixture {
protected:
    ChatMessageInputPanel* bar(int channel) {
        ChatMessageInputPanel* panel = stage(ChatMessageInputPanel::create());
        if (!panel) return nullptr;
        // The channel has to be set before a test opens the picker, because a union bar starts on
        // the option menu and a world bar goes straight to the emotions.
        panel->prepareShow(channel);
        panel->setEventCallFunc(&sink, &SendSink::onSend);
        return panel;
    }
    // Calls the handler directly with an ENDED touch, so no hit test runs and the button's
    // touch-enabled flag is not consulted on the way.
    static void tap(ChatMessageInputPanel* panel, engine::Ref* button) {
        panel->onButtonClick(button, TouchEventType::ENDED);
    }
    static void touch(ChatEmotionPanel* picker, engine::Ref* what) { picker->onTouch(what, TouchEventType::ENDED); }
    SendSink sink;
};

TEST_F(ChatMessageInputPanelTest, TheCounterCountsCharactersNotBytes) {
    ChatMessageInputPanel* panel = bar(ChatChannelWorld);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->getCounter()->isVisible());
    // Each of these ten characters takes three bytes in UTF-8, so a byte count would show 30/140.
    panel->getField()->setText("一二三四五六七八九十", true);
    EXPECT_EQ(panel->getCounter()->getStringValue(), "10/140");
}

TEST_F(ChatMessageInputPanelTest, TheBarFollowsTheTextHeightWithinItsBounds) {
    ChatMessageInputPanel* panel = bar(ChatChannelWorld);
    struct Case {
        float text;
        float back;
    };
    // The holder is 60 high.
    for (const Case& c : {Case{30, 105}, Case{58, 105}, Case{59, 106}, Case{60, 107}, Case{200, 247}, Case{400, 345}}) {
        SCOPED_TRACE(c.text);
        // A text that leaves less than 2 of the holder's 60 gets 2 more, the result is held to
        // 60..300, and 45 is added. So 58 leaves exactly 2 and gives 60 + 45 = 105, 59 becomes 61
        // and gives 106, 200 gives 202 + 45 = 247, and 400 stops at 300 + 45 = 345.
        panel->manageHeight(c.text);
        EXPECT_FLOAT_EQ(panel->getBack()->getSize().height, c.back);
        EXPECT_FLOAT_EQ(panel->getTextBack()->getSize().height, c.back - 45);
        EXPECT_FLOAT_EQ(panel->getTop()->getPositionY(), c.back);
    }
    // A trailing line break counts 28 more than the field.
    panel->getField()->setText("line\n", true);
    // manageHeight is not called for this text, so setText itself has to resize the bar, which the
    // loop above left at 345.
    float h = 28 + panel->getField()->getSize().height;
    // The same margin of 2 as in the table: a field 32 high gives 60, then 62, and a bar of 107.
    if (60 - h < 2) h += 2;
    EXPECT_FLOAT_EQ(panel->getBack()->getSize().height, std::min(std::max(h, 60.f), 300.f) + 45);
}

TEST_F(ChatMessageInputPanelTest, AMutedSendToastsAndKeepsTheTextAnEmotionStillGoes) {
    ChatMessageInputPanel* panel = bar(ChatChannelWorld);
    panel->getField()->setText("hi");
    panel->setForbid(true);
    tap(panel, panel->getSendButton());
    EXPECT_EQ(lastToast(), "Muted");
    EXPECT_TRUE(sink.sent.empty());
    EXPECT_EQ(panel->getField()->getStringValue(), "hi");

    ChatEmotionPanel* picker = panel->getPicker();
    ASSERT_NE(picker, nullptr);
    tap(panel, panel->getEmotionButton());
    EXPECT_TRUE(picker->isShowing());
    ASSERT_FALSE(picker->getItems().empty());
    // The mute is still on here, so this shows that an emotion does not pass through the check
    // that stopped the text.
    touch(picker, picker->getItems()[0]);
    EXPECT_EQ(sink.sent, std::vector<std::string>{"[smile]"});
    EXPECT_FALSE(picker->isShowing());

    panel->setForbid(false);
    // The text kept from the muted try goes out without being typed again, and only this
    // successful send empties the field.
    tap(panel, panel->getSendButton());
    EXPECT_EQ(sink.sent, (std::vector<std::string>{"[smile]", "hi"}));
    EXPECT_EQ(panel->getField()->getStringValue(), "");
    tap(panel, panel->getSendButton());
    EXPECT_EQ(sink.sent.size(), 2u) << "an empty text sends nothing";
}

TEST_F(ChatMessageInputPanelTest, ThePickerGridAndTheUnionMenu) {
    ChatMessageInputPanel* panel = bar(ChatChannelWorld);
    const std::vector<EmotionItem*>& items = panel->getPicker()->getItems();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0]->getPosition(), engine::Point(55, 40));
    // Four items share one row: from x 55 to 265 is three steps of 70.
    EXPECT_EQ(items[3]->getPosition(), engine::Point(265, 40));
    EXPECT_FLOAT_EQ(items[0]->getScale(), 1.7f);
    EXPECT_EQ(items[1]->getConfig().name, "cry");
    EXPECT_EQ(panel->getEmotionIcon()->getTextureFile(), "TarnholtUI/chat_ui/chat_ui_emotion_btn.png");
    panel->getPicker()->show();
    EXPECT_TRUE(panel->getPicker()->getEmotionArea()->isVisible());
    EXPECT_FALSE(panel->getPicker()->getOptionPanel()->isVisible());

    for (int unionId : {0, 12}) {
        SCOPED_TRACE(unionId);
        view()->removeAllDialogs();
        // Set before the bar is built, so the menu is prepared for the membership under test.
        data()->getUser()->unionId = unionId;
        ChatMessageInputPanel* unionBar = bar(ChatChannelUnion);
        EXPECT_EQ(unionBar->getEmotionIcon()->getTextureFile(), "TarnholtUI/chat_ui/chat_ui_emotion_union_icon.png");
        ChatEmotionPanel* picker = unionBar->getPicker();
        tap(unionBar, unionBar->getEmotionButton());
        EXPECT_TRUE(picker->getOptionPanel()->isVisible());
        EXPECT_FALSE(picker->getEmotionArea()->isVisible());
        EXPECT_EQ(picker->getRequestButton()->isTouchEnabled(), unionId > 0);
        // For union 0 this reaches the handler although the button is disabled, so the handler
        // itself has to refuse to open the dialog.
        touch(picker, picker->getRequestButton());
        EXPECT_EQ(topDialogType() == RequestReinforceDialog::kDialogType, unionId > 0);
        // Opening the dialog closes the picker; a refused request leaves it open, which the
        // emotion button step below relies on.
        EXPECT_EQ(picker->isShowing(), unionId == 0);
        if (unionId == 0) {
            touch(picker, picker->getEmotionButton());
            EXPECT_TRUE(picker->getEmotionArea()->isVisible());
            EXPECT_TRUE(picker->isShowing());
        }
    }
}

} // namespace
} // namespace varnhelm::test
