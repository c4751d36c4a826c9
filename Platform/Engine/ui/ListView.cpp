/*
 * Stacks widgets in a row or column inside a ScrollView's inner container. m_items holds the
 * order, and refreshView() derives the container's size and each item's position from it. Changes
 * to items, margin, gravity, direction or size end in that one pass, which starts afresh each
 * time. While a LayoutHold exists the pass is only noted as pending, and the last hold to end runs
 * it, so a batch of changes costs one layout.
 */
#include "ui/ListView.h"

#include <algorithm>
#include <iterator>

namespace engine::ui {

ListView::ListView() = default;
ListView::~ListView() = default;

bool ListView::init() {
    if (!ScrollView::init()) return false;
    m_direction = ScrollViewDir::VERTICAL;
    return true;
}

Widget* ListView::createCloneInstance() { return ListView::create(); }

void ListView::copySpecialProperties(Widget* model) {
    ScrollView::copySpecialProperties(model);
    if (auto* list = dynamic_cast<ListView*>(model)) {
        m_gravity = list->m_gravity;
        m_itemsMargin = list->m_itemsMargin;
    }
}

void ListView::copyClonedWidgetChildren(Widget* model) {
    auto* list = dynamic_cast<ListView*>(model);
    if (!list) return;
    // Items are cloned in list order and pushed through the normal path, so the copy's m_items
    // matches its children.
    for (Widget* item : list->m_items)
        if (Widget* copy = item->clone()) pushBackCustomItem(copy);
}

void ListView::pushBackCustomItem(Widget* item) { insertCustomItem(item, static_cast<int>(m_items.size())); }

void ListView::insertCustomItem(Widget* item, int index) {
    // An item that already has a parent is refused, so it must be detached first.
    if (!item || item->getParent()) return;
    if (index < 0) index = 0;
    // Out-of-range positions are clamped: in a list of 4, index -3 becomes 0 and 9 becomes 4.
    if (static_cast<std::size_t>(index) > m_items.size()) index = static_cast<int>(m_items.size());
    m_items.insert(m_items.begin() + index, item);
    ScrollView::addChild(item);
    refreshView();
}

void ListView::removeItem(int index) {
    Widget* item = getItem(index);
    if (!item) return;
    // m_items is left alone here; onInnerChildRemoved() erases the entry and lays out the rest.
    ScrollView::removeChild(item, true);
}

void ListView::removeLastItem() { removeItem(static_cast<int>(m_items.size()) - 1); }

void ListView::removeAllItems() {
    std::vector<Widget*> items;
    // Emptied before the removals, so onInnerChildRemoved() finds no entry and returns early; one
    // layout at the end replaces one per item.
    items.swap(m_items);
    for (Widget* item : items) ScrollView::removeChild(item, true);
    refreshView();
}

Widget* ListView::getItem(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_items.size()) return nullptr;
    return m_items[static_cast<std::size_t>(index)];
}

int ListView::getIndex(Widget* item) const {
    auto it = std::find(m_items.begin(), m_items.end(), item);
    return it == m_items.end() ? -1 : static_cast<int>(it - m_items.begin());
}

// An item removed by any path, removeFromParent included, leaves the list; searched from the
// back, as a list shrinking row by row drops its last item.
void ListView::onInnerChildRemoved(Node* child) {
    auto it = std::find(m_items.rbegin(), m_items.rend(), child);
    if (it == m_items.rend()) return;
    // A reverse iterator's base() lies one past its element, so stepping on first gives the
    // forward iterator to the item itself.
    m_items.erase(std::next(it).base());
    refreshView();
}

void ListView::removeAllChildrenWithCleanup(bool cleanup) {
    m_items.clear();
    ScrollView::removeAllChildrenWithCleanup(cleanup);
    refreshView();
}

void ListView::setGravity(ListViewGravity gravity) {
    m_gravity = gravity;
    refreshView();
}

void ListView::setItemsMargin(float margin) {
    m_itemsMargin = margin;
    refreshView();
}

void ListView::setDirection(ScrollViewDir direction) {
    ScrollView::setDirection(direction);
    refreshView();
}

void ListView::onSizeChanged() {
    ScrollView::onSizeChanged();
    refreshView();
}

ListView::LayoutHold::LayoutHold(ListView* list) : m_list(list) {
    if (!m_list) return;
    // The list is kept alive until the hold ends, even if it is removed from its parent meanwhile.
    m_list->retain();
    ++m_list->m_layoutHolds;
}

ListView::LayoutHold::~LayoutHold() {
    if (!m_list) return;
    // Holds may nest, so only the last one lays out, and only if something asked for it. This
    // comes before release(), which may free the list.
    if (--m_list->m_layoutHolds == 0 && m_list->m_layoutPending) m_list->refreshView();
    m_list->release();
}

void ListView::refreshView() {
    if (m_layoutHolds > 0) {
        m_layoutPending = true;
        return;
    }
    m_layoutPending = false;
    if (!m_innerContainer) return;
    const bool horizontal = m_direction == ScrollViewDir::HORIZONTAL;
    float total = 0;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const Size& s = m_items[i]->getSize();
        total += horizontal ? s.width : s.height;
        // Margins lie between items only: three rows of 40 with a margin of 10 make 140.
        if (i > 0) total += m_itemsMargin;
    }
    if (horizontal) setInnerContainerSize(Size(total, m_size.height));
    else setInnerContainerSize(Size(m_size.width, total));

    // Read back from the container, so items are placed by the size it really has.
    const Size inner = m_innerContainer->getSize();
    // Since y grows upwards, a column starts at the top edge and the cursor moves down.
    float cursor = horizontal ? 0 : inner.height;
    for (Widget* item : m_items) {
        const Size& s = item->getSize();
        const Point a = item->getAnchorPoint();
        Point p;
        if (horizontal) {
            p.x = cursor + a.x * s.width;
            cursor += s.width + m_itemsMargin;
            switch (m_gravity) {
            case ListViewGravity::TOP: p.y = inner.height - (1 - a.y) * s.height; break;
            case ListViewGravity::BOTTOM: p.y = a.y * s.height; break;
            default: p.y = (inner.height - s.height) / 2 + a.y * s.height; break;
            }
        } else {
            // The cursor is the item's top edge. With it at 200, a row 40 high anchored at 0.5
            // gets y 180, and a margin of 10 moves the cursor to 150.
            p.y = cursor - (1 - a.y) * s.height;
            cursor -= s.height + m_itemsMargin;
            switch (m_gravity) {
            case ListViewGravity::LEFT: p.x = a.x * s.width; break;
            case ListViewGravity::RIGHT: p.x = inner.width - (1 - a.x) * s.width; break;
            // Any other gravity, including one meant for the other direction, centres the item
            // across the list.
            default: p.x = (inner.width - s.width) / 2 + a.x * s.width; break;
            }
        }
        item->setPosition(p);
    }
}

} // namespace engine::ui
