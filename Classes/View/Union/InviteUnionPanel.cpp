/*
 * Loads the union invitations from the server and shows one row for each. The list keeps no
 * records: refresh adds bare items, and onListShowEvent fills a row from m_invites by its index,
 * so items and records must stay in step. Loading, accepting and rejecting share onResponse, which
 * tells the replies apart by their type.
 */
#include "View/Union/InviteUnionPanel.h"

#include "Protocol/UnionMessages.h"
#include "View/Union/NoUnionInvitedItem.h"
#include "View/Union/UnionDialog.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/EmptyListViewPanel.h"

bool InviteUnionPanel::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    engine::ui::Widget* holder = child<engine::ui::Widget>("pnl_list");
    if (!holder) return false;
    m_list = DynamicAnimateVListView::createWithConfig(0, 0, 0, DAVListStickTop);
    NoUnionInvitedItem* model = NoUnionInvitedItem::create();
    if (!m_list || !model) return false;
    m_list->setSize(holder->getSize());
    m_list->setItemModel(model);
    m_list->addItemShowEventListener(this, &InviteUnionPanel::onListShowEvent);
    holder->addChild(m_list);
    return true;
}

void InviteUnionPanel::prepareShow() {
    UnionScreens::ask(this, std::make_shared<Protocol::Union::GetUnionApplyInviteRequest>(),
                      &InviteUnionPanel::onResponse);
}

// Old items go first, so a second call does not double the list. With three invitations it adds
// three items, which onListShowEvent fills from indexes 0 to 2.
void InviteUnionPanel::refresh() {
    m_list->removeAllItems();
    m_list->setEmptyPanelEnabled(true);
    if (EmptyListViewPanel* empty = m_list->getEmptyPanel()) {
        empty->setStyle(EmptyListViewPanelStyleLight);
        empty->setContentOnly(UnionScreens::text("union_ui_invite_list_empty"));
    }
    for (std::size_t i = 0; i < m_invites.size(); ++i) m_list->pushBackItem();
}

void InviteUnionPanel::acceptInvite(int unionId) {
    UnionScreens::ask(this, std::make_shared<Protocol::Union::AcceptInviteRequest>(unionId),
                      &InviteUnionPanel::onResponse);
}

void InviteUnionPanel::rejectInvite(int unionId) {
    UnionScreens::ask(this, std::make_shared<Protocol::Union::RejectInviteRequest>(unionId),
                      &InviteUnionPanel::onResponse);
}

void InviteUnionPanel::onListShowEvent(DynamicAnimateVListView* list, int index, engine::ui::Widget* row) {
    // Guards the vector access below against another list's event or an index with no record
    // behind it.
    if (list != m_list || index < 0 || index >= static_cast<int>(m_invites.size())) return;
    if (auto* item = dynamic_cast<NoUnionInvitedItem*>(row)) item->prepareShow(m_invites[index]);
}

void InviteUnionPanel::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError) return;
    if (auto* reply = dynamic_cast<Protocol::Union::GetUnionApplyInviteRespons*>(message.get())) {
        // The records are replaced before the items are rebuilt, because showing an item reads
        // m_invites.
        m_invites = reply->invites;
        refresh();
    } else if (dynamic_cast<Protocol::Union::AcceptInviteRespons*>(message.get())) {
        // This panel goes with the join dialog.
        retain();
        UnionDialog::showInPlaceOfJoinDialog();
        release();
    } else if (dynamic_cast<Protocol::Union::RejectInviteRespons*>(message.get())) {
        // The rejected row is not removed locally; the whole list is asked for again and replaced
        // by the reply.
        prepareShow();
    }
}
