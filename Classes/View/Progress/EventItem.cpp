/*
 * Shows one event in the list and keeps its time text current. prepareShow() stores the event and
 * fills the parts that stay fixed, then refresh() writes the clock, and the tick scheduled in
 * init() repeats that step. A tap passes the stored event to the list dialog.
 */
#include "View/Progress/EventItem.h"

#include "Core/ViewController.h"
#include "Core/GameController.h"
#include "Service/EventUtil.h"
#include "Util/SaturatingMath.h"
#include "View/Progress/EventDialog.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {
const engine::Color3B kComingBlack(0, 0, 0);
const engine::Color3B kRunningGreen(0, 129, 0);
} // namespace

bool EventItem::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_title = child<engine::ui::Text>("img_back/lbl_title");
    m_timeTitle = child<engine::ui::Text>("img_back/lbl_time_title");
    m_time = child<engine::ui::Text>("img_back/lbl_time");
    m_des = child<engine::ui::Text>("img_back/lbl_des");
    m_check = child<engine::ui::Widget>("img_back/btn_check");
    m_icon = child<engine::ui::ImageView>("img_back/img_icon");
    if (!m_title || !m_timeTitle || !m_time || !m_des || !m_check || !m_icon) return false;
    setTouchEnabled(true);
    addTouchEventListener(this, &EventItem::onButtonClick);
    m_check->addTouchEventListener(this, &EventItem::onButtonClick);
    schedule(schedule_selector(EventItem::tick), EventScreens::kTickSeconds);
    return true;
}

void EventItem::prepareShow(const MemEventItem& event) {
    // A copy is needed because the list dialog rebuilds its vector on a new reply, while the tick
    // and the tap still read the event here.
    m_event = event;
    m_icon->loadTexture(EventUtil::getItemEventIcon(event.type));
    m_title->setText(event.eventName);
    m_des->setText(event.description);
    refresh();
}

void EventItem::tick(float) { refresh(); }

void EventItem::refresh() {
    const double now = GameController::getInstance()->getCurrentTimeSeconds();
    EventScreens::showClock(m_timeTitle, m_time, m_event, now, {kComingBlack, kRunningGreen},
                            EventScreens::duration(static_cast<double>(SaturatingMath::subtract(m_event.starttime, now))));
    // Title and time centred as a pair.
    const float titleWidth = m_timeTitle->getContentSize().width;
    // The widths are read after showClock() has set both texts, as they change with the wording. A
    // title 60 wide and a time 100 wide give x = -80, so the time starts at -80 + 60 + 5 = -15.
    const float x = -(titleWidth + m_time->getContentSize().width) * 0.5f;
    m_timeTitle->setPositionX(x);
    m_time->setPositionX(x + titleWidth + kTimeGap);
}

void EventItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    // The row and its check button share this handler and do the same thing.
    if (event != engine::ui::TouchEventType::ENDED || (sender != this && sender != m_check)) return;
    // The dialog is looked up at the tap, so the row keeps no pointer to it; if it is not found,
    // nothing opens.
    auto* list = dynamic_cast<EventDialog*>(ViewController::getInstance()->getDialog(EventDialog::kDialogType));
    if (list) list->showDetail(m_event);
}
