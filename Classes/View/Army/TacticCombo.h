/*
 * Declares three layouts that work together: the combo holds a scroll list of items and one
 * element for the current choice. A tap travels from an item through its click callback to the
 * combo, and from there, by setChooseType(), through the change callback to the registered
 * listener. The combo needs setBattleTypeAndSid() and setChooseType() before prepareShow(), which
 * reads what they store.
 */
#pragma once
// The drop-down lists of the soldier tactic editor: a button with the current choice that
// unfolds a list of the values of one choose type (order, target or join) by hand, frame by
// frame.

#include <functional>
#include <vector>

#include "View/Army/TacticTypes.h"
#include "ui/Layout.h"

namespace engine::ui {
class Button;
class ImageView;
class ScrollView;
class Text;
} // namespace engine::ui

// One value of a list.
class TacticComboItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(TacticComboItem)
    static constexpr const char* kLayoutFile =
        "TarnholtUI/city_ground_dlg_tactic_pnl_tactic_dlg_item_set_dlg_combobox_item.json";

    bool init() override;
    void setChooseType(TacticChooseType type) { m_choose = type; }
    void setType(int value);
    int getType() const { return m_value; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    // The target is kept as a raw pointer and must live as long as the item can be tapped. A
    // second call replaces the first listener.
    template <class T> void addclickevent(T* target, void (T::*member)(TacticChooseType, int)) {
        m_click = [target, member](TacticChooseType choose, int value) { (target->*member)(choose, value); };
    }
    void onTouch(engine::Ref* sender, engine::ui::TouchEventType event);

    engine::ui::Text* getNameLabel() const { return m_name; }
    engine::ui::ImageView* getIcon() const { return m_icon; }
    engine::ui::Widget* getIconBack() const { return m_iconBack; }

private:
    TacticChooseType m_choose = TacticChooseAction;
    int m_value = 0;
    bool m_selected = false;
    std::function<void(TacticChooseType, int)> m_click;
    engine::ui::Text* m_name = nullptr;
    engine::ui::ImageView* m_icon = nullptr;
    engine::ui::ImageView* m_back = nullptr;
    engine::ui::Widget* m_iconBack = nullptr;
};

// The current choice shown on the combo.
class TacticComboItemSelect : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(TacticComboItemSelect)
    static constexpr const char* kLayoutFile =
        "TarnholtUI/city_ground_dlg_tactic_pnl_tactic_dlg_item_set_dlg_combobox_select_item.json";

    bool init() override;
    void setChooseType(TacticChooseType type) { m_choose = type; }
    void setType(int value);
    int getType() const { return m_value; }
    engine::ui::Text* getNameLabel() const { return m_name; }
    engine::ui::ImageView* getIcon() const { return m_icon; }

private:
    TacticChooseType m_choose = TacticChooseAction;
    int m_value = 0;
    engine::ui::Text* m_name = nullptr;
    engine::ui::ImageView* m_icon = nullptr;
    engine::ui::Widget* m_iconBack = nullptr;
};

class TacticCombo : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(TacticCombo)
    static constexpr const char* kLayoutFile =
        "TarnholtUI/city_ground_dlg_tactic_pnl_tactic_dlg_item_set_dlg_combobox.json";
    static constexpr float kMaxTargetListHeight = 250.f;
    // Distance left at which the movement jumps to its goal. A list with an open height of 24
    // opens in one step, as the first third leaves only 16.
    static constexpr float kSnapDistance = 20.f;
    enum ListState { ListIdle = 0, ListOpening = 1, ListClosing = 2 };

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // Stores both, marks the item of the value, shows it as the current choice and tells the
    // change listener.
    void setChooseType(TacticChooseType type, int value);
    // Only stores the values; a list already built keeps its items until prepareShow() runs again.
    void setBattleTypeAndSid(BattleType type, int kind);
    // Builds the list of the choose type (for targets, of the battle type and kind).
    void prepareShow();
    void showList();
    void hideList();
    // Called by update() when the closing list has reached height 0; it disables the list, which
    // makes the next click open it.
    void hideComplete();
    void setChangeable(bool changeable);
    bool isChangeable() const { return m_changeable; }
    using engine::ui::Layout::setBrightness;
    // This overload would hide the inherited setBrightness, so the using line above keeps that one
    // callable too.
    void setBrightness(bool bright);
    bool isBright() const { return m_bright; }
    // Holds one listener by raw pointer; setChooseType() calls it, also when code rather than a
    // tap makes the choice.
    template <class T> void addChangeEvent(T* target, void (T::*member)(TacticChooseType, int)) {
        m_change = [target, member](TacticChooseType choose, int value) { (target->*member)(choose, value); };
    }
    void itemClickCallBack(TacticChooseType type, int value);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    // The values the list offers for a choose type, battle type and kind.
    static std::vector<int> valuesFor(TacticChooseType type, BattleType battleType, int kind);

    TacticChooseType getChooseType() const { return m_choose; }
    int getValue() const { return m_value; }
    ListState getListState() const { return m_state; }
    float getOpenHeight() const { return m_openHeight; }
    engine::ui::ScrollView* getList() const { return m_list; }
    engine::ui::Button* getShowButton() const { return m_button; }
    engine::ui::Widget* getTouchBack() const { return m_touchBack; }
    engine::ui::Widget* getShadow() const { return m_shadow; }
    TacticComboItemSelect* getSelect() const { return m_select; }
    const std::vector<TacticComboItem*>& getItems() const { return m_items; }

private:
    void applyTouchable();
    void setListHeight(float height);

    TacticChooseType m_choose = TacticChooseAction;
    int m_value = 0;
    BattleType m_battleType = BattleTypeResistPlunder;
    int m_kind = 0;
    // Button and touch area work only when this and m_bright are both true; the two setters go
    // through applyTouchable() to keep that.
    bool m_changeable = true;
    bool m_bright = true;
    // Idle covers both fully open and fully closed; the height and the list's enabled flag tell
    // them apart.
    ListState m_state = ListIdle;
    // Set by prepareShow(); the height update() aims for, capped at kMaxTargetListHeight for
    // targets only.
    float m_openHeight = 0.f;
    engine::ui::Button* m_button = nullptr;
    engine::ui::ScrollView* m_list = nullptr;
    engine::ui::Widget* m_touchBack = nullptr;
    engine::ui::Widget* m_shadow = nullptr;
    // Created by the first setChooseType(); null until then.
    TacticComboItemSelect* m_select = nullptr;
    // Refers to the children of m_list in list order; prepareShow() empties both together.
    std::vector<TacticComboItem*> m_items;
    std::function<void(TacticChooseType, int)> m_change;
};
