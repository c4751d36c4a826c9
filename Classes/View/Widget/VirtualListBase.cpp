/*
 * Supplies the row and size handling that a concrete list builds on. Rows are cloned from one
 * retained model into the scroll content, and a map ties item indexes to them. The map holds plain
 * pointers and keeps no widget alive, so an entry has to go when its widget leaves the content.
 * Changes of content size, view size or the enabled flag all end in updateEmptyPanel, which asks
 * the derived class for its item count.
 */
#include "View/Widget/VirtualListBase.h"

#include <algorithm>

#include "View/Widget/EmptyListViewPanel.h"
#include "base/Log.h"

namespace {
constexpr float kEmptyPanelMinWidth = 200.f;
constexpr float kEmptyPanelMinHeight = 100.f;
constexpr float kEmptyPanelMaxScale = 1.05f;
}

VirtualListBase::~VirtualListBase() { ENGINE_SAFE_RELEASE(m_itemModel); }

bool VirtualListBase::init() {
    if (!ScrollView::init()) return false;
    setDirection(engine::ui::ScrollViewDir::VERTICAL);
    m_emptyPanelEnabled = false;
    m_emptyPanel = EmptyListViewPanel::create();
    // The panel is optional: init succeeds without it, and the methods that use it test for null.
    if (m_emptyPanel) {
        // On the view itself, so it stays in place while the content scrolls.
        Widget::addChild(m_emptyPanel, -1);
        m_emptyPanel->setVisible(false);
    } else {
        engine::log("VirtualListBase: empty-list panel unavailable");
    }
    return true;
}

void VirtualListBase::setEmptyPanelEnabled(bool enabled) {
    m_emptyPanelEnabled = enabled;
    updateEmptyPanel();
}

engine::ui::Widget* VirtualListBase::getCreatedWidgetAt(int index) const {
    auto it = m_createdWidgets.find(index);
    return it == m_createdWidgets.end() ? nullptr : it->second;
}

int VirtualListBase::getCreatedWidgetIndex(engine::ui::Widget* widget) const {
    for (const auto& entry : m_createdWidgets)
        if (entry.second == widget) return entry.first;
    return -1;
}

void VirtualListBase::keepItemModel(engine::ui::Widget* model) {
    if (!model) return;
    // The new model is retained before the old one is released, so handing in the model already
    // held does not free it.
    model->retain();
    ENGINE_SAFE_RELEASE(m_itemModel);
    m_itemModel = model;
}

float VirtualListBase::itemModelHeight() const { return m_itemModel ? m_itemModel->getSize().height : 0.f; }
float VirtualListBase::itemModelWidth() const { return m_itemModel ? m_itemModel->getSize().width : 0.f; }

// The clone is not entered in m_createdWidgets here, as this method does not know which index it
// will show.
engine::ui::Widget* VirtualListBase::cloneItemIntoContent() {
    if (!m_itemModel) return nullptr;
    engine::ui::Widget* widget = m_itemModel->clone();
    if (widget) m_innerContainer->addChild(widget);
    return widget;
}

void VirtualListBase::applyContentSize(const engine::Size& size) {
    const float viewHeight = m_size.height;
    const float oldHeight = m_innerContainer->getSize().height;
    const engine::Point old = m_innerContainer->getPosition();
    // The top edge is the content's y plus its height, and y is worked back from it. With a view
    // 300 high and content 500 high at y -100, the top is at 400: growing to 600 gives y -200,
    // while shrinking to 350 gives 50, which is clamped to 0 so that no gap opens below the rows.
    const float top = old.y + oldHeight;
    m_innerContainer->setSize(size);
    float y = top - size.height;
    if (size.height > oldHeight && y + size.height < viewHeight) {
        y = viewHeight - size.height;
    } else if (size.height <= oldHeight && y > 0) {
        y = 0;
    }
    m_innerContainer->setPosition(engine::Point(old.x, y));
    refreshArrivalState();
    updateEmptyPanel();
}

void VirtualListBase::updateEmptyPanel() {
    if (!m_emptyPanel) return;
    m_emptyPanel->setVisible(countForEmptyPanel() <= 0 && m_emptyPanelEnabled &&
                             m_size.width >= kEmptyPanelMinWidth && m_size.height >= kEmptyPanelMinHeight);
}

void VirtualListBase::onSizeChanged() {
    ScrollView::onSizeChanged();
    if (!m_emptyPanel) return;
    const engine::Size& panel = m_emptyPanel->getSize();
    if (panel.width > 0 && panel.height > 0) {
        // The tighter side sets the scale, with a cap on enlarging. A 400 x 200 panel in a 300 x
        // 300 view gets min(0.75, 1.5, 1.05) = 0.75, becomes 300 x 150 and is placed at (0, 75).
        const float scale = std::min({m_size.width / panel.width, m_size.height / panel.height, kEmptyPanelMaxScale});
        m_emptyPanel->setScale(scale);
        m_emptyPanel->setPosition(engine::Point(m_size.width / 2 - panel.width * scale / 2,
                                                m_size.height / 2 - panel.height * scale / 2));
    }
    updateEmptyPanel();
}

void VirtualListBase::shiftCreatedIndexes(int from, int delta) {
    // Removing or adding at the end moves no created row: nothing to rebuild, so trimming a long
    // list one row at a time costs each row a look at the created rows, not a new map.
    if (std::none_of(m_createdWidgets.begin(), m_createdWidgets.end(),
                     [from](const auto& entry) { return entry.first >= from; }))
        return;
    // Built as a new map, since changing keys in place could run into rows not yet moved. emplace
    // keeps the entry already under a key, so the indexes moved onto must be free: with from 5 and
    // delta -1, row 4 has to be out of the map beforehand.
    WidgetMap shifted(100);
    for (const auto& entry : m_createdWidgets)
        shifted.emplace(entry.first >= from ? entry.first + delta : entry.first, entry.second);
    m_createdWidgets.swap(shifted);
}

void VirtualListBase::discardWidget(engine::ui::Widget* widget) {
    // A widget that already left the content is passed over, but the pointer must still be alive,
    // because its parent is read.
    if (widget && widget->getParent() == m_innerContainer) m_innerContainer->removeChild(widget, true);
}

void VirtualListBase::onInnerChildRemoved(engine::Node* child) {
    // A row removed by its owner must not stay in the map.
    for (auto it = m_createdWidgets.begin(); it != m_createdWidgets.end(); ++it) {
        if (it->second == child) {
            // Erasing invalidates the iterator, so the loop has to end here. A child that is not
            // in the map changes nothing.
            m_createdWidgets.erase(it);
            return;
        }
    }
}
