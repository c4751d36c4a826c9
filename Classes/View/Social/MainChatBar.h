#pragma once
// The bottom bar's two-line chat strip: the last two messages of one channel as coloured rich
// text with their emotions, a blinking mark per channel with news, a switch between the
// channels, and the chat dialog opened on the shown channel by a tap.

#include <array>
#include <string>

#include "Model/ChatRecords.h"
#include "Service/LogicTriggerEvent.h"
#include "View/Social/SocialScreens.h"

class TriggerArgs;

namespace engine {
class Sprite;
}
namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

class MainChatBar : public SocialLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_bottom_chat_bar.json";
    static constexpr const char* kSwitchSound = "music/click_tab_second.ogg";
    static constexpr const char* kOwnColour = "#93e3f7";
    static constexpr const char* kOtherColour = "#cca87a";
    static constexpr const char* kSystemColour = "#c8c8c8";
    static constexpr float kBlinkSeconds = 1.f;
    static constexpr int kChannelCount = 3;

    // Two lines (older first) and the emotion name of each (" " for none).
    struct ChannelLines {
        std::array<std::string, 2> lines{{" ", " "}};
        std::array<std::string, 2> emotions{{" ", " "}};
    };

    ENGINE_CREATE_FUNC(MainChatBar)
    bool init() override;
    void onEnter() override;

    // Formats the message; for events 80, 81, 82 it becomes the newest line of that channel.
    void refresh(LogicTriggerEvent event, const MemChatMessageItem* message);
    void refresh();
    void switchToChannel(ChatChannelType channel);
    void setReadChannel(ChatChannelType channel);
    // Leading blanks and line breaks dropped, the other line breaks made blanks.
    static std::string trimMessage(const std::string& text);
    // The strip's markup for a message, and its emotion name (" " for none).
    static std::string formatLine(const MemChatMessageItem& message, std::string& emotion);

    void onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    ChatChannelType getShownChannel() const { return m_shown; }
    const ChannelLines& getLines(int channel) const { return m_channels[static_cast<std::size_t>(clamp(channel))]; }
    engine::ui::Button* getSwitchButton() const { return m_switch; }
    engine::ui::Button* getChatButton() const { return m_chat; }
    engine::ui::Text* getTopLabel() const { return m_top; }
    engine::ui::Text* getBottomLabel() const { return m_bottom; }
    engine::ui::ImageView* getMark(int channel) const { return m_marks[static_cast<std::size_t>(clamp(channel))]; }
    engine::Sprite* getTopEmotion() const { return m_emotions[0]; }
    engine::Sprite* getBottomEmotion() const { return m_emotions[1]; }

private:
    static int clamp(int channel) { return channel < 0 || channel >= kChannelCount ? 0 : channel; }
    static int channelOfEvent(LogicTriggerEvent event);
    void showEmotion(int index);

    ChatChannelType m_shown = ChatChannelWorld;
    std::array<ChannelLines, kChannelCount> m_channels;
    engine::ui::Button* m_switch = nullptr;
    engine::ui::Button* m_chat = nullptr;
    engine::ui::Text* m_top = nullptr;
    engine::ui::Text* m_bottom = nullptr;
    engine::ui::Widget* m_scroll = nullptr;
    std::array<engine::ui::ImageView*, kChannelCount> m_marks{};
    std::array<engine::Sprite*, 2> m_emotions{};
};
