#pragma once
// The world and union channels of the chat dialog. Without a union the union channel shows an
// empty panel until a union reply arrives, and refuses to send.

#include "View/Social/ChatDialogBase.h"

class EmptyListViewPanel;

class MainChatWorldPanel : public ChatDialogBase {
public:
    ENGINE_CREATE_FUNC(MainChatWorldPanel)
    bool init() override;
    void prepareShow() override;
    void onSendMessage(engine::Ref* sender, const std::string& text) override;
    void updateCheckForbid(float dt) override;
};

class MainChatUnionPanel : public ChatDialogBase {
public:
    ENGINE_CREATE_FUNC(MainChatUnionPanel)
    bool init() override;
    void prepareShow() override;
    void onResponse(bool isError, std::shared_ptr<AppMessage> message) override;
    void onSendMessage(engine::Ref* sender, const std::string& text) override;
    void updateCheckForbid(float dt) override;

    EmptyListViewPanel* getNoUnionPanel() const { return m_noUnion; }

private:
    void showNoUnionPanel();

    EmptyListViewPanel* m_noUnion = nullptr;
};
