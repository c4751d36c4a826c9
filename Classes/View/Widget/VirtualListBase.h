#pragma once
// What the two virtual vertical lists share: the item model they clone rows from, the map of
// created row widgets by item index, the content sizing that keeps the top edge in place, and
// the empty-list panel shown while there are no items.

#include <unordered_map>

#include "ui/ScrollView.h"

class EmptyListViewPanel;

class VirtualListBase : public engine::ui::ScrollView {
public:
    ~VirtualListBase() override;
    bool init() override;

    // Sets the flag and re-evaluates the panel at once.
    void setEmptyPanelEnabled(bool enabled);
    bool isEmptyPanelEnabled() const { return m_emptyPanelEnabled; }
    // Null only when its layout could not be read.
    EmptyListViewPanel* getEmptyPanel() const { return m_emptyPanel; }
    engine::ui::Widget* getItemModel() const { return m_itemModel; }

    // The widget of a created item, or null.
    engine::ui::Widget* getCreatedWidgetAt(int index) const;
    // The item index a created widget shows, or -1.
    int getCreatedWidgetIndex(engine::ui::Widget* widget) const;
    std::size_t getCreatedWidgetCount() const { return m_createdWidgets.size(); }

protected:
    using WidgetMap = std::unordered_map<int, engine::ui::Widget*>;

    virtual int countForEmptyPanel() const = 0;

    // Drops the old model's reference and keeps the new one; null is ignored.
    void keepItemModel(engine::ui::Widget* model);
    float itemModelHeight() const;
    float itemModelWidth() const;
    // A fresh clone of the model, already added to the content.
    engine::ui::Widget* cloneItemIntoContent();

    // Resizes the content without scroll events: the top edge stays, then a grown content is
    // pulled up to the view's top and a shrunk one down to y 0; the panel is re-evaluated.
    void applyContentSize(const engine::Size& size);
    void updateEmptyPanel();
    void onSizeChanged() override;
    // Every created index at or after `from` moves by `delta`.
    void shiftCreatedIndexes(int from, int delta);
    // Removes a widget that left the map from the content.
    void discardWidget(engine::ui::Widget* widget);
    void onInnerChildRemoved(engine::Node* child) override;

    engine::ui::Widget* m_itemModel = nullptr;
    WidgetMap m_createdWidgets = WidgetMap(100);
    bool m_emptyPanelEnabled = false;
    EmptyListViewPanel* m_emptyPanel = nullptr;
};
