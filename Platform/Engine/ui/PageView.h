#pragma once
// Pages side by side, one shown at a time; turning is programmatic (no page dragging).

#include "ui/Layout.h"

namespace engine::ui {

enum class PageViewEventType { TURNING = 0 };

typedef void (Ref::*SEL_PageViewEvent)(Ref* sender, PageViewEventType type);
#define pagevieweventselector(_SELECTOR) static_cast<::engine::ui::SEL_PageViewEvent>(&_SELECTOR)

class PageView : public Layout {
public:
    ENGINE_CREATE_FUNC(PageView)
    PageView();
    ~PageView() override;
    bool init() override;
    std::string getDescription() const override { return "PageView"; }

    void addPage(Layout* page);
    void insertPage(Layout* page, int index);
    void removePage(Layout* page);
    void removePageAtIndex(int index);
    void removeAllPages();
    // A page removed by any path, removeFromParent included, leaves the pages.
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    const std::vector<Layout*>& getPages() const { return m_pages; }
    Layout* getPage(int index) const;
    int getCurPageIndex() const { return m_curPageIndex; }
    // Shows the page and reports TURNING; an index out of range does nothing.
    void scrollToPage(int index);

    template <class T, class C>
    void addEventListenerPageView(T* target, void (C::*member)(Ref*, PageViewEventType)) {
        m_eventListener.set(static_cast<Ref*>(target), static_cast<SEL_PageViewEvent>(member));
    }
    void addEventListenerPageView(std::function<void(Ref*, PageViewEventType)> listener) {
        m_eventListener.set(std::move(listener));
    }

    bool isClippingWidget() const override { return true; }

protected:
    void onSizeChanged() override;
    Widget* createCloneInstance() override;
    void copyClonedWidgetChildren(Widget* model) override;
    void layoutPages();

    std::vector<Layout*> m_pages;
    int m_curPageIndex = 0;
    WidgetListener<SEL_PageViewEvent, Ref*, PageViewEventType> m_eventListener;
};

} // namespace engine::ui
