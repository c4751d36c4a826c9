/*
 * Turns queued message handles into stacked rows, one a frame, and keeps them placed while the
 * list scrolls. New messages wait in m_pendingBottom and older ones in m_pendingTop;
 * updatePerFrame takes one, builds its row and lays all rows out again. m_rows runs from newest to
 * oldest, and m_contentHeight must equal the sum of the row heights, because container size and
 * scroll limits follow from it. A container y of 0 shows the newest message, and lower values show
 * older ones.
 */
#include "View/Social/ChatMessageListView.h"

#include <algorithm>

#include "Model/DataManager.h"
#include "Model/MemUser.h"
#include "View/Social/ChatMessagePanel.h"

namespace {
constexpr float kBounceZoneShare = 0.1f;
// Slides this short or shorter start no fling, which also keeps a zero time out of the speed
// division.
constexpr double kFlingMinSlideSeconds = 0.016;
} // namespace

bool ChatMessageListView::init() {
    if (!ScrollView::init()) return false;
    setDirection(engine::ui::ScrollViewDir::VERTICAL);
    setBounceEnabled(true);
    m_flingMaxSpeed = kFlingMaxSpeed;
    m_flingDeceleration = kDeceleration;
    m_autoScrollDeceleration = kDeceleration;
    // Runs each frame for the life of the list: it drains the queues and hides rows that are out
    // of view.
    schedule(schedule_selector(ChatMessageListView::updatePerFrame));
    return true;
}

void ChatMessageListView::onSizeChanged() {
    ScrollView::onSizeChanged();
    // Each zone is a tenth of the view, so a view 800 high can be pulled 80 past its top end.
    m_bounceTopZone = m_bounceBottomZone = m_size.height * kBounceZoneShare;
    m_bounceLeftZone = m_bounceRightZone = m_size.width * kBounceZoneShare;
}

void ChatMessageListView::scrollChildren(float dx, float dy) {
    (void)dx;
    // Vertical only; elastic past the top end, a hard stop at the newest message.
    const engine::Point p = m_innerContainer->getPosition();
    // Capped at 0 so that the lower limit given to std::clamp cannot exceed the upper one, which
    // would be undefined. With minContainerY() at -1200 and a top zone of 80, y runs from -1280 to
    // 0: a drag of -30 from -1270 stops at -1280.
    const float minY = std::min(0.0f, minContainerY());
    const float low = m_bounceEnabled ? minY - m_bounceTopZone : minY;
    const float y = std::clamp(p.y + dy, low, 0.0f);
    if (y == p.y) return;
    moveInnerContainer(engine::Point(p.x, y));
}

// The base class works out the flags first; clearing the bottom one afterwards leaves the newest
// end without a bounce.
void ChatMessageListView::checkBounceBoundary() {
    ScrollView::checkBounceBoundary();
    m_bounceBottomFlag = false;
}

void ChatMessageListView::endRecordSlidAction() {
    // The flags are refreshed first, since a list pulled past its end must be left to the base
    // class and not flung.
    checkBounceBoundary();
    if (m_bounceTopFlag || m_bounceLeftFlag || m_bounceRightFlag) {
        ScrollView::endRecordSlidAction();
        return;
    }
    if (!m_inertiaScrollEnabled || m_slidTime <= kFlingMinSlideSeconds) return;
    const float travel = m_touchEndedPoint.y - m_touchBeganPoint.y;
    if (travel == 0) return;
    // Average speed of the slide, capped: 300 units in 0.1 seconds would be 3000 and becomes 2000.
    const float speed = std::min(static_cast<float>(std::fabs(travel) / m_slidTime), m_flingMaxSpeed);
    startFling(engine::Point(0, travel > 0 ? 1.f : -1.f), speed);
}

void ChatMessageListView::addBtmMessages(const std::list<MemChatMessageItem*>& messages) {
    for (MemChatMessageItem* m : messages) {
        if (!m) continue;
        m_pendingBottom.emplace_back(m);
        // Trimmed after each message, so the list is at most one over the bound at any moment,
        // however long the batch.
        keepMostRows();
    }
}

// The messages must come newest first: each one later goes above the row before it, and
// keepMostRows takes the back of this queue for the oldest.
void ChatMessageListView::addTopMessages(const std::list<MemChatMessageItem*>& messages) {
    for (MemChatMessageItem* m : messages)
        if (m && getHeldCount() < kMostRows) m_pendingTop.emplace_back(m);
}

// Drops the oldest message held until the count fits. When there are neither older messages queued
// nor rows, the front of the bottom queue is the oldest.
void ChatMessageListView::keepMostRows() {
    while (getHeldCount() > kMostRows) {
        // The queued older messages are older than every row; the top row is the oldest shown.
        if (!m_pendingTop.empty()) m_pendingTop.pop_back();
        else if (!m_rows.empty()) removeOldestRow();
        else m_pendingBottom.pop_front();
    }
}

// Needs at least one row, which keepMostRows checks before calling.
void ChatMessageListView::removeOldestRow() {
    ChatMessagePanel* oldest = m_rows.back();
    m_rows.pop_back();
    // The height is read before the row leaves its parent, which may free it.
    m_contentHeight -= oldest->getSize().height;
    oldest->removeFromParent();
    // The rows stack from the bottom, so the ones left keep their place when the container
    // keeps its y; only a view at the very top moves down with the shorter content.
    const float y = m_innerContainer->getPositionY();
    const bool shortContent = m_contentHeight < m_size.height;
    setInnerContainerSize(shortContent ? m_size : engine::Size(getInnerContainerSize().width, m_contentHeight));
    // Resizing may move the container, so the y read before is put back within the new range. With
    // a view of 800 and 1900 of content left, the range is -1100 to 0: -300 stays, while -1150
    // becomes -1100.
    m_innerContainer->setPositionY(shortContent ? 0 : std::clamp(y, m_size.height - m_contentHeight, 0.0f));
    layoutAllChildren();
}

// Returns null if the row cannot be created; its message has left the queue by then and is not
// shown. The height is added after prepareShow, which gives the row its size.
ChatMessagePanel* ChatMessageListView::makeRow(const ChatMessageHandle& handle) {
    ChatMessagePanel* row = ChatMessagePanel::create();
    if (!row) return nullptr;
    row->setTargetList(this);
    row->prepareShow(handle);
    addChild(row);
    m_contentHeight += row->getSize().height;
    return row;
}

void ChatMessageListView::addBottomRow(const ChatMessageHandle& handle) {
    ChatMessagePanel* row = makeRow(handle);
    if (!row) return;
    if (m_rows.empty()) {
        row->setPosition(engine::Point(0, 0));
        m_rows.push_back(row);
    } else {
        ChatMessagePanel* lowest = m_rows.front();
        row->setPosition(engine::Point(lowest->getPositionX(), lowest->getPositionY() - row->getSize().height));
        m_rows.insert(m_rows.begin(), row);
    }
    const engine::Size inner = getInnerContainerSize();
    if (m_contentHeight > inner.height) {
        // Read before the resize, which can move the container.
        const float containerY = m_innerContainer->getPositionY();
        setInnerContainerSize(engine::Size(inner.width, m_contentHeight));
        // Near means less than one view above the newest message: in a view 800 high, -500 counts
        // and -900 does not.
        const bool nearBottom = containerY > -m_size.height;
        const bool own = handle.message().uid == DataManager::getInstance()->getUser()->uid;
        // A finger on the list holds the scroll back, even for the player's own message, so the
        // content is not pulled from under it.
        if (!isPressed() && (nearBottom || own)) scrollToBottom(kScrollToBottomSeconds, true);
    }
    layoutAllChildren();
}

void ChatMessageListView::addTopRow(const ChatMessageHandle& handle) {
    ChatMessagePanel* row = makeRow(handle);
    if (!row) return;
    if (!m_rows.empty()) {
        ChatMessagePanel* highest = m_rows.back();
        row->setPosition(engine::Point(highest->getPositionX(), highest->getPositionY() + highest->getSize().height));
    }
    m_rows.push_back(row);
    const engine::Size inner = getInnerContainerSize();
    if (m_contentHeight > inner.height) {
        // The container keeps its top edge when it grows; put the old rows back where they were.
        const float y = m_innerContainer->getPositionY();
        setInnerContainerSize(engine::Size(inner.width, m_contentHeight));
        m_innerContainer->setPositionY(y);
    }
    layoutAllChildren();
}

void ChatMessageListView::updatePerFrame(float) {
    if (!m_pendingBottom.empty()) {
        // Moved out before the pop, so the handle outlives its place in the queue while the row is
        // built.
        ChatMessageHandle next = std::move(m_pendingBottom.front());
        m_pendingBottom.pop_front();
        addBottomRow(next);
    } else if (!m_pendingTop.empty()) {
        ChatMessageHandle next = std::move(m_pendingTop.front());
        m_pendingTop.pop_front();
        addTopRow(next);
    }
    // Needed on idle frames too, because scrolling changes what is in view without adding a row.
    dealItemsVisible();
}

// Places rows by height alone. In a view 800 high, an oldest row of 200 and a newest of 150 hang
// from the top at y 600 and 450. Once the content fills the view, the stack starts at the bottom
// instead: the newest row at 0, the next at 150.
void ChatMessageListView::layoutAllChildren() {
    const float viewHeight = m_size.height;
    if (m_contentHeight < viewHeight) {
        float above = 0;
        for (auto it = m_rows.rbegin(); it != m_rows.rend(); ++it) {
            above += (*it)->getSize().height;
            (*it)->setPositionY(viewHeight - above);
        }
        return;
    }
    float below = 0;
    for (ChatMessagePanel* row : m_rows) {
        row->setPositionY(below);
        below += row->getSize().height;
    }
}

void ChatMessageListView::dealItemsVisible() {
    const float containerY = m_innerContainer->getPositionY();
    const float viewHeight = m_size.height;
    for (ChatMessagePanel* row : m_rows) {
        const float y = containerY + row->getPositionY();
        // A row that merely touches an edge still counts as visible. Hidden rows also skip their
        // once-a-second update in ChatMessagePanel.
        row->setVisible(y <= viewHeight && y + row->getSize().height >= 0);
    }
}

// The row must already have its new size, and delta is the new height minus the old one. A wrong
// delta would leave m_contentHeight out of step with the rows for good.
void ChatMessageListView::onChildrenHeightChanged(float delta) {
    m_contentHeight += delta;
    if (m_contentHeight < m_size.height) {
        m_innerContainer->setPositionY(0);
        setInnerContainerSize(m_size);
    } else {
        setInnerContainerSize(engine::Size(getInnerContainerSize().width, m_contentHeight));
    }
    layoutAllChildren();
}
