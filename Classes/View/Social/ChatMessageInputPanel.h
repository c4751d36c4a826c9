/*
 * Declares a widget that is also the ChatInputPanelTarget given to its own edit field, which is
 * why manageHeight is public. An owner creates it, registers a callback with setEventCallFunc and
 * calls prepareShow with the channel. Typed text and emotions then leave through the one private
 * send.
 */
#pragma once
// The input bar of a chat channel: a growing text field of at most 140 characters with a
// counter, a send button and the emotion picker. It sends nothing itself: the owner's callback
// gets the text. A muted player's text stays in the field; emotions always go.

#include <functional>
#include <string>

#include "Core/Overlay/EditText.h"
#include "ui/Layout.h"

class ChatEmotionPanel;

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

class ChatMessageInputPanel : public engine::ui::Layout, public ChatInputPanelTarget {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_chat_dlg_input_panel.json";
    static constexpr int kMaxCharacters = 140;
    // Caps the text box alone; the back around it can reach kBackExtra more, 345.
    static constexpr float kMaxTextHeight = 300;
    static constexpr float kBackExtra = 45;
    static constexpr float kLineBreakExtra = 28;
    // Compared with the height before manageHeight clamps it.
    static constexpr float kCounterFrom = 100;
    using SendCallback = void (engine::Ref::*)(engine::Ref* sender, const std::string& text);

    ENGINE_CREATE_FUNC(ChatMessageInputPanel)
    bool init() override;

    void prepareShow(int channel);
    // T must derive from engine::Ref, and the target must really be a C, since the member is later
    // called through a Ref pointer. The target is kept as a plain pointer, so it has to live for
    // as long as this panel can send.
    template <class T, class C> void setEventCallFunc(T* target, void (C::*member)(engine::Ref*, const std::string&)) {
        m_target = static_cast<engine::Ref*>(target);
        m_callback = static_cast<SendCallback>(member);
    }
    // Holds back the send button's text; sendEmotion does not look at it.
    void setForbid(bool forbid) { m_forbid = forbid; }
    bool isForbid() const { return m_forbid; }
    void manageHeight(float textHeight) override;
    void sendEmotion(const std::string& name);
    void onEditTextEvent(EditText* field, EditTextEventType type);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    int getChannel() const { return m_channel; }
    ChatEditText* getField() const { return m_field; }
    engine::ui::Button* getSendButton() const { return m_send; }
    engine::ui::Button* getEmotionButton() const { return m_emotion; }
    engine::ui::Text* getCounter() const { return m_counter; }
    engine::ui::ImageView* getBack() const { return m_back; }
    engine::ui::ImageView* getTextBack() const { return m_textBack; }
    engine::ui::Widget* getTop() const { return m_top; }
    engine::ui::ImageView* getEmotionIcon() const { return m_emotionIcon; }
    ChatEmotionPanel* getPicker() const { return m_picker; }

private:
    void send(const std::string& text);

    engine::Ref* m_target = nullptr;
    SendCallback m_callback = nullptr;
    bool m_forbid = false;
    int m_channel = 0;
    // Set by init along with the widgets below, and not null once init has returned true.
    ChatEditText* m_field = nullptr;
    engine::ui::Button* m_send = nullptr;
    engine::ui::Button* m_emotion = nullptr;
    engine::ui::ImageView* m_emotionIcon = nullptr;
    engine::ui::Widget* m_inputSize = nullptr;
    engine::ui::Text* m_counter = nullptr;
    engine::ui::ImageView* m_back = nullptr;
    engine::ui::ImageView* m_textBack = nullptr;
    engine::ui::Widget* m_top = nullptr;
    // Null until prepareShow has managed to create it.
    ChatEmotionPanel* m_picker = nullptr;
};
