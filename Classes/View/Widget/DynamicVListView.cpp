/*
 * Keeps a map from row index to the widget that shows it, and moves those widgets as the list
 * scrolls or its rows change. Changes follow one path: the row count or a header or footer height
 * is altered, the content size is recomputed, the created widgets are placed again, and rows that
 * came into view get a widget. That order matters, because both placement and the visible range
 * read the content's current height. New rows are filled through showItem, which calls the owner's
 * listener.
 */
#include "View/Widget/DynamicVListView.h"
#include "base/Log.h"
#include "base/RealToInt.h"

#include <algorithm>
#include <climits>
#include <vector>

DynamicVListView::~DynamicVListView() = default;

bool DynamicVListView::init() {
    if (!VirtualListBase::init()) return false;
    m_itemCount = 0;
    addEventListenerScrollView(this, &DynamicVListView::onScrollViewEvent);
    return true;
}

void DynamicVListView::setItemModel(engine::ui::Widget* model) { keepItemModel(model); }

// Zero without a header, so the height and position sums need no separate case for it.
float DynamicVListView::headerHeight() const { return m_headerView ? m_headerView->getSize().height : 0.f; }
float DynamicVListView::footerHeight() const { return m_footerView ? m_footerView->getSize().height : 0.f; }

// Works in view coordinates with Y pointing up: top is where the upper edge of row 0 lies. With a
// view 300 high, ten rows of 100 and the content scrolled to its start, the container's Y is -700,
// top is 300, and the range is 0 to 3. Row 3 only touches the lower edge, so a row is ready just
// before it shows.
void DynamicVListView::getVisibleRange(int& first, int& last) const {
    first = last = -1;
    const float h = itemModelHeight();
    if (h < 1 || m_itemCount <= 0) return;
    const float top = m_innerContainer->getPositionY() + m_innerContainer->getSize().height - headerHeight();
    first = engine::realToIntClamped((top - m_size.height) / h, 0, m_itemCount - 1);
    last = engine::realToIntClamped(top / h, 0, m_itemCount - 1);
}

// The content is never lower than the view, so a short list still hangs from the top edge.
void DynamicVListView::updateContentSize() {
    const float height = headerHeight() + footerHeight() + m_itemCount * itemModelHeight();
    applyContentSize(engine::Size(itemModelWidth(), std::max(height, m_size.height)));
}

// Rows are measured down from the content's top: in content 1000 high without a header, row 0 of
// height 100 sits at 900. Any change of content height therefore makes placed widgets stale until
// they are laid out again.
void DynamicVListView::placeItem(int index, engine::ui::Widget* widget) {
    const float contentHeight = m_innerContainer->getSize().height;
    widget->setPosition(engine::Point(0, contentHeight - (index + 1) * itemModelHeight() - headerHeight()));
}

void DynamicVListView::relayCreatedWidgets() {
    for (const auto& entry : m_createdWidgets) placeItem(entry.first, entry.second);
}

void DynamicVListView::placeHeaderAndFooter() {
    if (m_headerView)
        m_headerView->setPosition(engine::Point(0, m_innerContainer->getSize().height - headerHeight()));
    if (m_footerView) m_footerView->setPosition(engine::Point(0, 0));
}

// The widget is placed before the listener runs, so the owner sees it in position. Callers pass an
// index that has no widget yet, since an existing entry would be overwritten.
void DynamicVListView::showItem(int index, engine::ui::Widget* widget) {
    m_createdWidgets[index] = widget;
    placeItem(index, widget);
    m_itemShowListener(this, index, widget);
}

void DynamicVListView::pushBackItem() { growAtEnd(1); }

void DynamicVListView::growAtEnd(int count) {
    m_itemCount += count;
    updateContentSize();
    relayCreatedWidgets();
    handleScrolling();
}

void DynamicVListView::insertItemAt(int index) { insertItemsAt(index, 1); }

void DynamicVListView::insertItemsAt(int index, int count) {
    if (index < 0 || count <= 0) return;
    // Subtracting from INT_MAX keeps the test itself from overflowing, as adding the two counts
    // could.
    if (count > INT_MAX - m_itemCount) {
        engine::log("DynamicVListView::insertItemsAt: %d rows over %d would overflow the count", count, m_itemCount);
        return;
    }
    if (index >= m_itemCount) {
        growAtEnd(count);
        return;
    }
    // One shift and one refill for the whole run, whatever its length.
    shiftCreatedIndexes(index, count);
    m_itemCount += count;
    updateContentSize();
    int first, last;
    getVisibleRange(first, last);
    // The keys are collected first, since erasing from the map while iterating over it would
    // invalidate the iterator. If widgets 0 to 3 exist and two rows go in at 1, they become 0, 3,
    // 4 and 5; with the range still 0 to 3, widgets 4 and 5 are refilled as rows 1 and 2.
    std::vector<int> outside;
    for (const auto& entry : m_createdWidgets)
        if (entry.first < first || entry.first > last) outside.push_back(entry.first);
    // Sorting makes the order of reuse independent of the hash map's order.
    std::sort(outside.begin(), outside.end());
    std::vector<engine::ui::Widget*> spare;
    for (int key : outside) {
        spare.push_back(m_createdWidgets[key]);
        m_createdWidgets.erase(key);
    }
    std::size_t nextSpare = 0;
    // With no valid range first is -1, so nothing is shown and every widget, already counted as
    // outside, is discarded below.
    for (int i = first; first >= 0 && i <= last; ++i) {
        if (m_createdWidgets.count(i)) continue;
        engine::ui::Widget* widget = nextSpare < spare.size() ? spare[nextSpare++] : cloneItemIntoContent();
        if (widget) showItem(i, widget);
    }
    for (; nextSpare < spare.size(); ++nextSpare) discardWidget(spare[nextSpare]);
    // Widgets that kept their row were not placed by showItem, yet the content height has changed
    // under them.
    relayCreatedWidgets();
}

// The removed row's widget is held back to fill the gap that opens. With widgets 0 to 3 of ten
// rows, removing row 1 turns 2 and 3 into 1 and 2, and the held widget becomes row 3.
void DynamicVListView::removeItemAt(int index) {
    if (index < 0 || index >= m_itemCount) return;
    engine::ui::Widget* taken = nullptr;
    auto it = m_createdWidgets.find(index);
    if (it != m_createdWidgets.end()) {
        taken = it->second;
        m_createdWidgets.erase(it);
    }
    shiftCreatedIndexes(index + 1, -1);
    --m_itemCount;
    updateContentSize();
    relayCreatedWidgets();
    int first, last;
    getVisibleRange(first, last);
    for (int i = first; first >= 0 && i <= last; ++i) {
        if (m_createdWidgets.count(i)) continue;
        engine::ui::Widget* widget = taken ? taken : cloneItemIntoContent();
        taken = nullptr;
        if (widget) showItem(i, widget);
    }
    discardWidget(taken);
}

void DynamicVListView::removeLastItem() {
    if (m_itemCount > 0) removeItemAt(m_itemCount - 1);
}

// Each row goes through the full removal, with its layout and refill, so the cost grows with the
// row count. Header and footer stay.
void DynamicVListView::removeAllItems() {
    for (int n = m_itemCount; n > 0; --n) removeLastItem();
}

void DynamicVListView::setHeaderView(engine::ui::Widget* header) {
    if (header == m_headerView) return;
    if (m_headerView) m_innerContainer->removeChild(m_headerView, true);
    m_headerView = header;
    if (m_headerView) m_innerContainer->addChild(m_headerView);
    updateContentSize();
    relayCreatedWidgets();
    placeHeaderAndFooter();
    handleScrolling();
}

void DynamicVListView::setFooterView(engine::ui::Widget* footer) {
    if (footer == m_footerView) return;
    if (m_footerView) m_innerContainer->removeChild(m_footerView, true);
    m_footerView = footer;
    if (m_footerView) m_innerContainer->addChild(m_footerView);
    updateContentSize();
    relayCreatedWidgets();
    placeHeaderAndFooter();
    handleScrolling();
}

void DynamicVListView::removeHeaderView() {
    if (!m_headerView) return;
    engine::ui::Widget* header = m_headerView;
    // Cleared before the size is recomputed, so that headerHeight() already counts as zero.
    m_headerView = nullptr;
    m_innerContainer->removeChild(header, true);
    updateContentSize();
    handleScrolling();
}

void DynamicVListView::removeFooterView() {
    if (!m_footerView) return;
    engine::ui::Widget* footer = m_footerView;
    m_footerView = nullptr;
    m_innerContainer->removeChild(footer, true);
    updateContentSize();
    relayCreatedWidgets();
    handleScrolling();
}

void DynamicVListView::onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollviewEventType type) {
    (void)sender;
    if (type == engine::ui::ScrollviewEventType::SCROLLING) handleScrolling();
}

float DynamicVListView::getWidgetPositionYAt(int index) const {
    return footerHeight() + (m_itemCount - index - 1) * itemModelHeight();
}

// A row without a widget is skipped; it gets filled anyway when it comes into view.
void DynamicVListView::forceRefreshItem(int index) {
    if (engine::ui::Widget* widget = getCreatedWidgetAt(index)) m_itemShowListener(this, index, widget);
}

void DynamicVListView::handleScrolling() {
    int first, last;
    getVisibleRange(first, last);
    // With nothing to reuse, the whole visible range is created at once.
    if (m_createdWidgets.empty()) {
        for (int i = first; first >= 0 && i <= last; ++i)
            if (engine::ui::Widget* widget = cloneItemIntoContent()) showItem(i, widget);
        return;
    }
    if (first < 0) return;
    auto lowest = [this] {
        int key = INT_MAX;
        for (const auto& entry : m_createdWidgets) key = std::min(key, entry.first);
        return key;
    };
    auto highest = [this] {
        int key = INT_MIN;
        for (const auto& entry : m_createdWidgets) key = std::max(key, entry.first);
        return key;
    };
    // Takes the created widget of a key out of the map.
    auto take = [this](int key) {
        engine::ui::Widget* widget = m_createdWidgets[key];
        m_createdWidgets.erase(key);
        return widget;
    };
    const int minIndex = lowest();
    const int maxIndex = highest();
    // Scrolled towards the start: rows are added downwards from the lowest key, each reusing the
    // highest widget if that has left the view. With widgets 3 to 6 and a range of 1 to 4, row 2
    // takes widget 6 and row 1 takes widget 5.
    if (first < minIndex && last <= maxIndex) {
        for (int i = minIndex - 1; i >= first; --i) {
            const int spare = highest();
            engine::ui::Widget* widget = spare > last ? take(spare) : cloneItemIntoContent();
            if (widget) showItem(i, widget);
        }
    } else if (first >= minIndex && last > maxIndex) {
        // Goes through every index up to last, even after a long jump, so the keys stay
        // contiguous. The listener then also hears of the rows passed over: from widgets 0 to 3 to
        // a range of 50 to 53, it is called for 4 to 53.
        for (int i = maxIndex + 1; i <= last; ++i) {
            const int spare = lowest();
            engine::ui::Widget* widget = spare < first ? take(spare) : cloneItemIntoContent();
            if (widget) showItem(i, widget);
        }
    }
}
