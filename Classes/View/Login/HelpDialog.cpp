#include "View/Login/HelpDialog.h"

#include "Core/Dialog/DialogRegistry.h"

#include "Base/CountlyJni.h"
#include "Model/DataManager.h"
#include "Util/UrlCheck.h"
#include "base/Log.h"

bool HelpDialog::init() {
    return initWithLayout(kLayoutFile, "img_back/btn_close", "img_back/pnl_content");
}

std::string HelpDialog::getPageUrl() const {
    const std::string url = DataManager::getInstance()->getHelpUrl();
    // The address comes with the login data: only a secure page is opened.
    if (!UrlCheck::isHttps(url)) {
        if (!url.empty()) engine::log("help: the help address is not https; not shown");
        return "";
    }
    return url;
}

void HelpDialog::onPageShown() {
    CountlyJni::sendEventClickHelp();
}

VH_REGISTER_DIALOG(HelpDialog, HelpDialog::kDialogType)
