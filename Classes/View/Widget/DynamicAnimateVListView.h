#pragma once
// A vertical list of rows of individual heights. A periodic tick creates at most one row
// widget per tick (optionally fading it in), moves the created widgets to their places
// (optionally animated) and can scroll the list to its top, so filling a screen is spread
// over several frames.

#include <vector>

#include "View/Widget/VirtualListBase.h"

class DynamicAnimateVListView;

typedef void (engine::Ref::*SEL_DynamicAnimateVListItemShow)(DynamicAnimateVListView* list, int index,
                                                             engine::ui::Widget* item);

enum DAVListStickType {
    DAVListStickTop = 0,
    DAVListStickBottom = 1,
};

struct DynamicItemData {
    bool notPlaced = true;
    float height = 0.f;
};

class DynamicAnimateVListView : public VirtualListBase {
public:
    static DynamicAnimateVListView* create();
    static DynamicAnimateVListView* createWithConfig(float updateInterval, float fadeInDuration, float moveDuration,
                                                     DAVListStickType stickType);
    ~DynamicAnimateVListView() override;
    bool init() override;
    bool initWithConfig(float updateInterval, float fadeInDuration, float moveDuration, DAVListStickType stickType);

    virtual void setItemModel(engine::ui::Widget* model);
    virtual void pushBackItem();
    virtual void insertItemAt(int index);
    virtual void removeItemAt(int index);
    virtual void removeLastItem();
    virtual void removeAllItems();
    virtual int getItemCount() const { return static_cast<int>(m_items.size()); }
    virtual void forceRefreshItem(int index);
    virtual void notifyItemHeightChange(int index, float height);

    template <class T, class C>
    void addItemShowEventListener(T* target,
                                  void (C::*member)(DynamicAnimateVListView*, int, engine::ui::Widget*)) {
        m_itemShowListener.set(static_cast<engine::Ref*>(target),
                               static_cast<SEL_DynamicAnimateVListItemShow>(member));
    }
    void addItemShowEventListener(std::function<void(DynamicAnimateVListView*, int, engine::ui::Widget*)> listener) {
        m_itemShowListener.set(std::move(listener));
    }

    // 0 outside the items.
    float getItemPosYAt(int index) const;
    // Sets the speed (points per second; 0 jumps) and scrolls on each tick until the top.
    using ScrollView::scrollToTop;
    void scrollToTop(float speed);
    void jumpToTop() { scrollToTop(0.f); }
    void stopScroll();
    bool isScrollingToTop() const { return m_scrollState == ScrollState::ToTop; }

    // The tick: one new row at most, rows to their places, the automatic scroll.
    void updateItems(float dt);

    float getUpdateInterval() const { return m_updateInterval; }
    float getFadeInDuration() const { return m_fadeInDuration; }
    float getMoveDuration() const { return m_moveDuration; }
    DAVListStickType getStickType() const { return m_stickType; }
    float getScrollSpeed() const { return m_scrollSpeed; }

protected:
    int countForEmptyPanel() const override { return getItemCount(); }

private:
    enum class ScrollState { None, ToTop };

    void updateContentSize();
    // Sums of the heights before each item, rebuilt after any change of count or height.
    const std::vector<double>& prefixHeights() const;
    void invalidateHeights() { m_prefixDirty = true; }
    void visibleRange(int& first, int& last) const;
    void createOneItem();
    void showItem(int index, engine::ui::Widget* widget);
    void layoutCreatedWidgets();
    void advanceAutoScroll(float dt);

    std::vector<DynamicItemData> m_items;
    mutable std::vector<double> m_prefix;
    mutable bool m_prefixDirty = true;
    float m_updateInterval = 0.1f;
    float m_fadeInDuration = 0.5f;
    float m_moveDuration = 0.1f;
    DAVListStickType m_stickType = DAVListStickTop;
    float m_scrollSpeed = 50.f;
    ScrollState m_scrollState = ScrollState::None;
    engine::ui::WidgetListener<SEL_DynamicAnimateVListItemShow, DynamicAnimateVListView*, int, engine::ui::Widget*>
        m_itemShowListener;
};
