/*
 * Builds the input bar from its JSON layout and turns touches and edits into calls on the owner's
 * callback. Every edit passes through onEditTextEvent, which resizes the bar with manageHeight and
 * updates the counter. A finished tap on the send button reads the field, hands the text to send
 * and empties the field. Emotion names enter through sendEmotion and join the same send, without
 * touching the field. The other methods use the widget pointers unchecked, so init must have
 * returned true first.
 */
#include "View/Social/ChatMessageInputPanel.h"

#include <algorithm>

#include "Core/EditTextManager.h"
#include "Core/Layout/MyGUIReader.h"
#include "Model/ChatRecords.h"
#include "Util/StringUtil.h"
#include "View/Social/ChatEmotionPanel.h"
#include "View/Social/MessageScreens.h"
#include "View/Widget/WidgetLookup.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {
constexpr int kFilterAnyText = 0;
constexpr int kSendOption = 6;
constexpr float kFontSize = 25;
const engine::Color3B kTextColour(12, 12, 12);
constexpr int kPickerZ = 10;
const char* const kUnionEmotionIcon = "TarnholtUI/chat_ui/chat_ui_emotion_union_icon.png";
const char* const kEmotionIcon = "TarnholtUI/chat_ui/chat_ui_emotion_btn.png";
} // namespace

bool ChatMessageInputPanel::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) {
        engine::log("chat input: layout %s cannot be read", kLayoutFile);
        return false;
    }
    m_send = WidgetLookup::widgetAt<engine::ui::Button>(this, "img_back/btn_send", kLayoutFile);
    m_emotion = WidgetLookup::widgetAt<engine::ui::Button>(this, "img_back/btn_choose_emoji", kLayoutFile);
    m_emotionIcon = WidgetLookup::widgetAt<engine::ui::ImageView>(this, "img_back/btn_choose_emoji/img_icon", kLayoutFile);
    m_inputSize = WidgetLookup::childAt(this, "img_back/pnl_input_size", kLayoutFile);
    m_counter = WidgetLookup::widgetAt<engine::ui::Text>(this, "img_back/btn_send/lbl_count", kLayoutFile);
    m_back = WidgetLookup::widgetAt<engine::ui::ImageView>(this, "img_back", kLayoutFile);
    m_textBack = WidgetLookup::widgetAt<engine::ui::ImageView>(this, "img_back/pnl_input_size/img_text_back", kLayoutFile);
    m_top = WidgetLookup::childAt(this, "img_back/img_top", kLayoutFile);
    // The edit field takes a Layout as its parent rectangle, while the lookup gives a plain
    // Widget, so a panel of another type fails init just as a missing one does.
    auto* holder = dynamic_cast<engine::ui::Layout*>(m_inputSize);
    if (!m_send || !m_emotion || !m_emotionIcon || !holder || !m_counter || !m_back || !m_textBack || !m_top)
        return false;
    m_field = ChatEditText::create();
    if (!m_field) return false;
    m_field->setParentRect(holder);
    m_field->setAttr(0, 0, true, kMaxCharacters, kFilterAnyText, kSendOption);
    m_field->setFontSize(kFontSize);
    m_field->setFontColor(kTextColour);
    m_field->addTextChangedEvent(this, &ChatMessageInputPanel::onEditTextEvent);
    m_field->setInputPanelTarget(this);
    // The counter stays hidden until an edit makes the text higher than kCounterFrom.
    m_counter->setVisible(false);
    m_send->addTouchEventListener(this, &ChatMessageInputPanel::onButtonClick);
    m_emotion->addTouchEventListener(this, &ChatMessageInputPanel::onButtonClick);
    return true;
}

// The picker is built at the first call and kept hidden for later taps. If its creation fails,
// m_picker stays null, the emotion button does nothing and the next call tries again.
void ChatMessageInputPanel::prepareShow(int channel) {
    m_channel = channel;
    if (!m_picker) {
        m_picker = ChatEmotionPanel::create();
        if (m_picker) {
            m_picker->prepareShow(channel);
            m_picker->hide();
            addChild(m_picker, kPickerZ);
        }
    }
    m_emotionIcon->loadTexture(channel == ChatChannelUnion ? kUnionEmotionIcon : kEmotionIcon);
}

// Does nothing unless both the target and the member are set. The callback receives this panel as
// its sender, so an owner can ask it for the channel.
void ChatMessageInputPanel::send(const std::string& text) {
    if (m_target && m_callback) (m_target->*m_callback)(this, text);
}

void ChatMessageInputPanel::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    // The chat mask goes off when the finger lands, ahead of the ENDED event that reads the text.
    if (sender == m_send && event == engine::ui::TouchEventType::BEGAN) {
        EditTextManager::getInstance()->setChatMaskOn(false);
        return;
    }
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_send) {
        if (m_forbid) {
            // The typed text stays for later.
            MessageScreens::toastFailure("chat_ui_forbidden_msg");
            return;
        }
        const std::string text = m_field->getStringValue();
        // Repeats the test made in send, because the field is emptied below: without it, text
        // typed while no callback is set would be lost.
        if (!m_target || !m_callback || text.empty()) return;
        send(text);
        // Both the field and the edit text manager's string are emptied, so the sent text stays in
        // neither.
        m_field->setText("");
        EditTextManager::getInstance()->setPlatformEditTextStringValue("");
    } else if (sender == m_emotion && m_picker) {
        if (m_picker->isShowing()) m_picker->hide();
        else m_picker->show();
    }
}

// Wraps the name in brackets, so "smile" goes out as "[smile]". m_forbid is not consulted here.
void ChatMessageInputPanel::sendEmotion(const std::string& name) { send("[" + name + "]"); }

void ChatMessageInputPanel::onEditTextEvent(EditText* field, EditTextEventType) {
    if (field != m_field) return;
    const std::string text = m_field->getStringValue();
    // A trailing line break adds 28, so the box opens for the new line before anything is typed on
    // it: a field 60 high counts as 88.
    const float extra = !text.empty() && text.back() == '\n' ? kLineBreakExtra : 0;
    const float height = extra + m_field->getSize().height;
    manageHeight(height);
    // Counts UTF-8 characters and not bytes, so "hé" shows as "2/140" although it takes three
    // bytes.
    m_counter->setText(std::to_string(StringUtil::countUTF8(text)) + "/" + std::to_string(kMaxCharacters));
    m_counter->setVisible(height > kCounterFrom);
}

// The resting height comes from m_inputSize, which is not resized here, so the box can shrink back
// after a long text. With a base of 50, a text of 40 gives 50, one of 49 gives 51, one of 120
// gives 122 with a back of 167, and one of 400 stops at 300 with a back of 345.
void ChatMessageInputPanel::manageHeight(float textHeight) {
    const float base = m_inputSize->getSize().height;
    float h = textHeight;
    if (base - h < 2) h += 2;
    h = std::min(std::max(h, base), kMaxTextHeight);
    m_back->setSize(engine::Size(m_back->getSize().width, h + kBackExtra));
    m_textBack->setSize(engine::Size(m_textBack->getSize().width, h));
    // Has to follow the resize of m_back, whose new height is the y of the top piece.
    m_top->setPositionY(m_back->getSize().height);
}
