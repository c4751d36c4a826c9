#pragma once
// The private tab: one row per conversation partner with the last message, the time since it and
// the unread count; a row opens the conversation over the list. Partners whose messages were
// never confirmed by the server are dropped when the tab is built.

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "Model/DataManager.h"
#include "Service/LogicTriggerEvent.h"
#include "View/Social/SocialScreens.h"

class AppMessage;
class DynamicAnimateVListView;
class TriggerArgs;
class UserFace;

namespace engine {
class Sprite;
}
namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

class PrivatePanelItem : public SocialLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_chat_dlg_personal_msg_item.json";
    static constexpr float kEmotionGap = 5.f;

    ENGINE_CREATE_FUNC(PrivatePanelItem)
    bool init() override;
    void onEnter() override;
    void update(float dt) override;

    void prepareShow(const std::string& name);
    // The message line (by share type), then the unread badge.
    void addNewMessage(const MemChatMessageItem* message);
    void readAllMessage();
    const std::string& getName() const { return m_name; }
    // Looked up each time: the store may have dropped the list since.
    DataManager::ChatList* getMessageList() const;
    void onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    UserFace* getFace() const { return m_face; }
    engine::ui::Text* getTitleLabel() const { return m_title; }
    engine::ui::Text* getMessageLabel() const { return m_message; }
    engine::ui::Text* getTimeLabel() const { return m_time; }
    engine::ui::Button* getCheckButton() const { return m_check; }
    engine::ui::ImageView* getBadge() const { return m_badge; }
    engine::ui::Text* getBadgeLabel() const { return m_badgeLabel; }
    engine::Sprite* getEmotion() const { return m_emotion; }

protected:
    engine::ui::Widget* createCloneInstance() override { return PrivatePanelItem::create(); }
    void copySpecialProperties(engine::ui::Widget*) override {}

private:
    void openConversation();

    std::string m_name;
    UserFace* m_face = nullptr;
    engine::ui::Text* m_title = nullptr;
    engine::ui::Text* m_message = nullptr;
    engine::ui::Text* m_time = nullptr;
    engine::ui::Button* m_check = nullptr;
    engine::ui::ImageView* m_badge = nullptr;
    engine::ui::Text* m_badgeLabel = nullptr;
    engine::Sprite* m_emotion = nullptr;
};

class MainChatPrivatePanel : public SocialLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_chat_dlg_content_pnl.json";
    static constexpr const char* kNewMessageLayoutFile = "TarnholtUI/game_main_ui_chat_dlg_personal_new_msg.json";
    static constexpr float kListRaise = 42.f;
    static constexpr float kBarGap = 20.f;
    static constexpr float kCentreX = 360.f;

    ENGINE_CREATE_FUNC(MainChatPrivatePanel)
    bool init() override;
    void onEnter() override;

    void prepareShow();
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    virtual void onItemShow(DynamicAnimateVListView* list, int index, engine::ui::Widget* row);
    void onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    const std::vector<std::string>& getPartnerNames() const { return m_names; }
    DynamicAnimateVListView* getListView() const { return m_list; }
    engine::ui::Button* getNewMessageButton() const { return m_newButton; }
    engine::ui::Widget* getNewMessageBar() const { return m_newBar; }

private:
    void addPartner(const std::string& name);

    DynamicAnimateVListView* m_list = nullptr;
    std::vector<std::string> m_names;
    // The names listed, so a line from a new partner is told apart in one step.
    std::unordered_set<std::string> m_listed;
    engine::ui::Widget* m_newBar = nullptr;
    engine::ui::Button* m_newButton = nullptr;
};
