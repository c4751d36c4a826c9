#pragma once
// A private message to one player by name. The local copy is filed unconfirmed at once; the
// dialog waits, send disabled, for the server's private chat reply for this recipient, which
// closes it. An error reply or a time-out gives the button back. Opened by type it reads the
// recipient's "name".

#include <memory>
#include <string>

#include "Core/Dialog/SlideDialog.h"
#include "Service/LogicTriggerEvent.h"

class AppMessage;
class EditText;
class TriggerArgs;
struct MemChatMessageItem;

namespace engine::ui {
class Button;
}

class PrivateChatSendDialog : public SlideDialog {
public:
    static constexpr int kDialogType = -142;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_chat_dlg_send_dialog.json";
    static constexpr int kNameMost = 15;
    static constexpr int kMessageMost = 140;

    ENGINE_CREATE_FUNC(PrivateChatSendDialog)
    bool init() override;
    void onEnter() override;
    int getDialogType() override { return kDialogType; }
    void prepareShowWith(const BundleData& args) override { prepareShow(args.getString("name")); }

    void prepareShow(const std::string& name);
    // The player's own line to the target, not yet confirmed; the caller owns it.
    static MemChatMessageItem* createMyMessage(const std::string& text, const std::string& target);
    void sendMsg();
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    std::string getRecipient() const;
    EditText* getNameInput() const { return m_name; }
    EditText* getMessageInput() const { return m_message; }
    engine::ui::Button* getSendButton() const { return m_send; }
    engine::ui::Button* getBackButton() const { return m_back; }
    engine::ui::Button* getClearButton() const { return m_clear; }
    engine::ui::Button* getChooseButton() const { return m_choose; }

private:
    void waitForReply();

    EditText* m_name = nullptr;
    EditText* m_message = nullptr;
    engine::ui::Button* m_send = nullptr;
    engine::ui::Button* m_back = nullptr;
    engine::ui::Button* m_clear = nullptr;
    engine::ui::Button* m_choose = nullptr;
};
