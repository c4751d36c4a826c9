/*
 * Declares the picker and the pictures in its grid. The order of calls is prepareShow with the
 * channel, which fills the grid, then show and hide as often as needed. The pictures carry their
 * emotion, so the panel can read the name straight from the one tapped.
 */
#pragma once
// The emotion picker under the chat input: a grid of five emotions a row, and in the union
// channel first a small menu that also offers a reinforcement request.

#include "View/Social/ChatEmotionManager.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"

namespace engine::ui {
class Button;
class ScrollView;
} // namespace engine::ui

class ChatMessageInputPanel;

class EmotionItem : public engine::ui::ImageView {
public:
    static constexpr float kScale = 1.7f;
    ENGINE_CREATE_FUNC(EmotionItem)
    bool init() override;
    void prepareShow(const MemChatEmotionConfig& config);
    // Returns a copy, with the whole frame list, not a reference into the item.
    MemChatEmotionConfig getConfig() const { return m_config; }

private:
    MemChatEmotionConfig m_config;
};

class ChatEmotionPanel : public engine::ui::Layout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_chat_choose_emotion_panel.json";
    static constexpr int kPerRow = 5;

    ENGINE_CREATE_FUNC(ChatEmotionPanel)
    bool init() override;
    void prepareShow(int channel);
    void show();
    void hide();
    // Follows show and hide only; it is false after init, although init doesn't hide the panel
    // itself.
    bool isShowing() const { return m_showing; }
    void onTouch(engine::Ref* sender, engine::ui::TouchEventType event);

    const std::vector<EmotionItem*>& getItems() const { return m_items; }
    engine::ui::Widget* getEmotionArea() const { return m_back; }
    engine::ui::Widget* getOptionPanel() const { return m_option; }
    engine::ui::Button* getRequestButton() const { return m_request; }
    engine::ui::Button* getEmotionButton() const { return m_emotionButton; }

private:
    // Compared with ChatChannelUnion in show to choose between menu and grid.
    int m_channel = 0;
    bool m_showing = false;
    engine::ui::Widget* m_back = nullptr;
    engine::ui::ScrollView* m_area = nullptr;
    engine::ui::Widget* m_option = nullptr;
    engine::ui::Button* m_request = nullptr;
    engine::ui::Button* m_emotionButton = nullptr;
    // Plain pointers in catalogue order; the items are children of m_area and live no longer than
    // it keeps them.
    std::vector<EmotionItem*> m_items;
};
