#include "View/Social/MainMailDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Protocol/MailMessages.h"

void MainMailDialog::prepareShow(int tab) { notePrepare({tab}); }

void MainMailDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError) return;
    if (auto* sent = dynamic_cast<Protocol::Mail::SendPersonMailResponse*>(message.get()))
        m_sentMails.push_back(sent->mail);
}

VH_REGISTER_DIALOG(MainMailDialog, MainMailDialog::kDialogType)
