#pragma once
// The chat rules page of the terms web server.

#include "View/Login/AccountDialogTypes.h"
#include "View/Login/WebPageDialog.h"

class ChatRuleDialog : public WebPageDialog {
public:
    ENGINE_CREATE_FUNC(ChatRuleDialog)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_setting_dialog_webview_dialog.json";
    static constexpr const char* kPagePath = "/term/en/chatrule.html";

    bool init() override;
    int getDialogType() override { return AccountDialogTypeChatRule; }
    std::string getPageUrl() const override;
};
