#include "View/Login/ChatRuleDialog.h"

#include "Core/Dialog/DialogRegistry.h"

#include "View/Login/AccountSettings.h"

bool ChatRuleDialog::init() {
    return initWithLayout(kLayoutFile, "panel/img_back/btn_close", "panel/img_back/pnl_content");
}

std::string ChatRuleDialog::getPageUrl() const {
    return AccountSettings::termsPageUrl(kPagePath);
}

VH_REGISTER_DIALOG(ChatRuleDialog, AccountDialogTypeChatRule)
