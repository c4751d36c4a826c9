/*
 * Gives the web page dialog a layout and an address; opening, showing and closing the page are
 * left to the base class.
 */
#pragma once
// The terms of service page of the terms web server.

#include "View/Login/AccountDialogTypes.h"
#include "View/Login/WebPageDialog.h"

class ServiceTermDialog : public WebPageDialog {
public:
    ENGINE_CREATE_FUNC(ServiceTermDialog)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_setting_dialog_webview_dialog.json";
    // Holds the path alone; termsPageUrl turns it into the full address.
    static constexpr const char* kPagePath = "/term/en/serviceterm.html";

    bool init() override;
    int getDialogType() override { return AccountDialogTypeServiceTerm; }
    std::string getPageUrl() const override;
};
