/*
 * Keeps a height record for each row, while widgets exist only for rows that have come into view
 * and are reused for others. Edits change the records; the scheduled updateItems then fills one
 * row, sends the widgets to their places and advances the scroll to the top. Places and the
 * visible range both come from prefix sums of the heights, rebuilt on demand once marked dirty.
 * The keys of m_createdWidgets are row indexes and must stay valid for m_items. An item model has
 * to be set before rows are added.
 */
#include "View/Widget/DynamicAnimateVListView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "actions/ActionEase.h"
#include "actions/ActionInterval.h"
#include "base/Log.h"

namespace {
// Each tick restarts the move of a row; the previous one is stopped by this tag.
constexpr int kMoveActionTag = 0x4D4F5645;
}

DynamicAnimateVListView* DynamicAnimateVListView::create() {
    return engine::createAutoreleased<DynamicAnimateVListView>();
}

DynamicAnimateVListView* DynamicAnimateVListView::createWithConfig(float updateInterval, float fadeInDuration,
                                                                   float moveDuration, DAVListStickType stickType) {
    return engine::createWithInit<DynamicAnimateVListView>([&](DynamicAnimateVListView* list) {
        return list->initWithConfig(updateInterval, fadeInDuration, moveDuration, stickType);
    });
}

DynamicAnimateVListView::~DynamicAnimateVListView() = default;

bool DynamicAnimateVListView::init() { return initWithConfig(0.1f, 0.5f, 0.1f, DAVListStickTop); }

bool DynamicAnimateVListView::initWithConfig(float updateInterval, float fadeInDuration, float moveDuration,
                                             DAVListStickType stickType) {
    if (!VirtualListBase::init()) return false;
    m_updateInterval = updateInterval;
    m_fadeInDuration = fadeInDuration;
    m_moveDuration = moveDuration;
    m_stickType = stickType;
    m_scrollSpeed = 50.f;
    m_scrollState = ScrollState::None;
    schedule(schedule_selector(DynamicAnimateVListView::updateItems), updateInterval);
    return true;
}

void DynamicAnimateVListView::setItemModel(engine::ui::Widget* model) {
    if (!model) {
        engine::log("DynamicAnimateVListView::setItemModel: no model");
        return;
    }
    keepItemModel(model);
}

void DynamicAnimateVListView::pushBackItem() {
    if (!m_itemModel) {
        engine::log("DynamicAnimateVListView::pushBackItem: no item model set");
        return;
    }
    m_items.push_back(DynamicItemData{true, itemModelHeight()});
    // Appending extends the sums instead of rebuilding them, so long lists build in linear time.
    if (!m_prefixDirty) m_prefix.push_back(m_prefix.back() + m_items.back().height);
    updateContentSize();
}

// An index outside the list is clamped, so a negative one inserts at the front and a large one
// appends. The widget keys are shifted before the layout because the layout looks up records by
// key.
void DynamicAnimateVListView::insertItemAt(int index) {
    if (!m_itemModel) {
        engine::log("DynamicAnimateVListView::insertItemAt: no item model set");
        return;
    }
    const int count = getItemCount();
    index = std::clamp(index, 0, count);
    m_items.insert(m_items.begin() + index, DynamicItemData{true, itemModelHeight()});
    invalidateHeights();
    shiftCreatedIndexes(index, 1);
    updateContentSize();
    layoutCreatedWidgets();
}

void DynamicAnimateVListView::removeItemAt(int index) {
    if (index >= 0 && index < getItemCount()) {
        m_items.erase(m_items.begin() + index);
        // The count is already reduced here, so an index equal to it means the last row went.
        // Heights 10, 20, 30 have the sums 0, 10, 30, 60, and dropping row 2 only removes the 60.
        // Removing an earlier row changes the later sums, which forces a rebuild.
        if (!m_prefixDirty && index == getItemCount()) m_prefix.pop_back();
        else invalidateHeights();
        // The removed row's widget leaves the map before the shift, since the next row takes over
        // its key.
        engine::ui::Widget* taken = nullptr;
        auto it = m_createdWidgets.find(index);
        if (it != m_createdWidgets.end()) {
            taken = it->second;
            m_createdWidgets.erase(it);
        }
        shiftCreatedIndexes(index + 1, -1);
        discardWidget(taken);
    }
    updateContentSize();
}

void DynamicAnimateVListView::removeLastItem() { removeItemAt(getItemCount() - 1); }

// Removing from the end lets each step drop one sum instead of rebuilding them all.
void DynamicAnimateVListView::removeAllItems() {
    for (int n = getItemCount(); n > 0; --n) removeLastItem();
}

// A row without a widget needs no refresh: the listener fills it when showItem gives it one.
void DynamicAnimateVListView::forceRefreshItem(int index) {
    engine::ui::Widget* widget = getCreatedWidgetAt(index);
    if (!widget) return;
    widget->setLocalZOrder(index);
    m_itemShowListener(this, index, widget);
}

// An unchanged height returns early and keeps the sums valid. After a real change the widgets
// start moving on the next tick, not here.
void DynamicAnimateVListView::notifyItemHeightChange(int index, float height) {
    if (index < 0 || index >= getItemCount() || m_items[index].height == height) return;
    m_items[index].height = height;
    invalidateHeights();
    updateContentSize();
}

// The result has one entry more than there are rows and starts with 0, so entry i is the height
// above row i and the last entry is the total. The binary searches in visibleRange need it
// ascending, so heights must not be negative.
const std::vector<double>& DynamicAnimateVListView::prefixHeights() const {
    if (m_prefixDirty) {
        m_prefix.assign(m_items.size() + 1, 0.0);
        for (std::size_t i = 0; i < m_items.size(); ++i) m_prefix[i + 1] = m_prefix[i] + m_items[i].height;
        m_prefixDirty = false;
    }
    return m_prefix;
}

void DynamicAnimateVListView::updateContentSize() {
    const float total = static_cast<float>(prefixHeights().back());
    // The content is never made shorter than the view, even with few or no rows.
    applyContentSize(engine::Size(itemModelWidth(), std::max(total, m_size.height)));
}

// Gives the row's lower edge, measured up from the content's bottom. With heights 10, 20, 30 in a
// content of 100, row 0 is at 90 when stuck to the top and at 50 when stuck to the bottom. The two
// agree when the content is exactly as tall as the rows.
float DynamicAnimateVListView::getItemPosYAt(int index) const {
    const int count = getItemCount();
    if (index < 0 || index >= count) return 0.f;
    const std::vector<double>& prefix = prefixHeights();
    if (m_stickType == DAVListStickBottom) return static_cast<float>(prefix[count] - prefix[index + 1]);
    return static_cast<float>(m_innerContainer->getSize().height - prefix[index + 1]);
}

void DynamicAnimateVListView::visibleRange(int& first, int& last) const {
    // Always stacked from the top: item i spans [top - prefix[i+1], top - prefix[i]].
    first = 0;
    last = -1;
    const int count = getItemCount();
    if (count == 0) return;
    const std::vector<double>& prefix = prefixHeights();
    // This is the content's top edge measured from the view's bottom. With a view of 100, a
    // content of 300 at -200 and rows of 50, it is 100 and the range is 0 to 2; row 2 only touches
    // the edge and still counts. Content moved wholly out of view leaves first above last, which
    // callers read as empty.
    const double top = m_innerContainer->getPositionY() + m_innerContainer->getSize().height;
    const double viewHeight = m_size.height;
    // Top edge at or above the view's bottom: prefix[i] <= top.
    last = static_cast<int>(std::upper_bound(prefix.begin(), prefix.begin() + count, top) - prefix.begin()) - 1;
    // Bottom edge at or below the view's top: prefix[i+1] >= top - viewHeight.
    first = static_cast<int>(std::lower_bound(prefix.begin() + 1, prefix.end(), top - viewHeight) - prefix.begin()) - 1;
}

void DynamicAnimateVListView::updateItems(float dt) {
    // Filling a row comes before the layout so that its widget is sent to its place in the same
    // tick.
    createOneItem();
    layoutCreatedWidgets();
    advanceAutoScroll(dt);
}

// Gives at most one visible row a widget. If rows 3 to 6 are visible and 0 to 3 have widgets, row
// 4 is chosen as nearest to free row 0, and takes the widget of row 0 as the farthest from it.
void DynamicAnimateVListView::createOneItem() {
    int first, last;
    visibleRange(first, last);
    if (first > last) return;
    int freeMin = -1;
    bool anyNew = false;
    int newMin = -1;
    for (int i = first; i <= last; ++i) {
        if (!m_createdWidgets.count(i)) {
            anyNew = true;
            newMin = i;
            break;
        }
    }
    if (!anyNew) return;
    std::vector<int> freeIndexes;
    for (const auto& entry : m_createdWidgets)
        if (entry.first < first || entry.first > last) freeIndexes.push_back(entry.first);
    if (freeIndexes.empty()) {
        // Cloning happens only when no widget lies outside the visible range, which keeps their
        // number near that of the visible rows. A failed clone is tried again on the next tick.
        if (engine::ui::Widget* widget = cloneItemIntoContent()) showItem(newMin, widget);
        return;
    }
    freeMin = *std::min_element(freeIndexes.begin(), freeIndexes.end());
    // The new index nearest the free rows (the larger on a tie) ...
    int chosen = -1;
    for (int i = first; i <= last; ++i) {
        if (m_createdWidgets.count(i)) continue;
        if (chosen < 0 || std::abs(i - freeMin) <= std::abs(chosen - freeMin)) chosen = i;
    }
    // ... takes the widget of the free row farthest from it (the smaller on a tie).
    int donor = freeIndexes.front();
    for (int index : freeIndexes) {
        const int d = std::abs(index - chosen);
        const int best = std::abs(donor - chosen);
        if (d > best || (d == best && index < donor)) donor = index;
    }
    engine::ui::Widget* widget = m_createdWidgets[donor];
    // The old key must go, or two rows would claim the same widget.
    m_createdWidgets.erase(donor);
    showItem(chosen, widget);
}

void DynamicAnimateVListView::showItem(int index, engine::ui::Widget* widget) {
    m_createdWidgets[index] = widget;
    if (m_itemShowListener.isSet()) {
        widget->setLocalZOrder(index);
        m_itemShowListener(this, index, widget);
    }
    // This ends the move and fade left from the widget's former row. It also stops actions the
    // listener has just started on the row widget itself.
    widget->stopAllActions();
    if (m_fadeInDuration > 0) {
        widget->setOpacity(0);
        widget->runAction(engine::EaseExponentialInOut::create(engine::FadeIn::create(m_fadeInDuration)));
    } else {
        // A reused widget may have been caught in mid-fade, so full opacity is set explicitly.
        widget->setOpacity(255);
    }
}

void DynamicAnimateVListView::layoutCreatedWidgets() {
    for (const auto& entry : m_createdWidgets) {
        engine::ui::Widget* widget = entry.second;
        const engine::Point place(0, getItemPosYAt(entry.first));
        DynamicItemData& data = m_items[entry.first];
        // The flag belongs to the row, not the widget: a row's first layout sets its place
        // directly, and later ones animate when a move duration is given.
        if (data.notPlaced) {
            data.notPlaced = false;
            widget->setPosition(place);
        } else if (m_moveDuration > 0) {
            widget->stopActionByTag(kMoveActionTag);
            engine::Action* move = engine::MoveTo::create(m_moveDuration, place);
            move->setTag(kMoveActionTag);
            widget->runAction(move);
        } else {
            widget->setPosition(place);
        }
    }
}

// Only records the request; the content starts moving on the next tick.
void DynamicAnimateVListView::scrollToTop(float speed) {
    m_scrollSpeed = speed;
    m_scrollState = ScrollState::ToTop;
}

void DynamicAnimateVListView::stopScroll() {
    stopAutoScrollChildren();
    m_scrollState = ScrollState::None;
    m_scrollSpeed = 0.f;
}

void DynamicAnimateVListView::advanceAutoScroll(float dt) {
    if (m_scrollState == ScrollState::None) {
        // While no scroll to the top is active, each tick stops every action on the content, so
        // other code cannot animate it by actions of its own.
        m_innerContainer->stopAllActions();
        return;
    }
    if (m_items.empty()) {
        m_scrollState = ScrollState::None;
        return;
    }
    const float viewHeight = m_size.height;
    const float contentHeight = m_innerContainer->getSize().height;
    const float topY = viewHeight - contentHeight;
    const float y = m_innerContainer->getPositionY();
    // Arrival also needs a widget for row 0, so the state stays ToTop until that row has been
    // filled.
    if (getCreatedWidgetAt(0) && y <= topY) {
        m_innerContainer->setPositionY(topY);
        updateContentSize();
        m_scrollState = ScrollState::None;
        return;
    }
    if (m_scrollSpeed == 0.f) {
        m_innerContainer->setPositionY(topY);
        return;
    }
    // A tick every frame has no interval of its own; its step is the frame's time.
    const float tick = m_updateInterval > 0 ? m_updateInterval : dt;
    // Negative because the content moves down to reach its top. Speed 50 and a tick of 0.1 give
    // -5; with only -3.4 left, the rest is taken and cut to -3, and the next tick sets the exact
    // place.
    const float stepDistance = -(m_scrollSpeed * tick);
    const float rest = topY - y;
    const float distance =
        std::abs(static_cast<int>(stepDistance)) < std::abs(static_cast<int>(rest)) ? stepDistance : rest;
    const int whole = static_cast<int>(distance);
    // The former step may still be running, and two moves at once would add up.
    m_innerContainer->stopAllActions();
    if (whole == 0) {
        // Less than a point to go: a move of nothing would never arrive.
        m_innerContainer->setPositionY(topY);
        return;
    }
    m_innerContainer->runAction(
        engine::MoveBy::create(std::abs(static_cast<float>(whole)) / m_scrollSpeed, engine::Point(0, whole)));
}
