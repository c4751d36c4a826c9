#pragma once
// One private conversation over the partner list: the messages with that partner (notes to
// oneself show only the player's own), read as they are shown.

#include <string>

#include "View/Social/ChatDialogBase.h"

class PrivatePanelItem;

namespace engine::ui {
class Button;
}

class PrivateChatDialog : public ChatDialogBase {
public:
    static constexpr const char* kBackTexture = "TarnholtUI/common_ui/common_ui_btn_back_upper.png";
    static constexpr float kListDrop = 100.f;

    ENGINE_CREATE_FUNC(PrivateChatDialog)
    ~PrivateChatDialog() override;
    bool init() override;
    void onExit() override;

    using ChatDialogBase::prepareShow;
    void prepareShow(const std::string& name, DataManager::ChatList* messages, PrivatePanelItem* owner);
    void addMessage(MemChatMessageItem* message, bool scroll) override;
    void onSendMessage(engine::Ref* sender, const std::string& text) override;
    void updateCheckForbid(float dt) override;
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    engine::ui::Button* getBackButton() const { return m_back; }
    PrivatePanelItem* getOwner() const { return m_owner; }

private:
    bool accepts(const MemChatMessageItem& message) const;
    void readOwner();

    // Held, so that a row the list drops meanwhile can still be read.
    PrivatePanelItem* m_owner = nullptr;
    engine::ui::Button* m_back = nullptr;
};
