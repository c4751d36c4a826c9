#pragma once
// The game servers to change to, asked of the account server by the account's binding; the
// server played last is shown apart as the current one.

#include <memory>
#include <vector>

#include "Model/ServerItem.h"
#include "View/Login/AccountDialogTypes.h"
#include "Core/Dialog/SlideDialog.h"

class AppMessage;
class DynamicAnimateVListView;
class GeneralTitleBar;

namespace engine::ui {
class Layout;
} // namespace engine::ui

class SelectServerDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(SelectServerDialog)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_setting_dialog_servers_dialog.json";
    // Names of servers kept from players (the comparison is case-sensitive).
    static constexpr const char* kHiddenNamePrefix = "test_";

    bool init() override;
    int getDialogType() override { return AccountDialogTypeSelectServer; }
    bool isNeedMask() override { return false; }
    void prepareShow();

    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onItemShow(DynamicAnimateVListView* list, int index, engine::ui::Widget* item);

    const std::vector<ServerItem>& getListedServers() const { return m_servers; }
    DynamicAnimateVListView* getListView() const { return m_listView; }
    engine::ui::Layout* getCurrentServerPanel() const { return m_currentPanel; }
    GeneralTitleBar* getTitleBar() const { return m_titleBar; }

private:
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void showCurrentServer(const ServerItem& server);

    GeneralTitleBar* m_titleBar = nullptr;
    DynamicAnimateVListView* m_listView = nullptr;
    engine::ui::Layout* m_currentPanel = nullptr;
    std::vector<ServerItem> m_servers;
};
