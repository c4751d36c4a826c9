#pragma once
// Sharing a report, a hero, a union or a city into the chat: what is shared, a few words of
// the player's and the channel (world, union or one person). World and union send at once;
// a person hands over to the private form with the words typed. Opened by type it reads
// "shareType", "shareId" and "text".

#include <memory>
#include <string>

#include "Core/Dialog/PopupDialog.h"

class AppMessage;
class EditText;

namespace engine::ui {
class Button;
class CheckBox;
enum class CheckBoxEventType;
class Text;
} // namespace engine::ui

class MainChatShareDialog : public PopupDialog {
public:
    static constexpr int kDialogType = -155;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_share_dialog.json";
    static constexpr int kWordsMost = 140;
    // The channel boxes' values.
    static constexpr int kChannelWorld = 0;
    static constexpr int kChannelUnion = 1;
    static constexpr int kChannelPerson = 2;

    static MainChatShareDialog* create(bool rotated);
    static MainChatShareDialog* create() { return create(false); }
    bool initWithRotation(bool rotated);
    int getDialogType() override { return kDialogType; }
    void prepareShowWith(const BundleData& args) override;

    void prepareShow(int shareType, int shareId, const std::string& text, bool unused);
    // Any event of a channel box.
    void onCheckBoxEvent(engine::Ref* sender, engine::ui::CheckBoxEventType event);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    int getShareType() const { return m_shareType; }
    int getShareId() const { return m_shareId; }
    int getChannel() const { return m_channel; }
    bool isRotated() const { return m_rotated; }
    engine::ui::CheckBox* getWorldBox() const { return m_world; }
    engine::ui::CheckBox* getUnionBox() const { return m_union; }
    engine::ui::CheckBox* getPersonBox() const { return m_person; }
    engine::ui::Text* getDescriptionLabel() const { return m_description; }
    EditText* getWordsInput() const { return m_words; }
    engine::ui::Button* getSendButton() const { return m_send; }
    engine::ui::Button* getCloseButton() const { return m_close; }

private:
    void selectChannel(int channel);
    void send();

    int m_shareType = 0;
    int m_shareId = 0;
    int m_channel = kChannelWorld;
    bool m_rotated = false;
    engine::ui::CheckBox* m_world = nullptr;
    engine::ui::CheckBox* m_union = nullptr;
    engine::ui::CheckBox* m_person = nullptr;
    engine::ui::Text* m_description = nullptr;
    EditText* m_words = nullptr;
    engine::ui::Button* m_send = nullptr;
    engine::ui::Button* m_close = nullptr;
};
