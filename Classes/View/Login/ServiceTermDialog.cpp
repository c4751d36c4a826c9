/*
 * Hands the base dialog the paths of its close button and content panel, and builds the address
 * when asked for it.
 */
#include "View/Login/ServiceTermDialog.h"

#include "Core/Dialog/DialogRegistry.h"

#include "View/Login/AccountSettings.h"

bool ServiceTermDialog::init() {
    return initWithLayout(kLayoutFile, "panel/img_back/btn_close", "panel/img_back/pnl_content");
}

std::string ServiceTermDialog::getPageUrl() const {
    return AccountSettings::termsPageUrl(kPagePath);
}

VH_REGISTER_DIALOG(ServiceTermDialog, AccountDialogTypeServiceTerm)
