#pragma once
// One chat message in a chat list: avatar, union mark, name and age, then the body (text, an
// emotion, a shared report, hero, union or city, a union notice or a reinforcement request),
// a translation button on others' messages and an action button on shared items. It sizes
// itself and tells its list when its height changes. It shows its own copy of the message and
// reads the store's confirmation of a sent one through its handle.

#include <string>
#include <vector>

#include "Service/LogicTriggerEvent.h"
#include "View/Social/ChatMessageHandle.h"
#include "ui/Layout.h"

class ChatMessageListView;
class ChatUnionRequestResourceItem;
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

enum RequestReinforceType {
    RequestReinforceResource = 0,
    RequestReinforceTroop = 1,
};

class ChatMessagePanel : public engine::ui::Layout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_chat_dlg_content_pnl_msg_item.json";
    static constexpr const char* kTranslateTexture = "TarnholtUI/chat_ui/chat_ui_translate.png";
    static constexpr const char* kTranslateCancelTexture = "TarnholtUI/chat_ui/chat_ui_translate_cancel.png";
    static constexpr const char* kSystemAvatar = "TarnholtUI/chat_ui/chat_ui_system_avatar.jpg";
    static constexpr const char* kNoticeBack = "TarnholtUI/chat_ui/chat_ui_message_back_union_event.png";
    static constexpr float kOwnTextWidth = 550;
    static constexpr float kOtherTextWidth = 480;
    static constexpr float kShareTextWidth = 410;

    ENGINE_CREATE_FUNC(ChatMessagePanel)
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void setTargetList(ChatMessageListView* list) { m_targetList = list; }
    // The row copies the message; the int is kept and not used.
    void prepareShow(MemChatMessageItem* message, int unused);
    void prepareShow(const ChatMessageHandle& handle);
    void setIsLoading(bool loading);
    void refreshContent();
    void refresh();
    // Every second: the store's confirmation and the age.
    void update(float dt) override;

    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

    const MemChatMessageItem& getMessage() const { return m_handle.message(); }
    bool isLoading() const { return m_loading; }
    bool isTranslationShown() const { return m_translationShown; }
    bool isOwn() const;
    float getRowHeight() const { return m_rowHeight; }
    engine::ui::Text* getNameLabel() const { return m_name; }
    engine::ui::Text* getTimeLabel() const { return m_time; }
    engine::ui::Text* getContentLabel() const { return m_content; }
    engine::ui::ImageView* getBubble() const { return m_bubble; }
    engine::ui::ImageView* getUnionIcon() const { return m_unionIcon; }
    engine::ui::Button* getOptionButton() const { return m_option; }
    engine::ui::Button* getTranslateButton() const { return m_translate; }
    engine::ui::ImageView* getTranslateLoad() const { return m_translateLoad; }
    engine::ui::Widget* getAvatarPanel() const { return m_avatarPanel; }
    UserFace* getFace() const { return m_face; }
    engine::Sprite* getEmotionImage() const { return m_emotion; }
    engine::Sprite* getLoadingSprite() const { return m_loadingSprite; }
    engine::ui::Text* getRequestLabel() const { return m_requestLabel; }
    const std::vector<ChatUnionRequestResourceItem*>& getRequestItems() const { return m_requestItems; }

private:
    bool isSentUnderOwnName() const;
    bool isOwnUnion() const;
    // A shared thing with the sharer's words, as against a line of its own text (a system line
    // reads as plain text; only its avatar and its hidden action button differ).
    bool isShare() const;
    void showUnionMark();
    void layoutNotice();
    void layoutRequest();
    void clearRequest();
    void stopTranslateSpin(bool showLoad);
    void askTranslation();
    void applyTranslation(const TriggerArgs& args, bool show);
    void act();

    ChatMessageHandle m_handle;
    int m_shareType = 0;
    int m_unused = 0;
    std::string m_senderName;
    int m_chatTime = 0;
    bool m_translationShown = false;
    bool m_loading = false;
    float m_rowHeight = 0;
    ChatMessageListView* m_targetList = nullptr;

    engine::ui::Widget* m_avatarPanel = nullptr;
    UserFace* m_face = nullptr;
    engine::ui::ImageView* m_bubble = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_time = nullptr;
    engine::ui::Button* m_option = nullptr;
    engine::ui::Button* m_translate = nullptr;
    engine::ui::ImageView* m_translateLoad = nullptr;
    engine::ui::ImageView* m_transShadow = nullptr;
    engine::ui::ImageView* m_unionIcon = nullptr;
    engine::ui::Text* m_content = nullptr;
    engine::Sprite* m_loadingSprite = nullptr;
    engine::Sprite* m_emotion = nullptr;
    engine::ui::Text* m_requestLabel = nullptr;
    std::vector<ChatUnionRequestResourceItem*> m_requestItems;
};
