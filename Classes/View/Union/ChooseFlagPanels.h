#pragma once
// The flag chooser's four step panels. Each holds one or two cyclic pickers with a counter
// ("n/total", blank until the picker reports a choice); a reported choice goes to the chooser's
// matching setter. A panel is built fresh for each step and keeps nothing across steps.

#include "ui/Layout.h"

class ChooseColorItem;
class ChooseFlagDialog;
class ChooseIconItem;
class DynamicCycleListView;
class FlagStyleItem;

namespace engine::ui {
class Text;
}

class ChooseFlagPanel : public engine::ui::Layout {
public:
    static constexpr float kWidth = 720.f;
    static constexpr float kHeight = 375.f;
    static constexpr int kMaxPickers = 2;

    // Shows the chooser's current component(s) when the step opens.
    virtual void prepareFrom(const ChooseFlagDialog& chooser) = 0;
    // Moves the picker(s) to the chooser's components again (a random flag).
    virtual void refreshFrom(const ChooseFlagDialog& chooser) = 0;

    int getPickerCount() const { return m_pickerCount; }
    DynamicCycleListView* getPicker(int picker) const;
    engine::ui::Text* getCounter(int picker) const;
    // The component the picker stands for: prepared, then as reported.
    int getSelectedIndex(int picker) const;

protected:
    bool initPanel();
    // A picker of the size at the position, cloning the model, with its counter; null on failure.
    DynamicCycleListView* addPicker(const engine::Size& size, const engine::Point& position, engine::ui::Widget* model,
                                    int total, const engine::Point& counterAt);
    // The picker's slot, or -1 when the list is not one of this panel's.
    int pickerOf(DynamicCycleListView* list) const;
    // The slot of a picker of this panel whose index lies within its total, or -1.
    int fillableSlot(DynamicCycleListView* list, int index) const;
    // Stores a reported choice and shows it on the counter; the slot, or -1 when not ours.
    int storeSelection(DynamicCycleListView* list, int index);
    // A picker whose item-show and selection events go to the panel's members; its items are
    // added at once when asked. Defined where the panels are.
    template <class P>
    bool addAnsweredPicker(P* self, const engine::Size& size, const engine::Point& position, engine::ui::Widget* model,
                           int total, const engine::Point& counterAt,
                           void (P::*onShow)(DynamicCycleListView*, int, engine::ui::Widget*),
                           void (P::*onSelect)(DynamicCycleListView*, int), bool addItems);
    void pushItems(int picker);
    void select(int picker, int index);
    void scrollTo(int picker, engine::ui::Widget* item);

    void copyClonedWidgetChildren(engine::ui::Widget*) override {}

private:
    struct Picker {
        DynamicCycleListView* list = nullptr;
        engine::ui::Text* counter = nullptr;
        int total = 0;
        int selected = 0;
    };
    Picker m_pickers[kMaxPickers];
    int m_pickerCount = 0;
};

class ChooseFlagStylePanel : public ChooseFlagPanel {
public:
    static constexpr int kTotal = 6;

    ENGINE_CREATE_FUNC(ChooseFlagStylePanel)
    bool init() override;
    // The six styles are added the first time.
    void prepareShow(int style);
    void refresh(int style);
    void chooseItem(FlagStyleItem* item);
    void onItemShow(DynamicCycleListView* list, int index, engine::ui::Widget* item);
    void onItemSelect(DynamicCycleListView* list, int index);
    void prepareFrom(const ChooseFlagDialog& chooser) override;
    void refreshFrom(const ChooseFlagDialog& chooser) override;

private:
    bool m_itemsAdded = false;
};

class ChooseFlagColorPanel : public ChooseFlagPanel {
public:
    static constexpr int kTotal = 20;

    ENGINE_CREATE_FUNC(ChooseFlagColorPanel)
    bool init() override;
    void prepareShow(int first, int second);
    void refresh(int first, int second);
    void chooseColor0Item(ChooseColorItem* item);
    void chooseColor1Item(ChooseColorItem* item);
    void onColorItemShow(DynamicCycleListView* list, int index, engine::ui::Widget* item);
    void onColorItemSelect(DynamicCycleListView* list, int index);
    void prepareFrom(const ChooseFlagDialog& chooser) override;
    void refreshFrom(const ChooseFlagDialog& chooser) override;
};

class ChooseFlagIconPanel : public ChooseFlagPanel {
public:
    static constexpr int kTotal = 42;

    ENGINE_CREATE_FUNC(ChooseFlagIconPanel)
    bool init() override;
    void prepareShow(int icon);
    // Moves to the icon and re-tints every icon item.
    void refresh(int icon, int iconColor);
    void chooseItem(ChooseIconItem* item);
    void onItemShow(DynamicCycleListView* list, int index, engine::ui::Widget* item);
    void onItemSelect(DynamicCycleListView* list, int index);
    void prepareFrom(const ChooseFlagDialog& chooser) override;
    void refreshFrom(const ChooseFlagDialog& chooser) override;
};

class ChooseIconColorPanel : public ChooseFlagPanel {
public:
    static constexpr int kTotal = 20;

    ENGINE_CREATE_FUNC(ChooseIconColorPanel)
    bool init() override;
    void prepareShow(int iconColor);
    void refresh(int iconColor);
    void chooseItem(ChooseColorItem* item);
    void onItemShow(DynamicCycleListView* list, int index, engine::ui::Widget* item);
    void onItemSelect(DynamicCycleListView* list, int index);
    void prepareFrom(const ChooseFlagDialog& chooser) override;
    void refreshFrom(const ChooseFlagDialog& chooser) override;
};
