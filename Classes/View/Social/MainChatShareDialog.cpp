#include "View/Social/MainChatShareDialog.h"

#include "Base/BundleData.h"
#include "Core/Dialog/DialogRegistry.h"

void MainChatShareDialog::prepareShow(int shareType, int shareId, const std::string& text, bool) {
    m_text = text;
    notePrepare({shareType, shareId});
}

void MainChatShareDialog::prepareShowWith(const BundleData& args) {
    prepareShow(args.getInt("shareType"), args.getInt("shareId"), args.getString("text"), true);
}

VH_REGISTER_DIALOG(MainChatShareDialog, MainChatShareDialog::kDialogType)
