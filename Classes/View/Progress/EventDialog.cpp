/*
 * Asks the server for the events once the dialog has slid in, sorts the reply by time and shows
 * one row per kept event. onResponse() rebuilds m_events and the count label, then refresh()
 * brings the list view in line with m_events, reusing rows that are already there. A tapped row
 * calls showDetail() with its own event, and the event's type decides which dialog opens. The
 * later methods use the list, the label and the title bar without checks, so init() must have
 * succeeded first.
 */
#include "View/Progress/EventDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/ViewController.h"
#include "Protocol/EventMessages.h"
#include "Util/ResourceName.h"
#include "Util/RowBound.h"
#include "View/Progress/EventDetailDialogs.h"
#include "View/Progress/EventItem.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/GeneralTitleBar.h"
#include "View/Widget/ScreenRequests.h"
#include "Core/Layout/UISoundButton.h"
#include "ui/ListView.h"
#include "ui/Text.h"

namespace {
const char* const kOwner = "EventDialog";

// Compared with the type field of the events in the server's reply, so the numbers have to match
// what it sends.
enum EventType {
    EventTypeSoldierKill = 3,
    EventTypeNewKing = 4,
    EventTypeKingdomRoadFirst = 5,
    EventTypeGift = 6,
    EventTypeSoldierKillUnion = 7,
    EventTypeKingdomRoadFrom = 8,
    EventTypeKingdomRoadTo = 16,
};
} // namespace

bool EventDialog::init() {
    if (!initWithSlideDirection(SlideFromLeft, kDefaultDuration)) return false;
    engine::ui::Widget* root = DialogFrame::addLayout(this, kLayoutFile);
    if (!root) return false;
    // The picture is optional: without it the dialog still opens. Its z order of -1 keeps it
    // behind the layout.
    if (CommonDialogBack* back = CommonDialogBack::createWithImgAndHeight(ResourceName::Image::EVENT_UI_DETAIL_BACK,
                                                                          DialogFrame::kDesignHeight))
        addChild(back, -1);
    m_list = WidgetLookup::widgetAt<engine::ui::ListView>(root, "list_back", kOwner);
    m_count = WidgetLookup::widgetAt<engine::ui::Text>(root, "img_count_back/lbl_count", kOwner);
    if (!m_list || !m_count) return false;
    m_titleBar = GeneralTitleBar::create();
    if (!m_titleBar) return false;
    m_titleBar->setText(EventScreens::text("event_ui_title"));
    addChild(m_titleBar, kTitleBarZ);
    m_titleBar->getButtonBack()->addTouchEventListener(this, &EventDialog::onButtonClick);
    return true;
}

void EventDialog::onShowDidEnd() {
    SlideDialog::onShowDidEnd();
    ScreenRequests::ask(this, std::make_shared<Protocol::Event::GetEventListRequest>(), &EventDialog::onResponse);
}

void EventDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event == engine::ui::TouchEventType::ENDED && sender == m_titleBar->getButtonBack()) hideDialog();
}

void EventDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    auto* reply = dynamic_cast<Protocol::Event::GetEventListRespons*>(message.get());
    // An error or a reply of another kind leaves the rows and the count as they were.
    if (isError || !reply) return;
    m_events.clear();
    const long long now = EventScreens::nowSeconds();
    std::vector<MemEventItem> coming;
    std::vector<MemEventItem> ended;
    for (const MemEventItem& event : reply->eventList) {
        // Both ends of the window count as running. With now at 1000, an event from 1000 to 1000
        // runs, one that ended at 999 is over and one starting at 1001 is still to come.
        if (event.starttime > now)
            coming.push_back(event);
        else if (event.endtime >= now)
            m_events.push_back(event);
        else
            ended.push_back(event);
    }
    // Must be read before the other groups are appended. Two running, three coming and one ended
    // give "2/6".
    const size_t running = m_events.size();
    m_events.insert(m_events.end(), coming.begin(), coming.end());
    m_events.insert(m_events.end(), ended.begin(), ended.end());
    m_count->setText(std::to_string(running) + "/" + std::to_string(m_events.size()));
    // The label is already written, so its total counts the whole reply, however many rows are
    // kept here.
    m_events.resize(RowBound::rowsShown(m_events.size(), "EventDialog"));
    refresh();
}

void EventDialog::refresh() {
    engine::ui::ListView::LayoutHold hold(m_list);
    // The spacer is item 0 and is added once, which puts event i at item i + 1. If it can't be
    // made, no rows are added, so that numbering holds.
    if (m_list->getItems().empty()) {
        engine::ui::Layout* spacer = engine::ui::Layout::create();
        if (!spacer) return;
        spacer->setSize(engine::Size(kSpacerWidth, kSpacerHeight));
        m_list->pushBackCustomItem(spacer);
    }
    // Going from five events to three, the first three rows are filled again and the loop at the
    // end cuts six items down to four, spacer included.
    for (size_t i = 0; i < m_events.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        auto* row = dynamic_cast<EventItem*>(m_list->getItem(index));
        if (!row) {
            row = EventItem::create();
            if (!row) break;
            m_list->pushBackCustomItem(row);
        }
        row->prepareShow(m_events[i]);
    }
    while (m_list->getItems().size() > m_events.size() + 1) m_list->removeLastItem();
}

EventBaseDetailDialog* EventDialog::createDetail(int eventType) {
    switch (eventType) {
    case EventTypeSoldierKill: return EventDetailSoldierKill::create();
    case EventTypeNewKing: return EventDetailNewKing::create();
    case EventTypeGift: return EventDetailGift::create();
    case EventTypeSoldierKillUnion: return EventDetailSoldierKillUnion::create();
    case EventTypeKingdomRoadFirst: return EventDetailKingdomRoadPanel::create();
    default: break;
    }
    // The range includes both ends: 8, 12 and 16 open the kingdom-road panel, while 17 gives null
    // and the tap does nothing.
    if (eventType >= EventTypeKingdomRoadFrom && eventType <= EventTypeKingdomRoadTo)
        return EventDetailKingdomRoadPanel::create();
    return nullptr;
}

void EventDialog::showDetail(const MemEventItem& event) {
    EventBaseDetailDialog* detail = createDetail(event.type);
    if (!detail) return;
    ViewController::getInstance()->showDialog(detail, nullptr);
    detail->prepareShow(event);
}

VH_REGISTER_DIALOG(EventDialog, EventDialog::kDialogType)
