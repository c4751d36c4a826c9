#include "View/Union/UnionInviteItem.h"

#include "Core/ViewController.h"
#include "View/Union/UnionInviteDialog.h"
#include "ui/Button.h"

bool UnionInviteItem::init() {
    if (!initPlayerRow(kLayoutFile, "btn_cancel", "btn_invite", toucheventselector(UnionInviteItem::onButtonClick)))
        return false;
    m_second->setVisible(false);
    m_first->setVisible(true);
    return true;
}

void UnionInviteItem::prepareShow(const MemUnionInviteListItem& record, bool isInvitation) {
    m_record = record;
    m_invitation = isInvitation;
    showPlayer(record);
    m_first->setVisible(isInvitation);
    m_first->setEnabled(isInvitation);
    m_second->setVisible(!isInvitation);
    m_second->setEnabled(!isInvitation);
}

void UnionInviteItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == this) {
        openPlayerCard(m_record.uid);
        return;
    }
    auto* dialog = ViewController::getInstance()->getDialogOf<UnionInviteDialog>(UnionInviteDialog::kDialogType);
    if (!dialog) return;
    if (sender == m_first) dialog->cancelInvite(m_record.uid);
    if (sender == m_second) dialog->inviteUser(m_record.name);
}
