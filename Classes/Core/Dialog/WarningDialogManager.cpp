#include "Core/Dialog/WarningDialogManager.h"

#include <algorithm>

#include "Core/Dialog/CommonWarningDialog.h"

VARNHELM_DEFINE_SINGLETON(WarningDialogManager)

void WarningDialogManager::addHolder(CommonWarningDialog* dialog, const void* target) {
    if (dialog && target) m_holders.push_back({dialog, target});
}

void WarningDialogManager::onWarningDialogExit(CommonWarningDialog* dialog) {
    m_holders.erase(std::remove_if(m_holders.begin(), m_holders.end(),
                                   [dialog](const Holder& holder) { return holder.dialog == dialog; }),
                    m_holders.end());
}

void WarningDialogManager::onTargetExit(const void* target) {
    if (!target) return;
    // Collected first: hiding a dialog erases its holders while we would still be walking them.
    std::vector<CommonWarningDialog*> dialogs;
    for (const Holder& holder : m_holders) {
        if (holder.target == target && std::find(dialogs.begin(), dialogs.end(), holder.dialog) == dialogs.end())
            dialogs.push_back(holder.dialog);
    }
    for (CommonWarningDialog* dialog : dialogs) dialog->retain();
    for (CommonWarningDialog* dialog : dialogs) {
        dialog->forgetEventTarget();
        dialog->instantHideDialog();
        // A warning that never reached the stage has no leave hook to do this.
        onWarningDialogExit(dialog);
    }
    for (CommonWarningDialog* dialog : dialogs) dialog->release();
}
