#pragma once
// The base of a chat channel panel: the message list fed with the newest messages and, on a pull
// past the top, older ones a few at a time; the input bar; the local copy of a sent message shown
// at once and filed unconfirmed; and the channel's mute check. The messages shown and the
// older ones waiting together stay within the list's bound, as the store's list does.

#include <deque>
#include <list>
#include <memory>
#include <string>

#include "Model/ChatRecords.h"
#include "Model/DataManager.h"
#include "View/Social/ChatMessageHandle.h"
#include "View/Social/SocialScreens.h"
#include "ui/ScrollView.h"

class AppMessage;
class ChatMessageInputPanel;
class ChatMessageListView;

class ChatDialogBase : public SocialLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_chat_dlg_content_pnl.json";
    static constexpr int kShownAtOpen = 12;
    static constexpr int kOlderPerPull = 6;
    static constexpr float kForbidCheckSeconds = 0.8f;
    static constexpr int kInputZ = 10;
    static constexpr int kTagMostLetters = 3;

    bool init() override;

    virtual void prepareShow() {}
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    // Keeps the message and hands it, alone, to the bottom of the list.
    virtual void addMessage(MemChatMessageItem* message, bool scroll);
    // The local copy: shown at once and filed in the store unconfirmed.
    virtual void onSendMessage(engine::Ref* sender, const std::string& text);
    virtual void updateCheckForbid(float dt);

    // A message of the player's, not yet seen by the server; a union tag of other than 1 to 3
    // letters goes without tag and union id.
    static MemChatMessageItem* createMyMessage(const std::string& text, int channel, const std::string& target);
    // Up to six of the older messages above the list, newest first.
    void showTopLeftMessage();
    // A pull past the top (the list's bounce-top event) shows older messages.
    void onScrollEvent(engine::Ref* sender, engine::ui::ScrollviewEventType type);
    static std::string& replace_all_distinct(std::string& text, const std::string& from, const std::string& to);
    // The text as it is sent: "]]>" becomes "] ]>", so it cannot end a character-data section.
    static std::string escapeSectionEnd(const std::string& text);

    ChatChannelType getChannel() const { return m_channel; }
    const std::string& getPartnerName() const { return m_partnerName; }
    // The newest messages handed to the list, at most as many as it holds.
    const std::deque<ChatMessageHandle>& getShownMessages() const { return m_shown; }
    std::size_t getPendingOlderCount() const { return m_pendingOlder.size(); }
    ChatMessageListView* getListView() const { return m_list; }
    ChatMessageInputPanel* getInputPanel() const { return m_input; }
    engine::ui::Widget* getListArea() const { return m_listArea; }

protected:
    // All but the newest twelve wait above; the newest go through addMessage.
    void fillNewest(const DataManager::ChatList& messages);
    void addInputPanel();
    void applyForbid(int value);

    std::deque<ChatMessageHandle> m_shown;
    // Copies: the store's lists may be freed (a relogin, leaving the union) while they wait.
    std::list<ChatMessageHandle> m_pendingOlder;
    ChatChannelType m_channel = ChatChannelWorld;
    std::string m_partnerName;
    ChatMessageInputPanel* m_input = nullptr;
    engine::ui::Widget* m_listArea = nullptr;
    ChatMessageListView* m_list = nullptr;
};
