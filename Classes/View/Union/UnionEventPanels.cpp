/*
 * Loads the two history lists page by page and turns the answers into rows. A request leaves
 * through getPage, its answer comes to the tab's onResponse, and takePage must accept it before
 * any record is stored; showing the last row asks for the next page. The cursor holds the paging
 * state and is told of a page, an error or a timeout alike. The events tab also keeps a filtered
 * copy of its events, and its rows index into that copy.
 */
#include "View/Union/UnionEventPanels.h"

#include "Protocol/UnionMessages.h"
#include "Service/LogicMessageController.h"
#include "View/Union/UnionEventItem.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "ui/CheckBox.h"

// The model is the tab's sample row. It is null when its create failed, and then the whole panel
// fails.
bool UnionEventPagedPanel::initPanel(const char* layoutFile, engine::ui::Widget* model) {
    if (!initWithLayoutFile(layoutFile) || !model) return false;
    engine::ui::Widget* holder = child<engine::ui::Widget>("pnl_list_back");
    if (!holder) return false;
    m_list = DynamicAnimateVListView::createWithConfig(0.f, 0.f, 0.f, DAVListStickTop);
    if (!m_list) return false;
    m_list->setSize(holder->getSize());
    m_list->setItemModel(model);
    // The lambda forwards to the virtual onListShowEvent, so each tab fills its own class of row.
    m_list->addItemShowEventListener([this](DynamicAnimateVListView* list, int index, engine::ui::Widget* row) {
        onListShowEvent(list, index, row);
    });
    holder->addChild(m_list);
    m_cursor.reset();
    return true;
}

void UnionEventPagedPanel::onEnter() {
    UnionLayout::onEnter();
    UnionScreens::bus()->regTrigger(ResponseTimeOut, this, &UnionEventPagedPanel::onTriggerEvent);
}

void UnionEventPagedPanel::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs&) {
    // Tells the cursor that the page is not coming, just as takePage does for an error.
    if (event == ResponseTimeOut) m_cursor.fail();
}

void UnionEventPagedPanel::getPage(int page) {
    // Nothing is sent when the cursor refuses the page, so callers may ask freely, for example
    // each time the last row is shown.
    if (!m_cursor.begin(page)) return;
    std::shared_ptr<AppMessage> request = pageRequest(page);
    // The listener is in place before the request leaves, so the reply cannot come unheard.
    GameController::getInstance()->addResponseEventListener(request->getType(), request->getAction(), this,
                                                            &UnionEventPagedPanel::onResponse, withOverlay(),
                                                            UnionScreens::kReplyTimeoutMillis);
    UnionScreens::send(request);
}

bool UnionEventPagedPanel::takePage(bool isError, const std::shared_ptr<AppMessage>& message, int page,
                                    int pageCount) {
    if (isError) {
        m_cursor.fail();
        return false;
    }
    if (m_cursor.accept(page, pageCount)) return true;
    // The cursor refused this reply. If it still waits for a page, the listener is registered
    // again under the type and action of the message that came.
    if (m_cursor.inFlight() >= 0)
        GameController::getInstance()->addResponseEventListener(message->getType(), message->getAction(), this,
                                                                &UnionEventPagedPanel::onResponse, withOverlay(),
                                                                UnionScreens::kReplyTimeoutMillis);
    return false;
}

// ---- events ----

bool UnionEventEventPanel::init() {
    if (!initPanel(kLayoutFile, UnionEventItem::create())) return false;
    m_member = child<engine::ui::CheckBox>("img_top/chk_member");
    m_relation = child<engine::ui::CheckBox>("img_top/chk_relation");
    m_all = child<engine::ui::CheckBox>("img_top/chk_all");
    if (!m_member || !m_relation || !m_all) return false;
    for (engine::ui::CheckBox* box : {m_member, m_relation, m_all})
        box->addEventListenerCheckBox(this, &UnionEventEventPanel::onCheckBoxEvent);
    m_member->setSelectedState(false);
    m_relation->setSelectedState(false);
    m_all->setSelectedState(true);
    return true;
}

std::shared_ptr<AppMessage> UnionEventEventPanel::pageRequest(int page) const {
    return std::make_shared<Protocol::Union::GetUnionEventRequest>(page);
}

// The event type is ignored, so tapping the ticked box leaves it ticked and one filter is always
// chosen.
void UnionEventEventPanel::onCheckBoxEvent(engine::Ref* sender, engine::ui::CheckBoxEventType) {
    // The boxes are one choice.
    for (engine::ui::CheckBox* box : {m_member, m_relation, m_all}) box->setSelectedState(box == sender);
    // The rows are rebuilt from the events already loaded; the server is asked only if refresh
    // finds too few.
    dealFilter(false);
}

void UnionEventEventPanel::dealFilter(bool keepRows) {
    if (m_all->getSelectedState()) refresh(true, true, keepRows);
    else if (m_member->getSelectedState()) refresh(true, false, keepRows);
    else if (m_relation->getSelectedState()) refresh(false, true, keepRows);
}

void UnionEventEventPanel::refresh(bool showMember, bool showRelation, bool keepRows) {
    // The count before the rebuild shows whether a page helped. With 3 rows under the member
    // filter, a page of relation events leaves 3, and 3 >= 3 asks for the next page; a page with 2
    // member events gives 5 and the asking stops.
    const std::size_t before = m_shown.size();
    m_shown.clear();
    if (!keepRows) m_list->removeAllItems();
    for (const MemUnionEventListItem& event : m_events)
        if (event.type == kRelationEvent ? showRelation : showMember) m_shown.push_back(event);
    while (m_list->getItemCount() < static_cast<int>(m_shown.size())) m_list->pushBackItem();
    while (m_list->getItemCount() > static_cast<int>(m_shown.size())) m_list->removeLastItem();
    // Row i may now stand for another event than before, so every row is filled again.
    for (int i = 0; i < m_list->getItemCount(); ++i) m_list->forceRefreshItem(i);
    // A filter that hides what is loaded asks on until a page brings its kind or none is left.
    if (!(showMember && showRelation) && before >= m_shown.size() && m_cursor.hasMoreAfter())
        getPage(m_cursor.next());
}

void UnionEventEventPanel::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    auto* reply = dynamic_cast<Protocol::Union::GetUnionEventRespons*>(message.get());
    // An error may come without a reply and still has to reach takePage, which records the
    // failure. Past takePage the reply is never null.
    if (!reply && !isError) return;
    if (!takePage(isError, message, reply ? reply->page : -1, reply ? reply->pageCount : 0)) return;
    // Page 0 starts the list afresh, so events, filtered copy and rows are emptied together.
    if (reply->page == 0) {
        m_events.clear();
        m_shown.clear();
        m_list->removeAllItems();
    }
    for (const MemUnionEventListItem& event : reply->eventList) {
        m_events.push_back(event);
        m_list->pushBackItem();
    }
    // One row was pushed per new event, whatever its kind, and refresh trims the surplus: 3 rows
    // and a page of 10 make 13, cut to 5 if only 2 match.
    dealFilter(true);
}

void UnionEventEventPanel::onListShowEvent(DynamicAnimateVListView* list, int index, engine::ui::Widget* row) {
    const int count = static_cast<int>(m_shown.size());
    // Rows can be pushed before m_shown has grown to match, so an index past its end is skipped.
    if (list != m_list || index < 0 || index >= count) return;
    if (auto* item = dynamic_cast<UnionEventItem*>(row)) item->prepareShow(m_shown[index]);
    if (index == count - 1 && m_cursor.hasMoreAfter()) getPage(m_cursor.next());
}

// ---- reports ----

bool UnionEventReportPanel::init() { return initPanel(kLayoutFile, UnionReportItem::create()); }

std::shared_ptr<AppMessage> UnionEventReportPanel::pageRequest(int page) const {
    return std::make_shared<Protocol::Union::GetUnionReportRequest>(page);
}

void UnionEventReportPanel::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    auto* reply = dynamic_cast<Protocol::Union::GetUnionReportRespons*>(message.get());
    if (!reply && !isError) return;
    if (!takePage(isError, message, reply ? reply->page : -1, reply ? reply->pageCount : 0)) return;
    for (const MemUnionReportListItem& report : reply->reportList) {
        // The report is stored before its row is pushed, so a row shown at once finds its data.
        m_reports.push_back(report);
        m_list->pushBackItem();
    }
}

void UnionEventReportPanel::onListShowEvent(DynamicAnimateVListView* list, int index, engine::ui::Widget* row) {
    const int count = static_cast<int>(m_reports.size());
    if (list != m_list || index < 0 || index >= count) return;
    if (auto* item = dynamic_cast<UnionReportItem*>(row)) item->prepareShow(m_reports[index]);
    if (index == count - 1 && m_cursor.hasMoreAfter()) getPage(m_cursor.next());
}
