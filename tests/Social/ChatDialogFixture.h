#pragma once
// Chat dialog, private chat and bottom strip tests: the chat-rows fixture (Ann, uid 501, union 12
// "WLF") with the dialog's strings (they replace the rows' own), channel lists filled in one
// call, and the dialog opened on a tab.

#include <string>

#include "Model/DataManager.h"
#include "Social/ChatRowsFixture.h"

class ChatDialogBase;
class MainChatBar;
class MainChatDialog;

namespace varnhelm::test {

class ChatDialogFixture : public ChatRowsFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // count messages from Bob, "<prefix>0" the oldest.
    void fillList(DataManager::ChatList& list, int count, const std::string& prefix, int channel);
    // A confirmed private message; Ann's own when from is "Ann".
    static MemChatMessageItem* privateLine(const std::string& from, const std::string& to, const std::string& text);
    MainChatDialog* openChat(int tab);
    // The chat strip of a bottom bar put on the stage; null when either could not be made.
    MainChatBar* addChatStrip();
    ChatDialogBase* channelPanel(MainChatDialog* dialog);
    // Another player's message fed through the real handler ("GlobalChat", "UnionChat", "PrivateChat").
    void arrive(const std::string& action, const std::string& from, const std::string& text, int unionId = 0);
    // The echo of Ann's own message.
    void echo(const std::string& action, const std::string& text, const std::string& id,
              const std::string& target = "");
};

} // namespace varnhelm::test
