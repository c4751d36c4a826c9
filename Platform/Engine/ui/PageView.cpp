#include "ui/PageView.h"

#include <algorithm>

namespace engine::ui {

PageView::PageView() = default;
PageView::~PageView() = default;

bool PageView::init() {
    if (!Layout::init()) return false;
    m_clippingEnabled = true;
    return true;
}

Widget* PageView::createCloneInstance() { return PageView::create(); }

void PageView::copyClonedWidgetChildren(Widget* model) {
    auto* view = dynamic_cast<PageView*>(model);
    if (!view) return;
    for (Layout* page : view->m_pages)
        if (auto* copy = dynamic_cast<Layout*>(page->clone())) addPage(copy);
}

void PageView::addPage(Layout* page) { insertPage(page, static_cast<int>(m_pages.size())); }

void PageView::insertPage(Layout* page, int index) {
    if (!page || page->getParent()) return;
    index = std::clamp(index, 0, static_cast<int>(m_pages.size()));
    m_pages.insert(m_pages.begin() + index, page);
    addChild(page);
    page->setSize(m_size);
    layoutPages();
}

void PageView::removePage(Layout* page) {
    if (std::find(m_pages.begin(), m_pages.end(), page) != m_pages.end()) removeChild(page, true);
}

void PageView::removeChild(Node* child, bool cleanup) {
    auto it = std::find(m_pages.begin(), m_pages.end(), child);
    if (it != m_pages.end()) m_pages.erase(it);
    Layout::removeChild(child, cleanup);
    if (m_curPageIndex >= static_cast<int>(m_pages.size()))
        m_curPageIndex = std::max(0, static_cast<int>(m_pages.size()) - 1);
    layoutPages();
}

void PageView::removeAllChildrenWithCleanup(bool cleanup) {
    m_pages.clear();
    m_curPageIndex = 0;
    Layout::removeAllChildrenWithCleanup(cleanup);
}

void PageView::removePageAtIndex(int index) { removePage(getPage(index)); }

void PageView::removeAllPages() {
    std::vector<Layout*> pages = m_pages;
    for (Layout* page : pages) removeChild(page, true);
}

Layout* PageView::getPage(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_pages.size()) return nullptr;
    return m_pages[static_cast<std::size_t>(index)];
}

void PageView::scrollToPage(int index) {
    if (!getPage(index)) return;
    m_curPageIndex = index;
    layoutPages();
    m_eventListener(this, PageViewEventType::TURNING);
}

void PageView::onSizeChanged() {
    Layout::onSizeChanged();
    for (Layout* page : m_pages) page->setSize(m_size);
    layoutPages();
}

void PageView::layoutPages() {
    for (std::size_t i = 0; i < m_pages.size(); ++i)
        m_pages[i]->setPosition(Point((static_cast<float>(i) - static_cast<float>(m_curPageIndex)) * m_size.width, 0));
}

} // namespace engine::ui
