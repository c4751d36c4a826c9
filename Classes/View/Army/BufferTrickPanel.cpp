/*
 * Shows the tricks on the current city as one scrolling column, the city's own first and the
 * others under a second title. A reply is copied into m_buffers, refresh turns the copies into
 * titles and rows, and refreshList stacks them and sizes the scroll area. Each row counts its time
 * down by itself and opens a detail dialog when pressed. A TrickUsed event empties the column and
 * requests the content again.
 */
#include "View/Army/BufferTrickPanel.h"

#include "Core/GameController.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Protocol/BufferMessages.h"
#include "Util/RowBound.h"
#include "Util/TimeUtil.h"
#include "Util/SaturatingMath.h"
#include "View/Army/BufferDialog.h"
#include "View/Army/CityTrickDetailDialog.h"
#include "View/Army/TrickDialog.h"
#include "View/Widget/FaceBase.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace {
constexpr float kScrollTopSeconds = 0.3f;
constexpr float kDetailX = 360.f;

bool loadInto(engine::ui::Layout* layout, const char* file) {
    return MyGUIReader::shareReader()->initWidgetFromJsonFile(layout, file);
}
} // namespace

// ---- rows and titles ----

bool BufferTrickItem::init() {
    if (!Layout::init() || !loadInto(this, kLayoutFile)) return false;
    const char* owner = "BufferTrickItem";
    m_redBack = WidgetLookup::childAt(this, "img_back_red", owner);
    m_name = WidgetLookup::widgetAt<engine::ui::Text>(this, "lbl_name", owner);
    m_time = WidgetLookup::widgetAt<engine::ui::Text>(this, "img_bar_back/lbl_bar_time", owner);
    m_check = WidgetLookup::widgetAt<engine::ui::Button>(this, "btn_check", owner);
    engine::ui::Widget* icon = WidgetLookup::childAt(this, "pnl_icon", owner);
    if (!m_redBack || !m_name || !m_time || !m_check || !icon) return false;
    m_face = TrickFace::create();
    if (!m_face) return false;
    // The face takes the size of its holder in the layout, so the layout file decides how large it
    // is drawn.
    m_face->setFaceSize(icon->getSize());
    icon->addChild(m_face);
    m_redBack->setVisible(false);
    setTouchEnabled(true);
    addTouchEventListener(this, &BufferTrickItem::onButtonClick);
    m_check->setTouchEnabled(true);
    m_check->addTouchEventListener(this, &BufferTrickItem::onButtonClick);
    return true;
}

void BufferTrickItem::onEnter() {
    Layout::onEnter();
    // Has update called every frame while the row is on stage, which keeps the countdown running.
    scheduleUpdate();
}

void BufferTrickItem::prepareShow(const MemBuffer& buffer, bool isOther) {
    // The row keeps its own copy, so it does not depend on the panel's m_buffers, which is emptied
    // on each reply.
    m_buffer = buffer;
    m_name->setText(buffer.name);
    m_face->refresh(buffer.trickId);
    m_redBack->setVisible(isOther);
    // Sets the time text at once instead of leaving the layout's text until the next frame.
    update(0);
}

void BufferTrickItem::update(float) {
    // The saturating subtraction clamps extreme end times instead of overflowing. With an end time
    // of 1000 and a clock of 940 the row shows 60 seconds; at 1000 it shows 0, and from 1001 on
    // the text no longer changes.
    const long long left = SaturatingMath::subtract(
        m_buffer.endtime, static_cast<long long>(GameController::getInstance()->getCurrentTimeSeconds()));
    // An ended trick keeps its last text.
    if (left >= 0) m_time->setText(TimeUtil::getDurationFullStringSeconds(left));
}

void BufferTrickItem::onButtonClick(engine::Ref*, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    auto* dialog = ViewController::getInstance()->getDialogOf<BufferDialog>(BufferDialog::kDialogType);
    // The row keeps no pointer to its panel; it finds it through the dialog and does nothing if
    // another tab is current.
    auto* panel = dialog ? dynamic_cast<BufferTrickPanel*>(dialog->getCurrentPanel()) : nullptr;
    if (panel) panel->showDetail(m_buffer, engine::Point(kDetailX, m_check->getPositionY()));
}

bool BufferTrickTitleMy::init() {
    if (!Layout::init() || !loadInto(this, kLayoutFile)) return false;
    m_add = WidgetLookup::widgetAt<engine::ui::Button>(this, "btn_add_trick", "BufferTrickTitleMy");
    if (!m_add) return false;
    m_add->setTouchEnabled(true);
    m_add->addTouchEventListener(this, &BufferTrickTitleMy::onButtonClick);
    return true;
}

void BufferTrickTitleMy::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED || sender != m_add) return;
    TrickDialog* tricks = TrickDialog::create();
    if (!tricks) return;
    ViewController::getInstance()->showDialog(tricks);
    // Opens the trick dialog for the current city, read at the time of the press.
    tricks->prepareShow(true, DataManager::getInstance()->getCurrentCityId(), 0, 0);
}

bool BufferTrickTitleOther::init() { return Layout::init() && loadInto(this, kLayoutFile); }

// ---- the panel ----

bool BufferTrickPanel::init() {
    if (!initWithLayout(kLayoutFile)) return false;
    m_scroll = WidgetLookup::widgetAt<engine::ui::ScrollView>(this, "scr_list", "BufferTrickPanel");
    m_holder = engine::ui::Layout::create();
    if (!m_scroll || !m_holder) return false;
    // All titles and rows go into this one holder, so they can be cleared and moved together.
    m_scroll->addChild(m_holder);
    return true;
}

void BufferTrickPanel::onEnter() {
    Layout::onEnter();
    LogicMessageController* bus = GameController::getInstance()->getLogicMessageController();
    // Both events go to the same handler; the registrations end with BufferTabPanel::onExit and
    // are renewed on the next entry.
    bus->regTrigger(ScrollListToTop, this, &BufferTrickPanel::onTriggerEvent);
    bus->regTrigger(TrickUsed, this, &BufferTrickPanel::onTriggerEvent);
}

void BufferTrickPanel::prepareShow() {
    ask("Buffer", "getCityBuffer",
        std::make_shared<Protocol::Buffer::GetCityBufferRequest>(DataManager::getInstance()->getCurrentCityId()));
}

void BufferTrickPanel::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    // A failed or foreign reply leaves the present rows and records untouched.
    if (isError) return;
    auto* reply = dynamic_cast<Protocol::Buffer::GetCityBufferRespons*>(message.get());
    if (!reply) return;
    m_buffers.clear();
    for (const auto& buffer : reply->bufferList)
        if (buffer) m_buffers.push_back(*buffer);
    refresh();
}

void BufferTrickPanel::refresh() {
    // The column is rebuilt from nothing on each refresh. m_widgets lists the holder's children in
    // display order, so the two must be emptied together.
    m_holder->removeAllChildren();
    m_widgets.clear();
    // Skips a widget that could not be created but still returns the null, so the caller can tell
    // whether there is a row to fill.
    auto push = [this](engine::ui::Layout* widget) {
        if (widget) m_widgets.push_back(widget);
        return widget;
    };
    push(BufferTrickTitleMy::create());
    // Each buffer is a row of one of the two parts: the rows of both together are bounded.
    std::size_t rows = RowBound::rowsShown(m_buffers.size(), "BufferTrickPanel");
    // The first pass takes trick ids up to kLastOwnTrick, the second the higher ones, each in the
    // order of the reply. The row budget carries over: with 3 rows allowed, 2 own and 4 other
    // tricks, both own ones and the first other one are shown. The second title appears even when
    // no row follows it.
    for (int other = 0; other < 2; ++other) {
        if (other) push(BufferTrickTitleOther::create());
        for (const MemBuffer& buffer : m_buffers) {
            if ((buffer.trickId > kLastOwnTrick) != (other == 1)) continue;
            if (rows == 0) break;
            --rows;
            if (auto* row = static_cast<BufferTrickItem*>(push(BufferTrickItem::create())))
                row->prepareShow(buffer, other == 1);
        }
    }
    for (engine::ui::Layout* widget : m_widgets) m_holder->addChild(widget);
    refreshList();
}

void BufferTrickPanel::refreshList() {
    float y = 0;
    // Positions count upward from the bottom, so the last widget is placed first. For a title of
    // height 50 and two rows of 100, the last row gets y 0, the first row 100 and the title 200,
    // with a total of 250.
    for (auto it = m_widgets.rbegin(); it != m_widgets.rend(); ++it) {
        (*it)->setPosition(engine::Point(0, y));
        y += (*it)->getSize().height;
    }
    const float total = y;
    const engine::Size view = m_scroll->getSize();
    // A column taller than the view makes the inner container grow to its height. A shorter one is
    // lifted to the top edge: a total of 250 in a view of 600 puts the holder at y 350.
    if (total > view.height) {
        m_scroll->setInnerContainerSize(engine::Size(m_scroll->getInnerContainerSize().width, total));
        m_holder->setPosition(engine::Point(0, 0));
    } else {
        m_scroll->setInnerContainerSize(view);
        m_holder->setPosition(engine::Point(0, view.height - total));
    }
}

void BufferTrickPanel::showDetail(const MemBuffer& buffer, const engine::Point&) {
    CityTrickDetailDialog* detail = CityTrickDetailDialog::create();
    if (!detail) return;
    ViewController::getInstance()->showDialog(detail);
    // The detail is filled from the record passed in, without another request by this panel.
    detail->prepareShow(buffer);
}

void BufferTrickPanel::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs&) {
    if (event == ScrollListToTop) {
        m_scroll->scrollToTop(kScrollTopSeconds, true);
    } else if (event == TrickUsed) {
        // The old rows disappear right away and the column stays empty until the new reply reaches
        // refresh.
        m_holder->removeAllChildren();
        m_widgets.clear();
        prepareShow();
    }
}
