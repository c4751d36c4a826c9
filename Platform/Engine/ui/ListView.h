#pragma once
// A scroll view whose widget items stack from the top (or the left), laid out at once on
// every change; the content is max(view, sum of the items and their margins).

#include "ui/ScrollView.h"

namespace engine::ui {

enum class ListViewGravity {
    LEFT = 0,
    RIGHT = 1,
    CENTER_HORIZONTAL = 2,
    TOP = 3,
    BOTTOM = 4,
    CENTER_VERTICAL = 5,
};

class ListView : public ScrollView {
public:
    ENGINE_CREATE_FUNC(ListView)
    ListView();
    ~ListView() override;
    bool init() override;
    std::string getDescription() const override { return "ListView"; }

    void pushBackCustomItem(Widget* item);
    // An index at or past the end appends.
    void insertCustomItem(Widget* item, int index);
    void removeItem(int index);
    void removeLastItem();
    void removeAllItems();
    Widget* getItem(int index) const;
    const std::vector<Widget*>& getItems() const { return m_items; }
    // -1 when the widget is not an item.
    int getIndex(Widget* item) const;

    void setGravity(ListViewGravity gravity);
    ListViewGravity getGravity() const { return m_gravity; }
    void setItemsMargin(float margin);
    float getItemsMargin() const { return m_itemsMargin; }
    void setDirection(ScrollViewDir direction) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    // Lays the items out again; done by every change above, unless a LayoutHold is open.
    void refreshView();

    // While one is alive the list lays out once, when the last hold on it ends, instead of on
    // every item a long fill adds or removes.
    class LayoutHold {
    public:
        explicit LayoutHold(ListView* list);
        ~LayoutHold();
        LayoutHold(const LayoutHold&) = delete;
        LayoutHold& operator=(const LayoutHold&) = delete;

    private:
        ListView* m_list;
    };

protected:
    void onSizeChanged() override;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;
    void copyClonedWidgetChildren(Widget* model) override;
    void onInnerChildRemoved(Node* child) override;

    std::vector<Widget*> m_items;
    ListViewGravity m_gravity = ListViewGravity::CENTER_HORIZONTAL;
    float m_itemsMargin = 0;
    int m_layoutHolds = 0;
    bool m_layoutPending = false;
};

} // namespace engine::ui
