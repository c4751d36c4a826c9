/*
 * Declares a dialog that is set up in two steps: init() builds the widgets, then prepareShow()
 * supplies what is shared. prepareShowWith() only unpacks named values and forwards them, so both
 * ways leave the same state.
 */
#pragma once
// The full-screen form that shares a report, hero, union or city with one player by name: the
// receiver (typed or picked, game event 68), the sharer's words and the shared line.

#include <memory>
#include <string>

#include "Core/Dialog/SlideDialog.h"
#include "Service/LogicTriggerEvent.h"

class AppMessage;
class EditText;
class GeneralTitleBar;
class TriggerArgs;

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class ChatSharePrivateDialog : public SlideDialog {
public:
    static constexpr int kDialogType = -159;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_chat_dlg_send_share_dialog.json";
    // The one mode in which the send button sends.
    static constexpr int kModePrivateChat = 2;
    static constexpr int kReceiverMost = 20;
    static constexpr int kWordsMost = 140;

    ENGINE_CREATE_FUNC(ChatSharePrivateDialog)
    bool init() override;
    void onEnter() override;
    int getDialogType() override { return kDialogType; }
    // "mode", "shareType", "shareId", "name" and "text".
    void prepareShowWith(const BundleData& args) override;

    // For a city, shareId is the packed tile y * 1000 + x. The name goes only into the shared line
    // and is not sent; text becomes the editable words.
    void prepareShow(int mode, int shareType, int shareId, const std::string& name, const std::string& text);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    int getMode() const { return m_mode; }
    int getShareType() const { return m_shareType; }
    int getShareId() const { return m_shareId; }
    EditText* getReceiverInput() const { return m_receiver; }
    EditText* getWordsInput() const { return m_words; }
    engine::ui::Text* getDescriptionLabel() const { return m_description; }
    engine::ui::Button* getSendButton() const { return m_send; }
    engine::ui::Button* getFavoritesButton() const { return m_favorites; }
    GeneralTitleBar* getTitleBar() const { return m_titleBar; }

private:
    // A default only: prepareShow() replaces it with the caller's mode.
    int m_mode = kModePrivateChat;
    int m_shareType = 0;
    int m_shareId = 0;
    // This and the widget pointers below are null until init() sets them, and this class does not
    // delete them.
    GeneralTitleBar* m_titleBar = nullptr;
    EditText* m_receiver = nullptr;
    EditText* m_words = nullptr;
    engine::ui::Text* m_description = nullptr;
    engine::ui::Button* m_send = nullptr;
    engine::ui::Button* m_favorites = nullptr;
};
