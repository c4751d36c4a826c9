#pragma once
// A vertical list of equally high rows that creates widgets only for the rows in view, clones
// them from one item model, reuses them as rows scroll in and out, and lets its owner fill a
// widget when its row comes into view. An optional header and footer scroll with the rows.

#include "View/Widget/VirtualListBase.h"

class DynamicVListView;

typedef void (engine::Ref::*SEL_DynamicVListItemShow)(DynamicVListView* list, int index, engine::ui::Widget* item);

class DynamicVListView : public VirtualListBase {
public:
    ENGINE_CREATE_FUNC(DynamicVListView)
    ~DynamicVListView() override;
    bool init() override;

    virtual void setItemModel(engine::ui::Widget* model);
    virtual void pushBackItem();
    virtual void insertItemAt(int index);
    // count rows before index (at the end when index is past it), in one step.
    void insertItemsAt(int index, int count);
    virtual void removeItemAt(int index);
    virtual void removeLastItem();
    virtual void removeAllItems();
    virtual int getItemCount() const { return m_itemCount; }
    virtual void setHeaderView(engine::ui::Widget* header);
    virtual void setFooterView(engine::ui::Widget* footer);
    virtual void removeHeaderView();
    virtual void removeFooterView();
    // Only the scrolling event is handled; the list is its own scroll-event listener.
    virtual void onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollviewEventType type);
    virtual float getWidgetPositionYAt(int index) const;
    virtual void forceRefreshItem(int index);

    template <class T, class C>
    void addItemShowEventListener(T* target, void (C::*member)(DynamicVListView*, int, engine::ui::Widget*)) {
        m_itemShowListener.set(static_cast<engine::Ref*>(target), static_cast<SEL_DynamicVListItemShow>(member));
    }
    void addItemShowEventListener(std::function<void(DynamicVListView*, int, engine::ui::Widget*)> listener) {
        m_itemShowListener.set(std::move(listener));
    }

    engine::ui::Widget* getHeaderView() const { return m_headerView; }
    engine::ui::Widget* getFooterView() const { return m_footerView; }
    // The rows in view; both -1 when unset (no rows, or a model lower than 1).
    void getVisibleRange(int& first, int& last) const;

protected:
    int countForEmptyPanel() const override { return m_itemCount; }

private:
    float headerHeight() const;
    float footerHeight() const;
    void updateContentSize();
    void placeItem(int index, engine::ui::Widget* widget);
    void relayCreatedWidgets();
    void placeHeaderAndFooter();
    // Enters the widget under the index, places it and tells the owner.
    void showItem(int index, engine::ui::Widget* widget);
    void handleScrolling();
    // count rows more at the end, the widgets made kept where they are.
    void growAtEnd(int count);

    int m_itemCount = 0;
    engine::ui::Widget* m_headerView = nullptr;
    engine::ui::Widget* m_footerView = nullptr;
    engine::ui::WidgetListener<SEL_DynamicVListItemShow, DynamicVListView*, int, engine::ui::Widget*>
        m_itemShowListener;
};
