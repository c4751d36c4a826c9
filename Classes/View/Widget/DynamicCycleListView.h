#pragma once
// A horizontal picker whose items repeat endlessly: only enough widgets to cover the view are
// created and moved around the cycle as the user scrolls; items shrink with their distance
// from the centre, and at rest the nearest one glides into the centre and is reported.

#include <unordered_map>
#include <vector>

#include "ui/ScrollView.h"

class DynamicCycleListView;

typedef void (engine::Ref::*SEL_CycleListItemShow)(DynamicCycleListView* list, int index, engine::ui::Widget* item);
typedef void (engine::Ref::*SEL_CycleListSelect)(DynamicCycleListView* list, int index);

class DynamicCycleListView : public engine::ui::ScrollView {
public:
    ENGINE_CREATE_FUNC(DynamicCycleListView)
    ~DynamicCycleListView() override;
    bool init() override;

    virtual void pushBackItem();
    virtual void onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollviewEventType type);

    void setModelItem(engine::ui::Widget* model);
    template <class T, class C>
    void addItemShowEventListener(T* target, void (C::*member)(DynamicCycleListView*, int, engine::ui::Widget*)) {
        m_itemShowListener.set(static_cast<engine::Ref*>(target), static_cast<SEL_CycleListItemShow>(member));
    }
    void addItemShowEventListener(std::function<void(DynamicCycleListView*, int, engine::ui::Widget*)> listener) {
        m_itemShowListener.set(std::move(listener));
    }
    template <class T, class C>
    void addSelectEventListener(T* target, void (C::*member)(DynamicCycleListView*, int)) {
        m_selectListener.set(static_cast<engine::Ref*>(target), static_cast<SEL_CycleListSelect>(member));
    }
    void addSelectEventListener(std::function<void(DynamicCycleListView*, int)> listener) {
        m_selectListener.set(std::move(listener));
    }

    // Takes effect on the next frame; an index at or past the count is ignored.
    void setChooseIndex(int index);
    // Glides the content so that a created widget lands on the view's centre.
    void scrollToSelectItem(engine::ui::Widget* widget);
    // A touch handler owners may attach to item widgets.
    void onItemClicked(engine::Ref* sender, engine::ui::TouchEventType type);
    std::vector<engine::ui::Widget*> getAllItems() const;

    // Every frame: scales, the pending choice, the selection and the snap.
    void updateCheck(float dt);

    int getItemCount() const { return m_itemCount; }
    int getLeftmostIndex() const { return m_leftmostIndex; }
    int getRightmostIndex() const { return m_rightmostIndex; }
    int getReportedIndex() const { return m_reportedIndex; }
    bool isSnapping() const { return m_snapping; }
    engine::ui::Widget* getCreatedWidgetAt(int index) const;
    // The item a created widget shows, or -1.
    int getCreatedWidgetIndex(engine::ui::Widget* widget) const;

private:
    using WidgetMap = std::unordered_map<int, engine::ui::Widget*>;

    float itemWidth() const;
    // The created widgets with their indexes, in ascending index order.
    std::vector<std::pair<int, engine::ui::Widget*>> sortedWidgets() const;
    void layoutWidgets();
    void scaleItems();
    void handleScrolling();
    void layoutAround(int index);
    void reportSelection();
    void showItem(int index, engine::ui::Widget* widget);
    void setContentWidth(float width);

    engine::ui::Widget* m_model = nullptr;
    int m_itemCount = 0;
    WidgetMap m_createdWidgets = WidgetMap(100);
    int m_leftmostIndex = 0;
    int m_rightmostIndex = 0;
    int m_candidateIndex = -1;
    int m_reportedIndex = -1;
    bool m_extended = false;
    bool m_snapping = false;
    int m_pendingIndex = -1;
    bool m_layoutPending = false;
    engine::ui::WidgetListener<SEL_CycleListItemShow, DynamicCycleListView*, int, engine::ui::Widget*>
        m_itemShowListener;
    engine::ui::WidgetListener<SEL_CycleListSelect, DynamicCycleListView*, int> m_selectListener;
};
