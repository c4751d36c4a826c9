/*
 * Declares a box in which the entries and the view in the frame are supplied separately. Entries
 * go in through pushBackItem, and a touch on one reaches the selection listener with its index;
 * showing the choice in the frame is left to a call of setSelectView.
 */
#pragma once
// A drop-down box: the chosen entry sits in a frame, and the show button or the frame unfolds
// a clipped list of entries below it.

#include <vector>

#include "ui/Layout.h"

namespace engine::ui {
class Button;
class ImageView;
class ListView;
}

class ComboBoxView;

// Handlers are stored as members of engine::Ref, so the class that declares one must derive from
// it.
typedef void (engine::Ref::*SEL_ComboItemSelect)(ComboBoxView* box, int index);

class ComboBoxView : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(ComboBoxView)
    ~ComboBoxView() override;
    bool init() override;

    void adjustSize(const engine::Size& size);
    void pushBackItem(engine::ui::Widget* item);
    void setSelectView(engine::ui::Widget* view);
    template <class T, class C>
    void addComboItemSelectEvebtListener(T* target, void (C::*member)(ComboBoxView*, int)) {
        m_selectListener.set(static_cast<engine::Ref*>(target), static_cast<SEL_ComboItemSelect>(member));
    }
    void addComboItemSelectEvebtListener(std::function<void(ComboBoxView*, int)> listener) {
        m_selectListener.set(std::move(listener));
    }

    void update(float dt) override;

    // Changes when the animation starts, not when it ends, so a touch in mid-movement reverses the
    // direction.
    bool isFolded() const { return m_folded; }
    // Stays -1 until an entry is touched; setSelectView leaves it alone.
    int getCurrentIndex() const { return m_currentIndex; }
    float getMaxDropDownHeight() const { return m_maxDropDownHeight; }
    engine::ui::Widget* getSelectView() const { return m_selectedView; }
    engine::ui::Layout* getDropDownPanel() const { return m_dropDownPanel; }
    engine::ui::ListView* getListView() const { return m_listView; }
    engine::ui::Button* getShowButton() const { return m_showButton; }
    engine::ui::ImageView* getBackImage() const { return m_backImage; }
    const std::vector<engine::ui::Widget*>& getItems() const { return m_entries; }

private:
    void onShowTouched(engine::Ref* sender, engine::ui::TouchEventType type);
    void onItemTouched(engine::Ref* sender, engine::ui::TouchEventType type);
    void unfold();
    void fold();

    engine::ui::Button* m_showButton = nullptr;
    engine::ui::ImageView* m_backImage = nullptr;
    engine::ui::Layout* m_clippingPanel = nullptr;
    engine::ui::Layout* m_dropDownPanel = nullptr;
    engine::ui::ListView* m_listView = nullptr;
    // Plain pointers in the order of pushing; the index given to the listener counts from 0 in
    // here.
    std::vector<engine::ui::Widget*> m_entries;
    // Need not be one of the entries; null while the frame is empty.
    engine::ui::Widget* m_selectedView = nullptr;
    int m_currentIndex = -1;
    bool m_folded = true;
    // Upper limit for the unfolded panel; shorter contents open it less far.
    float m_maxDropDownHeight = 200.f;
    engine::ui::WidgetListener<SEL_ComboItemSelect, ComboBoxView*, int> m_selectListener;
};
