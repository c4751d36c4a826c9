/*
 * Shows a horizontal ring of items with a limited set of widgets: when one end runs short while
 * scrolling, handleScrolling carries the widget from the other end over and gives it the next
 * index. Every frame updateCheck scales the widgets by their distance from the view's middle,
 * reports the one close to it and, at rest, pulls the nearest one in. The widget map and the
 * leftmost and rightmost indexes describe the ring together and must change together. The model
 * has to be set before items are pushed.
 */
#include "View/Widget/DynamicCycleListView.h"

#include <algorithm>
#include <cmath>

#include "Base/AudioManager.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/Log.h"

namespace {
constexpr float kSnapTime = 0.3f;
// Scale falls with distance as a share of the view's width, so above 0.95 means within 5% of it:
// 20 points in a view of 400.
constexpr float kSelectScale = 0.95f;
constexpr float kImmediateSnap = 5.f;
constexpr const char* kClickSound = "music/click_button.ogg";
}

DynamicCycleListView::~DynamicCycleListView() { ENGINE_SAFE_RELEASE(m_model); }

bool DynamicCycleListView::init() {
    if (!ScrollView::init()) return false;
    setDirection(engine::ui::ScrollViewDir::HORIZONTAL);
    addEventListenerScrollView(this, &DynamicCycleListView::onScrollViewEvent);
    m_itemCount = 0;
    m_createdWidgets.clear();
    m_leftmostIndex = m_rightmostIndex = 0;
    m_candidateIndex = m_reportedIndex = -1;
    m_extended = m_snapping = m_layoutPending = false;
    m_pendingIndex = -1;
    schedule(schedule_selector(DynamicCycleListView::updateCheck));
    return true;
}

float DynamicCycleListView::itemWidth() const { return m_model ? m_model->getSize().width : 0.f; }

void DynamicCycleListView::setContentWidth(float width) {
    m_innerContainer->setSize(engine::Size(width, m_innerContainer->getSize().height));
}

void DynamicCycleListView::setModelItem(engine::ui::Widget* model) {
    if (!model) return;
    // Retaining before the release keeps the model alive when the same one is set again.
    model->retain();
    ENGINE_SAFE_RELEASE(m_model);
    m_model = model;
    const float w = itemWidth();
    m_innerContainer->setSize(engine::Size(m_size.width + w, std::max(m_size.height, m_innerContainer->getSize().height)));
    // One item's width stays hidden on the left, so the content can be dragged right from the
    // start.
    m_innerContainer->setPositionX(-w);
}

engine::ui::Widget* DynamicCycleListView::getCreatedWidgetAt(int index) const {
    auto it = m_createdWidgets.find(index);
    return it == m_createdWidgets.end() ? nullptr : it->second;
}

int DynamicCycleListView::getCreatedWidgetIndex(engine::ui::Widget* widget) const {
    for (const auto& entry : m_createdWidgets)
        if (entry.second == widget) return entry.first;
    return -1;
}

std::vector<engine::ui::Widget*> DynamicCycleListView::getAllItems() const {
    std::vector<engine::ui::Widget*> items;
    for (const auto& entry : m_createdWidgets) items.push_back(entry.second);
    return items;
}

// Returns a copy, so a caller can rewrite m_createdWidgets while walking it. The order is by
// index, which differs from the order on screen once the ring has wrapped.
std::vector<std::pair<int, engine::ui::Widget*>> DynamicCycleListView::sortedWidgets() const {
    std::vector<std::pair<int, engine::ui::Widget*>> widgets(m_createdWidgets.begin(), m_createdWidgets.end());
    std::sort(widgets.begin(), widgets.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return widgets;
}

void DynamicCycleListView::showItem(int index, engine::ui::Widget* widget) {
    m_createdWidgets[index] = widget;
    m_itemShowListener(this, index, widget);
}

void DynamicCycleListView::pushBackItem() {
    ++m_itemCount;
    // The item counts even when it gets no widget. With a view of 500 and items of 100, the first
    // six get one and the seventh stops at (7 - 2) * 100 = 500; later items appear only through
    // reuse.
    if (!m_model || (m_itemCount - 2) * itemWidth() >= m_size.width) return;
    engine::ui::Widget* widget = m_model->clone();
    if (!widget) return;
    if (m_itemCount == 1) m_leftmostIndex = 0;
    m_rightmostIndex = m_itemCount - 1;
    // The listener runs before the widget is added to the content, so it must not rely on a
    // parent.
    showItem(m_itemCount - 1, widget);
    m_innerContainer->addChild(widget);
    layoutWidgets();
}

void DynamicCycleListView::layoutWidgets() {
    float x = 0;
    const float y = m_model ? m_model->getSize().height * 0.5f : 0.f;
    for (const auto& entry : sortedWidgets()) {
        entry.second->setPosition(engine::Point(x, y));
        x += entry.second->getSize().width;
    }
}

// A widget at the middle gets scale 1, and one 100 points away in a view of 400 gets 0.75.
// updateCheck reads these scales back as the measure of nearness.
void DynamicCycleListView::scaleItems() {
    const float viewWidth = m_size.width;
    if (viewWidth <= 0) return;
    const float contentX = m_innerContainer->getPositionX();
    for (const auto& entry : m_createdWidgets) {
        const float d = viewWidth * 0.5f - (entry.second->getPositionX() + contentX);
        entry.second->setScale(1 - std::fabs(d) / viewWidth);
    }
}

void DynamicCycleListView::onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollviewEventType type) {
    (void)sender;
    if (type == engine::ui::ScrollviewEventType::SCROLLING) handleScrolling();
}

void DynamicCycleListView::handleScrolling() {
    const float w = itemWidth();
    const float viewWidth = m_size.width;
    if (m_innerContainer->getPositionX() > -w && !m_extended) {
        // Room on the left before the content runs out.
        setContentWidth(m_innerContainer->getSize().width + w);
        // The widgets go right by one width and the content left by the same, so nothing moves on
        // screen. The m_extended flag makes the following call skip this.
        for (const auto& entry : m_createdWidgets) entry.second->setPositionX(entry.second->getPositionX() + w);
        m_innerContainer->setPositionX(m_innerContainer->getPositionX() - w);
        m_extended = true;
    } else {
        m_extended = false;
    }
    engine::ui::Widget* left = getCreatedWidgetAt(m_leftmostIndex);
    engine::ui::Widget* right = getCreatedWidgetAt(m_rightmostIndex);
    if (!left || !right || m_itemCount <= 0) return;
    const float contentX = m_innerContainer->getPositionX();
    // The reach of the ring to the left and to the right of the view's middle. Carrying a widget
    // over changes their difference by two widths, so the limits of 0.5 and 1.5 widths keep one
    // move from triggering its opposite: 350 and 250 with items of 100 become 250 and 350, short
    // of the 400 needed to go back.
    const float l = -contentX - left->getPositionX() + viewWidth * 0.5f;
    const float r = right->getPositionX() + contentX - viewWidth * 0.5f + right->getSize().width;
    engine::ui::Widget* moved = nullptr;
    int movedIndex = -1;
    if (l > r + w * 0.5f) {
        setContentWidth(m_innerContainer->getSize().width + 2 * w);
        left->setPositionX(right->getPositionX() + right->getSize().width);
        // Erased before showItem stores the new key, because with a widget for every item the new
        // index equals the old one.
        m_createdWidgets.erase(m_leftmostIndex);
        m_leftmostIndex = (m_leftmostIndex + 1) % m_itemCount;
        m_rightmostIndex = (m_rightmostIndex + 1) % m_itemCount;
        moved = left;
        movedIndex = m_rightmostIndex;
    } else if (r > l + w * 1.5f) {
        setContentWidth(m_innerContainer->getSize().width - w);
        right->setPositionX(left->getPositionX() - left->getSize().width);
        m_createdWidgets.erase(m_rightmostIndex);
        // Adding the count keeps the remainder from going negative: 0 - 1 + 10 gives 9.
        m_leftmostIndex = (m_leftmostIndex - 1 + m_itemCount) % m_itemCount;
        m_rightmostIndex = (m_rightmostIndex - 1 + m_itemCount) % m_itemCount;
        moved = right;
        movedIndex = m_leftmostIndex;
    }
    if (moved) showItem(movedIndex, moved);
}

// Only stores the request for the next updateCheck; a later call before then replaces it, and an
// index outside the items is ignored.
void DynamicCycleListView::setChooseIndex(int index) {
    if (index < 0 || index >= m_itemCount) return;
    m_pendingIndex = index;
    m_layoutPending = true;
}

// Rebuilds the ring with the given index in the middle, handing out the existing widgets anew.
// Each one passes through the listener again because its index may have changed.
void DynamicCycleListView::layoutAround(int index) {
    const float w = itemWidth();
    const float viewWidth = m_size.width;
    const std::vector<std::pair<int, engine::ui::Widget*>> widgets = sortedWidgets();
    const int n = static_cast<int>(widgets.size());
    if (n == 0 || m_itemCount <= 0) return;
    const int half = n / 2;
    setContentWidth((n + 5) * w + viewWidth);
    m_innerContainer->setPositionX(-2 * w);
    const float contentX = m_innerContainer->getPositionX();
    m_createdWidgets.clear();
    for (int k = 0; k < n; ++k) {
        engine::ui::Widget* widget = widgets[k].second;
        widget->setPositionX(viewWidth * 0.5f - contentX - (half - k) * w);
        // With five widgets, ten items and index 0, the widgets get 8, 9, 0, 1, 2, and the third
        // stands at the view's middle.
        const int newIndex = (index + k - half + m_itemCount) % m_itemCount;
        showItem(newIndex, widget);
        if (k == 0) m_leftmostIndex = newIndex;
        if (k == n - 1) m_rightmostIndex = newIndex;
    }
}

// Runs on many frames for the same item, so the comparison limits the listener and the sound to
// real changes. The index is stored before the listener runs, so a nested call for the same item
// does nothing.
void DynamicCycleListView::reportSelection() {
    if (m_candidateIndex == m_reportedIndex) return;
    engine::log("Select id %d", m_candidateIndex);
    m_reportedIndex = m_candidateIndex;
    m_selectListener(this, m_candidateIndex);
    AudioManager::getInstance()->playEffect(kClickSound, 1.0f, 0.0f);
}

void DynamicCycleListView::updateCheck(float dt) {
    (void)dt;
    scaleItems();
    if (m_layoutPending) {
        layoutAround(m_pendingIndex);
        m_layoutPending = false;
        // The scales still belong to the old places, so choosing an item waits for the next frame.
        return;
    }
    for (const auto& entry : sortedWidgets()) {
        if (entry.second->getScaleX() > kSelectScale) {
            m_candidateIndex = entry.first;
            reportSelection();
        }
    }
    if (isPressed() || isAutoScrolling()) {
        // A touch or an automatic scroll takes over the content, and clearing the flag lets a new
        // snap start afterwards.
        m_snapping = false;
        return;
    }
    engine::ui::Widget* nearest = nullptr;
    int nearestIndex = -1;
    for (const auto& entry : sortedWidgets()) {
        if (!nearest || entry.second->getScaleX() > nearest->getScaleX()) {
            nearest = entry.second;
            nearestIndex = entry.first;
        }
    }
    if (!nearest) return;
    m_candidateIndex = nearestIndex;
    const float d = nearest->getPositionX() + m_innerContainer->getPositionX() - m_size.width * 0.5f;
    if (d == 0) return;
    // Within 5 points the content is set straight to its place; from 5 points on it glides there.
    if (std::fabs(d) < kImmediateSnap) {
        m_innerContainer->setPositionX(m_innerContainer->getPositionX() - d);
        reportSelection();
        handleScrolling();
        return;
    }
    // Without this check every frame would restart the move with its full duration.
    if (m_snapping) return;
    m_innerContainer->stopAllActions();
    const engine::Point target(m_innerContainer->getPositionX() - d, m_innerContainer->getPositionY());
    m_innerContainer->runAction(engine::Sequence::create(engine::MoveTo::create(kSnapTime, target),
                                                         engine::CallFunc::create([this] {
                                                             reportSelection();
                                                             handleScrolling();
                                                         })));
    m_snapping = true;
}

void DynamicCycleListView::scrollToSelectItem(engine::ui::Widget* widget) {
    if (getCreatedWidgetIndex(widget) < 0) return;
    // The content's x that brings the widget to the middle: in a view of 400, a widget at 500
    // needs 200 - 500 = -300.
    startAutoScroll(engine::Point(m_size.width * 0.5f - widget->getPositionX(), m_innerContainer->getPositionY()),
                    kSnapTime, true);
}

void DynamicCycleListView::onItemClicked(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    // A sender that is no widget becomes null here, and the index lookup turns it away.
    scrollToSelectItem(dynamic_cast<engine::ui::Widget*>(sender));
}
