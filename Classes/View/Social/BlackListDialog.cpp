/*
 * Shows the black list and takes players off it through two server exchanges that share one
 * handler. prepareShow asks for the relation list, and onResponse keeps the black-list entries in
 * m_entries and adds one list row for each. The list calls onItemShow when a row appears, and that
 * row is filled from the entry at the same index, so m_entries and the rows must change together.
 * A tap on a row's button goes through its owner to deleteItem, and the row leaves only when the
 * server's reply arrives.
 */
#include "View/Social/BlackListDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/Layout/UISoundButton.h"
#include "Protocol/FriendMessages.h"
#include "Util/ResourceName.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Text.h"

namespace {
constexpr int kBlackListType = 1;
} // namespace

// Fails when the layout or its delete button is missing, so a row that was created has a usable
// m_delete.
bool BlackListItem::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_delete = child<engine::ui::Widget>("img_back/btn_delete");
    if (!m_delete) return false;
    m_delete->setTouchEnabled(true);
    m_delete->addTouchEventListener(this, &BlackListItem::onButtonClick);
    return true;
}

// Binds the row to one entry and may be called again with another. The row keeps its own copy of
// the info, so a later tap doesn't depend on m_entries.
void BlackListItem::prepareShow(const MemFriendInfo& info, BlackListDialog* owner) {
    m_info = info;
    m_owner = owner;
    SocialScreens::setOuterText(child<engine::ui::Text>("img_back/lbl_name"), info.tname);
    SocialScreens::setOuterText(child<engine::ui::Text>("img_back/lbl_union"),
                                info.unionName.empty() ? std::string("NUL") : info.unionName);
}

void BlackListItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    // Acts once, on release, and does nothing until prepareShow has set the owner. The relation id
    // is read at tap time, so a row bound again sends the id it now shows.
    if (event == engine::ui::TouchEventType::ENDED && sender == m_delete && m_owner)
        m_owner->deleteItem(m_info.relationId);
}

bool BlackListDialog::init() {
    if (!initWithSlideDirection(SlideFromBottom, kDefaultDuration)) return false;
    // The background is optional: without it the dialog still opens. Z-order -1 keeps it behind
    // the layout.
    if (CommonDialogBack* back =
            CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK, DialogFrame::kDesignHeight))
        addChild(back, -1);
    engine::ui::Widget* root = DialogFrame::addLayout(this, kLayoutFile);
    if (!root) return false;
    engine::ui::Widget* holder = WidgetLookup::childAt(root, "pnl_back", kLayoutFile);
    m_close = WidgetLookup::widgetAt<engine::ui::Button>(root, "img_title_bg/btn_close", kLayoutFile);
    if (!holder || !m_close) return false;
    m_close->setTouchEnabled(true);
    m_close->addTouchEventListener(this, &BlackListDialog::onButtonClick);

    m_list = DynamicAnimateVListView::create();
    BlackListItem* model = BlackListItem::create();
    if (!m_list || !model) return false;
    m_list->setSize(holder->getSize());
    m_list->setItemModel(model);
    m_list->addItemShowEventListener(this, &BlackListDialog::onItemShow);
    // Off until the first list arrives, so that the dialog doesn't claim to be empty while the
    // request is under way.
    m_list->setEmptyPanelEnabled(false);
    holder->addChild(m_list);
    return true;
}

void BlackListDialog::prepareShow() { getAllList(); }

void BlackListDialog::getAllList() {
    SocialScreens::ask(this, std::make_shared<Protocol::Friend::GetUserRelationRequest>(),
                       &BlackListDialog::onResponse);
}

void BlackListDialog::deleteItem(int relationId) {
    SocialScreens::ask(this, std::make_shared<Protocol::Friend::RemoveRelationRequest>(relationId),
                       &BlackListDialog::onResponse);
}

void BlackListDialog::onItemShow(DynamicAnimateVListView* list, int index, engine::ui::Widget* row) {
    auto* item = dynamic_cast<BlackListItem*>(row);
    // A show event must come from this list and name an index that m_entries still has; other
    // events leave the row as it was.
    if (list != m_list || !item || index < 0 || index >= static_cast<int>(m_entries.size())) return;
    item->prepareShow(m_entries[index], this);
}

void BlackListDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event == engine::ui::TouchEventType::ENDED && sender == m_close) hideDialog();
}

void BlackListDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    // After an error the entries and rows stay as they are, so a failed removal keeps its row.
    if (isError) return;
    if (auto* relations = dynamic_cast<Protocol::Friend::GetUserRelationRespons*>(message.get())) {
        // Both sides are emptied first, so a second reply replaces the list and doesn't append to
        // it.
        m_entries.clear();
        m_list->removeAllItems();
        if (EmptyListViewPanel* empty = m_list->getEmptyPanel()) {
            empty->setStyle(EmptyListViewPanelStyleDark);
            empty->setContentOnly(SocialScreens::text("chat_ui_black_list_empty_content"));
        }
        m_list->setEmptyPanelEnabled(true);
        for (const MemFriendInfo& info : relations->realtionList) {
            if (info.type != kBlackListType) continue;
            // The entry goes in before its row, so a show event for the new row finds its index in
            // range.
            m_entries.push_back(info);
            m_list->pushBackItem();
        }
    } else if (auto* removed = dynamic_cast<Protocol::Friend::RemoveRelationRespons*>(message.get())) {
        // Removes the entry and the row at the same index. With relation ids 10, 20, 30 and a
        // reply for 20, i is 1; both lose index 1 and 30 moves there. An id that isn't found
        // changes nothing.
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            if (m_entries[i].relationId != removed->relationId) continue;
            m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(i));
            m_list->removeItemAt(static_cast<int>(i));
            break;
        }
    }
}

VH_REGISTER_DIALOG(BlackListDialog, BlackListDialog::kDialogType)
