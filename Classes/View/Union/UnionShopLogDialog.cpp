/*
 * Pages through the union shop log. Once the dialog has finished opening it asks for the first
 * page. Each good reply appends its entries to m_entries with one list row per entry, and the
 * list's show event fills a row from the entry at the same index. The row that ends the fetched
 * range asks for the next page. m_nextStart and m_pageInFlight tie these steps together: one says
 * where the next page begins, the other holds back a second request.
 */
#include "View/Union/UnionShopLogDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Protocol/UnionMessages.h"
#include "Service/LogicMessageController.h"
#include "View/Union/UnionScreens.h"
#include "View/Union/UnionShopLogItem.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"

namespace {
const char* const kOwner = "UnionShopLogDialog";
}

bool UnionShopLogDialog::init() {
    if (!PopupDialog::init()) return false;
    engine::ui::Widget* root = DialogFrame::addLayout(this, kLayoutFile);
    if (!root) return false;
    m_close = WidgetLookup::widgetAt<engine::ui::Button>(root, "btn_close", kOwner);
    engine::ui::Widget* holder = WidgetLookup::childAt(root, "img_log_back/pnl_label_back", kOwner);
    if (!m_close || !holder) return false;
    m_list = DynamicAnimateVListView::createWithConfig(0.f, 0.f, 0.f, DAVListStickTop);
    UnionShopLogItem* model = UnionShopLogItem::create();
    if (!m_list || !model) return false;
    m_list->setSize(holder->getSize());
    m_list->setItemModel(model);
    m_list->addItemShowEventListener(this, &UnionShopLogDialog::onListShowEvent);
    holder->addChild(m_list);
    m_close->addTouchEventListener(this, &UnionShopLogDialog::onButtonClick);
    m_nextStart = 0;
    return true;
}

void UnionShopLogDialog::onEnter() {
    PopupDialog::onEnter();
    UnionScreens::bus()->regTrigger(ResponseTimeOut, this, &UnionShopLogDialog::onTriggerEvent);
}

// A timeout frees the page slot as a reply would; without this getNextPage would return early from
// then on. m_nextStart stays, so the same range is asked again.
void UnionShopLogDialog::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs&) {
    if (event == ResponseTimeOut) m_pageInFlight = false;
}

void UnionShopLogDialog::onShowDidEnd() {
    PopupDialog::onShowDidEnd();
    getNextPage();
}

// Both ends of the range are inclusive: with ten to a page the first request is 0 to 9, the second
// 10 to 19.
void UnionShopLogDialog::getNextPage() {
    if (m_pageInFlight) return;
    m_pageInFlight = true;
    UnionScreens::ask(this,
                      std::make_shared<Protocol::Union::GetUnionShopLogListRequest>(m_nextStart,
                                                                                    m_nextStart + kPageSize - 1),
                      &UnionShopLogDialog::onResponse);
}

void UnionShopLogDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event == engine::ui::TouchEventType::ENDED && sender == m_close) hideDialog();
}

void UnionShopLogDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    // The only request of this dialog: an error is that page's answer.
    m_pageInFlight = false;
    auto* page = dynamic_cast<Protocol::Union::GetUnionShopLogListRespons*>(message.get());
    if (isError || !page) return;
    // Advanced by the full page size even for a short page. With 7 entries it becomes 10, the last
    // row has index 6, and 6 + 1 never equals 10, so paging ends.
    m_nextStart += kPageSize;
    for (const MemUnionShopLogItem& entry : page->logList) {
        // The entry goes in before its row, because onListShowEvent drops an index that m_entries
        // does not have yet.
        m_entries.push_back(entry);
        m_list->pushBackItem();
    }
}

void UnionShopLogDialog::onListShowEvent(DynamicAnimateVListView* list, int index, engine::ui::Widget* row) {
    if (list != m_list || index < 0 || index >= static_cast<int>(m_entries.size())) return;
    if (auto* item = dynamic_cast<UnionShopLogItem*>(row)) item->prepareShow(m_entries[index]);
    if (m_nextStart == index + 1) getNextPage();
}

VH_REGISTER_DIALOG(UnionShopLogDialog, UnionShopLogDialog::kDialogType)
