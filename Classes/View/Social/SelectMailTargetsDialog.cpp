/*
 * Slides in a full-screen list of players and announces the one that is picked. prepareShow asks
 * the server for the relations, onResponse stores them in m_targets and matches the number of rows
 * to them, and onItemShow fills a row when the list shows it. A pick in a row comes back through
 * onMailTargetSelectEvent, which triggers the game event and hides the dialog.
 */
#include "View/Social/SelectMailTargetsDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Core/Layout/UISoundButton.h"
#include "Protocol/FriendMessages.h"
#include "Service/LogicMessageController.h"
#include "Util/ResourceName.h"
#include "View/Social/MessageScreens.h"
#include "View/Social/SelectMailTargetItem.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "View/Widget/GeneralTitleBar.h"
#include "View/Widget/WidgetLookup.h"

bool SelectMailTargetsDialog::init() {
    if (!initWithSlideDirection(SlideFromRight, kDefaultDuration)) return false;
    engine::ui::Widget* root = MessageScreens::addFullScreenForm(
        this, kLayoutFile, ResourceName::Image::COMMON_UI_BACK_BLACK, "mail_select_target_title", m_titleBar);
    if (!root) return false;
    m_titleBar->getButtonBack()->addTouchEventListener(this, &SelectMailTargetsDialog::onButtonClick);

    engine::ui::Widget* holder = WidgetLookup::childAt(root, "panel_friends", kLayoutFile);
    if (!holder) return false;
    m_list = DynamicAnimateVListView::createWithConfig(0, 0, 0, DAVListStickTop);
    SelectMailTargetItem* model = SelectMailTargetItem::create();
    if (!m_list || !model) return false;
    m_list->setSize(holder->getSize());
    // The list makes its rows from this model; the item's clone hook creates a complete new row
    // through init, so no children need copying.
    m_list->setItemModel(model);
    m_list->addItemShowEventListener(this, &SelectMailTargetsDialog::onItemShow);
    if (EmptyListViewPanel* empty = m_list->getEmptyPanel()) {
        empty->setStyle(EmptyListViewPanelStyleLight);
        empty->setContentOnly(MessageScreens::text("game_txt_listview_empty"));
    }
    holder->addChild(m_list);
    return true;
}

void SelectMailTargetsDialog::prepareShow() {
    // Keeps the "empty" text away while the answer is pending; onResponse turns it on once the
    // real count is known.
    m_list->setEmptyPanelEnabled(false);
    MessageScreens::ask(this, std::make_shared<Protocol::Friend::GetUserRelationRequest>(),
                        &SelectMailTargetsDialog::onResponse);
}

void SelectMailTargetsDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    auto* reply = dynamic_cast<Protocol::Friend::GetUserRelationRespons*>(message.get());
    if (isError || !reply) return;
    // Has to be replaced before the rows are touched, because onItemShow reads its data from here.
    m_targets = reply->realtionList;
    m_list->setEmptyPanelEnabled(true);
    const int count = static_cast<int>(m_targets.size());
    // Existing rows are refreshed and only the difference is added or removed: going from 5 rows
    // to 3 targets refreshes 3 and removes 2.
    for (int i = 0; i < count; ++i) {
        if (i < m_list->getItemCount()) {
            m_list->forceRefreshItem(i);
        } else {
            m_list->pushBackItem();
        }
    }
    // A shorter list than last time leaves no stale rows behind.
    while (m_list->getItemCount() > count) m_list->removeLastItem();
}

void SelectMailTargetsDialog::onItemShow(DynamicAnimateVListView* list, int index, engine::ui::Widget* row) {
    auto* item = dynamic_cast<SelectMailTargetItem*>(row);
    if (list != m_list || !item || index < 0 || index >= static_cast<int>(m_targets.size())) return;
    item->prepareShow(&m_targets[index]);
    // Set again each time a row is shown; the row holds a single listener, so this replaces the
    // former one and a pick is reported once.
    item->addSelectMailTargetEventListener(this, &SelectMailTargetsDialog::onMailTargetSelectEvent);
}

void SelectMailTargetsDialog::onMailTargetSelectEvent(MemFriendInfo* info) {
    // Runs before hideDialog because info points into the row that was picked, and that row
    // belongs to this dialog.
    GameController::getInstance()->getLogicMessageController()->trigger(MailTargetChosen, {info});
    hideDialog();
}

void SelectMailTargetsDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event == engine::ui::TouchEventType::ENDED && sender == m_titleBar->getButtonBack()) hideDialog();
}

VH_REGISTER_DIALOG(SelectMailTargetsDialog, SelectMailTargetsDialog::kDialogType)
