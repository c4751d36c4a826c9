#pragma once
// One game server of the server list: language, opening date, name, fullness, whether the
// player has a role there and whether it is new. A tap on another server than the current
// one changes to it.

#include "Model/ServerItem.h"
#include "ui/Layout.h"

namespace engine::ui {
class ImageView;
class Text;
} // namespace engine::ui

class ServerSelectItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(ServerSelectItem)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_setting_dialog_servers_dialog_item_pnl.json";

    bool init() override;
    // Keeps a copy of the server; the current one is shown apart and takes no touch.
    void prepareShow(const ServerItem* server);
    const ServerItem& getServerItem() const { return m_server; }
    bool isCurrentServer() const { return m_current; }

    engine::ui::Text* getBurdenText() const { return m_burden; }
    engine::ui::Text* getLanguageText() const { return m_language; }
    engine::ui::Text* getCreateTimeText() const { return m_createTime; }
    engine::ui::Text* getServerNameText() const { return m_serverName; }
    engine::ui::Widget* getAccountPanel() const { return m_accountPanel; }
    engine::ui::Widget* getNewServerImage() const { return m_newServer; }
    engine::ui::ImageView* getBackImage() const { return m_back; }
    engine::ui::ImageView* getIconImage() const { return m_icon; }

protected:
    // The list clones its model: each clone is a fresh row, prepared when it is shown.
    engine::ui::Widget* createCloneInstance() override { return ServerSelectItem::create(); }
    void copyClonedWidgetChildren(engine::ui::Widget*) override {}

private:
    void onSelfClick(engine::Ref* sender, engine::ui::TouchEventType event);

    engine::ui::Text* m_burden = nullptr;
    engine::ui::Text* m_language = nullptr;
    engine::ui::Text* m_createTime = nullptr;
    engine::ui::Text* m_serverName = nullptr;
    engine::ui::Widget* m_accountPanel = nullptr;
    engine::ui::Widget* m_newServer = nullptr;
    engine::ui::ImageView* m_back = nullptr;
    engine::ui::ImageView* m_icon = nullptr;
    ServerItem m_server;
    bool m_current = false;
};
