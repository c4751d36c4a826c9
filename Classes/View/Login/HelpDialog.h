#pragma once
// The game's help page from the login data, in the web view; shown only over https.

#include "View/Login/AccountDialogTypes.h"
#include "View/Login/WebPageDialog.h"

class HelpDialog : public WebPageDialog {
public:
    ENGINE_CREATE_FUNC(HelpDialog)

    static constexpr int kDialogType = AccountDialogTypeHelp;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_help_dlg.json";

    bool init() override;
    int getDialogType() override { return kDialogType; }
    // The help address when it is https, else "".
    std::string getPageUrl() const override;

protected:
    void onPageShown() override;
};
