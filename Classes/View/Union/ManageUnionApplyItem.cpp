/*
 * Wires up one application row: the base builds it, prepareShow() stores the record, and a tap
 * becomes either the player's card or a call on the open ManageUnionApplyDialog.
 */
#include "View/Union/ManageUnionApplyItem.h"

#include "Core/ViewController.h"
#include "View/Union/ManageUnionApplyDialog.h"
#include "ui/Button.h"

bool ManageUnionApplyItem::init() {
    return initPlayerRow(kLayoutFile, "btn_accept", "btn_reject", toucheventselector(ManageUnionApplyItem::onButtonClick));
}

void ManageUnionApplyItem::prepareShow(const MemUnionApplyListItem& application) {
    m_application = application;
    showPlayer(application);
}

void ManageUnionApplyItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == this) {
        openPlayerCard(m_application.uid);
        return;
    }
    // The row sends nothing itself; with no such dialog open the lookup gives null and the tap is
    // dropped.
    auto* dialog =
        ViewController::getInstance()->getDialogOf<ManageUnionApplyDialog>(ManageUnionApplyDialog::kDialogType);
    if (!dialog) return;
    if (sender == m_first) dialog->acceptApply(m_application.uid);
    if (sender == m_second) dialog->rejectApply(m_application.uid);
}
